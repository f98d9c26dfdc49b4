#pragma once
// The window description's places in Qt: pixels at 96 dpi, which Qt scales to the screen.

#include "form/window.h"

#include <QRect>

namespace app {

inline QRect qtRect(const form::Rect& r) { return {r.left, r.top, r.width, r.height}; }

} // namespace app
