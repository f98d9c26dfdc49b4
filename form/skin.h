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
// A disabled menu item's text, on a field's ground and on the accent where the item has the
// focus: the accent marks the focus, and the text stays readable on it.
inline constexpr band::Colour kDisabledText = band::rgb(0x6d, 0x6d, 0x6d);
inline constexpr band::Colour kDisabledOnAccent = band::rgb(0xc4, 0xd3, 0xe1);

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
// The height of a tab of the page control, in pixels at 96 dpi: the window description's, as
// the skin gives a tab no height of its own.
inline constexpr int kTabHeight = 20;

// A band's swatch in its menu: a square of exactly the band's colour, as large as the toolkit
// draws a menu item's picture, inside a line kLineWidth wide of this colour, so that white and
// the light colours (gold, silver, grey) show on the menu's ground.
inline constexpr band::Colour kSwatchLine = kText;

// The height of the window's caption strip where the program draws it (a page; the desktop
// programs' title bars are the system's), in pixels at 96 dpi.
inline constexpr int kCaptionHeight = 22;

// For a toolkit that leaves them to the program (a page, which draws its own tabs, fields and
// menus; the desktop toolkits draw theirs with their own metrics), in pixels at 96 dpi:
inline constexpr int kTabPadding = 8;   // between a tab's caption and its sides
inline constexpr int kFieldPadding = 2; // between a field's or a selector's line and its text
// A label's lines stand this far apart, in hundredths of its font's character height: the
// window's 11-pixel face stood in a 13-pixel cell, and the description's multi-line labels and
// the labels beside them are placed on that grid.
inline constexpr int kLineSpacingPercent = 120;
inline constexpr int kMenuMinWidth = 90;   // a menu at its narrowest
inline constexpr int kMenuPadding = 2;     // above its first item and below its last
inline constexpr int kMenuItemHeight = 17; // an item at its least: 24 or more on a page's screen
inline constexpr int kMenuItemSides = 8;   // between an item's text and the menu's sides
inline constexpr int kMenuItemGap = 6;     // between an item's swatch, name and hint
inline constexpr int kSwatchSize = 12;     // a swatch's side, its line included
inline constexpr int kButtonHeight = 17;   // a dialog's button at its least

// A picture's ground is transparent: every pixel of the colour of its bottom-left pixel is left
// out, so the page shows through. Pixels are 32-bit words, rows from the top, alpha in the top
// byte and the colour's three bytes below it in either order: 0xAARRGGBB as Qt's ARGB32 images
// and Windows' 32-bit top-down bitmaps hold them, 0xAABBGGRR as a browser's RGBA image data
// reads on a little-endian machine. The result is opaque elsewhere and fully transparent (0) on
// the ground.
void clearGround(std::span<std::uint32_t> pixels, int width, int height);

} // namespace form::skin
