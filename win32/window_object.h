#pragma once
// One C++ object behind each window of the program. The window procedure of the program's own
// window classes, and the subclass procedure of the system controls it uses (EDIT, COMBOBOX,
// the tab control), find the object from the window and hand it the message; each class cracks
// its messages in handle(). Every message's work runs in the guard of the window's error
// reporter (form/errors.h): an error that escapes is shown in the window's error box and the
// program goes on.

#include "form/errors.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

class WindowObject {
public:
    WindowObject() = default;
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;
    // Destroys the window if it is still there.
    virtual ~WindowObject();

    HWND window() const { return m_window; }
    // The object of a window of the program; nullptr for any other window.
    static WindowObject* of(HWND window);

    // What assistive technology hears of the window (win32/accessibility.h). Nothing means
    // what Windows' own object for the window says; an empty name is no name.
    virtual long accessibleRole() const { return 0; }
    virtual std::optional<std::wstring> accessibleName() const { return std::nullopt; }
    virtual std::wstring accessibleDescription() const { return {}; }
    virtual std::optional<std::wstring> accessibleValue() const { return std::nullopt; }
    // A value written by assistive technology; false: not writable here.
    virtual bool setAccessibleValue(std::wstring_view) { return false; }
    virtual long accessibleState() const { return 0; } // added to the standard object's state
    virtual std::wstring defaultAction() const { return {}; }
    virtual void doDefaultAction() {}
    // Parts of the window that are no windows of their own (a list's rows), the children 1 to
    // accessibleItems() of its object, each a list item with its name, description and state
    // (its place is Windows' own); 0: the children are Windows' own.
    virtual long accessibleItems() const { return 0; }
    virtual std::wstring accessibleItemName(long /*item*/) const { return {}; }
    virtual std::wstring accessibleItemDescription(long /*item*/) const { return {}; }
    virtual long accessibleItemState(long /*item*/) const { return 0; }
    // The window object (OBJID_WINDOW) answers with these too, not only the client object.
    virtual bool describesWindowObject() const { return false; }

    // The reporter of the window this one belongs to, which guards the work of its messages;
    // nullptr where none stands (yet).
    virtual form::ErrorReporter* errorReporter() { return nullptr; }

    // The program's window classes: one procedure for all, each object cracking its own.
    static void registerClass(HINSTANCE instance, const wchar_t* name, UINT style, HCURSOR cursor,
                              HBRUSH background = nullptr, HICON icon = nullptr, HICON smallIcon = nullptr);

protected:
    // A window of one of the program's classes, with this object behind it; of the parent's
    // module unless one is given.
    HWND createWindow(DWORD exStyle, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                      const RECT& rect, HWND parent, HINSTANCE instance = nullptr);
    // A system control made by the caller, from now on with this object behind it. Best done
    // once the control has been set up: every message to a subclassed control costs a lookup
    // of the subclass (a round trip to the window server under Wine), and the setup's
    // messages need none of this object.
    void subclass(HWND window);

    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window does with a message without us: the class's own procedure.
    LRESULT defaultHandle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR data);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void attach(HWND window);
    void detach();

    HWND m_window = nullptr;
    bool m_subclassed = false;
};

// Runs work in reporter's guard. Without a reporter (no window stands yet to show a box
// beside), an error that escapes is written as one line to the debugger's output.
template <typename Work>
void guardedWork(Work&& work, form::ErrorReporter* reporter) noexcept;

// Writes a line to the debugger's output: a program without a console has no standard error.
// Needs no memory and throws nothing.
void writeDebugLine(std::string_view line) noexcept;

namespace detail {
// An error output with nothing to show a box beside: the reporter writes its log line instead.
class DebugOutput final : public form::ErrorOutput {
public:
    void showBox(std::string_view title, std::string_view text) override;
    void log(std::string_view line) noexcept override { writeDebugLine(line); }
};
} // namespace detail

} // namespace win32

template <typename Work>
void win32::guardedWork(Work&& work, form::ErrorReporter* reporter) noexcept
{
    if (reporter) {
        form::guarded(work, *reporter);
        return;
    }
    detail::DebugOutput output;
    form::ErrorReporter logOnly(output);
    form::guarded(work, logOnly);
}
