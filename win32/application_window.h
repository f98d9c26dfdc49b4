#pragma once
// The application's window: what the taskbar and Alt+Tab show of the program. Windows gives a
// button to each visible window that no other window owns, titled with the window's text; the
// main window's text turns (the marquee), so the button belongs to this window instead,
// titled with the application's title, which does not turn, and carrying the program's icon.
// It has no size, so nothing of it shows on the screen, and it owns the main window, which
// therefore has no button of its own. It stands in for the main window towards the shell:
// minimised (the main window's minimise button, a click on the button), it takes the main
// window out of sight with it; restored, it brings the main window back; activated (a click
// on the button, Alt+Tab), it hands the activation on to the main window; closed (the
// button's menu), it closes the main window.

#include "form/errors.h"
#include "win32/window_object.h"

#include <windows.h>

namespace win32 {

inline constexpr wchar_t kApplicationClass[] = L"Zerelvo.Application";

class ApplicationWindow final : public WindowObject {
public:
    ApplicationWindow(HINSTANCE instance, form::ErrorReporter& errors);
    ~ApplicationWindow() override;
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;
    static void registerClass(HINSTANCE instance);

    // The window it stands in for; owned by it.
    void standFor(HWND main) { m_main = main; }
    // Shown at a point of the screen, with no size, not activated: its button appears.
    void show(POINT at);
    // Minimised, and the main window with it.
    void minimise();
    // The program's icon, at the sizes of a large and a small icon at dpi.
    void setIcons(UINT dpi);

    form::ErrorReporter* errorReporter() override { return &m_errors; }

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void activateMain();

    HINSTANCE m_instance;
    form::ErrorReporter& m_errors;
    HWND m_main = nullptr;
    HICON m_icon = nullptr;
    HICON m_smallIcon = nullptr;
    bool m_minimised = false;
};

} // namespace win32
