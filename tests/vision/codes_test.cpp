// The ranking of codes on runs given outright (vision/codes.h): each row its runs, with their
// places, colour evidence and colours as seen, and the code that must come first.

#include "vision/codes.h"

#include "band/colour_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace codes_test {
namespace {

constexpr const char* kNames[] = {"black", "brown",  "red",  "orange", "yellow", "green",
                                  "blue",  "violet", "grey", "white",  "gold",   "silver"};

// One run: where it lies, the colours its evidence favours (each by how much less likely than
// the likeliest, the rest hopeless) and its colour as seen.
struct SeenRun {
    double centre;
    std::vector<std::pair<int, double>> likely;
    vision::Lab lab;
};

vision::RunEvidence evidenceOf(const SeenRun& run)
{
    vision::RunEvidence e;
    e.centre = run.centre;
    e.bandness = 0.95;
    e.colours.fill(-12);
    for (const auto& [colour, score] : run.likely)
        e.colours[static_cast<std::size_t>(colour)] = score;
    e.lab = run.lab;
    return e;
}

struct Case {
    std::string name;
    std::vector<SeenRun> runs;
    std::vector<int> first; // the colours of the first code, in reading order
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class Ranking : public testing::TestWithParam<Case> {};

TEST_P(Ranking, FirstCodeIs)
{
    std::vector<vision::RunEvidence> runs;
    for (const SeenRun& run : GetParam().runs)
        runs.push_back(evidenceOf(run));
    const std::vector<vision::Ranked> ranked = vision::rankCodes(runs, 5);
    ASSERT_FALSE(ranked.empty());
    std::string read, expected;
    for (const int c : ranked.front().colours)
        read += std::string(read.empty() ? "" : "-") + kNames[c];
    for (const int c : GetParam().first)
        expected += std::string(expected.empty() ? "" : "-") + kNames[c];
    EXPECT_EQ(read, expected);
}

constexpr int kBlack = 0, kBrown = 1, kRed = 2, kYellow = 4, kViolet = 7, kGold = 10;
constexpr vision::Lab kBrownSeen{35, 20, 22}, kBlackSeen{14, 2, 2}, kGoldSeen{55, 8, 35};

INSTANTIATE_TEST_SUITE_P(Codes, Ranking,
                         testing::Values(
                             // Each run alone a little likelier brown than black; but the two look unlike,
                             // and bands of one colour in one photo look alike: brown and black, 10 kohm.
                             Case{"two_bands_that_look_unlike_are_two_colours",
                                  {{0.2, {{kBrown, 0}, {kBlack, -0.8}}, kBrownSeen},
                                   {0.33, {{kBrown, 0}, {kBlack, -0.4}}, kBlackSeen},
                                   {0.46, {{3, 0}}, {60, 45, 60}},
                                   {0.8, {{kGold, 0}}, kGoldSeen}},
                                  {kBrown, kBlack, 3, kGold}},
                             // Two that look alike may well be one colour: red, red, 2,2 kohm.
                             Case{"two_bands_that_look_alike_may_be_one_colour",
                                  {{0.2, {{kRed, 0}, {kBrown, -0.5}}, {42, 50, 32}},
                                   {0.33, {{kRed, 0}, {kBrown, -0.5}}, {43, 49, 31}},
                                   {0.46, {{kRed, 0}}, {42, 50, 33}},
                                   {0.8, {{kGold, 0}}, kGoldSeen}},
                                  {kRed, kRed, kRed, kGold}},
                             // The tolerance band apart from the others sets the reading direction.
                             Case{"read_from_the_end_away_from_the_tolerance_band",
                                  {{0.2, {{kGold, 0}}, kGoldSeen},
                                   {0.54, {{kRed, 0}}, {42, 50, 32}},
                                   {0.67, {{kViolet, 0}}, {30, 30, -30}},
                                   {0.8, {{kYellow, 0}}, {80, 0, 75}}},
                                  {kYellow, kViolet, kRed, kGold}}),
                         [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

} // namespace
} // namespace codes_test
