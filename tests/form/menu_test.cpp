// The menus as every front end draws them: the value field's whole menu, its edit items with
// their hints, the band submenus, the items' numbers; and what a band's menu and choice start
// from, as the host decides it for an emptied field, a page not in front and the undo step.

#include "band/colour_table.h"
#include "form/host.h"
#include "form/menu.h"
#include "form/testing/model_window.h"
#include "form/value_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace form {
namespace {

const band::BandColour& colour(std::string_view name) { return *band::entryByName(name); }

// A menu in one line: "-" a separator, an item's text with its hint in brackets, "+" before an
// enabled item, "*" after a checked one, a submenu's items in braces.
std::string summary(std::span<const MenuEntry> menu)
{
    std::string line;
    for (const MenuEntry& entry : menu) {
        if (!line.empty())
            line += ' ';
        switch (entry.type) {
        case MenuEntry::Type::Separator:
            line += '-';
            break;
        case MenuEntry::Type::Submenu:
            line += entry.text + '{' + summary(entry.items) + '}';
            break;
        case MenuEntry::Type::Item:
            line += (entry.enabled ? "+" : "") + entry.text +
                    (entry.hint.empty() ? "" : "[" + entry.hint + "]") + (entry.checked ? "*" : "");
            break;
        }
    }
    return line;
}

// Every item of a menu and its submenus.
void items(std::span<const MenuEntry> menu, std::vector<const MenuEntry*>& found)
{
    for (const MenuEntry& entry : menu) {
        if (entry.type == MenuEntry::Type::Item)
            found.push_back(&entry);
        items(entry.items, found);
    }
}

TEST(ValueMenu, TheEditItemsWithTheirKeysThenASubmenuABandOfThePage)
{
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    EditState state;
    state.canUndo = true;
    state.selected = true;
    state.clipboardText = true;
    // Each colour with what choosing it gives: the empty field counts as black bands, and a new
    // value there is read back at ± % 5.
    const std::string bands4 =
        "&1.Renk{+&Siyah[0 ohm]* +&Kahverengi[10 ohm E24] +Kı&rmızı[20 ohm E24] +&Turuncu[30 ohm E24] "
        "+S&arı[40 ohm] +&Yeşil[50 ohm] +&Mavi[60 ohm] +M&or[70 ohm] +&Gri[80 ohm] +&Beyaz[90 ohm]} "
        "&2.Renk{+&Siyah[0 ohm]* +&Kahverengi[1 ohm E24] +Kı&rmızı[2 ohm E24] +&Turuncu[3 ohm E24] "
        "+S&arı[4 ohm] +&Yeşil[5 ohm] +&Mavi[6 ohm] +M&or[7 ohm] +&Gri[8 ohm] +&Beyaz[9 ohm]} "
        "&3.Renk{+&Siyah[0 ohm]* +&Kahverengi[0 ohm] +Kı&rmızı[0 ohm] +&Turuncu[0 ohm] +S&arı[0 ohm] "
        "+&Yeşil[0 ohm] +&Mavi[0 ohm] +A&ltın[0 ohm]} "
        "&4.Renk{+&Gri[± % 0,05] +M&or[± % 0,1] +&Mavi[± % 0,25] +&Yeşil[± % 0,5] +&Kahverengi[± % 1] "
        "+Kı&rmızı[± % 2] +A&ltın[± % 5]* +G&ümüş[± % 10] +- (R&enksiz)[± % 20]}";
    EXPECT_EQ(
        summary(window.host().valueMenu("Edit1", state)),
        "+&Geri Al - +&Kes[Shift+Sil] +K&opyala[Ctrl+Ekle] +&Yapıştır[Shift+Ekle] +&Sil - +&Tümünü Seç - " +
            bands4);
    // Nothing to undo, nothing selected, an empty clipboard: only the bands and Tümünü Seç.
    EXPECT_EQ(summary(editMenu({})),
              "&Geri Al - &Kes[Shift+Sil] K&opyala[Ctrl+Ekle] &Yapıştır[Shift+Ekle] &Sil - "
              "+&Tümünü Seç");
    // The five-band page's field has five band submenus; a field of no band page, none.
    const Menu five = window.host().valueMenu("ohm2", state);
    EXPECT_EQ(std::count_if(five.begin(), five.end(),
                            [](const MenuEntry& e) { return e.type == MenuEntry::Type::Submenu; }),
              5);
    EXPECT_EQ(summary(window.host().valueMenu("Label16", state)), summary(editMenu(state)));
}

TEST(ValueMenu, EveryItemHasANumberOfItsOwnAndDoesWhatItSays)
{
    ModelWindow window;
    window.show("bsSkinTabSheet2");
    const Menu menu = window.host().valueMenu("ohm2", {});
    std::vector<const MenuEntry*> all;
    items(menu, all);
    std::set<unsigned> ids;
    for (const MenuEntry* item : all) {
        SCOPED_TRACE(item->text);
        EXPECT_NE(item->id, 0u);
        EXPECT_TRUE(ids.insert(item->id).second);
        EXPECT_EQ(findEntry(menu, item->id), item);
        // An edit item is its command; a band's item sets that band to its colour, shown as a
        // swatch, one of a group.
        EXPECT_NE(item->command.has_value(), item->band != nullptr);
        if (item->command) {
            EXPECT_EQ(item->id, static_cast<unsigned>(*item->command));
            EXPECT_FALSE(item->radio);
            EXPECT_FALSE(item->swatch);
        } else {
            ASSERT_NE(item->colour, nullptr);
            EXPECT_EQ(item->swatch, item->colour->colour);
            EXPECT_TRUE(item->radio);
        }
    }
    EXPECT_EQ(all.size(), 6u + 10 + 10 + 10 + 9 + 9);
    EXPECT_EQ(findEntry(menu, 0), nullptr);
    EXPECT_EQ(findEntry(menu, 0xFFFF), nullptr);
    // A band's own menu numbers its items as its submenu does.
    const Menu third = window.host().colourMenu("Panel7");
    const MenuEntry* submenu = &menu[menu.size() - 3];
    ASSERT_EQ(submenu->text, "&3.Renk");
    EXPECT_EQ(summary(third), summary(submenu->items));
    ASSERT_EQ(third.size(), submenu->items.size());
    for (std::size_t i = 0; i < third.size(); ++i)
        EXPECT_EQ(third[i].id, submenu->items[i].id);
    EXPECT_TRUE(window.host().colourMenu("Label16").empty());
}

TEST(ValueMenu, AMenuFromTheKeyboardStartsOnItsCheckedItem)
{
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    window.fields().at("Edit1").setText("4700");
    struct Case {
        std::string_view indicator;
        const char* start; // nullptr: none is checked
    };
    for (const Case c : {Case{"Panel1", "S&arı"}, Case{"Panel2", "M&or"}, Case{"Panel3", "Kı&rmızı"},
                         Case{"Panel4", "A&ltın"}}) {
        const Menu menu = window.host().colourMenu(c.indicator);
        const MenuEntry* start = startEntry(menu);
        ASSERT_NE(start, nullptr) << c.indicator;
        EXPECT_EQ(start->text, c.start);
    }
    EXPECT_EQ(startEntry(editMenu({})), nullptr);
}

// What a band's menu and choice start from, step by step on the window as a user goes.
struct BandStep {
    const char* what;
    const char* page;     // shown before the step
    const char* field;    // written into the page's field first, by the program; nullptr: left
    const char* band;     // the band whose menu is read and whose colour is chosen
    const char* menu;     // its menu, as summary() gives it
    const char* chosen;   // the colour chosen; nullptr: none
    const char* fourText; // then: the four-band field
    const char* fiveText; // and the five-band field
};

void PrintTo(const BandStep& step, std::ostream* os) { *os << step.what; }

class BandChoices : public testing::TestWithParam<std::vector<BandStep>> {};

TEST_P(BandChoices, StartFromWhatThePageShows)
{
    ModelWindow window;
    for (const BandStep& step : GetParam()) {
        SCOPED_TRACE(step.what);
        window.show(step.page);
        if (step.field)
            window.fields()
                .at(step.page == std::string_view("bsSkinTabSheet2") ? "ohm2" : "Edit1")
                .setText(step.field);
        if (step.menu) {
            EXPECT_EQ(summary(window.host().colourMenu(step.band)), step.menu);
        }
        if (step.chosen)
            window.host().chooseBand(step.band, colour(step.chosen));
        EXPECT_EQ(window.fields().at("Edit1").text(), step.fourText);
        EXPECT_EQ(window.fields().at("ohm2").text(), step.fiveText);
    }
}

// clang-format off: tables, read row by row
INSTANTIATE_TEST_SUITE_P(
    Steps, BandChoices,
    testing::Values(
        std::vector<BandStep>{
            {"4900 typed", "bsSkinTabSheet1", "4900", "Panel3",
             "+&Siyah[49 ohm] +&Kahverengi[490 ohm] +Kı&rmızı[4900 ohm]* +&Turuncu[49000 ohm] "
             "+S&arı[490000 ohm] +&Yeşil[4900000 ohm] +&Mavi[49000000 ohm] A&ltın",
             nullptr, "4900", ""},
            // The indicators keep yellow, white and red while hidden; the menu shows black.
            {"emptied, its third band's menu", "bsSkinTabSheet1", "", "Panel3",
             "+&Siyah[0 ohm]* +&Kahverengi[0 ohm] +Kı&rmızı[0 ohm] +&Turuncu[0 ohm] +S&arı[0 ohm] "
             "+&Yeşil[0 ohm] +&Mavi[0 ohm] +A&ltın[0 ohm]",
             "Siyah", "00", ""}},
        std::vector<BandStep>{
            {"4301 typed", "bsSkinTabSheet1", "4301", "Panel1", nullptr, nullptr, "4301", ""},
            {"the five-band page and back", "bsSkinTabSheet2", nullptr, "Panel1", nullptr, nullptr, "", ""},
            {"red on the first band", "bsSkinTabSheet1", nullptr, "Panel1",
             "+&Siyah[0 ohm]* +&Kahverengi[10 ohm E24] +Kı&rmızı[20 ohm E24] +&Turuncu[30 ohm E24] "
             "+S&arı[40 ohm] +&Yeşil[50 ohm] +&Mavi[60 ohm] +M&or[70 ohm] +&Gri[80 ohm] +&Beyaz[90 ohm]",
             "Kırmızı", "20", ""}},
        std::vector<BandStep>{
            {"47991234 on the five-band page", "bsSkinTabSheet2", "47991234", "Panel5", nullptr, nullptr, "",
             "47991234"},
            {"the four-band page", "bsSkinTabSheet1", nullptr, "Panel5", nullptr, nullptr, "", ""},
            // A menu of the five-band page, left open across the switch: its choices change nothing.
            {"blue for the hidden page's first band", "bsSkinTabSheet1", nullptr, "Panel5", nullptr, "Mavi",
             "", ""},
            {"a tolerance for the hidden page", "bsSkinTabSheet1", nullptr, "Panel9", nullptr, "Kahverengi",
             "", ""},
            {"a band of the page in front", "bsSkinTabSheet1", nullptr, "Panel1", nullptr, "Mavi", "60", ""}},
        std::vector<BandStep>{{"the about page: no band page in front", "bsSkinTabSheet3", nullptr, "Panel1",
                               nullptr, "Mavi", "", ""}}),
    [](const testing::TestParamInfo<std::vector<BandStep>>& row) {
        return "sequence" + std::to_string(row.index);
    });
// clang-format on

TEST(BandChoice, OnTheHiddenPagesToleranceChangesNothing)
{
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    window.host().chooseBand("Panel9", colour("Kahverengi"));
    EXPECT_EQ(window.selectors().at("Combobox2").text(), "J = ± % 5  Tolerans");
    window.host().chooseBand("Panel4", colour("Kahverengi"));
    EXPECT_EQ(window.selectors().at("ComboBox1").text(), "F = ± % 1  Tolerans");
}

TEST(BandChoice, IsOneUndoStepAsAPasteIs)
{
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    ValueFieldControl& field = window.fields().at("Edit1");
    field.setText("47");
    EXPECT_FALSE(field.canUndo());
    window.host().chooseBand("Panel1", colour("Kahverengi"));
    EXPECT_EQ(field.text(), "17");
    EXPECT_TRUE(field.canUndo());
    EXPECT_TRUE(field.undo());
    EXPECT_EQ(field.text(), "47");
    EXPECT_EQ(window.labels().at("renk1").caption(), "Sarı");
    EXPECT_TRUE(field.undo());
    EXPECT_EQ(field.text(), "17");
    // Through the menu's item, as every front end hands it back.
    const Menu menu = window.host().valueMenu("Edit1", {});
    const MenuEntry* red = nullptr;
    std::vector<const MenuEntry*> all;
    items(menu, all);
    for (const MenuEntry* item : all)
        if (item->band && item->band->indicator == "Panel2" && item->colour->name == "Kırmızı")
            red = item;
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(window.host().choose(*red));
    EXPECT_EQ(field.text(), "12");
    EXPECT_FALSE(window.host().choose(*findEntry(menu, static_cast<unsigned>(EditCommand::Copy))));
    EXPECT_TRUE(field.undo());
    EXPECT_EQ(field.text(), "17");
}

} // namespace
} // namespace form
