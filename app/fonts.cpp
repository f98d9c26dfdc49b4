#include "app/fonts.h"

namespace app {

QFont qtFont(const form::Font& font)
{
    QFont qt(QStringLiteral("Liberation Sans"));
    qt.setStyleHint(QFont::SansSerif);
    qt.setPixelSize(form::characterPixels(font));
    qt.setBold(font.bold);
    qt.setUnderline(font.underline);
    return qt;
}

} // namespace app
