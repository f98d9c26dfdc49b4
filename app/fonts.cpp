#include "app/fonts.h"

#include <QFontMetrics>

#include <algorithm>

namespace app {
namespace {

// The width of the text's widest line, as a label measures it.
int widestLine(const QFont& font, const QString& text)
{
    constexpr int kUnbounded = 1 << 16;
    return QFontMetrics(font)
        .boundingRect(0, 0, kUnbounded, kUnbounded, Qt::AlignLeft | Qt::AlignTop, text)
        .width();
}

} // namespace

QFont qtFont(const form::Font& font)
{
    QFont qt(QStringLiteral("Liberation Sans"));
    qt.setStyleHint(QFont::SansSerif);
    qt.setPixelSize(form::characterPixels(font));
    qt.setBold(font.bold);
    qt.setUnderline(font.underline);
    return qt;
}

QFont fittedFont(const QFont& font, const QString& text, int room)
{
    QFont fitted = font;
    const int needed = widestLine(font, text);
    if (room <= 0 || needed <= room)
        return fitted;
    // A narrowed face does not scale its advances exactly (hinting rounds each letter), so
    // narrow a step further until it fits.
    for (int stretch = std::max(1, 100 * room / needed); stretch > 1; --stretch) {
        fitted.setStretch(stretch);
        if (widestLine(fitted, text) <= room)
            break;
    }
    return fitted;
}

} // namespace app
