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
    const QRect strip(0, 0, width(), kStripHeight);
    const QColor accent = palette().color(QPalette::Highlight);
    QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
    gradient.setColorAt(0, accent.lighter(125));
    gradient.setColorAt(1, accent);
    painter.fillRect(strip, gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.setFont(font());
    const int horizontal = alignment() & Qt::AlignHCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(strip.adjusted(6, 0, -6, 0), horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                     title());
}

} // namespace app
