#pragma once
// A value field: the system's EDIT control, holding at most form::kValueMaxCharacters
// characters, never part of one, however its text comes in (form/value_rules.h):
// - each character typed, or composed by a dead key or an input method, is offered to
//   onKeyPress first, which may swallow it (the window's key filter lets digits and backspace
//   through); Ctrl with a letter, Alt and the Windows key type nothing, and the edit's own
//   Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z do nothing;
// - keys that type nothing (arrows, Home, End, Delete, Ctrl+Insert, Shift+Delete) edit and
//   move as in any edit;
// - a paste (Shift+Insert, the menu, the middle button), a write by assistive technology and
//   a WM_SETTEXT from anyone but the program go in unfiltered, cut at their first line break or
//   NUL and to what fits, in one undo step;
// - it takes no drop: nothing made it a drop target.
// Its band side is form/value_field_control.h, which decides the program's writes and the one
// undo step of form/undo.h, which it answers WM_UNDO, EM_UNDO, EM_CANUNDO and Alt+Backspace
// from; the edit's own undo is never asked. Its menu is the program's own, in Turkish
// (Host::valueMenu, drawn by win32/menu.h), with a submenu a band of its page after the edit
// items, which sets that band's colour.

#include "form/value_field_control.h"
#include "win32/child_window.h"

#include <functional>

namespace win32 {

class ValueField final : public ChildWindow {
public:
    ValueField(const form::Entry& description, Context& context);
    void create(HWND parent) override;
    void place() override;

    form::ValueFieldControl& control() { return m_control; }
    // Sees each typed character first; setting it to 0 makes the field ignore it.
    std::function<void(char32_t&)> onKeyPress;

    // The way of a paste: the clipboard's text, cut to what fits, in one undo step.
    void paste();
    // Puts text in place of the characters from start to end (UTF-16 offsets) as a paste does.
    void replace(int start, int end, std::wstring_view text);
    // The field's menu at a point of the screen.
    void showMenu(POINT at);

    long accessibleRole() const override { return ROLE_SYSTEM_TEXT; }
    std::optional<std::wstring> accessibleName() const override { return prompt; }
    std::optional<std::wstring> accessibleValue() const override;
    bool setAccessibleValue(std::wstring_view value) override;

    // The text of the label that names the field.
    std::wstring prompt;

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void command(UINT code) override;
    bool onKeyDown(UINT key);
    // A key the edit handles itself: an edit of the text, or a move of the cursor.
    LRESULT editByKey(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs edit, which changes the text as the user asked, and records the change for undo.
    template <typename Edit>
    void recorded(form::UndoStep::Edit kind, Edit&& edit);
    // Puts back the text before the last edit; false when there is none.
    bool undo();
    // Does what the item of the field's menu does.
    void editCommand(form::EditCommand command);
    std::pair<DWORD, DWORD> selection() const;
    void onCharacter(wchar_t unit);
    void type(std::u32string_view typed);
    void typeOne(char32_t character);
    void insertTyped(char32_t character);
    // Where the menu opens from the keyboard: below the text cursor.
    POINT menuPlace() const;
    // The text before and after the selection.
    std::pair<std::wstring, std::wstring> aroundSelection() const;

    form::ValueFieldControl m_control;
    bool m_programWrites = false; // the text being set is the program's
    wchar_t m_highSurrogate = 0;  // the first half of a character typed in two messages
};

} // namespace win32
