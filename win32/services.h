#pragma once
// The desktop's services for the handlers (form::Services): the computer's name and the shell's
// opener for web pages.

#include "form/handlers.h"

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

using ComputerNameQuery = BOOL(WINAPI*)(LPSTR buffer, LPDWORD size);

// The computer's name as GetComputerNameA gives it into a buffer of 256 single-byte characters
// told to hold 16 bytes: a name and its terminating zero. Taken up to the zero and converted
// from the ANSI code page to UTF-8; nothing when the query fails, as it does for a name that
// does not fit. The manifest makes UTF-8 the ANSI code page, so the limit is 15 bytes: a name
// with letters beyond ASCII (two bytes or more each in UTF-8) fits only if shorter.
std::optional<std::string> computerName(ComputerNameQuery query = GetComputerNameA);

// Hands a web address to the shell's "open", shown (SW_SHOW), with owner as the window that
// owns whatever the shell shows.
void openInShell(HWND owner, std::string_view url);

// Both, with the active window as the shell's owner.
form::Services desktopServices();

} // namespace win32
