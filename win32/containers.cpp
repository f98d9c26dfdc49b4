#include "win32/containers.h"

#include "win32/text.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

namespace win32 {
namespace {

// Posted to a result frame: open the menu of the band at this index of form::settableBands().
constexpr UINT kOpenBandMenu = WM_APP + 1;

} // namespace

void PageControl::create(HWND parent)
{
    // At its size from the start: tabs that did not fit a narrower strip would leave it with
    // arrows to scroll them.
    const RECT rect = intendedPlace();
    const HWND made = CreateWindowExW(0, WC_TABCONTROLW, L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP,
                                      rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                      parent, nullptr, context().instance, nullptr);
    fitTabs(made);
    subclass(made); // once ready (win32/window_object.h)
}

void PageControl::place()
{
    fitTabs(window());
    ChildWindow::place();
}

void PageControl::fitTabs(HWND tabs) const
{
    SetWindowFont(tabs, font(), FALSE);
    // Tabs as low as the description has them; their width follows their captions.
    TabCtrl_SetItemSize(tabs, 0, context().scale(form::skin::kTabHeight));
}

void PageControl::addPage(Page& page)
{
    const std::wstring caption = widen(page.description().text);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    TabCtrl_InsertItem(window(), static_cast<int>(m_pages.size()), &item);
    m_pages.push_back(&page);
    // Where the pages stand follows from the tabs: known once there is one.
    page.place();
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
    // Placed when its tab is added (PageControl::addPage).
    createWindow(WS_EX_CONTROLPARENT, kPageClass, widen(description().text).c_str(),
                 WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, {}, parent);
}

RECT Page::intendedPlace() const
{
    const auto* pages = dynamic_cast<PageControl*>(WindowObject::of(GetParent(window())));
    return pages ? pages->pageArea() : RECT{};
}

std::optional<std::wstring> Page::accessibleName() const { return widen(description().text); }

void Page::drawGround(HDC dc, const RECT& area)
{
    SetDCBrushColor(dc, colourRef(form::skin::kPage));
    FillRect(dc, &area, GetStockBrush(DC_BRUSH));
}

Frame::Frame(const form::Entry& description, Context& context)
    : Container(description, context)
{
    for (const form::SettableBand& band : form::settableBands()) {
        const form::Entry* indicator = form::find(band.indicator);
        if (indicator && indicator->parent == description.name)
            m_bands.push_back(&band);
    }
}

void Frame::registerClass(HINSTANCE instance)
{
    WindowObject::registerClass(instance, kFrameClass, 0, LoadCursorW(nullptr, IDC_ARROW));
}

void Frame::create(HWND parent)
{
    createWindow(WS_EX_CONTROLPARENT, kFrameClass, widen(description().text).c_str(),
                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, intendedPlace(), parent);
}

void Frame::makeToolTip(const MSG& move)
{
    if (m_toolTip || m_bands.empty())
        return;
    m_toolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, window(), nullptr, context().instance, nullptr);
    setToolTip(true);
    // It watches the frame's moves from the next one on; this one is handed to it, so that a
    // pointer that comes to rest on a band at once still has the tooltip shown.
    SendMessageW(m_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

namespace {

// The drawn children of a frame, each with the window it is.
template <typename Each>
void forEachChild(HWND frame, Each&& each)
{
    for (HWND child = GetWindow(frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (auto* control = dynamic_cast<ChildWindow*>(WindowObject::of(child)))
            each(*control);
}

} // namespace

void Frame::place()
{
    ChildWindow::place();
    if (!m_toolTip)
        return;
    for (std::size_t i = 0; i < m_bands.size(); ++i) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window();
        tool.uId = i;
        tool.rect = placeOf(*m_bands[i]);
        SendMessageW(m_toolTip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Placed after the frame, at the places they are to take.
    forEachChild(window(), [&](const ChildWindow& child) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window();
        tool.uId = reinterpret_cast<UINT_PTR>(child.window());
        tool.rect = child.intendedPlace();
        SendMessageW(m_toolTip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    });
}

void Frame::childToolTipChanged(const ChildWindow& child)
{
    if (m_toolTip && m_toolsShown)
        setChildTool(child, true);
}

void Frame::setChildTool(const ChildWindow& child, bool shown)
{
    // A child's tool is numbered by its window; a new text replaces the tool.
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window();
    tool.uId = reinterpret_cast<UINT_PTR>(child.window());
    SendMessageW(m_toolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    const std::wstring text = child.toolTipText();
    if (!shown || text.empty())
        return;
    tool.rect = child.intendedPlace();
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Frame::setToolTip(bool shown)
{
    if (!m_toolTip)
        return;
    m_toolsShown = shown;
    forEachChild(window(), [&](const ChildWindow& child) { setChildTool(child, shown); });
    const std::wstring text = widen(form::kBandToolTip);
    for (std::size_t i = 0; i < m_bands.size(); ++i) {
        // The tooltip watches the frame's mouse messages itself, and keeps a copy of the text.
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = window();
        tool.uId = i;
        tool.rect = placeOf(*m_bands[i]);
        tool.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(m_toolTip, shown ? TTM_ADDTOOLW : TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

RECT Frame::placeOf(const form::SettableBand& band) const
{
    const form::Entry* indicator = form::find(band.indicator);
    return indicator ? context().scale.rect(indicator->rect) : RECT{};
}

const form::SettableBand* Frame::bandAt(POINT at) const
{
    if (at.x < 0 || at.y < 0)
        return nullptr;
    // Back to pixels at 96 dpi, down: the pixels of a scaled place are those of its place.
    const auto unscaled = [&](LONG pixels) {
        return static_cast<int>(pixels * USER_DEFAULT_SCREEN_DPI / static_cast<LONG>(context().scale.dpi));
    };
    return form::bandAt(description().name, unscaled(at.x), unscaled(at.y));
}

void Frame::openBandMenu(const form::SettableBand& band)
{
    if (!context().host)
        return;
    const form::Menu items = context().host->colourMenu(band.indicator);
    const HMENU popup = createMenu(items, context().swatches, context().scale.dpi);
    // Below the band, or above it where the screen ends, never over it.
    RECT place = placeOf(band);
    MapWindowPoints(window(), nullptr, reinterpret_cast<POINT*>(&place), 2);
    TPMPARAMS beside{sizeof beside, place};
    // The tooltip would stand over the menu's first items: its places are taken away while
    // the menu is open, which also ends a tooltip whose delay has begun (Wine shows one once
    // its delay has passed even when it has been deactivated).
    setToolTip(false);
    const auto command = static_cast<UINT>(TrackPopupMenuEx(
        popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_VERTICAL | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
        place.left, place.bottom, window(), &beside));
    DestroyMenu(popup);
    setToolTip(true);
    if (const form::MenuEntry* item = form::findEntry(items, command))
        context().host->choose(*item);
}

void Frame::postBandMenu(const form::SettableBand& band)
{
    const std::span<const form::SettableBand> all = form::settableBands();
    PostMessageW(window(), kOpenBandMenu, static_cast<WPARAM>(&band - all.data()), 0);
}

LRESULT Frame::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
        if (!m_toolTip) {
            const DWORD at = GetMessagePos();
            makeToolTip({window(),
                         message,
                         wParam,
                         lParam,
                         static_cast<DWORD>(GetMessageTime()),
                         {GET_X_LPARAM(at), GET_Y_LPARAM(at)}});
        }
        break;
    case WM_LBUTTONDOWN:
        m_press.down(window(), bandAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return 0;
    case WM_LBUTTONUP:
        // A click: down and up on the same band.
        if (const form::SettableBand* band =
                m_press.up(window(), bandAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})))
            openBandMenu(*band);
        return 0;
    case WM_CAPTURECHANGED:
        m_press.lost();
        return 0;
    case WM_SETCURSOR:
        if (setCursor(lParam))
            return TRUE;
        break;
    case kOpenBandMenu: {
        const std::span<const form::SettableBand> all = form::settableBands();
        if (wParam < all.size())
            openBandMenu(all[wParam]);
        return 0;
    }
    case WM_DESTROY:
        if (m_toolTip)
            DestroyWindow(m_toolTip);
        m_toolTip = nullptr;
        break;
    default:
        break;
    }
    return Container::handle(message, wParam, lParam);
}

bool Frame::setCursor(LPARAM lParam)
{
    if (LOWORD(lParam) != HTCLIENT)
        return false;
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(window(), &at);
    if (!bandAt(at))
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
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
