#include "win32/application_window.h"

#include "form/window.h"
#include "win32/text.h"

#include <stdexcept>
#include <utility>

namespace win32 {
namespace {

// A caption and a system menu with minimise, so that the button's menu can minimise, restore
// and close it; no maximise.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

} // namespace

void ApplicationWindow::registerClass(HINSTANCE instance)
{
    WindowObject::registerClass(instance, kApplicationClass, 0, LoadCursorW(nullptr, IDC_ARROW));
}

ApplicationWindow::ApplicationWindow(HINSTANCE instance, form::ErrorReporter& errors)
    : m_instance(instance)
    , m_errors(errors)
{
    registerClass(instance);
    createWindow(0, kApplicationClass, widen(form::kApplicationTitle).c_str(), kStyle, {}, nullptr, instance);
    if (!window())
        throw std::runtime_error("the application's window could not be made");
}

ApplicationWindow::~ApplicationWindow()
{
    if (window())
        DestroyWindow(window());
    if (m_icon)
        DestroyIcon(m_icon);
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
}

void ApplicationWindow::show(POINT at)
{
    SetWindowPos(window(), nullptr, at.x, at.y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window(), SW_SHOWNA);
}

void ApplicationWindow::minimise() { ShowWindow(window(), SW_MINIMIZE); }

void ApplicationWindow::setIcons(UINT dpi)
{
    const auto load = [this, dpi](int metric) {
        const int size = GetSystemMetricsForDpi(metric, dpi);
        return static_cast<HICON>(LoadImageW(m_instance, L"MAINICON", IMAGE_ICON, size, size, 0));
    };
    HICON icon = load(SM_CXICON);
    HICON smallIcon = load(SM_CXSMICON);
    // The window lets go of the old ones as it takes the new ones; then they go.
    SendMessageW(window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    std::swap(icon, m_icon);
    std::swap(smallIcon, m_smallIcon);
    if (icon)
        DestroyIcon(icon);
    if (smallIcon)
        DestroyIcon(smallIcon);
}

void ApplicationWindow::activateMain()
{
    if (!m_main || IsIconic(window()))
        return;
    // The main window, or the box it has open.
    const HWND target = GetLastActivePopup(m_main);
    if (IsWindowVisible(target))
        SetActiveWindow(target);
}

LRESULT ApplicationWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            activateMain();
        return 0;
    case WM_SIZE:
        // Windows takes the windows a minimised window owns out of sight, and brings them back
        // with it; Wine does not, so it is done here for both.
        if (wParam == SIZE_MINIMIZED && !m_minimised) {
            m_minimised = true;
            if (m_main)
                ShowWindow(m_main, SW_HIDE);
        } else if (wParam == SIZE_RESTORED && m_minimised) {
            m_minimised = false;
            if (m_main)
                ShowWindow(m_main, SW_SHOW);
            activateMain();
        }
        return 0;
    case WM_CLOSE:
        // The main window decides; when it goes, the program ends.
        if (m_main)
            SendMessageW(m_main, WM_CLOSE, 0, 0);
        return 0;
    default:
        return defaultHandle(message, wParam, lParam);
    }
}

} // namespace win32
