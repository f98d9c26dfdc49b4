#include "app/frame_box.h"

#include <QPainter>

namespace app {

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
    painter.setFont(font());
    const int horizontal = alignment() & Qt::AlignHCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(strip.adjusted(6, 0, -6, 0), horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                     title());
}

} // namespace app
