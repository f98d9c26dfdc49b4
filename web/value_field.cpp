#include "web/value_field.h"

#include "band/characters.h"
#include "form/value_rules.h"
#include "web/page.h"

namespace web {
namespace {

std::string utf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters)
        band::appendUtf8(text, c);
    return text;
}

constexpr bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of text without its last character.
std::size_t withoutLastCharacter(std::string_view text)
{
    std::size_t at = text.size();
    while (at > 0 && continues(text[at - 1]))
        --at;
    return at > 0 ? at - 1 : 0;
}

} // namespace

ValueField::ValueField(const form::Entry& entry, ChangeMonitor& monitor)
    : Element(entry)
    , m_monitor(monitor)
    , m_control(*this)
{
    // The head of a paste or a drop that can matter, in the page's UTF-16 units.
    page::make(description().set("pasteHead", static_cast<int>(form::kPasteHeadUnits)));
}

void ValueField::Text::setText(std::string_view text)
{
    if (text == this->text())
        return;
    // A write by the program leaves nothing to undo.
    page::value(m_field.id(), text, {}, {});
    m_field.m_undo.reset();
    textChanged(std::string(text), m_field.m_monitor);
}

std::u32string ValueField::passed(std::u32string_view typed)
{
    return form::passedCharacters(typed, [this](char32_t& key) {
        if (onKeyPress)
            onKeyPress(key);
    });
}

bool ValueField::keyDown(std::string_view key, Modifiers modifiers, const FieldText& shown)
{
    form::KeyPress press;
    press.key = key == "Backspace" ? form::Key::Backspace
                : key == "Delete"  ? form::Key::Delete
                : key == "Tab"     ? form::Key::Tab
                                   : form::Key::Other;
    press.ctrl = modifiers.ctrl;
    press.alt = modifiers.alt;
    press.meta = modifiers.meta;
    // A key's name is its text when it types one character.
    const std::u32string text = band::utf32(key);
    if (text.size() == 1)
        press.text = text;
    if (press.key == form::Key::Backspace && press.alt && !press.ctrl) {
        undo(); // as in any edit, but from this field's one step
        return true;
    }
    const form::Keystroke stroke = form::keystroke(press);
    if (stroke.typed.empty()) {
        if (press.key == form::Key::Other)
            m_undo.endRun(); // the caret moves
        return !stroke.edits;
    }
    // Plain keys type through beforeinput, where the filter and the limit meet them as they meet
    // an on-screen keyboard's; with Ctrl they type a control character, which the filter
    // swallows, or a backspace (Ctrl+H) that the browser would not type.
    if (!press.ctrl)
        return false;
    if (passed(stroke.typed) == U"\b") {
        std::string before = shown.before;
        if (shown.selected.empty())
            before.resize(withoutLastCharacter(before));
        write(before, shown.after, form::UndoStep::Edit::Typing);
    }
    return true;
}

bool ValueField::beforeInput(std::string_view inputType, std::string_view data, const FieldText& shown)
{
    m_expected.reset();
    if (inputType == "insertText" || inputType == "insertReplacementText") {
        const std::u32string typed = band::utf32(data);
        const std::u32string through = passed(typed);
        const std::string text = utf8(through);
        if (through.empty() || !form::fits(shown.before + text + shown.after))
            return true; // refused before it is inserted, so nobody hears of it
        if (through == typed) {
            m_expected = form::UndoStep::Edit::Typing;
            return false;
        }
        write(shown.before + text, shown.after, form::UndoStep::Edit::Typing);
        return true;
    }
    if (inputType == "deleteContentBackward" || inputType == "deleteContentForward") {
        m_expected = form::UndoStep::Edit::Typing;
        return false;
    }
    if (inputType == "deleteByCut" || inputType == "deleteByDrag" || inputType == "deleteContent") {
        m_expected = form::UndoStep::Edit::Whole;
        return false;
    }
    if (inputType == "historyUndo")
        undo();
    if (inputType == "insertCompositionText") {
        m_expected = form::UndoStep::Edit::Typing; // cannot be refused: filtered as it ends
        return false;
    }
    // Pastes and drops come by paste(); a word's or a line's deletion is Ctrl's, whose keys the
    // filter swallows; redo is a second undo; formatting does not apply.
    return true;
}

void ValueField::input(bool composing, const FieldText& shown)
{
    if (composing)
        return; // filtered once the composition ends
    if (m_expected) {
        changed(shown.all(), *m_expected);
        m_expected.reset();
        return;
    }
    // A write from outside the page's keys (assistive technology): the way of a paste over the
    // whole text, which stands, all selected, until the paste replaces it.
    const FieldText was{{}, std::string(m_control.text()), {}};
    page::value(id(), was.before, was.selected, was.after);
    paste(shown.all(), was);
}

void ValueField::compositionEnd(const FieldText& shown)
{
    // What the input method put in, between what stood before and after it, filtered as typed
    // characters are and held to the limit.
    const std::string now = shown.all();
    const std::string_view old = m_control.text();
    std::size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    std::size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    // Never within a character.
    while (head > 0 && continues(now[head]))
        --head;
    while (tail > 0 && continues(now[now.size() - tail]))
        --tail;
    const std::string before = now.substr(0, head);
    const std::string after = now.substr(now.size() - tail);
    std::u32string through = passed(band::utf32(now.substr(head, now.size() - head - tail)));
    while (!through.empty() && !form::fits(before + utf8(through) + after))
        through.pop_back();
    m_expected.reset();
    write(before + utf8(through), after, form::UndoStep::Edit::Typing);
}

void ValueField::paste(std::string_view text, const FieldText& shown)
{
    if (text.empty())
        return; // an empty clipboard changes nothing, not even the selection
    const std::string_view fitting = form::fittingPaste(shown.before, text, shown.after);
    if (fitting.empty())
        return; // nothing of it fits: the field stays as it was
    write(shown.before + std::string(fitting), shown.after, form::UndoStep::Edit::Whole);
}

void ValueField::write(const std::string& before, const std::string& after, form::UndoStep::Edit kind)
{
    page::value(id(), before, {}, after);
    changed(before + after, kind);
}

void ValueField::changed(const std::string& text, form::UndoStep::Edit kind)
{
    m_undo.edited(m_control.text(), text, kind);
    m_control.textChanged(text, m_monitor);
}

form::EditState ValueField::editState(const FieldText& shown) const
{
    form::EditState state;
    state.canUndo = m_undo.canUndo();
    state.selected = !shown.selected.empty();
    state.allSelected = shown.before.empty() && shown.after.empty();
    state.clipboardText = true; // the browser tells only when the page reads it
    return state;
}

void ValueField::command(form::EditCommand command, const FieldText& shown)
{
    if (!form::enabled(command, editState(shown)))
        return;
    switch (command) {
    case form::EditCommand::Undo:
        undo();
        break;
    case form::EditCommand::Cut:
        page::copy(shown.selected);
        write(shown.before, shown.after, form::UndoStep::Edit::Whole);
        break;
    case form::EditCommand::Copy:
        page::copy(shown.selected);
        break;
    case form::EditCommand::Paste:
        page::pasteClipboard(id()); // by the way of a paste, once read
        break;
    case form::EditCommand::Delete:
        write(shown.before, shown.after, form::UndoStep::Edit::Whole);
        break;
    case form::EditCommand::SelectAll:
        page::value(id(), {}, shown.all(), {});
        break;
    }
}

void ValueField::undo()
{
    const std::optional<std::string> text = m_undo.undo(m_control.text());
    if (!text)
        return;
    // Neither a write by the program nor a new edit; the caret at its end.
    page::value(id(), *text, {}, {});
    m_control.textChanged(*text, m_monitor);
}

} // namespace web
