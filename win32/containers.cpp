#include "win32/containers.h"

#include "win32/text.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

namespace win32 {

void PageControl::create(HWND parent)
{
    // At its size from the start: tabs that did not fit a narrower strip would leave it with
    // arrows to scroll them.
    const RECT rect = context().scale.rect(description().rect);
    subclass(CreateWindowExW(0, WC_TABCONTROLW, L"",
                             WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP,
                             rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                             nullptr, context().instance, nullptr));
    SetWindowFont(window(), font(), FALSE);
}

void PageControl::place()
{
    SetWindowFont(window(), font(), FALSE);
    // Tabs as low as the description has them; their width follows their captions.
    TabCtrl_SetItemSize(window(), 0, context().scale(form::skin::kTabHeight));
    Control::place();
}

void PageControl::addPage(Page& page)
{
    const std::wstring caption = widen(page.description().text);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    TabCtrl_InsertItem(window(), static_cast<int>(m_pages.size()), &item);
    m_pages.push_back(&page);
}

int PageControl::current() const { return TabCtrl_GetCurSel(window()); }

void PageControl::select(int index)
{
    if (index == current() || index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    // The tab control tells of a change by itself only when the user makes it.
    TabCtrl_SetCurSel(window(), index);
    if (onSelected)
        onSelected();
}

RECT PageControl::pageArea() const
{
    RECT area{};
    GetClientRect(window(), &area);
    TabCtrl_AdjustRect(window(), FALSE, &area);
    return area;
}

std::optional<LRESULT> PageControl::notify(const NMHDR& header)
{
    if (header.code == TCN_SELCHANGE && onSelected)
        onSelected();
    return std::nullopt;
}

void Page::registerClass(HINSTANCE instance)
{
    WindowObject::registerClass(instance, kPageClass, 0, LoadCursorW(nullptr, IDC_ARROW));
}

void Page::create(HWND parent)
{
    createWindow(WS_EX_CONTROLPARENT, kPageClass, widen(description().text).c_str(),
                 WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, {}, parent);
}

void Page::place()
{
    const auto* pages = dynamic_cast<PageControl*>(WindowObject::of(GetParent(window())));
    const RECT area = pages ? pages->pageArea() : RECT{};
    SetWindowPos(window(), nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<std::wstring> Page::accessibleName() const { return widen(description().text); }

void Page::drawGround(HDC dc, const RECT& area)
{
    SetDCBrushColor(dc, colourRef(form::skin::kPage));
    FillRect(dc, &area, GetStockBrush(DC_BRUSH));
}

void Frame::registerClass(HINSTANCE instance)
{
    WindowObject::registerClass(instance, kFrameClass, 0, LoadCursorW(nullptr, IDC_ARROW));
}

void Frame::create(HWND parent)
{
    createWindow(WS_EX_CONTROLPARENT, kFrameClass, widen(description().text).c_str(),
                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, {}, parent);
}

std::optional<std::wstring> Frame::accessibleName() const { return widen(description().text); }

void Frame::drawGround(HDC dc, const RECT& area)
{
    RECT client{};
    GetClientRect(window(), &client);
    // Drawn whole, clipped to the area: the strip's gradient depends on the whole strip.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    drawFrame(dc, client, widen(description().text), font(), description().align, context().scale);
    RestoreDC(dc, saved);
}

} // namespace win32
