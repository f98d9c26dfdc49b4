// The value fields' rules: what a key press types, the key filter, the pages' keys, the count of
// user-perceived characters and the way of a paste.

#include "band/characters.h"
#include "form/graphemes.h"
#include "form/value_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace form {
namespace {

TEST(KeyFilter, DigitsAndBackspacePassEverythingElseIsSwallowed)
{
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_TRUE(passesKeyFilter(c));
    EXPECT_TRUE(passesKeyFilter(U'\b'));
    const char32_t swallowed[] = {
        U'a',    U'ç',    U' ',    U',',  U'.',  U'-',    U'+', U'\r', U'\x1b', U'\x01', U'\x03',
        U'\x16', U'\x18', U'\x1a', U'\t', U'\0', U'\x7f', U'٣', U'１', U'²',    U'¹',    U'½',
    };
    for (char32_t c : swallowed)
        EXPECT_FALSE(passesKeyFilter(c)) << static_cast<unsigned>(c);
}

struct KeystrokeCase {
    const char* name;
    Key key;
    bool ctrl;
    bool alt;
    bool meta;
    std::u32string_view text; // what the platform reports
    std::u32string_view typed;
    bool edits;
    bool turnsPage;
    bool undoes = false;
};

void PrintTo(const KeystrokeCase& c, std::ostream* os) { *os << c.name; }

class Keystrokes : public testing::TestWithParam<KeystrokeCase> {};

TEST_P(Keystrokes, TypeAsAWindowsKeyboardDoes)
{
    const KeystrokeCase& c = GetParam();
    const KeyPress press{c.key, c.ctrl, c.alt, c.meta, c.text};
    const Keystroke stroke = keystroke(press);
    EXPECT_EQ(stroke.typed, c.typed);
    EXPECT_EQ(stroke.edits, c.edits);
    EXPECT_EQ(turnsPage(press), c.turnsPage);
    EXPECT_EQ(stroke.undoes, c.undoes);
}

// clang-format off: a table, read row by row
INSTANTIATE_TEST_SUITE_P(
    Keys, Keystrokes,
    testing::Values(
        KeystrokeCase{"digit", Key::Other, false, false, false, U"4", U"4", false, false},
        KeystrokeCase{"backspace", Key::Backspace, false, false, false, U"\b", U"\b", false, false},
        // X11 reports DEL as the text of the Delete key; it must still delete, unfiltered.
        KeystrokeCase{"delete", Key::Delete, false, false, false, U"\x7f", U"", true, false},
        KeystrokeCase{"arrow", Key::Other, false, false, false, U"", U"", true, false},
        KeystrokeCase{"shift_insert", Key::Other, false, false, false, U"", U"", true, false},
        KeystrokeCase{"ctrl_insert", Key::Other, true, false, false, U"", U"", true, false},
        KeystrokeCase{"ctrl_h_as_X11_reports_it", Key::Other, true, false, false, U"\b", U"\b", false, false},
        KeystrokeCase{"ctrl_h_as_QTest_reports_it", Key::Other, true, false, false, U"h", U"\b", false,
                      false},
        KeystrokeCase{"ctrl_v", Key::Other, true, false, false, U"v", U"\x16", false, false},
        KeystrokeCase{"ctrl_shift_v", Key::Other, true, false, false, U"V", U"\x16", false, false},
        KeystrokeCase{"ctrl_backspace", Key::Backspace, true, false, false, U"\b", U"\x7f", false, false},
        KeystrokeCase{"ctrl_delete", Key::Delete, true, false, false, U"\x7f", U"\x7f", false, false},
        KeystrokeCase{"ctrl_4", Key::Other, true, false, false, U"4", U"", true, false},
        KeystrokeCase{"alt_4", Key::Other, false, true, false, U"4", U"", false, false},
        KeystrokeCase{"alt_left", Key::Other, false, true, false, U"", U"", true, false},
        KeystrokeCase{"super_4", Key::Other, false, false, true, U"4", U"", false, false},
        KeystrokeCase{"super_left", Key::Other, false, false, true, U"", U"", true, false},
        KeystrokeCase{"ctrl_tab", Key::Tab, true, false, false, U"\t", U"", true, true},
        KeystrokeCase{"ctrl_shift_tab", Key::Tab, true, false, false, U"", U"", true, true},
        KeystrokeCase{"tab", Key::Tab, false, false, false, U"\t", U"", true, false},
        // Alt+Backspace undoes, as in a Windows edit control, on every platform; AltGr (Ctrl and
        // Alt) with it, or the Windows key, does not.
        KeystrokeCase{"alt_backspace", Key::Backspace, false, true, false, U"\b", U"", false, false, true},
        KeystrokeCase{"alt_backspace_no_text", Key::Backspace, false, true, false, U"", U"", false, false,
                      true},
        KeystrokeCase{"altgr_backspace", Key::Backspace, true, true, false, U"\b", U"", false, false},
        KeystrokeCase{"alt_super_backspace", Key::Backspace, false, true, true, U"\b", U"", false, false},
        KeystrokeCase{"enter", Key::Enter, false, false, false, U"\r", U"\r", false, false},
        KeystrokeCase{"space", Key::Space, false, false, false, U" ", U" ", false, false}),
    [](const testing::TestParamInfo<KeystrokeCase>& row) { return std::string(row.param.name); });
// clang-format on

TEST(TypedText, PassesTheKeyFilterCharacterByCharacter)
{
    const auto filter = [](char32_t& c) {
        if (!passesKeyFilter(c))
            c = 0;
    };
    // What dead keys, the Compose key and input methods hand over is typing like a key's.
    EXPECT_EQ(passedCharacters(U"¹", filter), U""); // dead_circumflex 1
    EXPECT_EQ(passedCharacters(U"½", filter), U""); // Multi_key 1 2
    EXPECT_EQ(passedCharacters(U"é", filter), U""); // dead_acute e
    EXPECT_EQ(passedCharacters(U"4a7", filter), U"47");
    EXPECT_EQ(passedCharacters(U"\b", filter), U"\b");
    EXPECT_EQ(passedCharacters(U"", filter), U"");
}

struct CountCase {
    const char* text;
    std::size_t characters;
};

TEST(Graphemes, CountWhatAReaderSeesAsOneCharacter)
{
    const CountCase cases[] = {
        {"", 0},
        {"47", 2},
        {"çğış", 4},
        {"e\u0301", 1},            // e with a combining acute
        {"🇹🇷", 1},                 // a flag: two regional indicators
        {"🇹🇷🇹", 2},                // a flag and a lone indicator
        {"👨‍👩‍👧", 1}, // a family joined by zero-width joiners
        {"😀\u200d", 1},            // a trailing joiner stays with its emoji
        {"\r\n", 1},
        {"\n\r", 2},
        {"한", 1},                 // a precomposed Hangul syllable
        {"\u1100\u1161\u11a8", 1}, // the same from its jamo
        {"\x80\x80", 2},           // bytes that are no UTF-8: one each
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(graphemeCount(c.text), c.characters) << c.text;
    EXPECT_EQ(graphemeCount(std::string_view("4\0"
                                             "7",
                                             3)),
              3u); // a NUL is a character of its own
}

// Unicode's own table of boundaries, where Debian's unicode-data package has it.
TEST(Graphemes, AgreeWithUnicodesOwnTests)
{
    const char* path = std::getenv("ZERELVO_GRAPHEME_TESTS");
    std::ifstream file(path ? path : "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    ASSERT_TRUE(file)
        << "GraphemeBreakTest.txt not found: install unicode-data or set ZERELVO_GRAPHEME_TESTS";
    std::string line;
    int checked = 0;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        if (line.find("÷") == std::string::npos)
            continue;
        // "÷ 0020 × 0308 ÷ 0020 ÷": code points, and whether a boundary stands between them.
        std::istringstream words(line);
        std::string word;
        std::string text;
        std::size_t clusters = 0;
        bool boundaryBefore = true;
        while (words >> word) {
            if (word == "÷") {
                boundaryBefore = true;
            } else if (word == "×") {
                boundaryBefore = false;
            } else {
                const auto c = static_cast<char32_t>(std::stoul(word, nullptr, 16));
                clusters += boundaryBefore ? 1 : 0;
                // UTF-8 of c; the table holds lone surrogates too, which are no UTF-8: they
                // stand for a character on their own either way, as three bytes do.
                band::appendUtf8(text, c);
            }
        }
        if (line.find("D800") != std::string::npos || line.find("DFFF") != std::string::npos)
            continue; // a lone surrogate: ill-formed UTF-8, counted byte by byte
        EXPECT_EQ(graphemeCount(text), clusters) << line;
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

TEST(Graphemes, LeadingCharactersAreNeverCut)
{
    EXPECT_EQ(leadingGraphemesLength("1234567🇹🇷", 8), std::string_view("1234567🇹🇷").size());
    EXPECT_EQ(leadingGraphemesLength("1234567🇹🇷", 7), 7u);
    EXPECT_EQ(leadingGraphemesLength("e\u0301x", 1), 3u);
    EXPECT_EQ(leadingGraphemesLength("47", 5), 2u);
    EXPECT_EQ(leadingGraphemesLength("47", 0), 0u);
}

struct PasteCase {
    const char* before;
    std::string_view pasted;
    const char* after;
    std::string_view fitting;
};

TEST(Paste, CutAtANulOrALineBreakAndToWhatFitsNeverInsideACharacter)
{
    using namespace std::string_view_literals;
    const PasteCase cases[] = {
        {"", "123456789012", "", "12345678"},
        {"", "4,7k", "", "4,7k"}, // other characters go in unfiltered
        {"", "1😀😀😀😀", "", "1😀😀😀😀"},
        {"", "😀😀😀😀😀😀😀😀😀", "", "😀😀😀😀😀😀😀😀"},
        {"123456", "😀😀😀", "", "😀😀"},
        {"12345", "çğış", "", "çğı"},
        {"12345678", "47", "", ""},
        {"", "", "", ""},
        {"", "1234567🇹🇷", "", "1234567🇹🇷"},
        {"", "12345678🇹🇷", "", "12345678"},
        {"1234567", "🇹🇷", "", "🇹🇷"},
        {"", "123456👨‍👩‍👧", "", "123456👨‍👩‍👧"},
        {"", "1234567e\u0301", "", "1234567e\u0301"},
        {"1234567", "e\u0301", "", "e\u0301"},
        // An accent joins the character before it: no new character, so it goes in.
        {"12345678", "\u0301", "", "\u0301"},
        {"47", "\u0301", "", "\u0301"},
        // A NUL ends the paste, as it ends one in a Windows edit control.
        {"",
         "47\0"
         "12"sv,
         "", "47"},
        {"",
         "\0"
         "12"sv,
         "", ""},
        // So does a line break, CR or LF, as in a Windows single-line edit control: a field
        // holding "47\r\n11" would show 4711 and stand for 470000.
        {"", "47\n11", "", "47"},
        {"", "47\r\n11", "", "47"},
        {"", "47\r11", "", "47"},
        {"", "\r\n47", "", ""},
        {"", "4\r7", "", "4"},
        {"", "\r", "", ""},
        {"", "\n", "", ""},
        {"", "47\n", "", "47"},
        {"1", "23\r\n45", "6", "23"},
        {"", "e\u0301\r\n", "", "e\u0301"},
        // Whichever of a NUL and a break comes first ends it.
        {"",
         "4\0"
         "7\n1"sv,
         "", "4"},
        {"",
         "4\n7\0"
         "1"sv,
         "", "4"},
        // A break past the limit: the limit cuts first.
        {"", "123456789\r\n1", "", "12345678"},
        {"", "12345678\n", "", "12345678"},
        {"12345678", "\n", "", ""},
        {"1", "234", "5", "234"},
        {"123", "45678", "90", "456"},
    };
    for (const PasteCase& c : cases) {
        const std::string_view fitting = fittingPaste(c.before, c.pasted, c.after);
        EXPECT_EQ(fitting, c.fitting) << c.before << "|" << c.pasted << "|" << c.after;
        EXPECT_TRUE(fits(std::string(c.before) + std::string(fitting) + c.after));
    }
}

TEST(Paste, AHugePasteCostsOnlyItsHead)
{
    const std::string huge(20 * 1024 * 1024, '7');
    EXPECT_EQ(fittingPaste("", huge, ""), "77777777");
}

TEST(Fits, EightCharactersAndNoMore)
{
    EXPECT_TRUE(fits(""));
    EXPECT_TRUE(fits("12345678"));
    EXPECT_FALSE(fits("123456789"));
    EXPECT_TRUE(fits("😀😀😀😀😀😀😀😀"));
    EXPECT_TRUE(fits("1234567🇹🇷"));
    EXPECT_FALSE(fits("1234567🇹🇷🇹"));
}

TEST(KeyEdits, DeleteRunsOnWithTheTypingAndACutIsAStepOfItsOwn)
{
    struct Case {
        const char* name;
        KeyPress press;
        bool selected;
        UndoStep::Edit kind;
    };
    const auto press = [](Key key, bool shift, bool ctrl = false) {
        KeyPress p;
        p.key = key;
        p.shift = shift;
        p.ctrl = ctrl;
        return p;
    };
    const Case cases[] = {
        {"Delete", press(Key::Delete, false), false, UndoStep::Edit::Typing},
        {"Delete over a selection", press(Key::Delete, false), true, UndoStep::Edit::Typing},
        {"Shift+Delete with nothing selected erases", press(Key::Delete, true), false,
         UndoStep::Edit::Typing},
        {"Shift+Delete over a selection cuts", press(Key::Delete, true), true, UndoStep::Edit::Whole},
        {"Ctrl+Delete", press(Key::Delete, false, true), false, UndoStep::Edit::Whole},
        {"any other key that edits", press(Key::Other, false), false, UndoStep::Edit::Whole},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyEdit(c.press, c.selected), c.kind) << c.name;
}

TEST(TypedCharacters, GoInOnlyWhereTheFieldStillFits)
{
    struct Case {
        const char* before;
        char32_t character;
        const char* after;
        bool fits;
    };
    const Case cases[] = {
        {"", U'4', "", true},
        {"1234567", U'8', "", true},
        {"12345678", U'9', "", false},
        {"1234", U'9', "5678", false},                  // in the middle of a full field
        {"1234567", U'\u0301', "8", true},              // an accent joins the 7: still eight
        {"12345678", U'\u0301', "", true},              // the same at the end
        {"", U'\0', "", false},                         // no NUL
        {"", static_cast<char32_t>(0xD800), "", false}, // no surrogate
        {"", static_cast<char32_t>(0x110000), "", false},
        {"", U'😀', "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typedFits(c.before, c.character, c.after), c.fits)
            << c.before << " + " << static_cast<unsigned>(c.character) << " + " << c.after;
}

TEST(Replacement, ARangeInTheFieldTakenAsAPasteOrADeletion)
{
    struct RangeCase {
        long long start, end, length;
        bool within;
    };
    for (const RangeCase c : {RangeCase{0, 0, 0, true}, RangeCase{0, 3, 3, true}, RangeCase{2, 1, 3, false},
                              RangeCase{-1, 1, 3, false}, RangeCase{1, 4, 3, false}})
        EXPECT_EQ(withinField(c.start, c.end, c.length), c.within)
            << c.start << " " << c.end << " " << c.length;

    struct Case {
        const char* name;
        const char* before;
        const char* replaced;
        const char* text;
        const char* after;
        std::optional<std::string_view> in;
    };
    const Case cases[] = {
        {"nothing in place of nothing", "47", "", "", "", std::nullopt},
        {"a deletion", "4", "7", "", "", ""},
        {"a write of the whole text", "", "47", "1234", "", "1234"},
        {"cut to what fits", "1234", "", "56789", "", "5678"},
        {"cut at a line break", "", "", "47\r\n11", "", "47"},
        {"none of it fits", "12345678", "", "9", "", std::nullopt},
        {"letters go in, as a paste's do", "", "", "4,7k", "", "4,7k"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replacement(c.before, c.replaced, c.text, c.after), c.in) << c.name;
}

} // namespace
} // namespace form
