#pragma once
// The value fields' rules, free of the toolkit so that every front end follows the same ones
// and they can be tested alone: what a key press types, which typed characters pass the key
// filter, which keys turn the page, and how much of a pasted text goes in (one line of it, up to
// its first line break or NUL, and no more characters than fit). Every way into a value field
// asks these: typing, however the characters are composed (dead keys, the Compose key, an input
// method), pastes, drops, and writes by assistive technology.

#include "form/undo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace form {

// A value field holds at most this many characters, typed or pasted. They are user-perceived
// characters (form/graphemes.h): "e" with a combining accent or a flag is one, and none is
// ever cut in half. (The encoders count code points; a value field never holds more than a
// few more of those.)
inline constexpr std::size_t kValueMaxCharacters = 8;

// The head of a pasted or dropped text that can matter, in UTF-16 units: a value field never
// takes more than a few characters, and this many hold them with room to spare, so that a
// paste of megabytes is never copied whole.
inline constexpr std::size_t kPasteHeadUnits = 4096;

// The keys that the rules below tell apart; every other key is Other.
enum class Key { Backspace, Delete, Tab, Enter, Space, Other };

// A key press as the platform reports it.
struct KeyPress {
    Key key = Key::Other;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;        // the Windows (Super) key
    std::u32string_view text; // what the platform says the key types
    bool shift = false;
};

// What a key press does in a value field.
struct Keystroke {
    std::u32string typed; // the characters it types, each offered to the key filter first
    bool edits = false;   // types nothing, but the field edits or moves with it as usual
    bool undoes = false;  // types nothing: it undoes (the field's undo step, form/undo.h)
};

// Ctrl+Tab and Ctrl+Shift+Tab turn the page from any control of it, as from the tab strip.
constexpr bool turnsPage(const KeyPress& press) { return press.key == Key::Tab && press.ctrl; }

// The characters a key press types, as a Windows keyboard hands them to the field:
// - Alt or the Windows key with a key types nothing (Alt+4 is no "4", nor is Super+4); with a
//   key without text they still move.
// - Ctrl with a letter types its control character, whatever the platform reports: Ctrl+H
//   is backspace (8), Ctrl+V is 22. Ctrl+Backspace types DEL (127), and so does Ctrl+Delete,
//   whose text X11 reports as DEL: the filter swallows both, so neither deletes a word.
//   Other Ctrl keys (Ctrl+4, Ctrl+Left, Ctrl+Insert) type nothing and edit as usual.
// - Delete alone types nothing although X11 reports DEL as its text; it deletes as usual.
// - Tab types nothing: it moves the focus, or with Ctrl turns the page.
// - Alt+Backspace (with Shift too) undoes, as in a Windows edit control, on every platform.
inline Keystroke keystroke(const KeyPress& press)
{
    if (press.key == Key::Tab)
        return {{}, true};
    if (press.key == Key::Backspace && press.alt && !press.ctrl && !press.meta)
        return {{}, false, true};
    if (press.alt || press.meta)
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

// The characters of typed text that pass the key filter, in order: a key's text, or what an
// input method or a dead key composed. Each is offered to offer() as a key press offers it,
// which may swallow it by setting it to 0.
template <typename Offer>
std::u32string passedCharacters(std::u32string_view typed, Offer&& offer)
{
    std::u32string passed;
    for (char32_t character : typed) {
        offer(character);
        if (character != 0)
            passed += character;
    }
    return passed;
}

// The undo step of an edit that a key makes through the field's own editing, a key that types
// aside (keystroke().edits): Delete erases as Backspace does, in the run of typing, and so does
// Shift+Delete with nothing selected where the field erases with it; Shift+Delete over a
// selection cuts, an edit of its own, as any other key that edits the field is.
constexpr UndoStep::Edit keyEdit(const KeyPress& press, bool selected)
{
    if (press.key == Key::Delete && !press.ctrl && !press.alt && !press.meta && !(press.shift && selected))
        return UndoStep::Edit::Typing;
    return UndoStep::Edit::Whole;
}

// Whether a field may hold text: at most kValueMaxCharacters characters.
bool fits(std::string_view text);

// Whether a typed character that passed the key filter goes in between before and after (a
// selection it replaces already taken out): it is refused before it goes in when the field
// would then not fit, and so is a NUL or a code point no text may hold (a surrogate).
bool typedFits(std::string_view before, char32_t character, std::string_view after);

// What of a pasted UTF-8 text goes into a value field that keeps before and after around it
// (a selection it replaces already taken out): the text up to its first NUL or line break (CR
// or LF), as a Windows single-line edit control ends a paste there ("47\r\n11" pastes "47",
// never a field that shows 4711 and stands for 470000), and of that as many leading
// characters as keep the field within kValueMaxCharacters. Never a part of a character. Other
// characters go in unfiltered: a paste is no typing. Around a field text that is not
// well-formed UTF-8 (no front end hands one over), the paste's bytes may join the field's into
// one code point, and it may then keep fewer characters than would fit; never more.
std::string_view fittingPaste(std::string_view before, std::string_view pasted, std::string_view after);

// Whether a write in place of the characters from start to end of a field that holds length
// of them (offsets in any one unit), by assistive technology, is one at all: a range that runs
// backwards or past the text changes nothing.
constexpr bool withinField(long long start, long long end, long long length)
{
    return 0 <= start && start <= end && end <= length;
}

// What goes in place of replaced when text is written there by assistive technology, the field
// keeping before and after around it: what a paste takes (fittingPaste), but for an empty text,
// which deletes replaced. Nothing when the field stays as it is: no text in place of nothing, or
// none of the text fits.
std::optional<std::string_view> replacement(std::string_view before, std::string_view replaced,
                                            std::string_view text, std::string_view after);

} // namespace form
