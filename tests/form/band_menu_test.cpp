// The settable bands: their menus' items, which are enabled and checked, what a choice
// writes, and the access keys of every menu they appear in.

#include "band/colour_table.h"
#include "band/tolerance.h"
#include "form/band_menu.h"
#include "form/testing/model_window.h"
#include "form/value_menu.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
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

TEST(BandMenu, ItemsEnabledWhereAValueHasThatCode)
{
    struct Case {
        const char* name;
        std::string_view indicator;
        std::vector<band::Colour> shown;
        std::string items;
    };
    const std::vector<band::Colour> black4 = colours({"Siyah", "Siyah", "Siyah", "Siyah"});
    const std::vector<band::Colour> black5 = colours({"Siyah", "Siyah", "Siyah", "Siyah", "Siyah"});
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettableBand* band = settableBand(c.indicator);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(summary(bandItems(*band, c.shown)), c.items);
    }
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
        for (const BandItem& item : bandItems(band, black)) {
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
