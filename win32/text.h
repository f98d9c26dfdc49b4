#pragma once
// The band library and the window description speak UTF-8; the wide-character Windows API
// speaks UTF-16. Texts change form here, at the edge, and nowhere else.

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// Malformed UTF-8 becomes U+FFFD, as a lone surrogate does the other way.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// A window's text, whole.
std::wstring windowText(HWND window);

} // namespace win32
