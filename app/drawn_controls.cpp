#include "app/drawn_controls.h"

#include "app/fonts.h"
#include "app/skin.h"
#include "app/text.h"
#include "form/skin.h"

#include <QAccessible>
#include <QPainter>

#include <cstdint>
#include <span>

namespace app {

Label::Label(QWidget* parent, ChangeMonitor& monitor, bool autoSize, int room)
    : QLabel(parent)
    , m_control(monitor)
    , m_autoSize(autoSize)
    , m_room(room)
{
    setTextFormat(Qt::PlainText);
    // The toolkit tells assistive technology of the new name as it takes the text.
    m_control.onChanged = [this] { showText(qtText(m_control.caption())); };
    m_control.note().onChanged = [this] {
        const form::ReadBackNote& note = m_control.note();
        setToolTip(qtText(note.toolTip()));
        setAccessibleDescription(qtText(note.description()));
    };
}

void Label::showText(const QString& text)
{
    setText(text);
    if (m_room > 0 && !isVisible())
        m_fitPending = true;
    else
        fitFont();
    if (m_autoSize)
        adjustSize();
}

void Label::fitFont()
{
    m_fitPending = false;
    if (m_room <= 0)
        return;
    QFont designed = font();
    designed.setStretch(QFont::AnyStretch);
    const QFont fitted = fittedFont(designed, text(), m_room);
    if (fitted == font())
        return;
    setFont(fitted);
    if (m_autoSize)
        adjustSize();
}

void Label::showEvent(QShowEvent* event)
{
    // Before it is first drawn, and before its window is mapped if it is on the page in front.
    if (m_fitPending)
        fitFont();
    QLabel::showEvent(event);
}

// A size is the fitted font's.
QSize Label::sizeHint() const
{
    if (m_fitPending)
        const_cast<Label*>(this)->fitFont();
    return QLabel::sizeHint();
}

QSize Label::minimumSizeHint() const
{
    if (m_fitPending)
        const_cast<Label*>(this)->fitFont();
    return QLabel::minimumSizeHint();
}

QImage withTransparentGround(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // An ARGB32 image holds its pixels as 0xAARRGGBB words, its rows without gaps.
    auto* words = reinterpret_cast<std::uint32_t*>(image.bits());
    form::skin::clearGround(std::span(words, static_cast<std::size_t>(image.sizeInBytes()) / sizeof *words),
                            image.width(), image.height());
    return image;
}

Picture::Picture(QWidget* parent, const QImage& picture, Fit fit)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_fit == Fit::Stretch) {
        // Smooth, so the picture stays clean at any scale factor of the screen.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}

Indicator::Indicator(QWidget* parent, ChangeMonitor& monitor)
    : QWidget(parent)
    , m_control(monitor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click goes to the frame, which finds the band at the place, shown or hidden alike.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_control.onChanged = [this] { changed(); };
}

void Indicator::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), toQColor(colour())); }

void Indicator::changed()
{
    setVisible(m_control.visible());
    update();
    // Its accessible name is the colour it paints while shown (app/accessibility.h).
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace app
