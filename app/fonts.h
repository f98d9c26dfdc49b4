#pragma once
// The window's fonts in Qt.

#include "form/window.h"

#include <QFont>

namespace app {

// A font of the window description. Its faces ("Arial", "MS Sans Serif") are drawn in the
// metric-compatible Liberation Sans, asked for by name, so no text is clipped and the toolkit
// spares itself a search for substitutes; where Liberation Sans is missing, any sans-serif
// face stands in, never a serif one.
QFont qtFont(const form::Font& font);

// The font, narrowed just enough for every line of text to fit in room pixels: the window is
// measured for Liberation Sans, and a wider face standing in for it would run a text into its
// neighbour or cut it off. A text that fits, or no room at all, keeps the font as it is.
QFont fittedFont(const QFont& font, const QString& text, int room);

} // namespace app
