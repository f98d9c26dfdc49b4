#include "app/frame_box.h"

#include <QPainter>

namespace app {

QFont FrameBox::titleFont() const
{
    // Narrowed just enough for the title to fit: where the face the window is measured for is
    // missing, a wider stand-in would cut the title off.
    QFont fitted = font();
    const int room = width() - 2 * kTitleMargin;
    const int needed = QFontMetrics(fitted).horizontalAdvance(title());
    if (needed > room && room > 0)
        fitted.setStretch(100 * room / needed);
    return fitted;
}

FrameBox::FrameBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Strip and border come from the same rectangle, in the widget's own units, and the
    // border's line lies inside it: at any scale the line covers the strip's edges.
    const QRectF frame = rect();
    const QRectF strip(frame.topLeft(), QSizeF(frame.width(), kStripHeight));
    const QColor accent = palette().color(QPalette::Highlight);
    QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
    gradient.setColorAt(0, accent.lighter(125));
    gradient.setColorAt(1, accent);
    painter.fillRect(strip, gradient);
    constexpr qreal kLine = 1;
    painter.setPen(QPen(palette().color(QPalette::Mid), kLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(kLine / 2, kLine / 2, -kLine / 2, -kLine / 2));

    painter.setPen(palette().color(QPalette::HighlightedText));
    const QRectF room = strip.adjusted(kTitleMargin, 0, -kTitleMargin, 0);
    painter.setFont(titleFont());
    const int horizontal = alignment() & Qt::AlignHCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(room, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

} // namespace app
