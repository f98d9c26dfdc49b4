#include "win32/link.h"

#include "form/link.h"

#include <windowsx.h>

namespace win32 {

void Link::registerClass(HINSTANCE instance)
{
    // Double clicks told apart, so that the second press of one opens nothing.
    WindowObject::registerClass(instance, kLinkClass, CS_DBLCLKS, LoadCursorW(nullptr, IDC_HAND));
}

void Link::create(HWND parent)
{
    createWindow(0, kLinkClass, std::wstring(text()).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                 intendedPlace(), parent);
}

RECT Link::intendedPlace() const
{
    const SIZE size = context().measure.extent(text(), font());
    const Scale& scale = context().scale;
    const RECT described = scale.rect(description().rect);
    const form::Rect place = form::linkPlace(
        {described.left, described.top, described.right - described.left, described.bottom - described.top},
        size.cx, scale(form::kLinkFrameRoom));
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

void Link::draw(HDC dc, const RECT& rect)
{
    Label::draw(dc, rect);
    if (GetFocus() == window()) {
        // Always shown while it has the focus: only the keyboard gives it.
        SetTextColor(dc, colourRef(form::skin::kText));
        SetBkColor(dc, colourRef(form::skin::kPage));
        DrawFocusRect(dc, &rect);
    }
}

void Link::activate()
{
    if (onClick)
        onClick();
}

LRESULT Link::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_LBUTTONDOWN:
        m_press.down(window(), true);
        return 0;
    case WM_LBUTTONDBLCLK:
        // Comes in place of the second press of a double click: no press of its own.
        m_press.down(window(), false);
        return 0;
    case WM_LBUTTONUP:
        onButtonUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_CAPTURECHANGED:
        m_press.lost();
        return 0;
    case WM_KEYDOWN:
        // Bit 30: the key was already down, a repeat of a held key.
        onKeyDown(static_cast<UINT>(wParam), (lParam & (1 << 30)) != 0);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        invalidateInParent(); // the focus frame
        return 0;
    default:
        return Label::handle(message, wParam, lParam);
    }
}

void Link::onButtonUp(POINT at)
{
    RECT client{};
    GetClientRect(window(), &client);
    if (m_press.up(window(), PtInRect(&client, at) != FALSE))
        activate();
}

void Link::onKeyDown(UINT key, bool repeated)
{
    form::KeyPress press;
    press.key = key == VK_RETURN ? form::Key::Enter : key == VK_SPACE ? form::Key::Space : form::Key::Other;
    press.ctrl = keyDown(VK_CONTROL);
    press.alt = keyDown(VK_MENU);
    press.meta = keyDown(VK_LWIN) || keyDown(VK_RWIN);
    press.shift = keyDown(VK_SHIFT);
    // As the key goes down, once: a key held down repeats its press, and the repeats open nothing.
    if (form::opensLink(press) && !repeated)
        activate();
}

} // namespace win32
