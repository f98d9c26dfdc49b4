#pragma once
// What the value field's menu (form/value_menu.h, drawn by win32/menu.h) depends on, as the
// system's edit stands.

#include "form/value_menu.h"

#include <windows.h>

namespace win32 {

form::EditState editState(HWND edit);

} // namespace win32
