#include "app/form_controls.h"

#include "app/key_filter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace app {

QColor toQColor(band::Colour colour)
{
    return QColor(band::redOf(colour), band::greenOf(colour), band::blueOf(colour));
}

namespace {

// After every change of an edit's or a selector's text, by the user or the program: keeps the
// control's UTF-8 copy, tells the monitor, raises the change event.
template <typename Control>
void afterTextChange(Control& control, ChangeMonitor& monitor, const QString& text)
{
    control.m_text = text.toStdString();
    monitor.changed();
    if (control.onChange)
        control.onChange();
}

} // namespace

FormEdit::FormEdit(QWidget* parent, ChangeMonitor& monitor)
    : QLineEdit(parent)
{
    // textChanged comes for typing, pasting and writes from the program alike.
    connect(this, &QLineEdit::textChanged, this,
            [this, &monitor](const QString& text) { afterTextChange(m_control, monitor, text); });
}

void FormEdit::Control::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_edit.QLineEdit::setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

ValueEdit::ValueEdit(QWidget* parent, ChangeMonitor& monitor)
    : FormEdit(parent, monitor)
{
    // Composed characters would arrive past keyPressEvent, unfiltered.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ValueEdit::keyPressEvent(QKeyEvent* event)
{
    const std::u32string typed = typedCharacters(event->text().toStdU32String());
    for (char32_t character : typed) {
        char32_t key = character;
        if (onKeyPress)
            onKeyPress(key);
        if (key == 0) {
            event->accept(); // swallowed: neither typed nor taken as a shortcut
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

FormSelector::FormSelector(QWidget* parent, ChangeMonitor& monitor, const std::vector<std::string>& items,
                           int index)
    : QComboBox(parent)
{
    m_control.m_items = items;
    for (const std::string& item : items)
        addItem(QString::fromStdString(item));
    setCurrentIndex(index);
    m_control.m_text = currentText().toStdString();
    connect(this, &QComboBox::currentTextChanged, this,
            [this, &monitor](const QString& text) { afterTextChange(m_control, monitor, text); });
}

void FormSelector::Control::setText(std::string_view text)
{
    if (text == m_text)
        return;
    // A fixed list holds only its items: another text selects nothing.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == text) {
            m_selector.setCurrentIndex(static_cast<int>(i));
            return;
        }
}

std::string_view FormSelector::Control::item(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

FormLabel::FormLabel(QWidget* parent, ChangeMonitor& monitor, bool autoSize)
    : QLabel(parent)
    , m_monitor(monitor)
    , m_autoSize(autoSize)
{
    setTextFormat(Qt::PlainText);
}

void FormLabel::Control::setCaption(std::string_view caption)
{
    if (caption == m_caption)
        return;
    m_caption.assign(caption);
    m_label.setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    if (m_label.m_autoSize)
        m_label.adjustSize();
    m_label.m_monitor.changed();
}

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
    QLabel::mouseReleaseEvent(event);
}

BandIndicator::BandIndicator(QWidget* parent, ChangeMonitor& monitor)
    : QWidget(parent)
    , m_monitor(monitor)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void BandIndicator::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), toQColor(m_colour)); }

void BandIndicator::Control::setColour(band::Colour colour)
{
    if (colour == m_panel.m_colour)
        return;
    m_panel.m_colour = colour;
    m_panel.update();
    m_panel.m_monitor.changed();
}

void BandIndicator::Control::setVisible(bool visible)
{
    if (visible == !m_panel.isHidden())
        return;
    m_panel.setVisible(visible);
    m_panel.m_monitor.changed();
}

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

QImage withTransparentGround(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb ground = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == ground)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

PictureView::PictureView(QWidget* parent, const QImage& picture, Fit fit)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureView::paintEvent(QPaintEvent*)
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

} // namespace app
