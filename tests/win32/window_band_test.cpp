// The settable bands as a person meets them in the window: a click at a band's place on the
// picture opens its menu (items, swatches, the checked and the disabled colours, as the host
// has them), choosing sets the band through the value field or the selector, the value field's
// menu holds a submenu a band for the keyboard, and the places, the pointer and the tooltip at
// the window's resolution.

#include "window_fixture.h"

#include "band/colour_table.h"
#include "band/tolerance.h"
#include "form/band_menu.h"
#include "form/value_menu.h"
#include "win32/text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cwctype>
#include <set>
#include <stdexcept>

namespace win32::testing {
namespace {

using Kind = MenuStep::Kind;

const form::SettableBand& bandOf(std::string_view indicator)
{
    const form::SettableBand* band = form::settableBand(indicator);
    if (!band)
        throw std::logic_error("no settable band " + std::string(indicator));
    return *band;
}

// The selector's item of the tolerance of that colour.
std::wstring toleranceOf(std::string_view colourName)
{
    for (const band::ToleranceItem& item : band::toleranceList())
        if (item.colourName == colourName)
            return widen(item.text);
    throw std::logic_error("no tolerance of colour " + std::string(colourName));
}

class BandTest : public WindowTest {
protected:
    ChildWindow& indicator(std::string_view name) const { return *form->control(name); }
    Frame& frameOf(std::string_view indicatorName) const
    {
        return dynamic_cast<Frame&>(*WindowObject::of(GetParent(indicator(indicatorName).window())));
    }
    // The middle of a band's place, in its frame's client area.
    POINT middleOf(std::string_view indicatorName) const
    {
        const RECT place = indicator(indicatorName).placeInParent();
        return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    }
    // Clicks the band's place with the steps taken in the menu it opens.
    void clickBand(std::string_view indicatorName, const std::vector<MenuStep>& steps,
                   std::vector<OpenMenu>* read = nullptr)
    {
        const HWND frame = frameOf(indicatorName).window();
        driveMenus(
            frame, steps, [&] { click(frame, middleOf(indicatorName)); }, read);
        runPending();
    }
    // Opens the value field's menu by Shift+F10 with the steps taken in it.
    void valueMenu(ValueField& field, const std::vector<MenuStep>& steps,
                   std::vector<OpenMenu>* read = nullptr)
    {
        SetFocus(field.window());
        driveMenus(
            field.window(), steps,
            [&] {
                HeldKeys keys{VK_SHIFT};
                SendMessageW(field.window(), WM_SYSKEYDOWN, VK_F10, 1);
            },
            read);
        runPending();
    }
    // The read-back once the polling timers have run.
    bool readsBack(const Label& label, std::string_view text)
    {
        return runUntil([&] { return labelText(label) == text; });
    }
};

// A menu's rows against the items the host has for the band now: text, hint, swatch, state.
void expectItemsOf(const std::vector<MenuRow>& rows, const std::vector<form::BandItem>& items)
{
    ASSERT_EQ(rows.size(), items.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(items[i].colour->name);
        EXPECT_EQ(rows[i].name(), widen(items[i].text));
        EXPECT_EQ(rows[i].hint(), widen(items[i].hint));
        EXPECT_EQ(rows[i].enabled, items[i].enabled);
        EXPECT_EQ(rows[i].checked, items[i].checked);
        EXPECT_TRUE(rows[i].radio);
        EXPECT_EQ(rows[i].swatch, colourRef(items[i].colour->colour)) << "exactly the band's colour";
        EXPECT_EQ(rows[i].swatchEdge, colourRef(form::skin::kText)) << "a line around it";
    }
}

// What a band's popup shows, for a value typed on its page.
struct PopupCase {
    const char* name;
    int page;
    const wchar_t* typed;
    std::string_view indicator;
    std::size_t items;
    std::vector<std::wstring> checked; // the item checked, if the band shows one of its colours
    std::vector<std::wstring> off;     // the items disabled
};
void PrintTo(const PopupCase& row, std::ostream* out) { *out << row.name; }

const PopupCase kPopups[] = {
    {"FourHiddenFirst", 0, L"", "Panel1", 10, {L"&Siyah"}, {}},
    {"FourMultiplierOf47", 0, L"47", "Panel3", 8, {L"&Siyah"}, {L"A&ltın"}},
    {"FourToleranceOf47", 0, L"47", "Panel4", 9, {L"A&ltın"}, {}},
    {"FourSecondUnderGold",
     0,
     L"4",
     "Panel2",
     10,
     {L"&Siyah"},
     {L"&Kahverengi", L"Kı&rmızı", L"&Turuncu", L"S&arı", L"&Yeşil", L"&Mavi", L"M&or", L"&Gri", L"&Beyaz"}},
    {"FiveMultiplierOf4700", 1, L"4700", "Panel8", 9, {L"&Kahverengi"}, {L"&Mavi", L"G&ümüş"}},
    {"FiveHiddenTolerance", 1, L"", "Panel9", 9, {L"A&ltın"}, {}},
};

class BandPopupTest : public BandTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(BandPopupTest, ShowsTheBandsColoursAsThePageStands)
{
    const PopupCase& row = GetParam();
    if (row.page != 0)
        clickTab(row.page);
    const form::SettableBand& band = bandOf(row.indicator);
    type(dynamic_cast<ValueField&>(*form->control(band.valueField)), row.typed);
    runPending();
    std::vector<OpenMenu> read;
    clickBand(row.indicator, {{Kind::Read}, {Kind::End}, {Kind::Read}}, &read);
    ASSERT_EQ(read.size(), 1u) << "opened once";
    const std::vector<MenuRow>& rows = read.front().rows;
    expectItemsOf(rows, form->host().bandMenu(row.indicator));
    EXPECT_EQ(rows.size(), row.items);
    std::vector<std::wstring> checked;
    std::vector<std::wstring> off;
    for (const MenuRow& item : rows) {
        if (item.checked)
            checked.push_back(item.name());
        if (!item.enabled)
            off.push_back(item.name());
    }
    EXPECT_EQ(checked, row.checked);
    EXPECT_EQ(off, row.off);
    EXPECT_EQ(textOf(form->control(band.valueField)->window()), row.typed) << "opening changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Bands, BandPopupTest, ::testing::ValuesIn(kPopups),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BandTest, ClickingTheBandsDecodesBrownBlackRedGold)
{
    // From the empty field, the bands hidden: each choice by its access key, as a person reads
    // the names.
    clickBand("Panel1", {{Kind::Character, L'k'}}); // Kahverengi
    EXPECT_EQ(textOf(form->Edit1->window()), L"10");
    clickBand("Panel2", {{Kind::Character, L's'}}); // Siyah
    clickBand("Panel3", {{Kind::Character, L'r'}}); // Kırmızı
    EXPECT_EQ(textOf(form->Edit1->window()), L"1000");
    clickBand("Panel4", {{Kind::Character, L'ü'}}); // Gümüş: K
    EXPECT_EQ(textOf(form->ComboBox1->window()), toleranceOf("Gümüş"));
    clickBand("Panel4", {{Kind::Character, L'l'}}); // Altın: J
    EXPECT_EQ(textOf(form->ComboBox1->window()), L"J = ± % 5  Tolerans");
    EXPECT_TRUE(readsBack(*form->ohhm, "1000 ohm")) << labelText(*form->ohhm);
    EXPECT_EQ(form->Panel1->colour(), band::entryByName("Kahverengi")->colour);
    EXPECT_EQ(form->Panel2->colour(), band::entryByName("Siyah")->colour);
    EXPECT_EQ(form->Panel3->colour(), band::entryByName("Kırmızı")->colour);
    EXPECT_EQ(form->Panel4->colour(), band::entryByName("Altın")->colour);

    // The window on in-memory controls, through the same choices, shows the same.
    for (const auto& [indicatorName, colour] : {std::pair{"Panel1", "Kahverengi"},
                                                {"Panel2", "Siyah"},
                                                {"Panel3", "Kırmızı"},
                                                {"Panel4", "Gümüş"},
                                                {"Panel4", "Altın"}})
        model->host().chooseBand(indicatorName, *band::entryByName(colour));
    model->tickPolling();
    expectMatchesModel();
}

TEST_F(BandTest, ClickingTheFiveBandsDecodesBrownBlackBlackBrown)
{
    clickTab(1);
    clickBand("Panel5", {{Kind::Character, L'k'}});
    clickBand("Panel6", {{Kind::Character, L's'}});
    clickBand("Panel7", {{Kind::Character, L's'}});
    clickBand("Panel8", {{Kind::Character, L'k'}});
    EXPECT_EQ(textOf(form->ohm2->window()), L"1000");
    EXPECT_TRUE(readsBack(*form->label13, "1000 ohm")) << labelText(*form->label13);
}

TEST_F(BandTest, ADisabledColourCannotBeChosen)
{
    type(*form->Edit1, L"47");
    runPending();
    // Gold after a violet second band: its access key, Enter and a click on it change nothing.
    clickBand("Panel3", {{Kind::Character, L'l'}, {Kind::Key, VK_RETURN}, {Kind::End}});
    EXPECT_EQ(textOf(form->Edit1->window()), L"47");
    valueMenu(*form->Edit1, {{Kind::Character, L'3'}, {Kind::Character, L'l'}, {Kind::Key, VK_RETURN}});
    EXPECT_EQ(textOf(form->Edit1->window()), L"47");
    form->host().chooseBand("Panel3", *band::entryByName("Altın"));
    EXPECT_EQ(textOf(form->Edit1->window()), L"47");
    EXPECT_EQ(form->Panel3->colour(), band::entryByName("Siyah")->colour);
}

// The value field's menu: the edit items, then a submenu a band of its page, each the band's
// popup; every access key of the menu unique.
class ValueMenuBandsTest : public BandTest, public ::testing::WithParamInterface<int> {};

TEST_P(ValueMenuBandsTest, HoldsASubmenuABand)
{
    const int page = GetParam();
    if (page != 0)
        clickTab(page);
    ValueField& field = page == 0 ? *form->Edit1 : *form->ohm2;
    type(field, L"47");
    runPending();
    std::vector<OpenMenu> read;
    valueMenu(field, {{Kind::Read}, {Kind::End}}, &read);
    ASSERT_EQ(read.size(), 1u);
    const std::vector<MenuRow>& rows = read.front().rows;
    const std::span<const form::SettableBand> bands = form::settableBands(field.description().name);
    ASSERT_EQ(bands.size(), page == 0 ? 4u : 5u);
    ASSERT_EQ(rows.size(), form::valueMenu().size() + 2 + 1 + bands.size())
        << "two separators among the edit items";
    const std::size_t first = rows.size() - bands.size();
    EXPECT_TRUE(rows[first - 1].separator);
    std::set<wchar_t> keys;
    for (const MenuRow& row : rows) {
        if (row.separator)
            continue;
        const std::size_t at = row.text.find(L'&');
        ASSERT_NE(at, std::wstring::npos) << narrow(row.text);
        EXPECT_TRUE(keys.insert(static_cast<wchar_t>(towlower(row.text[at + 1]))).second) << narrow(row.text);
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(bands[i].indicator);
        const MenuRow& row = rows[first + i];
        EXPECT_EQ(row.text, widen(form::submenuText(bands[i])));
        EXPECT_EQ(row.text, L"&" + std::to_wstring(i + 1) + L".Renk");
        ASSERT_TRUE(row.popup);
        expectItemsOf(row.submenu, form->host().bandMenu(bands[i].indicator));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ValueMenuBandsTest, ::testing::Values(0, 1),
                         [](const auto& test) { return test.param == 0 ? "Edit1" : "ohm2"; });

TEST_F(BandTest, TheKeyboardDecodesThroughTheSubmenus)
{
    // Shift+F10, the band's number, the colour's access key.
    const auto choose = [&](ValueField& field, wchar_t band, wchar_t colour) {
        valueMenu(field, {{Kind::Character, band}, {Kind::Character, colour}});
    };
    choose(*form->Edit1, L'1', L'k');
    choose(*form->Edit1, L'2', L's');
    choose(*form->Edit1, L'3', L'r');
    choose(*form->Edit1, L'4', L'ü');
    EXPECT_EQ(textOf(form->Edit1->window()), L"1000");
    EXPECT_EQ(textOf(form->ComboBox1->window()), toleranceOf("Gümüş"));
    choose(*form->Edit1, L'4', L'l');
    EXPECT_EQ(textOf(form->ComboBox1->window()), L"J = ± % 5  Tolerans");
    EXPECT_TRUE(readsBack(*form->ohhm, "1000 ohm")) << labelText(*form->ohhm);

    clickTab(1);
    choose(*form->ohm2, L'1', L'k');
    choose(*form->ohm2, L'4', L'k');
    EXPECT_EQ(textOf(form->ohm2->window()), L"1000");
    EXPECT_TRUE(readsBack(*form->label13, "1000 ohm")) << labelText(*form->label13);
}

TEST_F(BandTest, TheBandsPlacesAtTheWindowsResolution)
{
    // Hidden at first, then shown: the places are the same.
    for (const wchar_t* typed : {L"", L"47"}) {
        SCOPED_TRACE(narrow(typed));
        SetWindowTextW(form->Edit1->window(), typed);
        SetWindowTextW(form->ohm2->window(), typed);
        runPending();
        for (const form::SettableBand& band : form::settableBands()) {
            SCOPED_TRACE(band.indicator);
            const Frame& frame = frameOf(band.indicator);
            const RECT r = indicator(band.indicator).placeInParent();
            struct Point {
                POINT at;
                const form::SettableBand* found;
            };
            const Point points[] = {
                {{r.left, r.top}, &band},
                {{r.right - 1, r.top}, &band},
                {{r.left, r.bottom - 1}, &band},
                {{r.right - 1, r.bottom - 1}, &band},
                {{r.left - 1, (r.top + r.bottom) / 2}, nullptr},
                {{r.right, (r.top + r.bottom) / 2}, nullptr},
                {{(r.left + r.right) / 2, r.top - 1}, nullptr},
                {{(r.left + r.right) / 2, r.bottom}, nullptr},
            };
            for (const Point& p : points) {
                SCOPED_TRACE(std::to_string(p.at.x) + "," + std::to_string(p.at.y));
                EXPECT_EQ(frame.bandAt(p.at), p.found);
            }
        }
    }
    EXPECT_EQ(form->Panel4->placeInParent().right - form->Panel4->placeInParent().left,
              MulDiv(8, static_cast<int>(form->context().scale.dpi), USER_DEFAULT_SCREEN_DPI))
        << "at the window's resolution";
}

TEST_F(BandTest, TheBandsTellTheyCanBeClicked)
{
    for (const form::SettableBand& band : form::settableBands()) {
        SCOPED_TRACE(band.indicator);
        const Frame& frame = frameOf(band.indicator);
        // A hand over the band's place, hidden or shown; elsewhere in the frame the arrow.
        struct Place {
            POINT at;
            HCURSOR cursor;
        };
        const Place places[] = {{middleOf(band.indicator), LoadCursorW(nullptr, IDC_HAND)},
                                {{2, 2}, LoadCursorW(nullptr, IDC_ARROW)}};
        for (const Place& place : places) {
            POINT screen = place.at;
            ClientToScreen(frame.window(), &screen);
            SetCursorPos(screen.x, screen.y);
            SendMessageW(frame.window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(frame.window()),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            EXPECT_EQ(GetCursor(), place.cursor);
        }
    }
    // The tooltip of each result frame, once the pointer has moved over it: a place a band,
    // saying what a click does.
    const auto moveOver = [](const Frame& frame) {
        SendMessageW(frame.window(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    };
    for (const char* frameName : {"bsSkinGroupBox2", "bsSkinGroupBox5"}) {
        SCOPED_TRACE(frameName);
        const auto& frame = dynamic_cast<const Frame&>(*form->control(frameName));
        moveOver(frame);
        std::vector<std::string_view> bands;
        for (const form::SettableBand& band : form::settableBands())
            if (GetParent(indicator(band.indicator).window()) == frame.window())
                bands.push_back(band.indicator);
        ASSERT_NE(frame.toolTip(), nullptr);
        ASSERT_EQ(SendMessageW(frame.toolTip(), TTM_GETTOOLCOUNT, 0, 0), static_cast<LRESULT>(bands.size()));
        for (std::size_t i = 0; i < bands.size(); ++i) {
            wchar_t text[80] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.lpszText = text;
            ASSERT_TRUE(SendMessageW(frame.toolTip(), TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)));
            EXPECT_EQ(std::wstring(text), widen(form::kBandToolTip));
            const RECT place = indicator(bands[tool.uId]).placeInParent();
            EXPECT_TRUE(EqualRect(&tool.rect, &place)) << bands[tool.uId];
        }
    }
    const auto& withoutBands = dynamic_cast<const Frame&>(*form->bsSkinGroupBox1);
    moveOver(withoutBands);
    EXPECT_EQ(withoutBands.toolTip(), nullptr) << "no band in it";
}

// A band chosen on a field the user emptied: its menu and its choice start from black, as after
// start, never from the colours the hidden indicators keep.
struct EmptiedCase {
    const char* name;
    const wchar_t* typed;
    bool byOtherPage; // emptied by showing the five-band page and coming back; else Tümünü Seç, Delete
    std::string_view indicator;
    wchar_t colour;    // the access key chosen
    const char* keeps; // the colour the hidden indicator keeps
    const wchar_t* written;
};
void PrintTo(const EmptiedCase& row, std::ostream* out) { *out << row.name; }

const EmptiedCase kEmptied[] = {
    {"SelectAllAndDelete", L"4900", false, "Panel3", L's', "Kırmızı", L"00"},
    {"AnotherPageAndBack", L"4301", true, "Panel1", L'r', "Sarı", L"20"},
};

class EmptiedFieldTest : public BandTest, public ::testing::WithParamInterface<EmptiedCase> {};

TEST_P(EmptiedFieldTest, StartsFromBlack)
{
    const EmptiedCase& row = GetParam();
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    type(field, row.typed);
    runPending();
    if (row.byOtherPage) {
        clickTab(1);
        clickTab(0);
    } else {
        valueMenu(field, {{Kind::Character, L't'}});
        SendMessageW(field.window(), WM_KEYDOWN, VK_DELETE, 1);
        runPending();
    }
    ASSERT_EQ(textOf(field.window()), L"");
    const auto& hidden = dynamic_cast<const Indicator&>(indicator(row.indicator));
    EXPECT_EQ(hidden.colour(), band::entryByName(row.keeps)->colour) << "a hidden indicator keeps its colour";
    std::vector<OpenMenu> read;
    clickBand(row.indicator, {{Kind::Read}, {Kind::Character, row.colour}}, &read);
    ASSERT_EQ(read.size(), 1u);
    std::vector<std::wstring> checked;
    for (const MenuRow& item : read.front().rows)
        if (item.checked)
            checked.push_back(item.name());
    EXPECT_EQ(checked, std::vector<std::wstring>{L"&Siyah"});
    EXPECT_EQ(textOf(field.window()), row.written);
}

INSTANTIATE_TEST_SUITE_P(Bands, EmptiedFieldTest, ::testing::ValuesIn(kEmptied),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BandTest, AMenuLeftOpenAcrossAPageSwitchClosesAndWritesNothing)
{
    clickTab(1);
    SetFocus(form->ohm2->window());
    type(*form->ohm2, L"47991234");
    runPending();
    std::vector<OpenMenu> read;
    // The first band's menu open, the four-band page comes to the front (as a reader's action
    // on its tab brings it), then M (Mavi) for a menu that should be gone.
    clickBand("Panel5",
              {{Kind::Read},
               {Kind::Run, 0, [&] { form->bsSkinPageControl1->select(0); }},
               {Kind::Read},
               {Kind::Character, L'm'}},
              &read);
    EXPECT_EQ(read.size(), 1u) << "the menu closed with its page";
    EXPECT_EQ(form->bsSkinPageControl1->current(), 0);
    EXPECT_EQ(textOf(form->ohm2->window()), L"")
        << "the hidden page's field stays as showing the page left it";
    EXPECT_EQ(textOf(form->Edit1->window()), L"");
    // And the value field's menu, its band submenu open.
    clickTab(1);
    SetFocus(form->ohm2->window());
    type(*form->ohm2, L"47991234");
    runPending();
    read.clear();
    valueMenu(*form->ohm2,
              {{Kind::Character, L'1'},
               {Kind::Run, 0, [&] { form->bsSkinPageControl1->select(0); }},
               {Kind::Read},
               {Kind::Character, L'm'}},
              &read);
    EXPECT_TRUE(read.empty()) << "the field's menu closed with its page";
    EXPECT_EQ(textOf(form->ohm2->window()), L"");
    EXPECT_EQ(textOf(form->Edit1->window()), L"");
}

// A colour chosen for a band writes a value as a person's edit: the caret after it, so that a
// digit typed next goes at the end, and one undo step of its own, as a paste is.
struct ChoiceCase {
    const char* name;
    bool bySubmenu; // through the value field's submenu; else a click on the band
    std::string_view indicator;
    wchar_t colour;
    const wchar_t* chosen;
};
void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

const ChoiceCase kChoices[] = {
    {"FirstBandByClick", false, "Panel1", L'k', L"17"},
    {"FirstBandBySubmenu", true, "Panel1", L'k', L"17"},
    {"MultiplierByClick", false, "Panel3", L'k', L"470"},
    {"MultiplierBySubmenu", true, "Panel3", L'k', L"470"},
};

class ChoiceTest : public BandTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    void choose(const ChoiceCase& row)
    {
        if (row.bySubmenu)
            valueMenu(*form->Edit1, {{Kind::Character, static_cast<wchar_t>(L'1' + placeOf(row.indicator))},
                                     {Kind::Character, row.colour}});
        else
            clickBand(row.indicator, {{Kind::Character, row.colour}});
    }
    static int placeOf(std::string_view indicator)
    {
        const auto bands = form::settableBands("Edit1");
        return static_cast<int>(&bandOf(indicator) - bands.data());
    }
};

TEST_P(ChoiceTest, LeavesTheCaretAtTheEnd)
{
    const ChoiceCase& row = GetParam();
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    type(field, L"47");
    runPending();
    choose(row);
    ASSERT_EQ(textOf(field.window()), row.chosen);
    SetFocus(field.window());
    type(field, L"0");
    EXPECT_EQ(textOf(field.window()), std::wstring(row.chosen) + L"0")
        << "typed after the value, never before";
}

TEST_P(ChoiceTest, IsOneUndoStep)
{
    const ChoiceCase& row = GetParam();
    ValueField& field = *form->Edit1;
    SetFocus(field.window());
    type(field, L"47");
    Edit_SetSel(field.window(), 2, 2); // the typing run ends
    runPending();
    choose(row);
    ASSERT_EQ(textOf(field.window()), row.chosen);
    EXPECT_TRUE(SendMessageW(field.window(), EM_CANUNDO, 0, 0)) << "Geri Al enabled";
    // Alt+Backspace, as in any edit.
    SetFocus(field.window());
    {
        HeldKeys keys{VK_MENU};
        SendMessageW(field.window(), WM_SYSKEYDOWN, VK_BACK, 1 | (1 << 29));
    }
    runPending();
    EXPECT_EQ(textOf(field.window()), L"47");
    SendMessageW(field.window(), WM_UNDO, 0, 0);
    EXPECT_EQ(textOf(field.window()), row.chosen) << "a second undo redoes";
}

INSTANTIATE_TEST_SUITE_P(Bands, ChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace win32::testing
