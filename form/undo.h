#pragma once
// A value field's undo, as a Windows edit field has it: a single step that toggles. Undo puts
// back the text before the last edit and keeps the text it took away, so that a second undo
// redoes it. Characters typed or erased one after another (digits, Backspace, Delete) make one
// edit; a paste, a cut, a deletion from the menu, a drop or a write by assistive technology is
// an edit of its own; a write by the program (the encoders clear a field when another page
// comes up) leaves nothing to undo. Every front end keeps one of these a field and asks it
// alone: none keeps a history of older texts, and none redoes other than by a second undo.

#include <optional>
#include <string>
#include <string_view>

namespace form {

class UndoStep {
public:
    enum class Edit {
        Typing, // a key that types or erases a character: runs on with the keys before it
        Whole,  // any other edit by the user: one step of its own
    };

    // After an edit by the user turned before into after; no change is no edit.
    void edited(std::string_view before, std::string_view after, Edit kind);
    // The typing run ends (the cursor moved, the field lost the focus): the next key starts an
    // edit of its own.
    void endRun() { m_typing = false; }
    // The program wrote the text: nothing is left to undo.
    void reset();

    bool canUndo() const { return m_saved.has_value(); }
    // The text an undo puts in place of current, from which a second undo brings current
    // back; nothing when there is nothing to undo.
    std::optional<std::string> undo(std::string_view current);

private:
    std::optional<std::string> m_saved; // the text an undo puts back
    bool m_typing = false;              // the last edit was typing, and its run goes on
};

} // namespace form
