#include "web/value_field.h"

#include "band/characters.h"
#include "web/page.h"

#include <utility>

namespace web {
namespace {

constexpr bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of text without its last character.
std::size_t withoutLastCharacter(std::string_view text)
{
    std::size_t at = text.size();
    while (at > 0 && continues(text[at - 1]))
        --at;
    return at > 0 ? at - 1 : 0;
}

// Of the characters typed between before and after, those that go in, one after another as each
// fits (form::typedFits).
std::string fittingTyped(std::string_view before, std::u32string_view typed, std::string_view after)
{
    std::string text;
    for (const char32_t character : typed)
        if (character != U'\b' && form::typedFits(std::string(before) + text, character, after))
            band::appendUtf8(text, character);
    return text;
}

} // namespace

form::KeyPress keyPress(std::string_view key, Modifiers modifiers)
{
    form::KeyPress press;
    press.key = key == "Backspace" ? form::Key::Backspace
                : key == "Delete"  ? form::Key::Delete
                : key == "Tab"     ? form::Key::Tab
                : key == "Enter"   ? form::Key::Enter
                : key == " "       ? form::Key::Space
                                   : form::Key::Other;
    press.ctrl = modifiers.ctrl;
    press.alt = modifiers.alt;
    press.meta = modifiers.meta;
    press.shift = modifiers.shift;
    return press;
}

ValueField::ValueField(const form::Entry& entry, ChangeMonitor& monitor)
    : Element(entry)
    , m_control(monitor)
{
    // The head of a paste or a drop that can matter, in the page's UTF-16 units.
    page::make(description().set("pasteHead", static_cast<int>(form::kPasteHeadUnits)));
    m_control.show = [this](std::string_view text) { page::value(id(), text, {}, {}); };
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
    form::KeyPress press = keyPress(key, modifiers);
    // A key's name is its text when it types one character.
    const std::u32string text = band::utf32(key);
    if (text.size() == 1)
        press.text = text;
    m_keyEdit.reset();
    const form::Keystroke stroke = form::keystroke(press);
    if (stroke.undoes) {
        m_control.undo();
        return true;
    }
    if (stroke.typed.empty()) {
        if (stroke.edits)
            m_keyEdit = form::keyEdit(press, !shown.selected.empty());
        if (press.key == form::Key::Other)
            m_control.endRun(); // the caret moves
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
        edit(form::UndoStep::Edit::Typing, before, shown.after);
    }
    return true;
}

bool ValueField::beforeInput(std::string_view inputType, std::string_view data, const FieldText& shown)
{
    m_expected.reset();
    const std::optional<form::UndoStep::Edit> keyEdit = std::exchange(m_keyEdit, std::nullopt);
    if (inputType == "insertText" || inputType == "insertReplacementText") {
        const std::string text = fittingTyped(shown.before, passed(band::utf32(data)), shown.after);
        if (text.empty())
            return true; // refused before it is inserted, so nobody hears of it
        if (text == data) {
            m_expected = form::UndoStep::Edit::Typing;
            return false;
        }
        edit(form::UndoStep::Edit::Typing, shown.before + text, shown.after);
        return true;
    }
    if (inputType == "deleteContentBackward" || inputType == "deleteContentForward") {
        m_expected = keyEdit.value_or(form::UndoStep::Edit::Typing);
        return false;
    }
    if (inputType == "deleteByCut" || inputType == "deleteByDrag" || inputType == "deleteContent") {
        m_expected = keyEdit.value_or(form::UndoStep::Edit::Whole);
        return false;
    }
    if (inputType == "historyUndo")
        m_control.undo();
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
        const form::UndoStep::Edit kind = *std::exchange(m_expected, std::nullopt);
        m_control.edit(kind, [&] { m_control.textChanged(shown.all()); });
        return;
    }
    // A write from outside the page's keys (assistive technology) in place of the whole text:
    // the way of a paste, but that an empty text empties the field.
    const std::string written = shown.all();
    const std::string was(m_control.text());
    if (const std::optional<std::string_view> text = form::replacement({}, was, written, {}))
        edit(form::UndoStep::Edit::Whole, *text, {});
    else
        page::value(id(), {}, was, {}); // as it stood, all selected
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
    const std::u32string typed = passed(band::utf32(now.substr(head, now.size() - head - tail)));
    m_expected.reset();
    edit(form::UndoStep::Edit::Typing, before + fittingTyped(before, typed, after), after);
}

void ValueField::paste(std::string_view text, const FieldText& shown)
{
    if (text.empty())
        return; // an empty clipboard changes nothing, not even the selection
    const std::string_view fitting = form::fittingPaste(shown.before, text, shown.after);
    if (fitting.empty())
        return; // nothing of it fits: the field stays as it was
    edit(form::UndoStep::Edit::Whole, shown.before + std::string(fitting), shown.after);
}

void ValueField::edit(form::UndoStep::Edit kind, std::string_view before, std::string_view after)
{
    m_control.edit(kind, [&] {
        page::value(id(), before, {}, after);
        m_control.textChanged(std::string(before).append(after));
    });
}

form::EditState ValueField::editState(const FieldText& shown) const
{
    form::EditState state;
    state.canUndo = m_control.canUndo();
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
        m_control.undo();
        break;
    case form::EditCommand::Cut:
        page::copy(shown.selected);
        edit(form::UndoStep::Edit::Whole, shown.before, shown.after);
        break;
    case form::EditCommand::Copy:
        page::copy(shown.selected);
        break;
    case form::EditCommand::Paste:
        page::pasteClipboard(id()); // by the way of a paste, once read
        break;
    case form::EditCommand::Delete:
        edit(form::UndoStep::Edit::Whole, shown.before, shown.after);
        break;
    case form::EditCommand::SelectAll:
        page::value(id(), {}, shown.all(), {});
        break;
    }
}

} // namespace web
