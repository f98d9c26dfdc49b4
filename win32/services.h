#pragma once
// The desktop's services for the handlers (form::Services): the computer's name and the shell's
// opener for web pages.

#include "form/handlers.h"

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

using ComputerNameQuery = BOOL(WINAPI*)(LPWSTR buffer, LPDWORD size);

// The computer's name as GetComputerNameW gives it, in UTF-16 and so whatever its letters
// ("ÇALIŞMAODASI-PC" is 15 characters, though 17 bytes in UTF-8), into a buffer with room for
// far more than any name; taken up to its terminating zero, in UTF-8. Nothing when the query
// fails. Whether the name is shown (at most form::kMaxComputerNameLength characters) is the
// window's rule, not this query's.
std::optional<std::string> computerName(ComputerNameQuery query = GetComputerNameW);

// Hands a web address to the shell's "open", shown (SW_SHOW), with owner as the window that
// owns whatever the shell shows.
void openInShell(HWND owner, std::string_view url);

// Both, with the active window as the shell's owner.
form::Services desktopServices();

} // namespace win32
