#pragma once
// The band library and the window description speak UTF-8; the wide-character Windows API
// speaks UTF-16. Whole texts change form here, at the edge; a single character typed or
// counted in UTF-16 units goes through band/characters.h, as the other front ends' do.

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
