#pragma once
// Characters of a UTF-8 text. A character is one Unicode code point, so a pasted "ç" or "€"
// is one character, as it was in the original single-byte build. A byte that does not start
// a well-formed UTF-8 sequence counts as one character of its own, so any byte string at all
// splits without reading past its end.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace band {

// Bytes taken by the first character of text; 0 only for an empty text.
std::size_t firstCharacterLength(std::string_view text);

// Number of characters of text.
std::size_t characterCount(std::string_view text);

// Fills leading with the first characters of text (as many as fit) and returns the total
// number of characters. Slots past the end of the text are left empty.
std::size_t splitLeading(std::string_view text, std::span<std::string_view> leading);

// The digit of a character that is exactly one of "0" to "9"; nothing for any other text.
constexpr std::optional<int> digitOf(std::string_view character)
{
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '9')
        return character[0] - '0';
    return std::nullopt;
}

// The UTF-8 of one code point, appended to text. A lone surrogate is written as the three bytes
// it would take, which no well-formed text holds: it then counts as three characters.
void appendUtf8(std::string& text, char32_t c);
// The code points of text, each character of it one: a byte that starts no well-formed
// sequence stands for the code point of its value.
std::u32string utf32(std::string_view text);

// The text turned left by one whole character: "ABC " becomes "BC A". A text of one
// character or none comes back as it is.
std::string rotateLeftOneCharacter(std::string_view text);

} // namespace band
