#pragma once
// A band page's value field: an input element of the page, whose every way in (keys,
// beforeinput, paste, drop, composed text, a write by assistive technology) goes through the
// rules of form/value_rules.h, its band side and its one undo step form's
// (form/value_field_control.h). The page tells each of the element's events with the field's
// text as it then stands (FieldText); the field answers whether the page is to cancel the
// event's default, and shows a text in the element only through page::value.

#include "form/value_field_control.h"
#include "form/value_menu.h"
#include "form/value_rules.h"
#include "web/element.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace web {

using form::ChangeMonitor;

// A value field's text as its element shows it, in UTF-8: before, in and after its selection
// (where nothing is selected, the caret stands between before and after).
struct FieldText {
    std::string before;
    std::string selected;
    std::string after;
    std::string all() const { return before + selected + after; }
};

// The keys held with a key.
struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool meta = false; // the Windows (Super) key
    bool shift = false;
};

// A key as the page names it (KeyboardEvent.key), with the keys held.
form::KeyPress keyPress(std::string_view key, Modifiers modifiers);

class ValueField final : public Element {
public:
    static constexpr form::Kind kKind = form::Kind::ValueField;
    ValueField(const form::Entry& entry, ChangeMonitor& monitor);
    form::ValueFieldControl& control() { return m_control; }
    std::function<void(char32_t&)> onKeyPress;

    // The element's events. A true answer asks the page to cancel the event's default.
    bool keyDown(std::string_view key, Modifiers modifiers, const FieldText& shown);
    bool beforeInput(std::string_view inputType, std::string_view data, const FieldText& shown);
    void input(bool composing, const FieldText& shown);
    void compositionEnd(const FieldText& shown);
    // A paste or a drop of text (its head: the page passes no more of it than can matter).
    void paste(std::string_view text, const FieldText& shown);
    // The caret moved by the pointer, or the field lost the focus.
    void endRun() { m_control.endRun(); }

    // The field's menu (form/value_menu.h): what its items depend on, and what an edit item
    // does. The page copies and reads the clipboard: the browser lets it only for the user's
    // own action.
    form::EditState editState(const FieldText& shown) const;
    void command(form::EditCommand command, const FieldText& shown);

private:
    std::u32string passed(std::u32string_view typed);
    // Shows before and after with the caret between them, and takes it as the field's new
    // text: an edit of that kind by the user.
    void edit(form::UndoStep::Edit kind, std::string_view before, std::string_view after);

    form::ValueFieldControl m_control;
    // What the edit the browser is about to make is, once beforeinput let it through; none for
    // an input that came without one (a write by assistive technology).
    std::optional<form::UndoStep::Edit> m_expected;
    // The edit the key down makes through the browser's own editing (form::keyEdit), for the
    // beforeinput it brings.
    std::optional<form::UndoStep::Edit> m_keyEdit;
};

} // namespace web
