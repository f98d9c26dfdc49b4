// The window as built, against its description (form/window.h): every control with its parent,
// place at the window's resolution, text and font, the window itself, and nothing more. The
// description is the only table: nothing of it is repeated here.

#include "window_fixture.h"

#include "band/tolerance.h"
#include "form/skin.h"
#include "form/window.h"
#include "win32/text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace win32::testing {
namespace {

RECT placeInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring expectedClass(form::Kind kind)
{
    switch (kind) {
    case form::Kind::PageControl:
        return WC_TABCONTROLW;
    case form::Kind::Page:
        return kPageClass;
    case form::Kind::Frame:
        return kFrameClass;
    case form::Kind::Label:
        return kLabelClass;
    case form::Kind::Link:
        return kLinkClass;
    case form::Kind::ValueField:
        return L"Edit";
    case form::Kind::Selector:
        return WC_COMBOBOXW;
    case form::Kind::Picture:
        return kPictureClass;
    case form::Kind::Indicator:
        return kIndicatorClass;
    case form::Kind::ModelField:
        break;
    }
    return {};
}

SIZE extent(HWND window, std::wstring_view text)
{
    const HDC dc = GetDC(window);
    const SIZE size = textExtent(dc, text, GetWindowFont(window));
    ReleaseDC(window, dc);
    return size;
}

} // namespace

TEST_F(WindowTest, RunsAtTheResolutionAskedFor)
{
    const char* expected = std::getenv("ZERELVO_EXPECT_DPI");
    const UINT dpi = expected ? static_cast<UINT>(std::atoi(expected)) : USER_DEFAULT_SCREEN_DPI;
    EXPECT_EQ(form->context().scale.dpi, dpi);
    EXPECT_EQ(GetDpiForWindow(form->window()), dpi);
}

class BuiltWindowTest : public WindowTest {
protected:
    // Every control of the description against what the window built, at its resolution.
    void expectBuiltAsDescribed();
};

void BuiltWindowTest::expectBuiltAsDescribed()
{
    const Scale scale = form->context().scale;
    for (const form::Entry& c : form::controls()) {
        SCOPED_TRACE(std::string(c.name));
        ChildWindow* made = form->control(c.name);
        if (c.kind == form::Kind::ModelField) {
            EXPECT_EQ(made, nullptr) << "a model field is no window";
            continue;
        }
        ASSERT_NE(made, nullptr);
        const HWND window = made->window();
        ASSERT_TRUE(IsWindow(window));
        EXPECT_EQ(&made->description(), &c);
        EXPECT_EQ(className(window), expectedClass(c.kind));
        EXPECT_EQ(GetParent(window), c.parent.empty() ? form->window() : form->control(c.parent)->window());

        // As the window is first shown: what the description says, but for what the four-band
        // page's show handler has written (the credit line, the tolerance band).
        const std::string shown = modelText(c);
        const RECT place = placeInParent(window);
        const RECT described = scale.rect(c.rect);
        const std::wstring text = textOf(window);
        switch (c.kind) {
        case form::Kind::Page: {
            RECT area{};
            GetClientRect(GetParent(window), &area);
            TabCtrl_AdjustRect(GetParent(window), FALSE, &area);
            EXPECT_TRUE(EqualRect(&place, &area)) << "a page fills the page control below its tabs";
            break;
        }
        case form::Kind::Link: {
            const SIZE size = extent(window, text);
            EXPECT_EQ(place.top, described.top);
            EXPECT_EQ(place.bottom, described.bottom);
            EXPECT_EQ(place.right - place.left, size.cx + 2 * scale(2)) << "as wide as its text";
            EXPECT_LE(std::abs((place.left + place.right) - (described.left + described.right)), 1)
                << "centred about its place";
            EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(window, GCLP_HCURSOR)),
                      LoadCursorW(nullptr, IDC_HAND))
                << "a hand over it";
            break;
        }
        case form::Kind::Selector:
            EXPECT_EQ(place.left, described.left);
            EXPECT_EQ(place.top, described.top);
            EXPECT_EQ(place.right, described.right);
            EXPECT_EQ(place.bottom, described.bottom) << "closed, as high as described";
            break;
        case form::Kind::Label:
            if (!c.fixedSize && !shown.empty()) {
                // Sized to its text.
                const SIZE size = extent(window, text);
                EXPECT_EQ(place.left, described.left);
                EXPECT_EQ(place.top, described.top);
                EXPECT_EQ(place.right - place.left, size.cx);
                EXPECT_EQ(place.bottom - place.top, size.cy);
                break;
            }
            [[fallthrough]];
        default:
            EXPECT_TRUE(EqualRect(&place, &described))
                << "at " << place.left << "," << place.top << " " << place.right - place.left << "x"
                << place.bottom - place.top;
            break;
        }

        switch (c.kind) {
        case form::Kind::ValueField:
            EXPECT_EQ(text, L"");
            break;
        case form::Kind::Selector: {
            const std::vector<std::string> items = band::toleranceItems();
            ASSERT_EQ(ComboBox_GetCount(window), static_cast<int>(items.size()));
            for (int i = 0; i < ComboBox_GetCount(window); ++i) {
                std::wstring item(static_cast<std::size_t>(ComboBox_GetLBTextLen(window, i)) + 1, L'\0');
                item.resize(static_cast<std::size_t>(ComboBox_GetLBText(window, i, item.data())));
                EXPECT_EQ(narrow(item), items[static_cast<std::size_t>(i)]);
            }
            EXPECT_EQ(ComboBox_GetCurSel(window), band::kDefaultToleranceIndex);
            break;
        }
        case form::Kind::Indicator:
            EXPECT_FALSE(GetWindowStyle(window) & WS_VISIBLE) << "hidden at start";
            break;
        case form::Kind::Page: {
            const auto& pages = form->bsSkinPageControl1->pages();
            const auto index = std::ranges::find(pages, made) - pages.begin();
            std::wstring caption(64, L'\0');
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = caption.data();
            item.cchTextMax = 64;
            ASSERT_TRUE(TabCtrl_GetItem(GetParent(window), static_cast<int>(index), &item));
            EXPECT_EQ(narrow(caption.c_str()), c.text) << "its tab's caption";
            EXPECT_EQ(IsWindowVisible(window) != FALSE, index == 0) << "the four-band page in front";
            break;
        }
        default:
            EXPECT_EQ(narrow(text), shown);
            break;
        }

        if (c.font) {
            LOGFONTW font{};
            ASSERT_TRUE(GetObjectW(GetWindowFont(window), sizeof font, &font));
            EXPECT_EQ(font.lfHeight,
                      MulDiv(c.font->height, static_cast<int>(scale.dpi), USER_DEFAULT_SCREEN_DPI));
            EXPECT_EQ(font.lfWeight >= FW_BOLD, c.font->bold);
            EXPECT_EQ(font.lfUnderline != 0, c.font->underline);
            EXPECT_EQ(std::wstring_view(font.lfFaceName), installedFace(c.font->face));
        }
    }
}

TEST_F(BuiltWindowTest, EveryControlOfTheDescriptionStandsAsDescribed) { expectBuiltAsDescribed(); }

// Moved to a monitor of another resolution, the window takes the size Windows proposes there
// and lays every control out anew at that resolution.
TEST_F(BuiltWindowTest, FollowsAChangeOfResolution)
{
    const UINT dpi = form->context().scale.dpi * 3 / 2;
    RECT frame{};
    GetWindowRect(form->window(), &frame);
    RECT proposed{0, 0, MulDiv(form::kClientWidth, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
                  MulDiv(form::kClientHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI)};
    AdjustWindowRectExForDpi(&proposed, static_cast<DWORD>(GetWindowLongPtrW(form->window(), GWL_STYLE)),
                             FALSE, 0, dpi);
    OffsetRect(&proposed, frame.left - proposed.left, frame.top - proposed.top);
    SendMessageW(form->window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&proposed));
    runPending();
    EXPECT_EQ(form->context().scale.dpi, dpi);
    RECT client{};
    GetClientRect(form->window(), &client);
    EXPECT_EQ(client.right, MulDiv(form::kClientWidth, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI));
    EXPECT_EQ(client.bottom, MulDiv(form::kClientHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI));
    expectBuiltAsDescribed();
}

TEST_F(WindowTest, ShowsWhatTheFourBandPageShowHandlerWrote)
{
    // Once, before any timer's tick.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front(), "bsSkinTabSheet1 bsSkinTabSheet1Show");
    EXPECT_EQ(runsOf("bsSkinTabSheet1Show"), 1);
    for (const std::string& run : runs)
        EXPECT_TRUE(run.starts_with("Timer") || run == runs.front()) << run;
    EXPECT_EQ(labelText(*form->Label1), form::kCreditLine);
    expectMatchesModel();
}

TEST_F(WindowTest, HoldsNoWindowBeyondTheDescription)
{
    std::set<HWND> described;
    for (const form::Entry& c : form::controls())
        if (ChildWindow* made = form->control(c.name))
            described.insert(made->window());
    std::set<HWND> found;
    EnumChildWindows(
        form->window(),
        [](HWND child, LPARAM windows) -> BOOL {
            reinterpret_cast<std::set<HWND>*>(windows)->insert(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    for (HWND child : found)
        EXPECT_TRUE(described.contains(child)) << "a window of class " << narrow(className(child));
    EXPECT_EQ(found.size(), described.size());
}

TEST_F(WindowTest, IsAFixedDialogFrameCentredOnTheWorkArea)
{
    const Scale scale = form->context().scale;
    RECT client{};
    GetClientRect(form->window(), &client);
    EXPECT_EQ(client.right, scale(form::kClientWidth));
    EXPECT_EQ(client.bottom, scale(form::kClientHeight));

    const LONG_PTR style = GetWindowLongPtrW(form->window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form->window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame{};
    GetWindowRect(form->window(), &frame);
    const RECT& work = monitor.rcWork;
    EXPECT_LE(std::abs((frame.left + frame.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)), 1);

    EXPECT_EQ(narrow(textOf(form->window())), form::kCaption);

    // A maximise asked for anyway changes nothing.
    SendMessageW(form->window(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_FALSE(IsZoomed(form->window()));
}

TEST_F(WindowTest, NoTextIsCut)
{
    const auto fits = [](HWND window, std::wstring_view text, const RECT& room, bool wraps) {
        const HDC dc = GetDC(window);
        const HGDIOBJ old = SelectObject(dc, GetWindowFont(window));
        RECT needed{0, 0, room.right - room.left, 0};
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed,
                  DT_CALCRECT | DT_NOPREFIX | (wraps ? DT_WORDBREAK | DT_EDITCONTROL : 0));
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        return needed.right - needed.left <= room.right - room.left &&
               needed.bottom - needed.top <= room.bottom - room.top;
    };
    const Scale scale = form->context().scale;
    for (const form::Entry& c : form::controls()) {
        SCOPED_TRACE(std::string(c.name));
        ChildWindow* made = form->control(c.name);
        if (!made)
            continue;
        RECT client{};
        GetClientRect(made->window(), &client);
        if (c.kind == form::Kind::Label || c.kind == form::Kind::Link) {
            EXPECT_TRUE(fits(made->window(), textOf(made->window()), client, c.fixedSize));
        }
        if (c.kind == form::Kind::Frame) {
            const RECT strip{0, 0, client.right - 2 * scale(form::skin::kTitleMargin),
                             scale(form::skin::kStripHeight)};
            EXPECT_TRUE(fits(made->window(), textOf(made->window()), strip, false));
        }
    }
    // The longest name the computer can have, of the widest letters, in the frame of its name.
    computerName = "WWWWWWWWWWWWWWW";
    clickTab(2);
    RECT client{};
    GetClientRect(form->Label17->window(), &client);
    EXPECT_EQ(labelText(*form->Label17), *computerName);
    EXPECT_TRUE(fits(form->Label17->window(), form->Label17->text(), client, true));
}

} // namespace win32::testing
