#pragma once
// Zerelvo's skin, the same in every front end: a light page and a steel-blue accent; the frames
// with their caption in a strip of the accent across their top and a thin line around; the tab
// strip as low as the description's tabs; pictures whose ground lets the page show through. A
// front end paints these numbers with its own toolkit and writes none of them itself.

#include "band/colour_table.h"

#include <cstdint>
#include <span>

namespace form::skin {

inline constexpr band::Colour kPage = band::rgb(0xf4, 0xf7, 0xfa);       // the pages' ground
inline constexpr band::Colour kButton = band::rgb(0xe4, 0xea, 0xf0);     // tabs, the selectors' buttons
inline constexpr band::Colour kButtonText = band::rgb(0x1f, 0x3b, 0x57); // their text
inline constexpr band::Colour kField = band::rgb(0xff, 0xff, 0xff);    // a field's ground, and an open list's
inline constexpr band::Colour kText = band::rgb(0x00, 0x00, 0x00);     // labels and fields
inline constexpr band::Colour kAccent = band::rgb(0x2b, 0x65, 0x93);   // selection, the frames' strip
inline constexpr band::Colour kOnAccent = band::rgb(0xff, 0xff, 0xff); // text on the accent
inline constexpr band::Colour kLine = band::rgb(0xae, 0xbc, 0xcb);     // the frames' line

// A colour a quarter brighter in the same hue, each channel rounded and at most full.
constexpr band::Colour lighter(band::Colour colour)
{
    const auto up = [](int value) {
        const int brighter = (value * 5 + 2) / 4;
        return static_cast<std::uint8_t>(brighter < 255 ? brighter : 255);
    };
    return band::rgb(up(band::redOf(colour)), up(band::greenOf(colour)), up(band::blueOf(colour)));
}
// The frames' caption strip runs downwards from this colour to the accent.
inline constexpr band::Colour kStripTop = lighter(kAccent);

// The height of a frame's caption strip, in pixels at 96 dpi.
inline constexpr int kStripHeight = 22;
// Between the strip's ends and its title, in pixels at 96 dpi.
inline constexpr int kTitleMargin = 6;
// The width of the frames' line, in pixels at 96 dpi.
inline constexpr int kLineWidth = 1;
// The height of a tab of the page control, in pixels at 96 dpi: the description's, where no
// skin of the original decided it.
inline constexpr int kTabHeight = 20;

// A band's swatch in its menu: a square of exactly the band's colour, as large as the toolkit
// draws a menu item's picture, inside a line kLineWidth wide of this colour, so that white and
// the light colours (gold, silver, grey) show on the menu's ground.
inline constexpr band::Colour kSwatchLine = kText;

// A picture's ground is transparent: every pixel of the colour of its bottom-left pixel is left
// out, so the page shows through. Pixels are 0xAARRGGBB words, rows from the top, as Qt's
// ARGB32 images and Windows' 32-bit top-down bitmaps both hold them; the result is opaque
// elsewhere and fully transparent (0) on the ground.
void clearGround(std::span<std::uint32_t> pixels, int width, int height);

} // namespace form::skin
