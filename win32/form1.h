#pragma once
// The program's one window, in Win32. Its fields are its controls, named as in the window
// description (form/window.h: Edit1, renk1, Panel4, Timer2 ...), so code and description match
// one to one. Its behaviour is the host's (form/host.h), the same for every front end: this
// class makes a control of each kind from the description, adds it to the host with its event
// slots, and tells the host what Windows tells it (the window shown, a page brought to the
// front, the window closed). An error that escapes is shown in its error box.

#include "form/host.h"
#include "form/text_control.h"
#include "win32/application_window.h"
#include "win32/child_window.h"
#include "win32/containers.h"
#include "win32/drawn_controls.h"
#include "win32/error_box.h"
#include "win32/link.h"
#include "win32/message_timer.h"
#include "win32/selector.h"
#include "win32/services.h"
#include "win32/value_field.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

// A hidden model field of the window is no window at all (form/text_control.h).
using form::ModelField;

inline constexpr wchar_t kFormClass[] = L"Zerelvo.Form";

class TForm1 final : public WindowObject, private form::Window, private form::ErrorOutput {
public:
    explicit TForm1(HINSTANCE instance, form::Services services = desktopServices());
    ~TForm1() override;

    // Its controls and timers, fields named as in the window description and typed after their
    // kinds: Edit1 a ValueField, renk1 a Label, Panel4 an Indicator, bant1 a ModelField, Timer2
    // a MessageTimer ... (form/window_fields.inc). Timer1 re-applies the four-band tolerance
    // band while a value is present, Timer2 and Timer4 read the bands back, Timer3 turns the
    // caption.
#include "form/window_fields.inc"

    // Shows the window centred on the desktop's work area, the four-band page in front.
    void show(int command = SW_SHOWNORMAL);
    // The window-wide keys, before their message goes to its window: Tab and Shift+Tab move
    // the focus in the order of the description, Ctrl+Tab and Ctrl+Shift+Tab turn the page
    // from any control. True when the message was taken.
    bool preTranslate(const MSG& message);

    // The control of the description of that name; nullptr when there is none (a model field
    // is no control window).
    ChildWindow* control(std::string_view name) const;
    // The model field of that name; nullptr when there is none.
    const form::ModelField* modelField(std::string_view name) const;
    const Context& context() const { return m_context; }
    form::Host& host() { return m_host; }
    form::ErrorReporter& errors() { return m_host.errors(); }
    // The window that the taskbar shows for the program (win32/application_window.h).
    HWND applicationWindow() const { return m_application.window(); }

    // After the window has been destroyed (closed).
    std::function<void()> onDestroyed;

    // Named by its caption as it was before the title bar began to turn.
    std::optional<std::wstring> accessibleName() const override;
    bool describesWindowObject() const override { return true; }
    form::ErrorReporter* errorReporter() override { return &m_host.errors(); }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    static void registerClasses(HINSTANCE instance);
    void createControls();
    void addToHost(const form::Entry& entry, ChildWindow& made);
    void layout();
    void onDpiChanged(UINT dpi, const RECT& suggested);
    void onActivate(bool active, bool minimised);
    void pageSelected();
    void turnPage(int step);
    void moveFocus(int step);
    std::vector<HWND> focusOrder() const;
    template <typename Kind>
    Kind* require(std::string_view name) const; // an unknown name is a fault of the program

    // form::Window: the caption is the window's title.
    std::string caption() const override;
    void setCaption(std::string_view caption) override;
    // form::ErrorOutput: the error box, and the debugger's output.
    void showBox(std::string_view title, std::string_view text) override;
    void log(std::string_view line) noexcept override { writeDebugLine(line); }

    form::Host m_host;
    ApplicationWindow m_application;
    Context m_context;
    std::vector<std::unique_ptr<ChildWindow>> m_controls; // in the order they were made
    std::map<std::string_view, ChildWindow*, std::less<>> m_byName;
    std::map<std::string_view, std::unique_ptr<form::ModelField>, std::less<>> m_modelFields;
    std::map<std::string_view, std::unique_ptr<MessageTimer>, std::less<>> m_timers;
    std::optional<ErrorBox> m_errorBox; // made with the window
    HWND m_lastFocus = nullptr;         // the control that had the focus when the window was left
};

template <typename Kind>
inline Kind* TForm1::require(std::string_view name) const
{
    if (auto* found = dynamic_cast<Kind*>(control(name)))
        return found;
    throw std::logic_error("the window has no control " + std::string(name) + " of the kind asked for");
}

} // namespace win32
