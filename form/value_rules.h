#pragma once
// The value fields' rules for keys and pastes, free of the toolkit so they can be tested alone:
// what a key press types, which typed characters pass the key filter, which keys turn the page,
// and how much of a pasted text fits.

#include "band/characters.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace form {

// A value field holds at most this many characters (code points, as band/ counts them), typed
// or pasted.
inline constexpr std::size_t kValueMaxCharacters = 8;

// The keys that the rules below tell apart; every other key is Other.
enum class Key { Backspace, Delete, Tab, Other };

// A key press as the platform reports it.
struct KeyPress {
    Key key = Key::Other;
    bool ctrl = false;
    bool alt = false;
    std::u32string_view text; // what the platform says the key types
};

// What a key press does in a value field.
struct Keystroke {
    std::u32string typed; // the characters it types, each offered to the key filter first
    bool edits = false;   // types nothing, but the field edits or moves with it as usual
};

// Ctrl+Tab and Ctrl+Shift+Tab turn the page from any control of it, as from the tab strip.
constexpr bool turnsPage(const KeyPress& press) { return press.key == Key::Tab && press.ctrl; }

// The characters a key press types, as a Windows keyboard hands them to the field:
// - Alt with a key types nothing (Alt+4 is no "4"); Alt with a key without text still moves.
// - Ctrl with a letter types its control character, whatever the platform reports: Ctrl+H
//   is backspace (8), Ctrl+V is 22. Ctrl+Backspace types DEL (127), and so does Ctrl+Delete,
//   whose text X11 reports as DEL: the filter swallows both, so neither deletes a word.
//   Other Ctrl keys (Ctrl+4, Ctrl+Left, Ctrl+Insert) type nothing and edit as usual.
// - Delete alone types nothing although X11 reports DEL as its text; it deletes as usual.
// - Tab types nothing: it moves the focus, or with Ctrl turns the page.
inline Keystroke keystroke(const KeyPress& press)
{
    if (press.key == Key::Tab)
        return {{}, true};
    if (press.alt)
        return {{}, press.text.empty()};
    Keystroke stroke;
    if (press.ctrl) {
        if (press.key == Key::Backspace || press.key == Key::Delete) {
            stroke.typed = U"\x7f";
        } else {
            for (char32_t c : press.text) {
                if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
                    stroke.typed += c & 0x1f;
                else if (c < U' ')
                    stroke.typed += c;
            }
        }
    } else if (press.key != Key::Delete) {
        stroke.typed = press.text;
    }
    stroke.edits = stroke.typed.empty();
    return stroke;
}

// Digits and backspace pass; every other character is swallowed: letters, blank, comma,
// point, signs, Enter, Escape, DEL, and the control characters of Ctrl+C, Ctrl+V, Ctrl+X,
// Ctrl+Z and Ctrl+A, so that those keys neither copy, paste, cut, undo nor select in a value
// field.
constexpr bool passesKeyFilter(char32_t c) { return c == U'\b' || (c >= U'0' && c <= U'9'); }

// The part of a pasted UTF-8 text that fits into room characters: its leading characters,
// cut at a character boundary, never inside one.
inline std::string_view fittingPaste(std::string_view pasted, std::size_t room)
{
    std::size_t bytes = 0;
    for (; room > 0 && bytes < pasted.size(); --room)
        bytes += band::firstCharacterLength(pasted.substr(bytes));
    return pasted.substr(0, bytes);
}

} // namespace form
