// A reading as the photo reader's program hands it to the page's (web/reading_numbers.h): every
// reading of drawn resistors comes back whole from its row, and a row that is none of theirs
// gives nothing rather than a reading of its own.

#include "resources/tools/resistor_photo.h"
#include "web/reading_numbers.h"

#include "band/colour_table.h"
#include "band/tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

void expectSame(const vision::Point& a, const vision::Point& b)
{
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

void expectSame(const vision::Reading& a, const vision::Reading& b)
{
    ASSERT_EQ(a.body.has_value(), b.body.has_value());
    if (a.body) {
        expectSame(a.body->from, b.body->from);
        expectSame(a.body->to, b.body->to);
        EXPECT_EQ(a.body->halfWidth, b.body->halfWidth);
    }
    ASSERT_EQ(a.proposals.size(), b.proposals.size());
    for (std::size_t i = 0; i < a.proposals.size(); ++i) {
        const vision::Proposal& p = a.proposals[i];
        const vision::Proposal& q = b.proposals[i];
        EXPECT_EQ(p.bandCount, q.bandCount);
        EXPECT_EQ(p.value.significand, q.value.significand);
        EXPECT_EQ(p.value.exponent, q.value.exponent);
        EXPECT_EQ(p.tolerance, q.tolerance);
        EXPECT_EQ(p.score, q.score);
        ASSERT_EQ(p.bands.size(), q.bands.size());
        for (std::size_t k = 0; k < p.bands.size(); ++k) {
            EXPECT_EQ(p.bands[k].colour, q.bands[k].colour);
            EXPECT_EQ(p.bands[k].score, q.bands[k].score);
            EXPECT_EQ(p.bands[k].runnerUp, q.bands[k].runnerUp);
            EXPECT_EQ(p.bands[k].runnerUpScore, q.bands[k].runnerUpScore);
            expectSame(p.bands[k].place.from, q.bands[k].place.from);
            expectSame(p.bands[k].place.to, q.bands[k].place.to);
            EXPECT_EQ(p.bands[k].place.halfWidth, q.bands[k].place.halfWidth);
        }
    }
}

vision::Reading readDrawn(const std::vector<int>& bands, bool guided)
{
    pictures::PhotoScene scene;
    scene.width = 240;
    scene.height = 150;
    scene.bands = bands;
    const std::vector<std::uint8_t> pixels = pictures::drawPhoto(scene);
    const vision::Image image{pixels.data(), scene.width, scene.height,
                              4 * static_cast<std::ptrdiff_t>(scene.width)};
    return guided ? vision::readResistor(image, vision::Rect{0, 0, scene.width, scene.height})
                  : vision::readResistor(image);
}

struct Drawn {
    const char* name;
    std::vector<int> bands; // none: a ground with no resistor
    bool guided;
};

const Drawn kDrawn[] = {
    {"three bands", {2, 2, 1}, false},
    {"four bands", {4, 7, 2, pictures::kGold}, false},
    {"four bands within a guide", {4, 7, 2, pictures::kGold}, true},
    {"five bands", {1, 0, 0, 1, 1}, false},
    {"a fraction of an ohm", {1, 5, pictures::kGold, pictures::kGold}, false},
};

TEST(ReadingNumbers, AReadingComesBackWhole)
{
    for (const Drawn& drawn : kDrawn) {
        SCOPED_TRACE(drawn.name);
        const vision::Reading reading = readDrawn(drawn.bands, drawn.guided);
        ASSERT_FALSE(reading.proposals.empty()); // else nothing of a proposal was carried
        const std::optional<vision::Reading> back = web::readingFromNumbers(web::readingNumbers(reading));
        ASSERT_TRUE(back.has_value());
        expectSame(reading, *back);
    }
}

TEST(ReadingNumbers, NothingFoundComesBackAsNothing)
{
    const std::optional<vision::Reading> back = web::readingFromNumbers(web::readingNumbers({}));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->proposals.empty());
    EXPECT_FALSE(back->body.has_value());
}

TEST(ReadingNumbers, ARowCutShortOrLongerIsNoReading)
{
    const std::vector<double> row = web::readingNumbers(readDrawn({1, 0, 0, 1, 1}, false));
    for (std::size_t count = 0; count < row.size(); ++count) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(web::readingFromNumbers(std::span(row).first(count)).has_value());
    }
    std::vector<double> longer = row;
    longer.push_back(0);
    EXPECT_FALSE(web::readingFromNumbers(longer).has_value());
}

TEST(ReadingNumbers, ANumberOutOfItsRangeIsNoReading)
{
    const vision::Reading reading = readDrawn({4, 7, 2, pictures::kGold}, false);
    ASSERT_TRUE(reading.body.has_value());
    const std::vector<double> row = web::readingNumbers(reading);
    // The row's places: body flag 0, proposal count 6; the first proposal's band count 7, its
    // tolerance 10; its first band's colour 12, its runner-up 14.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const auto colours = static_cast<double>(band::colourTable().size());
    const auto tolerances = static_cast<double>(band::toleranceList().size());
    const struct {
        std::size_t at;
        double number;
    } wrong[] = {
        {0, 2},        {0, 0.5},   {6, -1},  {6, 6},        {6, kNaN},        {7, 2},     {7, 6},
        {7, 4.5},      {8, -1},    {9, 0.5}, {10, -1},      {10, tolerances}, {10, kNaN}, {12, -1},
        {12, colours}, {12, kNaN}, {14, -2}, {14, colours}, {14, 0.25},
    };
    for (const auto& [at, number] : wrong) {
        SCOPED_TRACE(testing::Message() << "number " << at << " as " << number);
        std::vector<double> changed = row;
        changed[at] = number;
        EXPECT_FALSE(web::readingFromNumbers(changed).has_value());
    }
}

} // namespace
