#include "app/form_controls.h"

#include "app/key_filter.h"
#include "app/value_menu.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace app {

QColor toQColor(band::Colour colour)
{
    return QColor(band::redOf(colour), band::greenOf(colour), band::blueOf(colour));
}

FormEdit::FormEdit(QWidget* parent, ChangeMonitor& monitor)
    : QLineEdit(parent)
{
    // textChanged comes for typing, pasting and writes from the program alike.
    connect(this, &QLineEdit::textChanged, this,
            [this, &monitor](const QString& text) { m_control.textChanged(text, monitor); });
}

void FormEdit::Control::setText(std::string_view text)
{
    if (text == this->text())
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

// The one paste road of the field: the context menu's Paste comes here.
void ValueEdit::pasteClipboard() { QLineEdit::paste(); }

void ValueEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createValueMenu(*this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

FormSelector::FormSelector(QWidget* parent, ChangeMonitor& monitor, const std::vector<std::string>& items,
                           int index)
    : QComboBox(parent)
    , m_control(*this, items)
{
    for (const std::string& item : items)
        addItem(QString::fromStdString(item));
    setCurrentIndex(index);
    m_control.textChanged(currentText(), monitor);
    connect(this, &QComboBox::currentTextChanged, this,
            [this, &monitor](const QString& text) { m_control.textChanged(text, monitor); });
}

void FormSelector::Control::setText(std::string_view text)
{
    if (text == this->text())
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
    m_panel.nameChanged();
}

void BandIndicator::Control::setVisible(bool visible)
{
    if (visible == !m_panel.isHidden())
        return;
    m_panel.setVisible(visible);
    m_panel.m_monitor.changed();
    m_panel.nameChanged();
}

void BandIndicator::nameChanged()
{
    // Its accessible name is the colour it paints while shown (app/accessibility.h).
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace app
