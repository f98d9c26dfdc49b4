#include "app/form_controls.h"

#include "app/value_menu.h"
#include "band/characters.h"
#include "form/value_rules.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QValidator>

#include <algorithm>

namespace app {
namespace {

using form::Key;
using form::KeyPress;
using form::Keystroke;
using form::kValueMaxCharacters;

// The key filter's view of a Qt key press; text must outlive the result.
KeyPress keyPressOf(const QKeyEvent& event, const std::u32string& text)
{
    Key key = Key::Other;
    switch (event.key()) {
    case Qt::Key_Backspace:
        key = Key::Backspace;
        break;
    case Qt::Key_Delete:
        key = Key::Delete;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        key = Key::Tab;
        break;
    default:
        break;
    }
    return {key, event.modifiers().testFlag(Qt::ControlModifier), event.modifiers().testFlag(Qt::AltModifier),
            text};
}

std::size_t characterCount(const QString& text) { return band::characterCount(text.toStdString()); }

// The guard behind every road into a value field (typing, pasting, dropping, undoing): a
// change that would leave more than kValueMaxCharacters characters, or half a character (a
// lone surrogate), is refused whole. The field's own roads cut a paste to fit beforehand.
class CharacterLimit final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        const bool fits = input.isValidUtf16() && characterCount(input) <= kValueMaxCharacters;
        return fits ? Acceptable : Invalid;
    }
};

} // namespace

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
    // The toolkit counts UTF-16 units: room for eight characters of two units each. The
    // validator holds the field to eight characters.
    setMaxLength(static_cast<int>(2 * kValueMaxCharacters));
    setValidator(new CharacterLimit(this));
}

void ValueEdit::keyPressEvent(QKeyEvent* event)
{
    const std::u32string text = event->text().toStdU32String();
    const KeyPress press = keyPressOf(*event, text);
    if (form::turnsPage(press)) {
        event->ignore(); // on to the page control
        return;
    }
    const Keystroke stroke = form::keystroke(press);
    if (stroke.typed.empty()) {
        if (!stroke.edits) {
            event->ignore(); // types nothing here: Alt with a key
        } else if (event->matches(QKeySequence::Paste)) {
            // Ctrl+Shift+Insert pastes the X11 selection, as in the toolkit's own fields.
            const bool selection = event->key() == Qt::Key_Insert &&
                                   event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
        return;
    }
    std::u32string passed;
    for (char32_t character : stroke.typed) {
        char32_t key = character;
        if (onKeyPress)
            onKeyPress(key);
        if (key == 0) {
            event->accept(); // swallowed: neither typed nor taken as a shortcut
            return;
        }
        passed += key;
    }
    // Typed here rather than by the toolkit, which would ignore Ctrl+H: its character is a backspace.
    for (char32_t character : passed) {
        if (character == U'\b')
            backspace();
        else
            insert(QString::fromUcs4(&character, 1));
    }
    event->accept();
}

void ValueEdit::pasteClipboard() { pasteFrom(QClipboard::Clipboard); }

void ValueEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    // Half a character (a lone surrogate) on the clipboard arrives as the replacement character.
    const std::u32string codePoints = QGuiApplication::clipboard()->text(mode).toStdU32String();
    const std::string pasted = QString::fromStdU32String(codePoints).toStdString();
    const std::size_t kept = characterCount(text()) - characterCount(selectedText());
    const std::size_t room = kept < kValueMaxCharacters ? kValueMaxCharacters - kept : 0;
    const std::string_view fitting = form::fittingPaste(pasted, room);
    if (fitting.empty() && !hasSelectedText())
        return;
    // One undo step of its own, as the toolkit's paste makes: replacing a selection ends the
    // step before by itself.
    if (!hasSelectedText())
        endUndoStep();
    insert(QString::fromUtf8(fitting.data(), static_cast<qsizetype>(fitting.size())));
    endUndoStep();
}

void ValueEdit::endUndoStep()
{
    // The toolkit ends an undo step whenever the cursor moves; a step aside and back leaves
    // no other trace.
    if (text().isEmpty())
        return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

void ValueEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection: the same road as Shift+Insert.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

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
    // Tab and click give the focus, the wheel does not: a wheel turned over the selector on
    // the way down the page would otherwise focus it and change the choice.
    setFocusPolicy(Qt::StrongFocus);
    m_control.textChanged(currentText(), monitor);
    connect(this, &QComboBox::currentTextChanged, this,
            [this, &monitor](const QString& text) { m_control.textChanged(text, monitor); });
}

void FormSelector::Control::setText(std::string_view text)
{
    if (text == this->text())
        return;
    // A fixed list holds only its items: another text selects nothing.
    const auto found = std::ranges::find(m_items, text);
    if (found != m_items.end())
        m_selector.setCurrentIndex(static_cast<int>(found - m_items.begin()));
}

void FormSelector::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab would otherwise search the list for a tab character.
    const std::u32string text = event->text().toStdU32String();
    if (form::turnsPage(keyPressOf(*event, text))) {
        event->ignore(); // on to the page control
        return;
    }
    QComboBox::keyPressEvent(event);
}

void FormSelector::wheelEvent(QWheelEvent* event)
{
    // Scrolling the page past a selector leaves its tolerance alone.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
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
    const QUtf8StringView wanted(caption.data(), static_cast<qsizetype>(caption.size()));
    if (QAnyStringView::equal(wanted, m_label.text()))
        return;
    m_label.setText(wanted.toString());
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
