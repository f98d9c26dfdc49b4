#include "app/value_field.h"

#include "app/clipboard.h"
#include "app/keys.h"
#include "app/text.h"
#include "app/value_menu.h"
#include "form/value_rules.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <utility>

namespace app {
namespace {

using Edit = form::UndoStep::Edit;

// The guard behind every way into a value field (typing, pasting, dropping): a change that
// would leave more than kValueMaxCharacters characters, part of one (a lone surrogate) or a
// NUL is refused whole. The field's own ways cut a paste to fit, and refuse a typed character
// that does not, beforehand.
bool mayHold(const QString& text)
{
    return text.isValidUtf16() && !text.contains(QChar(0)) && form::fits(text.toStdString());
}

class CharacterLimit final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return mayHold(input) ? Acceptable : Invalid; }
};

// Where the cursor and the selection stand.
struct Place {
    int cursor;
    int selectionStart;
    qsizetype selected;
    friend bool operator==(const Place&, const Place&) = default;
};

Place placeOf(const QLineEdit& field)
{
    return {field.cursorPosition(), field.selectionStart(), field.selectedText().size()};
}

// Sets a flag for as long as it lives, and puts it back after, an error or not.
class Raised {
public:
    explicit Raised(bool& flag)
        : m_flag(flag)
        , m_was(std::exchange(flag, true))
    {
    }
    ~Raised() { m_flag = m_was; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

} // namespace

ValueField::ValueField(QWidget* parent, form::ChangeMonitor& monitor)
    : QLineEdit(parent)
    , m_control(monitor)
{
    // textChanged comes for typing, pasting and writes from the program alike.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_control.textChanged(text.toStdString()); });
    // A write of the band side: the toolkit's own write puts the caret at the end.
    m_control.show = [this](std::string_view text) { QLineEdit::setText(qtText(text)); };
    // The cursor moved by the mouse or the keyboard: the next key starts an edit of its own.
    const auto moved = [this] {
        if (!m_editing)
            m_control.endRun();
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, moved);
    connect(this, &QLineEdit::selectionChanged, this, moved);
    // The toolkit's own limit counts UTF-16 units, and cuts a write silently: the validator
    // holds the field to eight characters instead.
    setValidator(new CharacterLimit(this));
}

template <typename Work>
void ValueField::edit(Edit kind, Work&& work)
{
    if (m_editing) {
        work();
        return;
    }
    const Place placeBefore = placeOf(*this);
    bool changed = false;
    {
        const Raised editing(m_editing);
        changed = m_control.edit(kind, work);
    }
    if (!changed && placeOf(*this) != placeBefore)
        m_control.endRun();
}

void ValueField::undo()
{
    if (!isReadOnly())
        m_control.undo();
}

void ValueField::keyPressEvent(QKeyEvent* event)
{
    const std::u32string text = event->text().toStdU32String();
    const form::KeyPress press = keyPressOf(*event, text);
    if (form::turnsPage(press)) {
        event->ignore(); // on to the page control
        return;
    }
    const form::Keystroke stroke = form::keystroke(press);
    if (stroke.undoes) {
        undo();
        event->accept();
        return;
    }
    if (!stroke.typed.empty()) {
        // Swallowed or typed, the key goes nowhere else: no shortcut of the window sees it.
        type(stroke.typed);
        event->accept();
        return;
    }
    if (!stroke.edits) {
        event->ignore(); // types nothing here: Alt or the Windows key with a key
    } else if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X11 selection, as in the toolkit's own fields.
        const bool selection =
            event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
    } else {
        edit(form::keyEdit(press, hasSelectedText()), [&] { QLineEdit::keyPressEvent(event); });
    }
}

void ValueField::inputMethodEvent(QInputMethodEvent* event)
{
    // What a dead key, the Compose key or an input method composed is typing like any other:
    // it passes the key filter character by character. Nothing half-composed is shown: the
    // field would show what it may never hold.
    type(event->commitString().toStdU32String());
    event->accept();
}

void ValueField::type(std::u32string_view typed)
{
    const std::u32string passed = form::passedCharacters(typed, [this](char32_t& key) {
        if (onKeyPress)
            onKeyPress(key);
    });
    // Typed here rather than by the toolkit, which would ignore Ctrl+H: its character is a
    // backspace.
    edit(Edit::Typing, [&] {
        for (char32_t character : passed) {
            if (character == U'\b') {
                backspace();
                continue;
            }
            // Refused before it goes in: a character put in and taken out again by the
            // validator would be told to assistive technology as typed.
            if (fitsTyped(character))
                insert(QString::fromUcs4(&character, 1));
        }
    });
}

std::pair<int, int> ValueField::selectionRange() const
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    return {start, hasSelectedText() ? selectionEnd() : start};
}

bool ValueField::fitsTyped(char32_t character) const
{
    const auto [start, end] = selectionRange();
    const QString all = text();
    return form::typedFits(all.left(start).toStdString(), character, all.mid(end).toStdString());
}

void ValueField::pasteClipboard() { pasteFrom(QClipboard::Clipboard); }

void ValueField::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    // An empty clipboard changes nothing, not even the selection, as in a Windows edit control.
    const std::string head = clipboardHead(mode);
    if (!head.empty())
        pasteText(head);
}

void ValueField::pasteText(std::string_view head)
{
    edit(Edit::Whole, [&] { insertFitting(head); });
}

std::string_view ValueField::fittingAt(int start, int end, std::string_view head) const
{
    const QString all = text();
    return form::fittingPaste(all.left(start).toStdString(), head, all.mid(end).toStdString());
}

bool ValueField::insertFitting(std::string_view head)
{
    const auto [start, end] = selectionRange();
    const std::string_view fitting = fittingAt(start, end, head);
    if (fitting.empty())
        return false;
    insert(qtText(fitting));
    return true;
}

void ValueField::replaceText(int start, int end, const QString& text)
{
    const QString all = this->text();
    if (isReadOnly() || !form::withinField(start, end, all.size()))
        return;
    const std::string head = pasteHead(text);
    const std::optional<std::string_view> in =
        form::replacement(all.left(start).toStdString(), all.mid(start, end - start).toStdString(), head,
                          all.mid(end).toStdString());
    if (!in)
        return;
    edit(Edit::Whole, [&] {
        setSelection(start, end - start);
        if (in->empty())
            del();
        else
            insert(qtText(*in));
    });
}

void ValueField::command(form::EditCommand command)
{
    switch (command) {
    case form::EditCommand::Undo:
        undo();
        break;
    case form::EditCommand::Cut:
        edit(Edit::Whole, [this] { cut(); });
        break;
    case form::EditCommand::Copy:
        copy();
        break;
    case form::EditCommand::Paste:
        pasteClipboard();
        break;
    case form::EditCommand::Delete:
        edit(Edit::Whole, [this] { del(); });
        break;
    case form::EditCommand::SelectAll:
        selectAll();
        break;
    }
}

form::EditState ValueField::editState() const
{
    form::EditState state;
    state.writable = !isReadOnly();
    state.canUndo = canUndo();
    state.selected = hasSelectedText();
    state.allSelected = text().isEmpty() || selectedText().size() == text().size();
    state.clipboardText = clipboardHasText();
    return state;
}

ValueField::Dragged ValueField::dragged(const QMimeData& data)
{
    const QString text = data.text();
    return {pasteHead(text), text.size() <= static_cast<qsizetype>(form::kPasteHeadUnits)};
}

ValueField::DropFit ValueField::dropFit(int at, const Dragged& dragged) const
{
    const std::string_view fitting = fittingAt(at, at, dragged.head);
    if (fitting.empty())
        return DropFit::Nothing;
    return fitting.size() == dragged.head.size() && dragged.whole ? DropFit::Whole : DropFit::Part;
}

void ValueField::judgeDrop(QDragMoveEvent* event)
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

void ValueField::dragEnterEvent(QDragEnterEvent* event)
{
    QLineEdit::dragEnterEvent(event);
    // Fetched once: a drag from another program hands its text over anew each time it is
    // asked, and the mouse moves many times.
    m_dragged.reset();
    if (event->isAccepted() && event->source() != this)
        m_dragged = dragged(*event->mimeData());
    judgeDrop(event);
}

void ValueField::dragMoveEvent(QDragMoveEvent* event)
{
    QLineEdit::dragMoveEvent(event);
    judgeDrop(event);
}

void ValueField::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragged.reset();
    QLineEdit::dragLeaveEvent(event);
}

void ValueField::dropEvent(QDropEvent* event)
{
    std::optional<Dragged> entered = std::exchange(m_dragged, std::nullopt);
    // Text moved within the field keeps its count: the toolkit's own way.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        edit(Edit::Whole, [&] { QLineEdit::dropEvent(event); });
        return;
    }
    const Dragged text = entered ? std::move(*entered) : dragged(*event->mimeData());
    const int at = cursorPositionAt(event->position().toPoint());
    switch (dropFit(at, text)) {
    case DropFit::Whole:
        edit(Edit::Whole, [&] { QLineEdit::dropEvent(event); }); // copied or moved, as the source asks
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
    edit(Edit::Whole, [&] {
        deselect();
        setCursorPosition(at);
        insertFitting(text.head);
    });
    setFocus(Qt::MouseFocusReason);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ValueField::mouseMoveEvent(QMouseEvent* event)
{
    // Text dragged out of the field and moved elsewhere leaves it: a cut of its own.
    edit(Edit::Whole, [&] { QLineEdit::mouseMoveEvent(event); });
}

void ValueField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection: the same way as Shift+Insert.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ValueField::focusOutEvent(QFocusEvent* event)
{
    m_control.endRun();
    QLineEdit::focusOutEvent(event);
}

void ValueField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createValueMenu(*this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace app
