// The settable bands: their menus' items, which are enabled and checked, what each tells a
// choice gives, what a choice writes, and the access keys of every menu they appear in.

#include "band/colour_table.h"
#include "band/form.h"
#include "band/tolerance.h"
#include "form/band_menu.h"
#include "form/testing/model_window.h"
#include "form/value_menu.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace form {
namespace {

band::Colour colourOf(std::string_view name) { return band::entryByName(name)->colour; }

std::vector<band::Colour> colours(std::initializer_list<std::string_view> names)
{
    std::vector<band::Colour> shown;
    for (std::string_view name : names)
        shown.push_back(colourOf(name));
    return shown;
}

// The names of the items, "+" before an enabled one's, "*" after a checked one's.
std::string summary(const std::vector<BandItem>& items)
{
    std::string text;
    for (const BandItem& item : items)
        text += std::string(item.enabled ? "+" : "") + std::string(item.colour->name) +
                (item.checked ? "*" : "") + " ";
    return text;
}

// A band's menu under the colours its page shows and the text its value field holds, and what
// a summary of its items reads.
struct MenuCase {
    const char* name;
    std::string_view indicator;
    std::vector<band::Colour> shown;
    std::string expected;
    std::string_view value = {};
};

void expectMenus(std::span<const MenuCase> cases, std::string (*summarise)(const std::vector<BandItem>&))
{
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SettableBand* band = settableBand(c.indicator);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(summarise(bandItems(*band, c.shown, c.value)), c.expected);
    }
}

TEST(BandMenu, ItemsEnabledWhereAValueHasThatCode)
{
    const std::vector<band::Colour> black4 = colours({"Siyah", "Siyah", "Siyah", "Siyah"});
    const std::vector<band::Colour> black5 = colours({"Siyah", "Siyah", "Siyah", "Siyah", "Siyah"});
    const MenuCase cases[] = {
        {"four: a digit at start, black everywhere", "Panel1", black4,
         "+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi +Mor +Gri +Beyaz "},
        {"four: the multiplier at start", "Panel3", black4,
         "+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi +Altın "},
        {"four: gold needs a black second band", "Panel3", colours({"Sarı", "Mor", "Siyah", "Altın"}),
         "+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil +Mavi Altın "},
        {"four: under gold only black may be second", "Panel2", colours({"Sarı", "Siyah", "Altın", "Altın"}),
         "+Siyah* Kahverengi Kırmızı Turuncu Sarı Yeşil Mavi Mor Gri Beyaz "},
        {"four: the tolerances, gold shown", "Panel4", colours({"Sarı", "Mor", "Siyah", "Altın"}),
         "+Gri +Mor +Mavi +Yeşil +Kahverengi +Kırmızı +Altın* +Gümüş +- (Renksiz) "},
        {"five: the multiplier at start; blue needs nine characters", "Panel8", black5,
         "+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil Mavi +Altın +Gümüş "},
        {"five: silver needs black second and third bands", "Panel8",
         colours({"Sarı", "Mor", "Siyah", "Siyah", "Gri"}),
         "+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil Mavi +Altın Gümüş "},
        {"five: gold needs a black third band", "Panel8", colours({"Sarı", "Mor", "Gri", "Siyah", "Gri"}),
         "+Siyah* +Kahverengi +Kırmızı +Turuncu +Sarı +Yeşil Mavi Altın Gümüş "},
        {"five: under silver the third band stays black", "Panel7",
         colours({"Sarı", "Siyah", "Siyah", "Gümüş", "Gri"}),
         "+Siyah* Kahverengi Kırmızı Turuncu Sarı Yeşil Mavi Mor Gri Beyaz "},
        {"a multiplier band showing no multiplier leaves no code to set", "Panel1",
         colours({"Siyah", "Siyah", "- (Renksiz)", "Siyah"}),
         "Siyah* Kahverengi Kırmızı Turuncu Sarı Yeşil Mavi Mor Gri Beyaz "},
    };
    expectMenus(cases, summary);
}

TEST(BandMenu, AChoiceWritesTheValueOrTheTolerance)
{
    struct Case {
        const char* name;
        std::string_view indicator;
        std::vector<band::Colour> shown;
        std::string_view colour;
        std::string control, text; // empty: nothing written
    };
    const Case cases[] = {
        {"four: red multiplier after brown, black", "Panel3",
         colours({"Kahverengi", "Siyah", "Siyah", "Altın"}), "Kırmızı", "Edit1", "1000"},
        {"four: gold after green, black", "Panel3", colours({"Yeşil", "Siyah", "Siyah", "Altın"}), "Altın",
         "Edit1", "5"},
        {"four: a first band at start", "Panel1", colours({"Siyah", "Siyah", "Siyah", "Siyah"}), "Kahverengi",
         "Edit1", "10"},
        {"four: a disabled gold writes nothing", "Panel3", colours({"Sarı", "Mor", "Siyah", "Altın"}),
         "Altın", "", ""},
        {"four: violet is no multiplier", "Panel3", colours({"Sarı", "Mor", "Siyah", "Altın"}), "Mor", "",
         ""},
        {"five: brown multiplier after brown, black, black", "Panel8",
         colours({"Kahverengi", "Siyah", "Siyah", "Siyah", "Altın"}), "Kahverengi", "ohm2", "1000"},
        {"five: silver", "Panel8", colours({"Sarı", "Siyah", "Siyah", "Siyah", "Altın"}), "Gümüş", "ohm2",
         "4"},
        {"four: the tolerance band chooses the tolerance", "Panel4",
         colours({"Sarı", "Mor", "Siyah", "Altın"}), "Gümüş", "ComboBox1", "K = ± % 10 Tolerans"},
        {"five: no colour is ± % 20", "Panel9", colours({"Sarı", "Mor", "Siyah", "Siyah", "Altın"}),
         "- (Renksiz)", "Combobox2", "M = ± % 20 Tolerans"},
        {"a digit colour is no tolerance", "Panel9", colours({"Sarı", "Mor", "Siyah", "Siyah", "Altın"}),
         "Beyaz", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<BandChoice> choice =
            bandChoice(*settableBand(c.indicator), *band::entryByName(c.colour), c.shown);
        EXPECT_EQ(choice ? std::string(choice->control) : "", c.control);
        EXPECT_EQ(choice ? choice->text : "", c.text);
    }
}

// The items' hints, "-" for an empty one.
std::string hints(const std::vector<BandItem>& items)
{
    std::string text;
    for (const BandItem& item : items)
        text += (item.hint.empty() ? "-" : item.hint) + "; ";
    return text;
}

TEST(BandMenu, EachItemTellsWhatChoosingItGives)
{
    const MenuCase cases[] = {
        {"four: the first band under 4700 at ± % 5", "Panel1", colours({"Sarı", "Mor", "Kırmızı", "Altın"}),
         "700 ohm; 1700 ohm; 2700 ohm E24; 3700 ohm; 4700 ohm E24; 5700 ohm; 6700 ohm; 7700 ohm; 8700 ohm; "
         "9700 ohm; "},
        {"four: the multiplier under 4,7; gold needs a black second band", "Panel3",
         colours({"Sarı", "Mor", "Kırmızı", "Altın"}),
         "47 ohm E24; 470 ohm E24; 4700 ohm E24; 47000 ohm E24; 470000 ohm E24; 4700000 ohm E24; "
         "47000000 ohm E24; -; "},
        {"four: the second band under 4 ohm, gold: black alone", "Panel2",
         colours({"Sarı", "Siyah", "Altın", "Altın"}), "4 ohm; -; -; -; -; -; -; -; -; -; "},
        {"four: at ± % 20 a new value marks E24, as its selector goes back to ± % 5; the value held "
         "keeps E6",
         "Panel2", colours({"Sarı", "Mor", "Kahverengi", "- (Renksiz)"}),
         "400 ohm; 410 ohm; 420 ohm; 430 ohm E24; 440 ohm; 450 ohm; 460 ohm; 470 ohm E6; 480 ohm; 490 ohm; ",
         "470"},
        {"four: the value held, typed longer, is a new text: E24", "Panel2",
         colours({"Sarı", "Mor", "Kahverengi", "- (Renksiz)"}),
         "400 ohm; 410 ohm; 420 ohm; 430 ohm E24; 440 ohm; 450 ohm; 460 ohm; 470 ohm E24; 480 ohm; 490 ohm; ",
         "479"},
        {"five: ± % 20 stays, and marks E6", "Panel7",
         colours({"Sarı", "Mor", "Siyah", "Siyah", "- (Renksiz)"}),
         "470 ohm E6; 471 ohm; 472 ohm; 473 ohm; 474 ohm; 475 ohm; 476 ohm; 477 ohm; 478 ohm; 479 ohm; ",
         "470"},
        {"four: the tolerances", "Panel4", colours({"Sarı", "Mor", "Kırmızı", "Altın"}),
         "± % 0,05; ± % 0,1; ± % 0,25; ± % 0,5; ± % 1; ± % 2; ± % 5; ± % 10; ± % 20; "},
        {"four: an empty field, whatever the tolerance band shows, takes a new value at ± % 5", "Panel1",
         colours({"Siyah", "Siyah", "Siyah", "Siyah"}),
         "0 ohm; 10 ohm E24; 20 ohm E24; 30 ohm E24; 40 ohm; 50 ohm; 60 ohm; 70 ohm; 80 ohm; 90 ohm; "},
        {"five: no tolerance shown yet, nothing marked", "Panel5",
         colours({"Siyah", "Siyah", "Siyah", "Siyah", "Siyah"}),
         "0 ohm; 100 ohm; 200 ohm; 300 ohm; 400 ohm; 500 ohm; 600 ohm; 700 ohm; 800 ohm; 900 ohm; "},
        {"five: the third band under 499 at ± % 1", "Panel7",
         colours({"Sarı", "Beyaz", "Beyaz", "Siyah", "Kahverengi"}),
         "490 ohm; 491 ohm; 492 ohm; 493 ohm; 494 ohm; 495 ohm; 496 ohm; 497 ohm; 498 ohm; 499 ohm E96; "},
        {"five: the multiplier under 4,99 at ± % 0,05", "Panel8",
         colours({"Sarı", "Beyaz", "Beyaz", "Siyah", "Gri"}),
         "499 ohm E192; 4990 ohm E192; 49900 ohm E192; 499000 ohm E192; 4990000 ohm E192; 49900000 ohm E192; "
         "-; -; -; "},
        {"five: silver and gold under 4, 0, 0", "Panel8",
         colours({"Sarı", "Siyah", "Siyah", "Siyah", "Altın"}),
         "400 ohm; 4000 ohm; 40000 ohm; 400000 ohm; 4000000 ohm; 40000000 ohm; -; 40 ohm; 4 ohm; "},
    };
    expectMenus(cases, hints);
}

// For every band of both pages, under values and tolerances a user sets: choosing an item
// gives the value its hint tells, marked with the series exactly where the read-back's own
// check then says the value is standard in it. The four-band encoder puts its tolerance back
// on ± % 5 at every new value, so that there a hint marks E24 whatever tolerance stood before,
// but for the item that writes the text the field holds, which keeps it.
TEST(BandMenu, AChoiceGivesWhatItsHintTells)
{
    struct Case {
        std::string_view page, field, selector, label;
        std::string value;
        std::string_view tolerance;
    };
    const Case cases[] = {
        {"bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "4700", "J = ± % 5  Tolerans"},
        {"bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "4", "J = ± % 5  Tolerans"},
        {"bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "", "J = ± % 5  Tolerans"},
        {"bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "82", "K = ± % 10 Tolerans"},
        {"bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "47", "M = ± % 20 Tolerans"},
        {"bsSkinTabSheet1", "Edit1", "ComboBox1", "ohhm", "4990", "A = ± % 0,05 Tolerans"},
        {"bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "82", "K = ± % 10 Tolerans"},
        {"bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "", "G = ± % 2  Tolerans"},
        {"bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "4990", "A = ± % 0,05 Tolerans"},
        {"bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "47", "M = ± % 20 Tolerans"},
        {"bsSkinTabSheet2", "ohm2", "Combobox2", "label13", "1", "F = ± % 1  Tolerans"},
    };
    int checked = 0;
    int kept = 0; // four-band choices that keep a tolerance other than ± % 5
    for (const Case& c : cases) {
        const std::string field(c.field), selector(c.selector), label(c.label);
        const auto setUp = [&](ModelWindow& window) {
            window.show(c.page);
            window.fields().at(field).setText(c.value);
            window.selectors().at(selector).setText(c.tolerance);
            window.tickPolling();
        };
        ModelWindow before;
        setUp(before);
        for (const SettableBand& band : settableBands(c.field)) {
            const std::vector<BandItem> items = before.host().bandMenu(band.indicator);
            for (const BandItem& item : items) {
                SCOPED_TRACE(c.value + " " + std::string(band.indicator) + " " +
                             std::string(item.colour->name));
                ModelWindow window; // a fresh window for each choice
                setUp(window);
                window.host().chooseBand(band.indicator, *item.colour);
                window.tickPolling();
                if (!item.enabled) {
                    EXPECT_EQ(item.hint, "");
                    EXPECT_EQ(window.fields().at(field).text(), c.value); // nothing written
                    continue;
                }
                if (band.role == BandRole::Tolerance) {
                    EXPECT_NE(window.selectors().at(selector).text().find(item.hint + " "),
                              std::string_view::npos)
                        << item.hint;
                    continue;
                }
                const band::Form& form = window.handlers().bandForm();
                const std::optional<band::SeriesCheck> after =
                    c.label == "ohhm" ? band::fourBandReadBackCheck(form) : band::fiveBandReadBackCheck(form);
                ASSERT_TRUE(after);
                const std::string caption = window.labels().at(label).caption();
                EXPECT_EQ(item.hint, after->standard
                                         ? caption + " " + std::string(band::seriesName(after->series))
                                         : caption);
                // And the read-back's note says the same.
                EXPECT_EQ(window.notes().at(label).check(), after);
                kept += c.label == "ohhm" && window.selectors().at(selector).text() != "J = ± % 5  Tolerans";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 250);
    EXPECT_GT(kept, 0);
}

// The access key of a menu text: the character after "&", lowered (ASCII and Turkish ü).
std::string accessKey(std::string_view text)
{
    const std::size_t at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size())
        return {};
    std::string key(text.substr(at + 1, static_cast<unsigned char>(text[at + 1]) < 0x80 ? 1 : 2));
    if (key.size() == 1)
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

TEST(BandMenu, AccessKeysAreUniqueWithinEveryMenu)
{
    const std::vector<band::Colour> black = colours({"Siyah", "Siyah", "Siyah", "Siyah", "Siyah"});
    for (const SettableBand& band : settableBands()) {
        SCOPED_TRACE(band.indicator);
        std::set<std::string> keys;
        for (const BandItem& item : bandItems(band, black, "")) {
            const std::string key = accessKey(item.text);
            EXPECT_FALSE(key.empty()) << item.text;
            EXPECT_TRUE(keys.insert(key).second) << item.text;
        }
    }
    // The value fields' menu: its edit items and a submenu a band.
    for (std::string_view field : {"Edit1", "ohm2"}) {
        SCOPED_TRACE(field);
        std::set<std::string> keys;
        for (const MenuItem& item : valueMenu())
            EXPECT_TRUE(keys.insert(accessKey(item.text)).second) << item.text;
        for (const SettableBand& band : settableBands(field))
            EXPECT_TRUE(keys.insert(accessKey(submenuText(band))).second) << submenuText(band);
        EXPECT_EQ(keys.size(), valueMenu().size() + settableBands(field).size());
    }
}

TEST(BandMenu, EachPageHasItsBandsInOrderNamedByTheirPlaces)
{
    std::vector<std::string> four, five;
    for (const SettableBand& band : settableBands("Edit1"))
        four.push_back(submenuText(band));
    for (const SettableBand& band : settableBands("ohm2"))
        five.push_back(submenuText(band));
    EXPECT_EQ(four, (std::vector<std::string>{"&1.Renk", "&2.Renk", "&3.Renk", "&4.Renk"}));
    EXPECT_EQ(five, (std::vector<std::string>{"&1.Renk", "&2.Renk", "&3.Renk", "&4.Renk", "&5.Renk"}));
    EXPECT_TRUE(settableBands("ComboBox1").empty());
    EXPECT_EQ(settableBand("renk1"), nullptr);
}

TEST(BandMenu, AClickOnThePictureFindsTheBandUnderIt)
{
    struct Case {
        std::string_view parent;
        int x, y;
        const char* indicator; // nullptr: none
    };
    const Case cases[] = {
        {"bsSkinGroupBox2", 188, 45, "Panel1"}, // the top left corner of the first band
        {"bsSkinGroupBox2", 194, 76, "Panel1"}, // its bottom right pixel
        {"bsSkinGroupBox2", 195, 60, nullptr},  // just right of it: the picture
        {"bsSkinGroupBox2", 220, 60, "Panel3"}, //
        {"bsSkinGroupBox2", 254, 60, "Panel4"}, // the tolerance band over the right end cap
        {"bsSkinGroupBox5", 230, 70, "Panel8"}, // the five-band page's multiplier
        {"bsSkinGroupBox5", 250, 50, "Panel9"}, //
        {"bsSkinGroupBox1", 188, 45, nullptr},  // the same place in the outer frame
    };
    for (const Case& c : cases) {
        const SettableBand* band = bandAt(c.parent, c.x, c.y);
        EXPECT_EQ(band ? band->indicator : std::string_view(), c.indicator ? c.indicator : "")
            << c.parent << " " << c.x << "," << c.y;
    }
}

// As a user would, on the whole window: brown, black, red, gold on the four-band page.
TEST(BandMenu, DecodingAResistorOnTheWindow)
{
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    for (auto [indicator, colour] :
         {std::pair{"Panel1", "Kahverengi"}, {"Panel2", "Siyah"}, {"Panel3", "Kırmızı"}, {"Panel4", "Altın"}})
        window.host().chooseBand(indicator, *band::entryByName(colour));
    window.tickPolling();
    EXPECT_EQ(window.fields().at("Edit1").text(), "1000");
    EXPECT_EQ(window.labels().at("ohhm").caption(), "1000 ohm");
    EXPECT_EQ(window.labels().at("renk4").caption(), "Altın");

    // A tolerance after the value stays; the band follows the selector at once.
    window.host().chooseBand("Panel4", *band::entryByName("Kahverengi"));
    EXPECT_EQ(window.selectors().at("ComboBox1").text(), "F = ± % 1  Tolerans");
    EXPECT_EQ(window.labels().at("renk4").caption(), "Kahverengi");
    EXPECT_EQ(summary(window.host().bandMenu("Panel1")),
              "+Siyah +Kahverengi* +Kırmızı +Turuncu +Sarı +Yeşil +Mavi +Mor +Gri +Beyaz ");

    // On the five-band page, while its bands are hidden: black at start.
    window.show("bsSkinTabSheet2");
    window.host().chooseBand("Panel8", *band::entryByName("Kahverengi"));
    window.host().chooseBand("Panel5", *band::entryByName("Kahverengi"));
    window.tickPolling();
    EXPECT_EQ(window.fields().at("ohm2").text(), "1000");
    EXPECT_EQ(window.labels().at("label13").caption(), "1000 ohm");
    EXPECT_TRUE(window.host().bandMenu("renk1").empty());
}

} // namespace
} // namespace form
