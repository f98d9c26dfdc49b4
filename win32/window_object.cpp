#include "win32/window_object.h"

#include "win32/accessibility.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// The objects of the program's windows, by window, for the program's classes and subclassed
// controls alike: looked up for every message, in the program's own memory. A property or the
// window's extra bytes would be kept by the window server, and under Wine every write of
// either, and every read of a property, is a round trip to it. The windows and their objects
// live on the one thread that runs the window.
std::unordered_map<HWND, WindowObject*>& objects()
{
    static std::unordered_map<HWND, WindowObject*> byWindow;
    return byWindow;
}

// What DebugOutput throws in place of a box, so that the reporter writes its line.
struct NoBox {};

} // namespace

WindowObject::~WindowObject()
{
    if (m_window)
        DestroyWindow(m_window);
}

WindowObject* WindowObject::of(HWND window)
{
    const auto found = objects().find(window);
    return found == objects().end() ? nullptr : found->second;
}

void WindowObject::registerClass(HINSTANCE instance, const wchar_t* name, UINT style, HCURSOR cursor,
                                 HBRUSH background, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass); // a second registration of the same class fails, harmlessly
}

HWND WindowObject::createWindow(DWORD exStyle, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                                const RECT& rect, HWND parent, HINSTANCE instance)
{
    if (!instance)
        instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    return CreateWindowExW(exStyle, windowClass, text, style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, nullptr, instance, this);
}

void WindowObject::subclass(HWND window)
{
    m_subclassed = true;
    attach(window);
    SetWindowSubclass(window, subclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void WindowObject::attach(HWND window)
{
    m_window = window;
    if (window)
        objects()[window] = this;
}

void WindowObject::detach()
{
    objects().erase(m_window);
    m_window = nullptr;
}

LRESULT WindowObject::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return defaultHandle(message, wParam, lParam);
}

LRESULT WindowObject::defaultHandle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_subclassed ? DefSubclassProc(m_window, message, wParam, lParam)
                        : DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT WindowObject::dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    guardedWork(
        [&] {
            if (message == WM_GETOBJECT) {
                if (const std::optional<LRESULT> answer = answerGetObject(*this, wParam, lParam)) {
                    result = *answer;
                    return;
                }
            }
            result = handle(message, wParam, lParam);
        },
        errorReporter());
    return result;
}

LRESULT CALLBACK WindowObject::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowObject* object = of(window);
    if (message == WM_NCCREATE) {
        object = static_cast<WindowObject*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (object)
            object->attach(window);
    }
    if (!object)
        return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = object->dispatch(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        object->detach();
    return result;
}

LRESULT CALLBACK WindowObject::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                 UINT_PTR, DWORD_PTR data)
{
    auto* object = reinterpret_cast<WindowObject*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, subclassProcedure, kSubclassId);
        object->detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return object->dispatch(message, wParam, lParam);
}

void writeDebugLine(std::string_view line) noexcept
{
    // In UTF-16 like every other text the program hands Windows, through a buffer of its own: it
    // also serves when memory ran out. A character cut at the buffer's end becomes U+FFFD.
    std::array<wchar_t, 1024> text{};
    const int length = line.empty()
                           ? 0
                           : MultiByteToWideChar(CP_UTF8, 0, line.data(),
                                                 static_cast<int>(std::min<std::size_t>(line.size(), 1022)),
                                                 text.data(), static_cast<int>(text.size() - 2));
    text[static_cast<std::size_t>(std::max(length, 0))] = L'\n';
    OutputDebugStringW(text.data());
}

void detail::DebugOutput::showBox(std::string_view, std::string_view) { throw NoBox{}; }

} // namespace win32
