#pragma once
// The value field's menu (form/value_menu.h) as a Win32 popup menu, each item's number its
// command.

#include "form/value_menu.h"

#include <windows.h>

namespace win32 {

// What the menu's items depend on, as the edit stands.
form::EditState editState(HWND edit);

// The menu for that state; the caller destroys it.
HMENU createValueMenu(const form::EditState& state);

} // namespace win32
