#pragma once
// Zerelvo's skin in Qt: the Fusion style with the palette, tab height and drop-down lists of
// form/skin.h. The frames' caption strips are drawn by app::Frame from the same numbers.

#include "band/colour_table.h"

#include <QColor>

class QApplication;

namespace app {

QColor toQColor(band::Colour colour);

void applySkin(QApplication& application);

} // namespace app
