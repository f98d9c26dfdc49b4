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

} // namespace app
