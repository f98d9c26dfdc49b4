#pragma once
// Characters of a UTF-8 text. A character is one Unicode code point, so a pasted "ç" or "€"
// is one character, as it is in a single-byte code page such as Windows-1254. A byte that does not start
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

// UTF-16, as the Windows API and the browser hold text: a code point past U+FFFF takes two
// units, a high surrogate and then a low one.
constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
// The code point of a high and a low surrogate.
constexpr char32_t fromSurrogates(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// The UTF-16 of one code point, appended to text: a std::u16string, or a std::wstring where a
// wchar_t is a UTF-16 unit.
template <typename Units>
void appendUtf16(Units& text, char32_t c)
{
    using Unit = typename Units::value_type;
    if (c < 0x10000) {
        text += static_cast<Unit>(c);
        return;
    }
    const char32_t offset = c - 0x10000;
    text += static_cast<Unit>(0xD800 + (offset >> 10));
    text += static_cast<Unit>(0xDC00 + (offset & 0x3FF));
}
// The units that the code point before the offset at takes: two for a surrogate pair, one
// otherwise, none at the start.
template <typename Unit>
std::size_t unitsBefore(std::basic_string_view<Unit> text, std::size_t at)
{
    if (at == 0 || at > text.size())
        return 0;
    const bool pair = at >= 2 && isLowSurrogate(static_cast<char32_t>(text[at - 1])) &&
                      isHighSurrogate(static_cast<char32_t>(text[at - 2]));
    return pair ? 2 : 1;
}

// The text turned left by one whole character: "ABC " becomes "BC A". A text of one
// character or none comes back as it is.
std::string rotateLeftOneCharacter(std::string_view text);

// The text as a JSON string, for what hands texts to another program (the page script, the
// test tools' answers and lines): quoted, the quote, the backslash and the control characters
// escaped, every other byte as it is, so that UTF-8 stays UTF-8.
std::string jsonString(std::string_view text);

} // namespace band
