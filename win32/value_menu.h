#pragma once
// The value field's menu: the program's own, in Turkish with access keys, as the system's own
// edit menu speaks the system's language. Each item is enabled as the edit's own would be.

#include <windows.h>

namespace win32 {

enum class ValueCommand : UINT { Undo = 1, Cut, Copy, Paste, Delete, SelectAll };

// What the menu's items depend on.
struct EditState {
    bool writable = true;
    bool canUndo = false;
    bool selected = false;      // some text is selected
    bool allSelected = false;   // the whole text is, or there is none
    bool clipboardText = false; // the clipboard holds text
};

EditState editState(HWND edit);

// The menu for that state; the caller destroys it.
HMENU createValueMenu(const EditState& state);

} // namespace win32
