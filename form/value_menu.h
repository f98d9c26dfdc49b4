#pragma once
// The value fields' context menu as every front end shows it: the program's own, in Turkish
// with access keys, as the system's own edit menu speaks the system's language. Its items in
// order, the key shown beside an item, and when each is enabled: as the edit's own would be.

#include <span>
#include <string_view>

namespace form {

// What an item does, as the field's own edit command of that name. Numbered from 1: a menu
// item's number is never 0.
enum class EditCommand : unsigned { Undo = 1, Cut, Copy, Paste, Delete, SelectAll };

// The key shown beside an item: one that does the same in the field. The Ctrl keys of undo,
// cut, copy and paste are swallowed by the key filter, so none of them is shown.
enum class MenuKey { None, ShiftDelete, CtrlInsert, ShiftInsert };

struct MenuItem {
    EditCommand command;
    std::string_view text; // "&" marks the access key (a letter typed in the open menu)
    MenuKey key = MenuKey::None;
    bool separatorBefore = false;
};

// Geri Al, Kes, Kopyala, Yapıştır, Sil, Tümünü Seç; access keys G, K, O, Y, S, T, no two alike.
std::span<const MenuItem> valueMenu();

// What the items depend on.
struct EditState {
    bool writable = true;
    bool canUndo = false;
    bool selected = false;      // some text is selected
    bool allSelected = false;   // the whole text is, or there is none
    bool clipboardText = false; // the clipboard holds text
};

bool enabled(EditCommand command, const EditState& state);

} // namespace form
