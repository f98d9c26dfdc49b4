#include "app/link.h"

#include "app/keys.h"
#include "form/link.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace app {

Link::Link(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void Link::activate()
{
    if (onClick)
        onClick();
}

void Link::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Link::mouseDoubleClickEvent(QMouseEvent*)
{
    // Comes in place of the second press; the toolkit would take it for a press.
    m_pressed = false;
}

void Link::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        activate();
    QLabel::mouseReleaseEvent(event);
}

void Link::keyPressEvent(QKeyEvent* event)
{
    const std::u32string text = event->text().toStdU32String();
    if (!form::opensLink(keyPressOf(*event, text))) {
        QLabel::keyPressEvent(event);
        return;
    }
    // Opens as the key goes down, as a link in a web browser or a button-like link of the
    // desktop's toolkits does: at once, and never for a key that only comes up here. Once per
    // press: a key held down repeats its press, and the repeats open nothing.
    if (!isHeldKey(*event)) {
        m_heldKey = event->key();
        // A repeat of a key that went down before the link had the focus is no press here.
        if (!event->isAutoRepeat())
            activate();
    }
    m_releasedAt.reset();
    event->accept();
}

bool Link::isHeldKey(const QKeyEvent& event) const
{
    if (event.key() != m_heldKey)
        return false;
    if (!m_releasedAt || event.isAutoRepeat())
        return true;
    // A time of 0 is no time: the platform did not say.
    return *m_releasedAt != 0 && event.timestamp() == *m_releasedAt;
}

void Link::keyReleaseEvent(QKeyEvent* event)
{
    // X11 sends each repeat of a held key as a release and a press at the same time. The
    // toolkit flags both as repeats only if the press has already arrived as it reads the
    // release, so under load a repeat comes unflagged; the press at the same time tells it.
    if (event->key() == m_heldKey && !event->isAutoRepeat())
        m_releasedAt = event->timestamp();
    QLabel::keyReleaseEvent(event);
}

void Link::focusOutEvent(QFocusEvent* event)
{
    // Its release goes elsewhere now; a press after the focus comes back is a new one.
    m_heldKey = 0;
    m_releasedAt.reset();
    QLabel::focusOutEvent(event);
}

void Link::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The link takes the focus from the keyboard only, so the frame always shows when it has it.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace app
