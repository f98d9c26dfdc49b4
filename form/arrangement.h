#pragma once
// The window's two arrangements. The desktop programs show the window as the description places
// it (form/window.h): the window's arrangement. A page shows it so wherever it fits at a
// comfortable size; on a narrow screen, and wherever a larger text than the window was made for
// no longer fits the window's places, it shows the column arrangement instead: the same
// controls with the same texts, order, pages, tabs, Tab order and behaviour, in other places
// and sizes, each prompt above its field, the selector across the width, the resistor picture
// across the width with its bands far apart, the read-back under the picture and the band
// names beneath it; every control a finger taps at least kTargetSize pixels each way.
//
// The column arrangement is a grid a container: each control stands in a cell of its parent's
// rows and columns, a row as tall as its tallest control needs, so that a larger text moves
// what stands below it down instead of running into it. Its lengths are pixels of the column,
// kColumnWidth of them across, which a page scales to its width.

#include "form/band_menu.h"
#include "form/window.h"

#include <string_view>

namespace form {

enum class Arrangement { Window, Column };

// The window's arrangement on a page: scaled to the page's width, kWindowMargin of its pixels
// kept around it, at most kWindowMostScale times its design size; under kWindowLeastScale it no
// longer fits at a comfortable size.
inline constexpr double kWindowLeastScale = 1.5;
inline constexpr double kWindowMostScale = 2.0;
inline constexpr int kWindowMargin = 8;
// The column arrangement: kColumnWidth pixels across, scaled to the page's width up to
// kColumnMostScale (at which the window's arrangement nearly fits), and below kColumnWidth shrunk
// to it rather than scrolled across.
inline constexpr int kColumnWidth = 320;
inline constexpr double kColumnMostScale = 1.5;
// A page's pictures are drawn for their arrangement's most scale on a screen of this many device
// pixels a CSS pixel (resources/tools), so that they stay sharp up to it.
inline constexpr int kPictureDevicePixels = 3;
// The least size of a control a finger taps in the column arrangement, each way.
inline constexpr int kTargetSize = 44;

// The scale at which a page width CSS pixels wide shows the arrangement: for the window's, 0
// where it does not fit at a comfortable size.
double scale(Arrangement arrangement, double width);

// A control's place in the column arrangement: a cell of its parent's grid (Grid). Its rows
// and columns count from 0 at the top left, below a frame's caption strip; its place in the
// grid says nothing of its place in the description, which keeps the Tab order and the order in
// which assistive technology reads.
struct Cell {
    int row = 0;
    int column = 0;
    int rows = 1;               // rows it spans
    int columns = 1;            // columns it spans
    int width = 0;              // 0: the cell's width; else its width, centred in the cell
    int height = 0;             // its least height; 0: as its text needs
    const Font* font = nullptr; // null: its parent's
    // A label whose lines break where its width ends, its own line breaks taken as blanks (the
    // notice, whose lines were broken for the window's width); other labels keep theirs.
    bool flows = false;
    // A band indicator: its place on the picture in the same cell, from the picture's top left.
    Rect over = {};
};

// A container's grid in the column arrangement.
struct Grid {
    int columns = 1; // 2: the first as wide as its widest control, the second the rest
    int padding = 0; // around its cells, inside its line (below a frame's caption strip)
    int rowGap = 0;
    int columnGap = 0;
};

// The control's cell (the page control's and a page's: the whole column, their font); nullptr
// for a model field, which has no place.
const Cell* columnCell(std::string_view name);
// The grid of a container (the pages and the frames); a grid of one column for any other name.
Grid columnGrid(std::string_view container);

// Column fonts: fields at 16 pixels, every other text at 14 or more.
inline constexpr Font kColumnWindowFont{"MS Sans Serif", -16}; // menus and dialogs
inline constexpr Font kColumnCaptionFont{"Arial", -14, true};

// The skin's lengths in an arrangement, in its pixels: the window's are form/skin.h's.
struct Lengths {
    int captionHeight;  // the window's caption strip
    int tabHeight;      // a tab of the page control
    int tabPadding;     // between a tab's caption and its sides
    int stripHeight;    // a frame's caption strip, at its least
    int titleMargin;    // between a strip's ends and its title
    int lineWidth;      // the frames' and fields' line
    int fieldPadding;   // between a field's line and its text
    int menuMinWidth;   // a menu at its narrowest
    int menuPadding;    // above its first item and below its last
    int menuItemHeight; // an item at its least
    int menuItemSides;  // between an item's text and the menu's sides
    int menuItemGap;    // between an item's swatch, name and hint
    int swatchSize;     // a swatch's side, its line included
    int buttonHeight;   // a dialog's button at its least
};
Lengths lengths(Arrangement arrangement);
// The window's font (menus and dialogs) and its caption's.
const Font& windowFont(Arrangement arrangement);
const Font& captionFont(Arrangement arrangement);

// The resistor's body on the resistor picture of an arrangement, from the picture's top left:
// the bands stand over it, and a tap within it finds a band.
Rect resistorBody(Arrangement arrangement);
// The picture's place on a result frame in the window's arrangement (the description's), or
// its size in the column's (the cell's).
Rect resistorPicture(Arrangement arrangement);

// The band a press at (x, y) on a result frame's resistor picture finds, in pixels of the
// arrangement from the picture's top left: under a pointer, the band whose indicator covers
// the point (the upper one where two overlap); under a finger, the nearest band within the
// resistor's body, each band owning the body up to half way to its neighbours. Shown bands and
// hidden alike; nullptr elsewhere.
enum class Press { Pointer, Finger };
const SettableBand* bandOnPicture(std::string_view frame, Arrangement arrangement, Press press, double x,
                                  double y);

} // namespace form
