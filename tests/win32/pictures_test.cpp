// The pictures' pixels: read from a bitmap with the ground made transparent, and a change of
// size that stays smooth.

#include "win32/picture_scaling.h"
#include "win32/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>

namespace win32 {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;

Image image(int width, int height, std::vector<std::uint32_t> pixels)
{
    return {width, height, std::move(pixels)};
}

// A bitmap of width x height whose pixels, top row first, are pixels; nullptr when none can
// be made.
HBITMAP bitmap(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP made = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (made && bits && !pixels.empty())
        std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    return made;
}

TEST(Pictures, ABitmapsGroundIsItsBottomLeftPixelsColour)
{
    const HBITMAP made = bitmap(2, 2, {kRed, kWhite, kWhite, kBlack});
    ASSERT_NE(made, nullptr);
    const Image picture = pictureOf(made);
    DeleteObject(made);
    EXPECT_EQ(picture.width, 2);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{kRed, 0u, 0u, kBlack}));
}

// A bitmap larger than any picture of the program is no picture: read, it would ask for more
// memory than its few pixels' worth.
TEST(Pictures, AnAbsurdlyLargeBitmapIsNoPicture)
{
    const HBITMAP made = bitmap(4097, 1, {});
    ASSERT_NE(made, nullptr);
    const Image picture = pictureOf(made);
    DeleteObject(made);
    EXPECT_EQ(picture.width, 0);
    EXPECT_TRUE(picture.pixels.empty());
}

// No size, or a size below it, gives an empty image, and no pixels are asked for.
TEST(Pictures, NoSizeGivesNothing)
{
    const Image picture = image(2, 1, {kRed, kBlack});
    for (const auto& [width, height] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, -1},
                                        std::pair{-65536, 65536}, std::pair{65536, -65536}}) {
        EXPECT_TRUE(scaledSmoothly(picture, width, height).pixels.empty()) << width << " x " << height;
        EXPECT_TRUE(cut(picture, width, height).pixels.empty()) << width << " x " << height;
    }
}

TEST(Pictures, APictureShortOfItsPixelsScalesToTransparent)
{
    const Image shortOfPixels = image(2, 2, {kRed});
    EXPECT_EQ(scaledSmoothly(shortOfPixels, 1, 1).pixels, std::vector<std::uint32_t>{0u});
    EXPECT_EQ(cut(shortOfPixels, 1, 1).pixels, std::vector<std::uint32_t>{0u});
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
