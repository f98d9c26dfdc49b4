#include "app/containers.h"

#include "app/fonts.h"
#include "app/skin.h"
#include "form/skin.h"

#include <QAccessible>
#include <QPainter>
#include <QTabBar>

namespace app {

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent)
{
    // A strip of our own, so that its change reaches the reader first: the tab widget hooks
    // itself up to the strip it is given, after this.
    auto* strip = new QTabBar(this);
    strip->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    strip->setDrawBase(false);
    connect(strip, &QTabBar::currentChanged, this, [strip] {
        QAccessibleEvent renamed(strip, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
    setTabBar(strip);
}

Frame::Frame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

int Frame::titleRoom() const { return width() - 2 * form::skin::kTitleMargin; }

QFont Frame::titleFont() const { return fittedFont(font(), title(), titleRoom()); }

void Frame::paintEvent(QPaintEvent*)
{
    using namespace form::skin;
    QPainter painter(this);
    // Strip and border come from the same rectangle, in the widget's own units, and the
    // border's line lies inside it: at any scale the line covers the strip's edges.
    const QRectF frame = rect();
    const QRectF strip(frame.topLeft(), QSizeF(frame.width(), kStripHeight));
    QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
    gradient.setColorAt(0, toQColor(kStripTop));
    gradient.setColorAt(1, toQColor(kAccent));
    painter.fillRect(strip, gradient);
    constexpr qreal kHalfLine = qreal(kLineWidth) / 2;
    painter.setPen(QPen(toQColor(kLine), kLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(kHalfLine, kHalfLine, -kHalfLine, -kHalfLine));

    painter.setPen(toQColor(kOnAccent));
    const QRectF room = strip.adjusted(kTitleMargin, 0, -kTitleMargin, 0);
    painter.setFont(titleFont());
    const int horizontal = alignment() & Qt::AlignHCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(room, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

} // namespace app
