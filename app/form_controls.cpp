#include "app/form_controls.h"

#include "app/value_menu.h"
#include "form/value_rules.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace app {
namespace {

using form::Key;
using form::KeyPress;
using form::Keystroke;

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
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {key, modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier),
            modifiers.testFlag(Qt::MetaModifier), text};
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr auto kPasteHead = static_cast<qsizetype>(form::kPasteHeadUnits);
// The head of a pasted or dropped text, in UTF-8. Half a character (a lone surrogate) arrives
// as the replacement character.
std::string pasteHead(const QString& text)
{
    return QString::fromStdU32String(text.left(kPasteHead).toStdU32String()).toStdString();
}

// The guard behind every road into a value field (typing, pasting, dropping, undoing): a
// change that would leave more than kValueMaxCharacters characters, part of one (a lone
// surrogate) or a NUL is refused whole. The field's own roads cut a paste to fit beforehand.
class CharacterLimit final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        const bool fits =
            input.isValidUtf16() && !input.contains(QChar(0)) && form::fits(input.toStdString());
        return fits ? Acceptable : Invalid;
    }
};

} // namespace

QColor toQColor(band::Colour colour)
{
    return QColor(band::redOf(colour), band::greenOf(colour), band::blueOf(colour));
}

ModelField::ModelField(QObject* parent, ChangeMonitor& monitor)
    : QObject(parent)
    , m_field(monitor)
{
}

QString ModelField::text() const { return fromUtf8(m_field.text()); }

ValueEdit::ValueEdit(QWidget* parent, ChangeMonitor& monitor)
    : QLineEdit(parent)
{
    // textChanged comes for typing, pasting and writes from the program alike.
    connect(this, &QLineEdit::textChanged, this,
            [this, &monitor](const QString& text) { m_control.textChanged(text.toStdString(), monitor); });
    // The toolkit's own limit counts UTF-16 units, and cuts a write silently: the validator
    // holds the field to eight characters instead.
    setValidator(new CharacterLimit(this));
}

void ValueEdit::Control::setText(std::string_view text)
{
    if (text != this->text())
        m_edit.QLineEdit::setText(fromUtf8(text));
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
            event->ignore(); // types nothing here: Alt or the Windows key with a key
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
    // Swallowed or typed, the key goes nowhere else: no shortcut of the window sees it.
    type(stroke.typed);
    event->accept();
}

void ValueEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // What a dead key, the Compose key or an input method composed is typing like any other:
    // it passes the key filter character by character. Nothing half-composed is shown: the
    // field would show what it may never hold.
    type(event->commitString().toStdU32String());
    event->accept();
}

void ValueEdit::type(std::u32string_view typed)
{
    const std::u32string passed = form::passedCharacters(typed, [this](char32_t& key) {
        if (onKeyPress)
            onKeyPress(key);
    });
    // Typed here rather than by the toolkit, which would ignore Ctrl+H: its character is a
    // backspace. The validator refuses a character past the limit.
    for (char32_t character : passed) {
        if (character == U'\b')
            backspace();
        else
            insert(QString::fromUcs4(&character, 1));
    }
}

void ValueEdit::pasteClipboard() { pasteFrom(QClipboard::Clipboard); }

void ValueEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    // An empty clipboard changes nothing, not even the selection, as in a Windows edit control.
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty())
        pasteText(pasteHead(pasted));
}

void ValueEdit::pasteText(std::string_view head)
{
    // One undo step of its own, as the toolkit's paste makes: replacing a selection ends the
    // step before by itself.
    if (!hasSelectedText())
        endUndoStep();
    if (insertFitting(head))
        endUndoStep();
}

std::string_view ValueEdit::fittingAt(int start, int end, std::string_view head) const
{
    const QString all = text();
    return form::fittingPaste(all.left(start).toStdString(), head, all.mid(end).toStdString());
}

bool ValueEdit::insertFitting(std::string_view head)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    const std::string_view fitting = fittingAt(start, end, head);
    if (fitting.empty())
        return false;
    insert(fromUtf8(fitting));
    return true;
}

void ValueEdit::replaceText(int start, int end, const QString& text)
{
    if (isReadOnly() || start < 0 || start > end || end > this->text().size())
        return;
    if (start == end && text.isEmpty())
        return;
    setSelection(start, end - start);
    if (text.isEmpty()) {
        del(); // a deletion: nothing to fit
        return;
    }
    if (!insertFitting(pasteHead(text)))
        deselect();
}

ValueEdit::Dragged ValueEdit::dragged(const QMimeData& data)
{
    const QString text = data.text();
    return {pasteHead(text), text.size() <= kPasteHead};
}

ValueEdit::DropFit ValueEdit::dropFit(int at, const Dragged& dragged) const
{
    const std::string_view fitting = fittingAt(at, at, dragged.head);
    if (fitting.empty())
        return DropFit::Nothing;
    return fitting.size() == dragged.head.size() && dragged.whole ? DropFit::Whole : DropFit::Part;
}

void ValueEdit::judgeDrop(QDragMoveEvent* event)
{
    // While the text is over the field, the source learns what a drop would do: the toolkit's
    // copy or move when all of it fits, a copy when only part of it does (the source must
    // keep its text), nothing when none does. A source may go by this alone.
    if (!event->isAccepted() || event->source() == this || !m_dragged)
        return;
    switch (dropFit(cursorPositionAt(event->position().toPoint()), *m_dragged)) {
    case DropFit::Whole:
        return;
    case DropFit::Part:
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    case DropFit::Nothing:
        event->ignore();
        return;
    }
}

void ValueEdit::dragEnterEvent(QDragEnterEvent* event)
{
    QLineEdit::dragEnterEvent(event);
    // Fetched once: a drag from another program hands its text over anew each time it is
    // asked, and the mouse moves many times.
    m_dragged.reset();
    if (event->isAccepted() && event->source() != this)
        m_dragged = dragged(*event->mimeData());
    judgeDrop(event);
}

void ValueEdit::dragMoveEvent(QDragMoveEvent* event)
{
    QLineEdit::dragMoveEvent(event);
    judgeDrop(event);
}

void ValueEdit::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragged.reset();
    QLineEdit::dragLeaveEvent(event);
}

void ValueEdit::dropEvent(QDropEvent* event)
{
    std::optional<Dragged> entered = std::exchange(m_dragged, std::nullopt);
    // Text moved within the field keeps its count: the toolkit's own road.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const Dragged text = entered ? std::move(*entered) : dragged(*event->mimeData());
    const int at = cursorPositionAt(event->position().toPoint());
    switch (dropFit(at, text)) {
    case DropFit::Whole:
        QLineEdit::dropEvent(event); // copied or moved, as the source asks
        return;
    case DropFit::Nothing:
        // Refused, so the source keeps its text whatever it offered.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    case DropFit::Part:
        break;
    }
    // A copy, so that a source that honours a move keeps its text.
    deselect();
    setCursorPosition(at);
    pasteText(text.head);
    setFocus(Qt::MouseFocusReason);
    event->setDropAction(Qt::CopyAction);
    event->accept();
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
    m_control.textChanged(currentText().toStdString(), monitor);
    connect(this, &QComboBox::currentTextChanged, this,
            [this, &monitor](const QString& text) { m_control.textChanged(text.toStdString(), monitor); });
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
