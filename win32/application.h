#pragma once
// Start-up of the Windows program: the window, shown centred, and the message loop until the
// window is closed.

#include <windows.h>

namespace win32 {

int run(HINSTANCE instance, int showCommand);

} // namespace win32
