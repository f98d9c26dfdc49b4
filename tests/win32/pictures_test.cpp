// The pictures' pixels: the ground made transparent, and a change of size that stays smooth.

#include "win32/picture_scaling.h"

#include <gtest/gtest.h>

#include <ostream>

namespace win32 {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;

Image image(int width, int height, std::vector<std::uint32_t> pixels)
{
    return {width, height, std::move(pixels)};
}

TEST(Pictures, TheGroundIsTheBottomLeftPixelsColour)
{
    const Image picture = withTransparentGround(image(2, 2, {kRed, kWhite, kWhite, kBlack}));
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{kRed, 0u, 0u, kBlack}));
}

TEST(Pictures, TheSameSizeGivesTheSamePixels)
{
    const Image picture = image(3, 1, {kRed, 0u, kBlack});
    EXPECT_EQ(scaledSmoothly(picture, 3, 1).pixels, picture.pixels);
}

// Each new pixel is the mean of what it covers, premultiplied: half of an opaque red beside
// the transparent ground is a half-transparent red, neither darkened nor whitened.
struct Mean {
    const char* name;
    Image picture;
    int width;
    int height;
    std::vector<std::uint32_t> expected;
};

void PrintTo(const Mean& row, std::ostream* out) { *out << row.name; }

class MeanTest : public ::testing::TestWithParam<Mean> {};

TEST_P(MeanTest, IsTheAreaWeightedMean)
{
    const Mean& row = GetParam();
    EXPECT_EQ(scaledSmoothly(row.picture, row.width, row.height).pixels, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MeanTest,
    ::testing::Values(
        Mean{"BlackAndWhiteToGrey", image(2, 1, {kBlack, kWhite}), 1, 1, {0xFF808080u}},
        Mean{"RedBesideTheGround", image(2, 1, {kRed, 0u}), 1, 1, {0x80800000u}},
        Mean{"ThreeToTwo", image(3, 1, {kBlack, kWhite, kBlack}), 2, 1, {0xFF555555u, 0xFF555555u}},
        Mean{"OneToTwoRepeats", image(1, 1, {kRed}), 2, 2, {kRed, kRed, kRed, kRed}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Pictures, ACutKeepsTheTopLeftAndNothingBeyond)
{
    const Image cut = win32::cut(image(2, 2, {kRed, kWhite, kBlack, kWhite}), 3, 1);
    EXPECT_EQ(cut.pixels, (std::vector<std::uint32_t>{kRed, kWhite, 0u}));
}

} // namespace
} // namespace win32
