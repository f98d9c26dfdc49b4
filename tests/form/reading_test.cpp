// The reading window's rules: what it shows of each proposal read off a photo (its bands' names,
// an unsure band with its runner-up, value, tolerance, series, how sure), which proposals it
// can put on a page and why not the others, its line and hint, the marks over the photo, and
// what "Kullan" and "Fotoğraftan Oku…" do to the window; its description's places.

#include "band/band_code.h"
#include "band/tolerance.h"
#include "form/reading.h"
#include "form/reading_window.h"
#include "form/testing/model_window.h"
#include "resources/tools/resistor_photo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace form::reading_test {
namespace {

const band::BandColour* colour(std::string_view name)
{
    const band::BandColour* entry = band::entryByName(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry;
}

// A proposal of these colours, in reading order, as the reader gives one: its value and
// tolerance those of its code; every band sure unless runnerUps names the runner-up of a band
// and its evidence (a share of the band's 0.6).
struct RunnerUp {
    std::size_t band;
    const char* colour;
    double score;
};
vision::Proposal proposal(std::vector<const char*> names, double score, std::vector<RunnerUp> runnerUps = {})
{
    vision::Proposal p;
    p.bandCount = static_cast<int>(names.size());
    p.score = score;
    const std::size_t digits = names.size() == 5 ? 3 : 2;
    for (std::size_t i = 0; i < names.size(); ++i) {
        vision::BandReading band;
        band.colour = colour(names[i]);
        band.score = 0.6;
        band.runnerUp = colour("Siyah") == band.colour ? colour("Kahverengi") : colour("Siyah");
        band.runnerUpScore = 0.1;
        for (const RunnerUp& r : runnerUps)
            if (r.band == i) {
                band.runnerUp = colour(r.colour);
                band.runnerUpScore = r.score;
            }
        band.place = {{10.0 + 10 * static_cast<double>(i), 50}, {15.0 + 10 * static_cast<double>(i), 50}, 8};
        p.bands.push_back(band);
        if (i < digits)
            p.value.significand = p.value.significand * 10 + *band.colour->digit;
    }
    p.value.exponent = *band::powerOf(*p.bands[digits].colour);
    p.tolerance =
        names.size() == 3 ? &band::toleranceList().back() : band::toleranceOf(*p.bands.back().colour);
    return p;
}

struct ViewCase {
    const char* name;
    vision::Proposal proposal;
    const char* names;
    const char* summary;
    const char* spoken;
    std::optional<ProposalUse> use;
    const char* whyNot = "";
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class ProposalRows : public testing::TestWithParam<ViewCase> {};

TEST_P(ProposalRows, SayTheBandsValueToleranceSeriesAndHowSureAndWhetherAPageShowsThem)
{
    const ViewCase& c = GetParam();
    const ProposalView view = proposalView(c.proposal);
    EXPECT_EQ(view.names, c.names);
    EXPECT_EQ(view.summary, c.summary);
    EXPECT_EQ(view.spoken, c.spoken);
    EXPECT_EQ(view.use, c.use);
    EXPECT_EQ(view.whyNot, c.whyNot);
    ASSERT_EQ(view.bands.size(), c.proposal.bands.size());
    for (std::size_t i = 0; i < view.bands.size(); ++i)
        EXPECT_EQ(view.bands[i].colour, c.proposal.bands[i].colour);
}

// clang-format off: tables, read row by row
INSTANTIATE_TEST_SUITE_P(
    Reading, ProposalRows,
    testing::Values(
        ViewCase{"four_bands_standard", proposal({"Sarı", "Mor", "Kırmızı", "Altın"}, 0.93),
                 "Sarı, Mor, Kırmızı, Altın", "4700 ohm · ± % 5 · E24 · emin",
                 "Sarı, Mor, Kırmızı, Altın: 4700 ohm, ± % 5, E24, emin",
                 ProposalUse{"Edit1", "4700", "ComboBox1", "J = ± % 5  Tolerans"}},
        // 4300 is in E24, but not in E12.
        ViewCase{"not_in_its_series", proposal({"Sarı", "Turuncu", "Kırmızı", "Gümüş"}, 0.4),
                 "Sarı, Turuncu, Kırmızı, Gümüş", "4300 ohm · ± % 10 · olası",
                 "Sarı, Turuncu, Kırmızı, Gümüş: 4300 ohm, ± % 10, olası",
                 ProposalUse{"Edit1", "4300", "ComboBox1", "K = ± % 10 Tolerans"}},
        ViewCase{"three_bands_twenty_percent", proposal({"Kırmızı", "Kırmızı", "Turuncu"}, 0.1),
                 "Kırmızı, Kırmızı, Turuncu", "22000 ohm · ± % 20 · E6 · belirsiz",
                 "Kırmızı, Kırmızı, Turuncu: 22000 ohm, ± % 20, E6, belirsiz",
                 ProposalUse{"Edit1", "22000", "ComboBox1", "M = ± % 20 Tolerans"}},
        ViewCase{"five_bands", proposal({"Sarı", "Mor", "Siyah", "Siyah", "Kahverengi"}, 0.6),
                 "Sarı, Mor, Siyah, Siyah, Kahverengi", "470 ohm · ± % 1 · emin",
                 "Sarı, Mor, Siyah, Siyah, Kahverengi: 470 ohm, ± % 1, emin",
                 ProposalUse{"ohm2", "470", "Combobox2", "F = ± % 1  Tolerans"}},
        // The five-band page codes a value of two digits on its third band; typed with a
        // leading zero, its first band is black.
        ViewCase{"five_bands_leading_black", proposal({"Siyah", "Sarı", "Mor", "Siyah", "Kahverengi"}, 0.3),
                 "Siyah, Sarı, Mor, Siyah, Kahverengi", "47 ohm · ± % 1 · olası",
                 "Siyah, Sarı, Mor, Siyah, Kahverengi: 47 ohm, ± % 1, olası",
                 ProposalUse{"ohm2", "047", "Combobox2", "F = ± % 1  Tolerans"}},
        ViewCase{"five_bands_whole_on_gold",
                 proposal({"Kahverengi", "Siyah", "Siyah", "Altın", "Kahverengi"}, 0.7),
                 "Kahverengi, Siyah, Siyah, Altın, Kahverengi", "10 ohm · ± % 1 · E96 · emin",
                 "Kahverengi, Siyah, Siyah, Altın, Kahverengi: 10 ohm, ± % 1, E96, emin",
                 ProposalUse{"ohm2", "10", "Combobox2", "F = ± % 1  Tolerans"}},
        ViewCase{"a_fraction_of_an_ohm", proposal({"Kahverengi", "Yeşil", "Altın", "Altın"}, 0.7),
                 "Kahverengi, Yeşil, Altın, Altın", "1,5 ohm · ± % 5 · E24 · emin",
                 "Kahverengi, Yeşil, Altın, Altın: 1,5 ohm, ± % 5, E24, emin", std::nullopt,
                 "Değer alanı yalnızca tam sayı alır: 1,5 ohm sayfada gösterilemez."},
        ViewCase{"below_an_ohm", proposal({"Mavi", "Gri", "Gümüş", "Altın"}, 0.25), "Mavi, Gri, Gümüş, Altın",
                 "0,68 ohm · ± % 5 · E24 · olası", "Mavi, Gri, Gümüş, Altın: 0,68 ohm, ± % 5, E24, olası",
                 std::nullopt, "Değer alanı yalnızca tam sayı alır: 0,68 ohm sayfada gösterilemez."},
        ViewCase{"nine_digits", proposal({"Beyaz", "Beyaz", "Beyaz", "Mavi", "Kahverengi"}, 0.2),
                 "Beyaz, Beyaz, Beyaz, Mavi, Kahverengi", "999000000 ohm · ± % 1 · belirsiz",
                 "Beyaz, Beyaz, Beyaz, Mavi, Kahverengi: 999000000 ohm, ± % 1, belirsiz", std::nullopt,
                 "Değer alanı en çok 8 rakam alır: 999000000 ohm sayfada gösterilemez."},
        // Unsure where the runner-up has half the band's evidence or more (0.3 of 0.6), and
        // then named with it.
        ViewCase{
            "unsure_bands",
            proposal({"Kırmızı", "Kırmızı", "Kahverengi", "Altın"}, 0.59,
                     {{0, "Turuncu", 0.3}, {1, "Turuncu", 0.29}, {3, "Kahverengi", 0.9}}),
            "Kırmızı ya da Turuncu, Kırmızı, Kahverengi, Altın ya da Kahverengi",
            "220 ohm · ± % 5 · E24 · olası",
            "Kırmızı ya da Turuncu, Kırmızı, Kahverengi, Altın ya da Kahverengi: 220 ohm, ± % 5, E24, olası",
            ProposalUse{"Edit1", "220", "ComboBox1", "J = ± % 5  Tolerans"}}),
    [](const testing::TestParamInfo<ViewCase>& row) { return row.param.name; });
// clang-format on

TEST(Proposal, AnUnsureBandKeepsItsRunnerUpAndASureOneNone)
{
    const ProposalView view =
        proposalView(proposal({"Kırmızı", "Kırmızı", "Kahverengi", "Altın"}, 0.5, {{0, "Turuncu", 0.3}}));
    EXPECT_EQ(view.bands[0].runnerUp, colour("Turuncu"));
    EXPECT_EQ(view.bands[1].runnerUp, nullptr);
}

TEST(Sureness, InWordsFromTheScore)
{
    struct Case {
        double score;
        const char* words;
    };
    for (const Case c : {Case{1.0, "emin"}, Case{0.6, "emin"}, Case{0.5999, "olası"}, Case{0.25, "olası"},
                         Case{0.2499, "belirsiz"}, Case{0.0, "belirsiz"}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(surenessText(surenessOf(c.score)), c.words);
    }
}

TEST(ReadingView, AtMostFiveProposalsBestFirst)
{
    vision::Reading reading;
    for (int i = 0; i < 7; ++i)
        reading.proposals.push_back(
            proposal({"Kahverengi", "Siyah", i % 2 ? "Kırmızı" : "Turuncu", "Altın"}, 0.1));
    reading.proposals[0] = proposal({"Sarı", "Mor", "Kırmızı", "Altın"}, 0.5);
    const ReadingView view = readingView(reading);
    ASSERT_EQ(view.proposals.size(), 5u);
    EXPECT_EQ(view.proposals[0].value, "4700 ohm");
}

TEST(ReadingState, TheLineHintAndKullanFollowTheChosenRow)
{
    vision::Reading reading;
    reading.proposals = {proposal({"Sarı", "Mor", "Kırmızı", "Altın"}, 0.5),
                         proposal({"Kahverengi", "Yeşil", "Altın", "Altın"}, 0.3)};
    const ReadingView view = readingView(reading);
    struct Case {
        std::optional<std::size_t> chosen;
        const char* line;
        bool canUse;
    };
    for (const Case c : {Case{0, "", true},
                         Case{1, "Değer alanı yalnızca tam sayı alır: 1,5 ohm sayfada gösterilemez.", false},
                         Case{std::nullopt, "", false}, Case{7, "", false}}) {
        const ReadingState state = readingState(view, c.chosen);
        EXPECT_EQ(state.line, c.line);
        EXPECT_EQ(state.hint, "");
        EXPECT_EQ(state.canUse, c.canUse);
    }
    // Nothing found: one line and the hint, whatever is chosen.
    const ReadingState none = readingState(readingView({}), 0);
    EXPECT_EQ(none.line, "Fotoğrafta direnç bulunamadı.");
    EXPECT_NE(none.hint.find("düz, açık renkli bir zemin"), std::string_view::npos);
    EXPECT_NE(none.hint.find("Tek bir direnci"), std::string_view::npos);
    EXPECT_NE(none.hint.find("enine"), std::string_view::npos);
    EXPECT_FALSE(none.canUse);
}

// "Kullan" on the window: from whatever page is in front.
struct UseCase {
    const char* name;
    const char* from; // the page in front before
    vision::Proposal proposal;
    const char* page;                   // the page in front after
    std::vector<const char*> bandNames; // the page's band name labels after
    const char* readBack;
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

class UseProposal : public testing::TestWithParam<UseCase> {};

TEST_P(UseProposal, SetsItsPageAsTheBandMenusDoAndIsOneUndoStep)
{
    const UseCase& c = GetParam();
    ModelWindow window;
    window.show(c.from);
    const ProposalView view = proposalView(c.proposal);
    ASSERT_TRUE(view.use);
    ValueFieldControl& field = window.fields().at(std::string(view.use->valueField));
    ASSERT_TRUE(window.host().use(*view.use));
    EXPECT_EQ(window.host().pageInFront(), tabOf(c.page));
    window.tickPolling();
    const bool five = view.use->valueField == "ohm2";
    const std::vector<const char*> labels =
        five ? std::vector{"label9", "label10", "label11", "label12", "label14"}
             : std::vector{"renk1", "renk2", "renk3", "renk4"};
    std::vector<std::string> shown;
    for (const char* label : labels)
        shown.push_back(window.labels().at(label).caption());
    EXPECT_EQ(shown, std::vector<std::string>(c.bandNames.begin(), c.bandNames.end()));
    EXPECT_EQ(window.labels().at(five ? "label13" : "ohhm").caption(), c.readBack);
    EXPECT_EQ(window.selectors().at(std::string(view.use->selector)).text(), view.use->tolerance);
    // The value, one undo step, as a band choice.
    EXPECT_TRUE(field.canUndo());
    EXPECT_TRUE(field.undo());
    EXPECT_EQ(field.text(), "");
}

// clang-format off: tables, read row by row
INSTANTIATE_TEST_SUITE_P(
    Reading, UseProposal,
    testing::Values(UseCase{"four_bands_on_their_page",
                            "bsSkinTabSheet1",
                            proposal({"Sarı", "Mor", "Kırmızı", "Gümüş"}, 0.9),
                            "bsSkinTabSheet1",
                            {"Sarı", "Mor", "Kırmızı", "Gümüş"},
                            "4700 ohm"},
                    UseCase{"four_bands_from_the_five_band_page",
                            "bsSkinTabSheet2",
                            proposal({"Kahverengi", "Siyah", "Turuncu", "Kahverengi"}, 0.9),
                            "bsSkinTabSheet1",
                            {"Kahverengi", "Siyah", "Turuncu", "Kahverengi"},
                            "10000 ohm"},
                    UseCase{"three_bands_from_the_about_page",
                            "bsSkinTabSheet3",
                            proposal({"Kırmızı", "Kırmızı", "Turuncu"}, 0.9),
                            "bsSkinTabSheet1",
                            {"Kırmızı", "Kırmızı", "Turuncu", "- (Renksiz)"},
                            "22000 ohm"},
                    UseCase{"five_bands_from_the_four_band_page",
                            "bsSkinTabSheet1",
                            proposal({"Sarı", "Mor", "Siyah", "Siyah", "Kahverengi"}, 0.9),
                            "bsSkinTabSheet2",
                            {"Sarı", "Mor", "Siyah", "Siyah", "Kahverengi"},
                            "470 ohm"},
                    UseCase{"five_bands_leading_black",
                            "bsSkinTabSheet2",
                            proposal({"Siyah", "Sarı", "Mor", "Siyah", "Mor"}, 0.9),
                            "bsSkinTabSheet2",
                            {"Siyah", "Sarı", "Mor", "Siyah", "Mor"},
                            "47 ohm"}),
    [](const testing::TestParamInfo<UseCase>& row) { return row.param.name; });
// clang-format on

TEST(UseProposal, AValueTheFieldHeldBeforeComesBackWithUndo)
{
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    ValueFieldControl& field = window.fields().at("Edit1");
    field.setText("12");
    ASSERT_TRUE(window.host().use(*proposalView(proposal({"Sarı", "Mor", "Kırmızı", "Altın"}, 0.9)).use));
    EXPECT_EQ(field.text(), "4700");
    EXPECT_TRUE(field.undo());
    EXPECT_EQ(field.text(), "12");
}

TEST(UseProposal, ChangesNothingOnceTheWindowHasClosedNorForAFieldOfNoBandPage)
{
    const ProposalUse five =
        *proposalView(proposal({"Sarı", "Mor", "Siyah", "Siyah", "Kahverengi"}, 0.9)).use;
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    EXPECT_FALSE(window.host().use({"Label16", "47", "ComboBox1", "J = ± % 5  Tolerans"}));
    EXPECT_EQ(window.host().pageInFront(), 0);
    window.host().windowClosed();
    EXPECT_FALSE(window.host().use(five));
    EXPECT_EQ(window.fields().at("ohm2").text(), "");
    EXPECT_EQ(window.host().pageInFront(), 0);
}

TEST(ReadPhotoItem, AsksTheFrontEndForAPhotoFromEveryMenu)
{
    ModelWindow window;
    window.show("bsSkinTabSheet1");
    int asked = 0;
    window.host().onReadPhoto = [&] { ++asked; };
    std::vector<Menu> menus{window.host().valueMenu("Edit1", {}), window.host().valueMenu("ohm2", {})};
    for (const SettableBand& band : settableBands())
        menus.push_back(window.host().colourMenu(band.indicator));
    for (const Menu& menu : menus) {
        ASSERT_GE(menu.size(), 2u);
        EXPECT_EQ(menu[menu.size() - 2].type, MenuEntry::Type::Separator);
        const MenuEntry& item = menu.back();
        EXPECT_EQ(item.text, "&Fotoğraftan Oku…");
        EXPECT_TRUE(item.enabled);
        EXPECT_EQ(findEntry(menu, kReadPhotoItem), &item);
        EXPECT_TRUE(window.host().choose(item));
    }
    EXPECT_EQ(asked, static_cast<int>(menus.size()));
    // Its access key is no other item's in any of these menus.
    for (const Menu& menu : menus) {
        std::set<char32_t> keys;
        for (const MenuEntry& item : menu) {
            const std::size_t at = item.text.find('&');
            if (item.type == MenuEntry::Type::Separator || at == std::string::npos)
                continue;
            const std::string key = item.text.substr(at + 1, 1);
            EXPECT_TRUE(keys.insert(static_cast<char32_t>(std::tolower(key[0]))).second) << item.text;
        }
    }
    // Nothing asked once the window has closed.
    window.host().windowClosed();
    window.host().choose(menus[0].back());
    EXPECT_EQ(asked, static_cast<int>(menus.size()));
}

TEST(PhotoMarks, ThePhotoFittedWholeAndCentredTheMarksOnIt)
{
    vision::Reading reading;
    reading.proposals = {proposal({"Sarı", "Mor", "Kırmızı", "Altın"}, 0.9)};
    reading.body = vision::Body{{100, 100}, {300, 100}, 20};
    // A photo of 400 x 200 in a place of 200 x 152: half its size, 26 pixels down.
    const PhotoMarks marks =
        photoMarks(reading, 0, 400, 200, {8, 24, 200, 152}, vision::Rect{25, 50, 350, 100});
    EXPECT_DOUBLE_EQ(marks.photoScale, 0.5);
    EXPECT_DOUBLE_EQ(marks.photoTopLeft.x, 0);
    EXPECT_DOUBLE_EQ(marks.photoTopLeft.y, 26);
    ASSERT_TRUE(marks.body);
    const std::vector<std::pair<double, double>> body{{50, 86}, {150, 86}, {150, 66}, {50, 66}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR((*marks.body)[i].x, body[i].first, 1e-9) << i;
        EXPECT_NEAR((*marks.body)[i].y, body[i].second, 1e-9) << i;
    }
    ASSERT_EQ(marks.bands.size(), 4u);
    EXPECT_NEAR(marks.bands[1][0].x, 10, 1e-9); // the second band from x 20 of the photo
    ASSERT_TRUE(marks.guide);
    EXPECT_NEAR((*marks.guide)[0].x, 12.5, 1e-9);
    EXPECT_NEAR((*marks.guide)[2].y, 26 + 75, 1e-9);
    // Nothing found: the photo alone; no photo: nothing.
    EXPECT_FALSE(photoMarks({}, 0, 400, 200, {0, 0, 200, 152}).body);
    EXPECT_TRUE(photoMarks({}, 0, 400, 200, {0, 0, 200, 152}).bands.empty());
    EXPECT_FALSE(photoMarks(reading, 0, 0, 0, {0, 0, 200, 152}).body);
}

TEST(GuideFrame, AcrossTheMiddleOfThePicture)
{
    const vision::Rect guide = guideFrame(640, 480);
    EXPECT_EQ(guide.x, 40);
    EXPECT_EQ(guide.width, 560);
    EXPECT_EQ(guide.y, 160);
    EXPECT_EQ(guide.height, 160);
}

TEST(ReadingWindow, ItsControlsStandApartInsideItAndThePromptNamesTheList)
{
    std::set<std::string_view> names;
    const auto all = readingControls();
    for (const ReadingEntry& entry : all) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second);
        EXPECT_EQ(findReading(entry.name), &entry);
        const Rect& r = entry.rect;
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.left + r.width, kReadingWidth);
        EXPECT_LE(r.top + r.height, kReadingHeight);
        for (const ReadingEntry& other : all) {
            const Rect& o = other.rect;
            if (&other == &entry)
                continue;
            EXPECT_FALSE(r.left < o.left + o.width && o.left < r.left + r.width && r.top < o.top + o.height &&
                         o.top < r.top + r.height)
                << other.name;
        }
        if (entry.kind == ReadingKind::Button) {
            EXPECT_FALSE(entry.text.empty());
        }
    }
    for (std::string_view name :
         {kPhoto, kProposals, kReadingLine, kReadingHint, kUse, kCancel, kCamera, kChoosePhoto})
        EXPECT_NE(findReading(name), nullptr) << name;
    EXPECT_EQ(findReading("nothing"), nullptr);
    EXPECT_EQ(findReading("ProposalsPrompt")->labelFor, kProposals);
    EXPECT_EQ(findReading(kUse)->text, "Kullan");
    EXPECT_EQ(findReading(kCancel)->text, "İptal");
    EXPECT_TRUE(findReading(kCamera)->browserOnly);
    EXPECT_FALSE(findReading(kUse)->browserOnly);
    // The list's five rows fit it, inside its line.
    EXPECT_LE(static_cast<int>(vision::kMaxProposals) * kProposalRow.height + 2,
              findReading(kProposals)->rect.height);
}

// A resistor the picture generator draws, read and put on its page as a user would.
TEST(ReadingADrawnPhoto, PutsItsBandsOnThePage)
{
    pictures::PhotoScene scene;
    scene.width = 320;
    scene.height = 200;
    scene.bands = {4, 7, 2, pictures::kGold};
    const std::vector<std::uint8_t> pixels = pictures::drawPhoto(scene);
    const vision::Reading reading = vision::readResistor(
        {pixels.data(), scene.width, scene.height, 4 * static_cast<std::ptrdiff_t>(scene.width)});
    const ReadingView view = readingView(reading);
    ASSERT_FALSE(view.proposals.empty());
    EXPECT_EQ(view.proposals[0].names, "Sarı, Mor, Kırmızı, Altın");
    ASSERT_TRUE(readingState(view, 0).canUse);
    ModelWindow window;
    window.show("bsSkinTabSheet3");
    ASSERT_TRUE(window.host().use(*view.proposals[0].use));
    window.tickPolling();
    EXPECT_EQ(window.labels().at("ohhm").caption(), "4700 ohm");
    EXPECT_EQ(window.labels().at("renk3").caption(), "Kırmızı");
}

} // namespace
} // namespace form::reading_test
