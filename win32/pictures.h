#pragma once
// The pictures of the resources (RESISTOR, SIGNATURE in zerelvo.rc), their ground transparent,
// ready to be drawn at the size the window asks for.

#include "form/window.h"
#include "win32/picture_scaling.h"

#include <windows.h>

namespace win32 {

// A picture of the description from the program's bitmap resources; an empty image when there
// is none. Read each time a control makes its bitmap (first paint, a change of resolution)
// and let go after: the window keeps only the bitmaps it draws.
Image loadPicture(HINSTANCE instance, form::Picture picture);
// A bitmap's pixels, its ground transparent (form::skin::clearGround); an empty image for a
// bitmap of no size, or with a side of more than 4096 pixels, which no picture of the program
// has.
Image pictureOf(HBITMAP bitmap);

// An image as a 32-bit top-down DIB section that AlphaBlend draws; the caller deletes it.
HBITMAP toBitmap(const Image& image);

// Draws a bitmap made by toBitmap at (x, y), its transparent pixels leaving what is below.
void drawBitmap(HDC dc, HBITMAP bitmap, int x, int y);

} // namespace win32
