// The photo reader on resistors the project draws itself (resources/tools/resistor_photo.h):
// each picture paired with the bands it must give as its first proposal.

#include "vision/reader.h"
#include "vision/testing/proposal_check.h"

#include "resources/tools/resistor_photo.h"

#include "band/band_code.h"
#include "band/series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using pictures::PhotoScene;

constexpr const char* kNames[] = {"black", "brown",  "red",  "orange", "yellow", "green",
                                  "blue",  "violet", "grey", "white",  "gold",   "silver"};

std::string namesOf(const std::vector<int>& bands)
{
    std::string text;
    for (const int b : bands)
        text += std::string(text.empty() ? "" : "-") + kNames[b];
    return text;
}

std::vector<int> coloursOf(const vision::Proposal& p)
{
    std::vector<int> colours;
    for (const vision::BandReading& b : p.bands)
        colours.push_back(static_cast<int>(b.colour - band::colourTable().data()));
    return colours;
}

struct Drawn {
    std::vector<std::uint8_t> pixels;
    vision::Image image;
};

Drawn draw(const PhotoScene& scene)
{
    Drawn drawn{pictures::drawPhoto(scene), {}};
    drawn.image = {drawn.pixels.data(), scene.width, scene.height, std::ptrdiff_t{4} * scene.width};
    return drawn;
}

struct Case {
    std::string name;
    PhotoScene scene;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// Whether a resistor of these bands is made: its value in its tolerance's series, or in E24
// (1 % parts come in E24's values too).
bool isMade(const std::vector<int>& bands)
{
    const std::size_t digits = bands.size() == 5 ? 3 : 2;
    band::Decimal value{0, *band::powerOf(band::colourTable()[static_cast<std::size_t>(bands[digits])])};
    for (std::size_t i = 0; i < digits; ++i)
        value.significand = value.significand * 10 + bands[i];
    const band::ToleranceItem* tolerance =
        band::toleranceOf(band::colourTable()[static_cast<std::size_t>(bands.back())]);
    return band::isStandard(value, tolerance->series) || band::isStandard(value, band::Series::E24);
}

// Each colour at each place it may take, on a part that is made: the other bands those of a
// common part (4,7 kohm ±5 % on four bands, 1 kohm ±1 % on five), the other digits changed
// where the value would be none that is made. Every other case read from the right, all on a
// grey desk.
std::vector<Case> everyColourEverywhere()
{
    std::vector<Case> cases;
    const std::vector<std::vector<int>> bases{{4, 7, 2, pictures::kGold}, {1, 0, 0, 1, 1}};
    for (const std::vector<int>& base : bases) {
        const std::size_t multiplier = base.size() - 2;
        for (std::size_t place = 0; place < base.size(); ++place) {
            std::vector<int> colours;
            if (place < multiplier)
                for (int c = place == 0 ? 1 : 0; c <= 9; ++c)
                    colours.push_back(c);
            else if (place == multiplier)
                colours = {pictures::kSilver, pictures::kGold, 0, 1, 2, 3, 4, 5, 6};
            else if (base.size() == 5)
                colours = {1, 2, 5, 6, 7, 8, pictures::kGold, pictures::kSilver};
            else // the tolerances four-band parts are made in
                colours = {1, 2, pictures::kGold, pictures::kSilver};
            for (const int c : colours) {
                Case one;
                one.scene.bands = base;
                one.scene.bands[place] = c;
                // The first other digit band, then the next, through its digits until made.
                for (std::size_t other = 0; other < multiplier && !isMade(one.scene.bands); ++other)
                    for (int d = other == 0 ? 1 : 0; other != place && d <= 9 && !isMade(one.scene.bands);
                         ++d) {
                        one.scene.bands[other] = d;
                        if (!isMade(one.scene.bands) && d == 9)
                            one.scene.bands[other] = base[other];
                    }
                if (!isMade(one.scene.bands))
                    continue;
                one.scene.reversed = cases.size() % 2 == 1;
                // A desk's grey: a white band on a white sheet is a case of its own (conditions()).
                one.scene.ground = {150, 152, 158};
                // Drawn small: a band's colour is what these cases vary; sizes are conditions' own.
                one.scene.width = 320, one.scene.height = 200;
                one.scene.seed = static_cast<std::uint32_t>(cases.size() + 1);
                one.name = std::to_string(base.size()) + "_bands_place_" + std::to_string(place + 1) + "_" +
                           kNames[c] + (one.scene.reversed ? "_from_right" : "");
                cases.push_back(one);
            }
        }
    }
#ifdef ZERELVO_VISION_EVERY_THIRD_COLOUR
    std::vector<Case> third;
    for (std::size_t i = 0; i < cases.size(); i += 3)
        third.push_back(cases[i]);
    return third;
#else
    return cases;
#endif
}

// One part under every condition the reader meets: bodies, grounds, turns, lights,
// highlights, noise, blur and sizes. Each row: its name, the bands drawn, what the scene has
// other than the default (a beige body on a white sheet, across the picture, daylight).
struct Scene {
    const char* name;
    std::vector<int> bands;
    void (*change)(PhotoScene&);
};

const std::vector<int> kFourK7{4, 7, 2, pictures::kGold};
const std::vector<int> kOneK{1, 0, 0, 1, 1};

const Scene kConditions[] = {
    {"beige_body", kFourK7, [](PhotoScene&) {}},
    {"blue_body", kOneK, [](PhotoScene& s) { s.body = pictures::kBlueBody; }},
    {"green_body", {2, 2, 1, pictures::kGold}, [](PhotoScene& s) { s.body = pictures::kGreenBody; }},
    // A body darker than the usual beige: its bands darker too, not a brown taken for gold.
    {"dark_tan_body",
     {2, 2, 1, pictures::kGold},
     [](PhotoScene& s) {
         s.body = {132, 114, 87};
     }},
    {"blue_body_blue_band", {6, 8, 3, pictures::kGold}, [](PhotoScene& s) { s.body = pictures::kBlueBody; }},
    {"black_ground", kFourK7,
     [](PhotoScene& s) {
         s.ground = {20, 20, 22};
     }},
    {"grey_ground", kFourK7,
     [](PhotoScene& s) {
         s.ground = {128, 128, 128};
     }},
    {"green_board",
     {1, 0, 4, pictures::kGold},
     [](PhotoScene& s) {
         s.ground = {30, 90, 50};
     }},
    {"body_of_the_frames_colour_on_a_panel", kFourK7,
     [](PhotoScene& s) {
         s.ground = {215, 225, 240};
         s.frame = pictures::kBeigeBody;
         s.frameWidth = 0.08;
     }},
    {"cropped_with_the_ground_beyond_its_ends",
     {2, 7, 1, pictures::kGold},
     [](PhotoScene& s) {
         s.width = 900, s.height = 330, s.length = 0.9;
         s.ground = {100, 60, 40};
     }},
    {"grey_band_beside_cap", {8, 2, 1, pictures::kGold}, [](PhotoScene&) {}},
    {"white_band_beside_cap_from_right",
     {9, 1, 1, pictures::kSilver},
     [](PhotoScene& s) { s.reversed = true; }},
    {"turned_15_degrees", kFourK7, [](PhotoScene& s) { s.angle = 15, s.length = 0.45; }},
    {"turned_40_degrees", kFourK7, [](PhotoScene& s) { s.angle = 40, s.length = 0.45; }},
    {"turned_90_degrees", kFourK7, [](PhotoScene& s) { s.angle = 90, s.length = 0.45; }},
    {"turned_back_25_degrees", kFourK7, [](PhotoScene& s) { s.angle = -25, s.length = 0.45; }},
    {"turned_180_degrees", kFourK7, [](PhotoScene& s) { s.angle = 180, s.length = 0.45; }},
    {"warm_light", kFourK7,
     [](PhotoScene& s) {
         s.light = {1.2, 1.0, 0.72};
     }},
    {"cool_light", kOneK,
     [](PhotoScene& s) {
         s.light = {0.8, 1.0, 1.25};
     }},
    {"dim", kFourK7, [](PhotoScene& s) { s.exposure = 0.6; }},
    {"strong_highlight", {2, 2, 3, pictures::kGold}, [](PhotoScene& s) { s.highlight = 1.0; }},
    {"noisy", kFourK7, [](PhotoScene& s) { s.noise = 8; }},
    {"blurred", kOneK, [](PhotoScene& s) { s.blur = 2; }},
    {"small", kFourK7, [](PhotoScene& s) { s.width = 200, s.height = 120; }},
    {"six_megapixels",
     {1, 5, 5, pictures::kGold},
     [](PhotoScene& s) { s.width = 3000, s.height = 2000, s.length = 0.3; }},
    {"cropped_to_body",
     {3, 3, 1, pictures::kGold},
     [](PhotoScene& s) { s.width = 900, s.height = 360, s.length = 1.02; }},
    // The highlight along the axis, where the reading looks: it is left out all the same.
    {"cropped_to_body_lit_from_the_front",
     {1, 1, 0, 2},
     [](PhotoScene& s) {
         s.width = 900, s.height = 360, s.length = 1.02;
         s.highlight = 1.0, s.highlightAt = 0;
     }},
    {"three_bands", {4, 7, 2}, [](PhotoScene&) {}},
    {"below_ten_ohm", {1, 5, pictures::kGold, pictures::kGold}, [](PhotoScene&) {}},
    {"off_centre", {1, 0, 1, pictures::kGold}, [](PhotoScene& s) { s.centreX = 0.35, s.centreY = 0.6; }},
};

std::vector<Case> conditions()
{
    std::vector<Case> cases;
    for (const Scene& c : kConditions) {
        Case one{c.name, {}};
        one.scene.bands = c.bands;
        c.change(one.scene);
        cases.push_back(one);
    }
    return cases;
}

class EveryColour : public testing::TestWithParam<Case> {};
class Condition : public testing::TestWithParam<Case> {};

void expectRead(const Case& c)
{
    const Drawn drawn = draw(c.scene);
    const vision::Reading reading = vision::readResistor(drawn.image);
    EXPECT_EQ(vision::testing::readingFault(reading, c.scene.width, c.scene.height), "");
    ASSERT_FALSE(reading.proposals.empty()) << "nothing found";
    std::string read;
    for (std::size_t i = 0; i < reading.proposals.size(); ++i)
        read += " " + namesOf(coloursOf(reading.proposals[i]));
    EXPECT_EQ(namesOf(coloursOf(reading.proposals.front())), namesOf(c.scene.bands)) << "proposals:" << read;
}

TEST_P(EveryColour, FirstProposalIsTheDrawnCode) { expectRead(GetParam()); }
TEST_P(Condition, FirstProposalIsTheDrawnCode) { expectRead(GetParam()); }

std::string nameOf(const testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Reader, EveryColour, testing::ValuesIn(everyColourEverywhere()), nameOf);
INSTANTIATE_TEST_SUITE_P(Reader, Condition, testing::ValuesIn(conditions()), nameOf);

// The bands' places: in reading order along the body, within it, and the body within the image.
TEST(Reader, BandsLieInReadingOrderOnTheBody)
{
    for (const bool reversed : {false, true}) {
        PhotoScene scene;
        scene.bands = {4, 7, 2, pictures::kGold};
        scene.reversed = reversed;
        const Drawn drawn = draw(scene);
        const vision::Reading reading = vision::readResistor(drawn.image);
        ASSERT_FALSE(reading.proposals.empty());
        ASSERT_TRUE(reading.body);
        const vision::Body& body = *reading.body;
        EXPECT_NEAR(std::hypot(body.to.x - body.from.x, body.to.y - body.from.y), scene.length * scene.width,
                    0.1 * scene.length * scene.width);
        double last = reversed ? 1e9 : -1e9;
        for (const vision::BandReading& b : reading.proposals.front().bands) {
            const double x = (b.place.from.x + b.place.to.x) / 2;
            EXPECT_TRUE(reversed ? x < last : x > last) << "band at " << x << " after one at " << last;
            EXPECT_GT(x, std::min(body.from.x, body.to.x));
            EXPECT_LT(x, std::max(body.from.x, body.to.x));
            EXPECT_NEAR((b.place.from.y + b.place.to.y) / 2, scene.height / 2.0, 3);
            last = x;
        }
    }
}

// A band that is unsure says what else it may be.
TEST(Reader, EveryBandHasARunnerUp)
{
    PhotoScene scene;
    scene.bands = {2, 2, 3, pictures::kGold};
    const Drawn drawn = draw(scene);
    const vision::Reading reading = vision::readResistor(drawn.image);
    ASSERT_FALSE(reading.proposals.empty());
    for (const vision::BandReading& b : reading.proposals.front().bands) {
        ASSERT_NE(b.runnerUp, nullptr);
        EXPECT_NE(b.runnerUp, b.colour);
        EXPECT_GE(b.score, b.runnerUpScore);
    }
}

// A guide frame: the resistor is read within it, the rest of the picture aside.
TEST(Reader, ReadsWithinTheGuideFrame)
{
    PhotoScene scene;
    scene.width = 640;
    scene.height = 480;
    scene.length = 0.4;
    scene.bands = {6, 8, 2, pictures::kGold};
    const Drawn drawn = draw(scene);
    const vision::Reading reading = vision::readResistor(drawn.image, vision::Rect{100, 160, 440, 160});
    ASSERT_FALSE(reading.proposals.empty());
    EXPECT_EQ(namesOf(coloursOf(reading.proposals.front())), namesOf(scene.bands));
}

struct Blank {
    std::string name;
    int width;
    int height;
    std::uint8_t value; // every byte; 0 with noise set draws noise
    bool noise;
};

std::ostream& operator<<(std::ostream& out, const Blank& b) { return out << b.name; }

class NothingFound : public testing::TestWithParam<Blank> {};

TEST_P(NothingFound, NoProposal)
{
    const Blank& b = GetParam();
    std::vector<std::uint8_t> pixels(
        static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height) * 4 + 4, b.value);
    std::uint32_t state = 12345;
    if (b.noise)
        for (std::uint8_t& p : pixels) {
            state = state * 1664525u + 1013904223u;
            p = static_cast<std::uint8_t>(state >> 24);
        }
    const vision::Reading reading =
        vision::readResistor(vision::Image{pixels.data(), b.width, b.height, std::ptrdiff_t{4} * b.width});
    EXPECT_EQ(vision::testing::readingFault(reading, b.width, b.height), "");
    EXPECT_TRUE(reading.proposals.empty()) << reading.proposals.size() << " proposals";
    EXPECT_FALSE(reading.body);
}

INSTANTIATE_TEST_SUITE_P(Reader, NothingFound,
                         testing::Values(Blank{"white", 320, 240, 255, false},
                                         Blank{"black", 320, 240, 0, false},
                                         Blank{"grey", 64, 48, 128, false},
                                         Blank{"one_pixel", 1, 1, 200, false},
                                         Blank{"one_row", 500, 1, 90, false}, Blank{"empty", 0, 0, 0, false}),
                         [](const testing::TestParamInfo<Blank>& blank) { return blank.param.name; });

// Pixels that are no picture at all: whatever the reader makes of them is a code.
TEST(Reader, NoiseGivesOnlyCodes)
{
    std::vector<std::uint8_t> pixels(160 * 120 * 4);
    std::uint32_t state = 99;
    for (std::uint8_t& p : pixels) {
        state = state * 1664525u + 1013904223u;
        p = static_cast<std::uint8_t>(state >> 24);
    }
    const vision::Reading reading = vision::readResistor(vision::Image{pixels.data(), 160, 120, 160 * 4});
    EXPECT_EQ(vision::testing::readingFault(reading, 160, 120), "");
}

TEST(Reader, RefusesWhatIsNoImage)
{
    std::vector<std::uint8_t> pixels(64, 128);
    EXPECT_TRUE(vision::readResistor(vision::Image{nullptr, 4, 4, 16}).proposals.empty());
    EXPECT_TRUE(
        vision::readResistor(vision::Image{pixels.data(), 4, 4, 8}).proposals.empty()); // rows overlap
    EXPECT_TRUE(vision::readResistor(vision::Image{pixels.data(), -4, 4, 16}).proposals.empty());
}

} // namespace
