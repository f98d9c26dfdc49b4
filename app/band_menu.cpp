#include "app/band_menu.h"

#include "app/menu.h"
#include "app/text.h"
#include "form/host.h"
#include "form/window.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace app {
namespace {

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

QMenu* popupBandMenu(form::Host& host, const form::SettableBand& band, QWidget& parent, QPoint at,
                     bool select)
{
    auto* menu = new Menu(
        host.colourMenu(band.indicator), [&host](const form::MenuEntry& item) { host.choose(item); },
        &parent);
    menu->setObjectName(QStringLiteral("bandMenu"));
    // Named by its band's place, as its submenu in the value field's menu is; a reader says it.
    menu->setTitle(qtText(form::place(band)));
    menu->setAccessibleName(menu->title());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
    if (select)
        menu->startOnCheckedItem();
    return menu;
}

void addBandPlaces(QWidget& frame, form::Host& host)
{
    frame.installEventFilter(new BandPlaces(frame, host));
}

} // namespace app
