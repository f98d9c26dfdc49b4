/*
 * Lets some controls appear transparent by having their parent draw them. Such a control answers
 * WM_PAINT by asking its parent container to compose the control's area, ground first and then the
 * visible drawn children that overlap it, into a memory bitmap that is copied to the screen in one
 * step. The container's own WM_PAINT lays only the ground. Notifications that reach a parent are
 * handed back to the child that sent them before the parent looks at them.
 */
#include "win32/child_window.h"

#include "win32/text.h"

#include <windowsx.h>

namespace win32 {

void ChildWindow::place()
{
    // The stacking order must survive the move, for compose() draws the children in that order.
    const RECT rect = intendedPlace();
    SetWindowPos(window(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT ChildWindow::placeInParent() const
{
    RECT rect{};
    GetWindowRect(window(), &rect);
    // The rectangle is mapped as two corner points, from the screen (the null window) to the
    // parent's client area.
    MapWindowPoints(nullptr, GetParent(window()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring ChildWindow::accessibleDescription() const { return widen(m_description.description); }

HFONT ChildWindow::font() const { return m_description.font ? m_context.font(*m_description.font) : nullptr; }

LRESULT ChildWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (drawnByParent()) {
        switch (message) {
        case WM_ERASEBKGND:
            return 1; // laid with the rest in WM_PAINT
        case WM_PAINT:
            paintFromParent();
            return 0;
        // The pointer's messages go to the window beneath, which is how a frame hears clicks on
        // its band indicators.
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font());
        default:
            break;
        }
    }
    return defaultHandle(message, wParam, lParam);
}

void ChildWindow::paintFromParent()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window(), &paint);
    RECT client{};
    GetClientRect(window(), &client);
    if (!IsRectEmpty(&client)) {
        // Drawn aside and put on the screen at once: no flicker while the ground is laid first.
        const HDC memory = CreateCompatibleDC(dc);
        // Made for the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible
        // with that would lose the colours.
        const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        const RECT place = placeInParent();
        // Drawing is in the parent's coordinates: with a place of {30, 40, 90, 60}, the parent's
        // point (30, 40) lands on pixel (0, 0) of a 60 by 20 bitmap. The origin goes back to zero
        // before BitBlt, which reads from (0, 0).
        SetViewportOrgEx(memory, -place.left, -place.top, nullptr);
        if (auto* parent = dynamic_cast<Container*>(WindowObject::of(GetParent(window()))))
            parent->compose(memory, place);
        else
            draw(memory, place);
        SetViewportOrgEx(memory, 0, 0, nullptr);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    // Needed for an empty control too: without BeginPaint and EndPaint the area stays invalid and
    // WM_PAINT keeps coming.
    EndPaint(window(), &paint);
}

void ChildWindow::invalidateInParent()
{
    const RECT place = placeInParent();
    // Children are included because a parent that clips them out of its own painting would
    // otherwise leave the controls there as they were.
    RedrawWindow(GetParent(window()), &place, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Container::compose(HDC dc, const RECT& area)
{
    drawGround(dc, area);
    // Children from the first made to the last, a later one over an earlier one.
    for (HWND child = GetWindow(window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        auto* control = dynamic_cast<ChildWindow*>(WindowObject::of(child));
        // The child's own style bit is tested, not IsWindowVisible, which also depends on the
        // ancestors.
        if (!control || !control->drawnByParent() || !(GetWindowStyle(child) & WS_VISIBLE))
            continue;
        const RECT place = control->placeInParent();
        RECT overlap{};
        if (IntersectRect(&overlap, &place, &area))
            control->draw(dc, place);
    }
}

void Container::paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window(), &paint);
    drawGround(dc, paint.rcPaint);
    EndPaint(window(), &paint);
}

LRESULT Container::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> reflected = reflectToChild(message, wParam, lParam))
        return *reflected;
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the ground is laid in WM_PAINT
    case WM_PAINT:
        paint();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font()); // a page has none
    default:
        return defaultHandle(message, wParam, lParam);
    }
}

std::optional<LRESULT> reflectToChild(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (auto* child = dynamic_cast<ChildWindow*>(WindowObject::of(reinterpret_cast<HWND>(lParam)))) {
            child->command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // A child may decline with nullopt, and the message then takes the parent's usual path; a
        // WM_COMMAND handed to a child counts as handled.
        if (auto* child = dynamic_cast<ChildWindow*>(WindowObject::of(header->hwndFrom)))
            return child->notify(*header);
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

} // namespace win32
