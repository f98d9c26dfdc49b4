#include "app/band_menu.h"

#include "app/skin.h"
#include "app/text.h"
#include "form/host.h"
#include "form/skin.h"
#include "form/window.h"

#include <QActionGroup>
#include <QEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolTip>

namespace app {
namespace {

// The swatch of a colour, side pixels wide: exactly the band's colour inside the swatch's line,
// drawn for the screen's pixels (ratio) so that both stay sharp at any scale.
QIcon swatch(band::Colour colour, int size, qreal ratio)
{
    using namespace form::skin;
    const int side = qRound(size * ratio);
    const int line = qMax(1, qRound(kLineWidth * ratio));
    QPixmap pixmap(side, side);
    pixmap.fill(toQColor(kSwatchLine));
    QPainter(&pixmap).fillRect(line, line, side - 2 * line, side - 2 * line, toQColor(colour));
    pixmap.setDevicePixelRatio(ratio);
    return QIcon(pixmap);
}

// The band whose place on the frame holds the point, in the frame's own units: the
// description's pixels at 96 dpi, which Qt scales to the screen as it scales the frame.
const form::SettableBand* bandAt(const QWidget& frame, QPointF at)
{
    const QPoint point = at.toPoint();
    return form::bandAt(frame.objectName().toStdString(), point.x(), point.y());
}

class BandPlaces final : public QObject {
public:
    BandPlaces(QWidget& frame, form::Host& host)
        : QObject(&frame)
        , m_frame(frame)
        , m_host(host)
    {
        frame.setMouseTracking(true); // the hand follows the pointer without a button held
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            if (bandAt(m_frame, static_cast<QMouseEvent*>(event)->position()))
                m_frame.setCursor(Qt::PointingHandCursor);
            else
                m_frame.unsetCursor();
            return false;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const form::SettableBand* band = bandAt(m_frame, help->pos());
            if (!band)
                return false;
            // Kept while the pointer stays on the band's place.
            const form::Rect& r = form::find(band->indicator)->rect;
            QToolTip::showText(help->globalPos(), qtText(form::kBandToolTip), &m_frame,
                               QRect(r.left, r.top, r.width, r.height));
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const form::SettableBand* band = bandAt(m_frame, mouse->position());
            if (mouse->button() != Qt::LeftButton || !band)
                return false;
            popupBandMenu(m_host, *band, m_frame, mouse->globalPosition().toPoint());
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget& m_frame;
    form::Host& m_host;
};

} // namespace

void fillBandMenu(QMenu& menu, form::Host& host, const form::SettableBand& band)
{
    auto* group = new QActionGroup(&menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // As large as the style draws a menu item's picture, as Windows sizes it by its check mark.
    const int size = menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu);
    const qreal ratio = menu.devicePixelRatio();
    for (const form::BandItem& item : host.bandMenu(band.indicator)) {
        QAction* action = menu.addAction(swatch(item.colour->colour, size, ratio), qtText(item.text));
        action->setCheckable(true);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu,
                         [&host, &band, colour = item.colour] { host.chooseBand(band.indicator, *colour); });
    }
}

QMenu* popupBandMenu(form::Host& host, const form::SettableBand& band, QWidget& parent, QPoint at,
                     bool select)
{
    auto* menu = new QMenu(&parent);
    menu->setObjectName(QStringLiteral("bandMenu"));
    // Named by its band's place, as its submenu in the value field's menu is; a reader says it.
    menu->setTitle(qtText(form::place(band)));
    menu->setAccessibleName(menu->title());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillBandMenu(*menu, host, band);
    menu->popup(at);
    if (select) {
        for (QAction* action : menu->actions())
            if (action->isChecked())
                menu->setActiveAction(action);
    }
    return menu;
}

void addBandSubmenus(QMenu& menu, form::Host& host, std::string_view valueField)
{
    const auto bands = form::settableBands(valueField);
    if (bands.empty())
        return;
    menu.addSeparator();
    for (const form::SettableBand& band : bands)
        fillBandMenu(*menu.addMenu(qtText(form::submenuText(band))), host, band);
}

void addBandPlaces(QWidget& frame, form::Host& host)
{
    frame.installEventFilter(new BandPlaces(frame, host));
}

} // namespace app
