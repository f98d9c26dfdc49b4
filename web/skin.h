#pragma once
// Zerelvo's skin on the page: the numbers and colours of form/skin.h and the window's font and
// size (form/window.h) handed to the page as the custom properties its style sheet
// (web/site/style.css) paints with, which writes none of them itself.

#include "band/colour_table.h"

#include <string>

namespace web {

// A colour as CSS writes it: "#rrggbb".
std::string cssColour(band::Colour colour);

// Gives the page the skin's properties; once, before the first element is made.
void applySkin();

} // namespace web
