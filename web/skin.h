#pragma once
// Zerelvo's skin on the page: the colours of form/skin.h, and for each arrangement of the window
// (form/arrangement.h) its size, its font and the skin's lengths, handed to the page, which sets
// them as the custom properties its style sheet (web/site/style.css) paints with, scaled to the
// screen; the style sheet writes none of them itself.

#include "band/colour_table.h"

#include <string>

namespace web {

// A colour as CSS writes it: "#rrggbb".
std::string cssColour(band::Colour colour);

// Gives the page the skin's properties; once, before the first element is made.
void applySkin();

} // namespace web
