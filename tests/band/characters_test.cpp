#include "band/characters.h"

#include <gtest/gtest.h>

#include <array>

namespace band {
namespace {

TEST(Characters, CountsCodePointsAndLoneBytes)
{
    const struct {
        std::string_view text;
        std::size_t count;
    } cases[] = {
        {"", 0},
        {"47", 2},
        {"ç", 1},
        {"4€7", 3},
        {"😀", 1},
        {"\xff", 1},
        {"\xc3", 1},             // a lead byte cut off
        {"\xe2\x82", 2},         // a three-byte sequence cut short: two lone bytes
        {"\xc0\xaf", 2},         // overlong "/"
        {"\xed\xa0\x80", 3},     // a surrogate
        {"\xf4\x90\x80\x80", 4}, // above U+10FFFF
        {std::string_view("4\0"
                          "7",
                          3),
         3},
        {"\u05e9\u05dc\u05d5\u05dd", 4}, // right-to-left letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(characterCount(c.text), c.count);
    }
}

TEST(Characters, WellFormedTextDecodesAndEncodesBack)
{
    const struct {
        std::string_view text;
        std::u32string_view characters;
    } cases[] = {
        {"", U""}, {"47", U"47"}, {"ç€😀", U"ç€😀"}, {"e\u0301", U"e\u0301"}, {"\u05e9\u05dc", U"\u05e9\u05dc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(utf32(c.text), c.characters);
        std::string encoded;
        for (const char32_t character : c.characters)
            appendUtf8(encoded, character);
        EXPECT_EQ(encoded, c.text);
    }
}

TEST(Characters, AByteThatStartsNoSequenceDecodesAsItsValue)
{
    EXPECT_EQ(utf32("\xff"), U"\u00ff");
    EXPECT_EQ(utf32("\xe2\x82"
                    "7"),
              U"\u00e2\u00827"); // cut short: each byte on its own
}

TEST(Characters, SplitLeadingFillsAndClearsSlots)
{
    std::array<std::string_view, 3> leading{"x", "y", "z"};
    EXPECT_EQ(splitLeading("ç4", leading), 2u);
    EXPECT_EQ(leading[0], "ç");
    EXPECT_EQ(leading[1], "4");
    EXPECT_EQ(leading[2], "");
    EXPECT_EQ(splitLeading("12345", leading), 5u);
    EXPECT_EQ(leading[2], "3");
}

TEST(Characters, OnlyTheTenAsciiDigitsAreDigits)
{
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(digitOf(std::string(1, static_cast<char>('0' + d))), d);
    for (std::string_view text : {"", "a", " ", "12", "٣", "３", "\xb2", "/", ":"})
        EXPECT_EQ(digitOf(text), std::nullopt) << text;
}

TEST(Characters, RotatesByWholeCharacters)
{
    EXPECT_EQ(rotateLeftOneCharacter("ABC "), "BC A");
    EXPECT_EQ(rotateLeftOneCharacter("BC A"), "C AB");
    EXPECT_EQ(rotateLeftOneCharacter("A"), "A");
    EXPECT_EQ(rotateLeftOneCharacter(""), "");
    EXPECT_EQ(rotateLeftOneCharacter("çok "), "ok ç");
    EXPECT_EQ(rotateLeftOneCharacter("😀x"), "x😀");

    // After n turns a text of n characters reads as at start.
    const std::string start = "Zerelvo 4 Bant ve 5 Bant için ( -- Kelmorantiso -- ) ";
    std::string text = start;
    const std::size_t n = characterCount(start);
    for (std::size_t i = 1; i <= n; ++i) {
        text = rotateLeftOneCharacter(text);
        EXPECT_EQ(text == start, i == n) << i;
    }
}

TEST(Characters, Utf16UnitsAndSurrogatePairs)
{
    struct Case {
        char32_t character;
        std::u16string units;
    };
    const Case cases[] = {
        {U'4', u"4"},
        {U'ş', u"ş"},
        {U'\uFFFF', u"\uFFFF"},
        {U'😀', u"😀"},
        {U'\U00010000', u"\U00010000"},
        {U'\U0010FFFF', u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        std::u16string units;
        appendUtf16(units, c.character);
        EXPECT_EQ(units, c.units) << static_cast<unsigned>(c.character);
        if (units.size() == 2) {
            EXPECT_TRUE(isHighSurrogate(units[0]));
            EXPECT_TRUE(isLowSurrogate(units[1]));
            EXPECT_EQ(fromSurrogates(units[0], units[1]), c.character);
        } else {
            EXPECT_FALSE(isHighSurrogate(units[0]) || isLowSurrogate(units[0]));
        }
    }
    // The units the character before an offset takes.
    const std::u16string text = u"4😀7";
    const std::size_t before[] = {0, 1, 1, 2, 1, 0}; // at 0 to 5; 5 is past the end
    for (std::size_t at = 0; at < std::size(before); ++at)
        EXPECT_EQ(unitsBefore(std::u16string_view(text), at), before[at]) << at;
    // A lone low surrogate is one unit of its own.
    EXPECT_EQ(unitsBefore(std::u16string_view(u"4\xDC00"), 2), 1u);
}

TEST(Characters, JsonStringEscapesQuotesBackslashesAndControlsAndKeepsUtf8)
{
    using namespace std::string_view_literals;
    const struct {
        std::string_view text;
        std::string_view json;
    } cases[] = {
        {"", R"("")"},
        {"4700 ohm", R"("4700 ohm")"},
        {R"(a "b" \c)", R"("a \"b\" \\c")"},
        {"1\n2\t3\x1f\0"sv, R"("1\u000a2\u00093\u001f\u0000")"},
        {"± % 5, Kahverengi, Gümüş", R"("± % 5, Kahverengi, Gümüş")"},
        {"\x7f\xff", "\"\x7f\xff\""}, // DEL and bytes of no well-formed sequence as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonString(c.text), c.json) << c.text;
}

} // namespace
} // namespace band
