// The skin's rules that a front end paints with: the strip's lightened accent, the transparent
// ground of a picture, and a band's swatch.

#include "form/skin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace form::skin {
namespace {

TEST(Skin, LighterIsAQuarterBrighterRoundedAndAtMostFull)
{
    EXPECT_EQ(kStripTop, band::rgb(0x36, 0x7e, 0xb8));
    EXPECT_EQ(lighter(band::rgb(0, 1, 2)), band::rgb(0, 1, 3));
    EXPECT_EQ(lighter(band::rgb(203, 204, 255)), band::rgb(254, 255, 255));
}

TEST(Skin, ASwatchShowsOnTheMenusGroundWhateverItsColour)
{
    // Its line stands out of a menu's ground, the field's white or the page's, as dark as text:
    // a white, silver or gold swatch keeps its edge.
    const auto lightness = [](band::Colour c) {
        return (299 * band::redOf(c) + 587 * band::greenOf(c) + 114 * band::blueOf(c)) / 1000;
    };
    for (const band::Colour ground : {kField, kPage})
        EXPECT_GE(lightness(ground) - lightness(kSwatchLine), 160);
}

// The contrast ratio of two colours as WCAG reckons it, from their relative luminances.
double contrast(band::Colour a, band::Colour b)
{
    const auto luminance = [](band::Colour c) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(band::redOf(c)) + 0.7152 * linear(band::greenOf(c)) +
               0.0722 * linear(band::blueOf(c));
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

TEST(Skin, TheFocusedMenuItemStandsOutAndItsTextReads)
{
    struct Case {
        const char* name;
        band::Colour a, b;
        double least;
    };
    const Case cases[] = {
        {"the focus's accent on a menu's ground", kAccent, kField, 3.0},
        {"an item's text on the focus", kOnAccent, kAccent, 4.5},
        {"a disabled item's text on the focus", kDisabledOnAccent, kAccent, 3.0},
        {"a disabled item's text on a menu's ground", kDisabledText, kField, 3.0},
        {"a disabled item's text on the focus differs from an enabled one's", kDisabledOnAccent, kOnAccent,
         1.2},
    };
    for (const Case& c : cases)
        EXPECT_GE(contrast(c.a, c.b), c.least) << c.name;
}

TEST(Skin, APicturesGroundIsTheColourOfItsBottomLeftPixel)
{
    struct Case {
        const char* name;
        int width, height;
        std::vector<std::uint32_t> pixels, expected;
    };
    const Case cases[] = {
        {"ground left out, the rest opaque",
         2,
         2,
         {0x00112233, 0x00FFFFFF, 0x00FFFFFF, 0x00445566},
         {0xFF112233, 0x00000000, 0x00000000, 0xFF445566}},
        {"alpha already there is no part of the colour",
         2,
         1,
         {0x80FFFFFF, 0x00FFFFFF},
         {0x00000000, 0x00000000}},
        {"too few pixels for the size: left alone", 2, 2, {1, 2, 3}, {1, 2, 3}},
        {"no size: left alone", 0, 0, {7}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> pixels = c.pixels;
        clearGround(pixels, c.width, c.height);
        EXPECT_EQ(pixels, c.expected);
    }
}

} // namespace
} // namespace form::skin
