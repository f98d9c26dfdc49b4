#pragma once
// The value fields' key filter, free of the toolkit so it can be tested alone.

#include <string>
#include <string_view>

namespace app {

// The characters a key press types. Delete types none, although X11 reports the DEL
// character as its text; keys with no text (arrows, Home, End, Shift+Insert) type none either.
inline std::u32string typedCharacters(std::u32string_view keyText)
{
    std::u32string typed;
    for (char32_t c : keyText)
        if (c != U'\x7f')
            typed += c;
    return typed;
}

// Digits and backspace pass; every other character is swallowed: letters, blank, comma,
// point, signs, Enter, Escape, and the control characters of Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z
// and Ctrl+A, so that those keys neither copy, paste, cut, undo nor select in a value field.
constexpr bool passesKeyFilter(char32_t c) { return c == U'\b' || (c >= U'0' && c <= U'9'); }

} // namespace app
