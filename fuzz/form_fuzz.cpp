// Arbitrary bytes through the value fields' rules (form/value_rules.h) and the count of
// user-perceived characters under them (form/graphemes.h), with their promises checked; a
// violation aborts, so libFuzzer keeps the input that caused it.
//
// Input: "before|pasted|after", split at its first two '|': the texts a value field keeps
// around a paste, and the pasted text. Without a '|' the whole input is the pasted text and
// the field is empty around it, so "47\r\n11" is a meaningful input by itself; with one, the
// text after it is pasted behind the text before it. The separator never reaches a text; to
// the rules it would be one more ASCII character without any property, which every letter
// already stands for.
//
// The same input is also a key press: the low two bits of its first byte choose the key (Other,
// Backspace, Delete, Tab), bits 2, 3 and 4 hold Ctrl, Alt and the Windows key, and the code
// points of the rest are what the platform says it types (a byte that is no UTF-8 is read as
// the code point of its value).
//
// Every text is handed to the rules in a heap block of exactly its size, so a read past its
// end is an AddressSanitizer report; on slices of the input it would land unnoticed in the
// input's next bytes. Where a function promises to read only a head of its text, the rest of
// the block is poisoned while it runs.

#include "band/characters.h"
#include "form/graphemes.h"
#include "form/value_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ZERELVO_POISONS 1
#endif
#endif

namespace {

using namespace std::string_view_literals;

constexpr char kSeparator = '|';
// Where a paste ends.
constexpr std::string_view kPasteEnds = "\0\r\n"sv;
// Counts up to this many characters are cut and checked one by one: well past the eight of a
// field and the one more that a paste looks at. Each cut costs its head, so the checks cost the
// square of this, and no more for a longer text.
constexpr std::size_t kCutsChecked = 16;
// The most bytes a code point of UTF-8 takes, and so the most that deciding where one ends
// reads.
constexpr std::size_t kLongestCodePoint = 4;
// The characters of a paste that fittingPaste looks at.
constexpr std::size_t kValueMaxCharactersAndOne = form::kValueMaxCharacters + 1;

// Printable form of an arbitrary byte string for the failure report.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::string escaped(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X ", static_cast<unsigned>(c));
        out += hex;
    }
    return out;
}

[[noreturn]] void fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "form_fuzz: %s: \"%s\"\n", what, escaped(text).c_str());
    std::abort();
}

// A text in a heap block of exactly its size. Bytes from a given offset on can be made
// unreadable for a while.
class Block {
public:
    explicit Block(std::string_view text)
        : m_size(text.size())
        , m_bytes(new char[std::max<std::size_t>(text.size(), 1)])
    {
        if (!text.empty())
            std::memcpy(m_bytes.get(), text.data(), text.size());
    }

    std::string_view text() const { return {m_bytes.get(), m_size}; }

    // Calls read(text()) with the bytes from limit on unreadable.
    template <typename Read>
    auto readingOnly(std::size_t limit, Read&& read) const
    {
        limit = std::min(limit, m_size);
        poison(limit, true);
        auto result = read(text());
        poison(limit, false);
        return result;
    }

private:
    std::size_t m_size;
    std::unique_ptr<char[]> m_bytes;

    void poison([[maybe_unused]] std::size_t from, [[maybe_unused]] bool on) const
    {
#ifdef ZERELVO_POISONS
        if (on)
            ASAN_POISON_MEMORY_REGION(m_bytes.get() + from, m_size - from);
        else
            ASAN_UNPOISON_MEMORY_REGION(m_bytes.get() + from, m_size - from);
#endif
    }
};

// Whether at falls between two UTF-8 characters of text, as band/characters.h splits it.
bool isCharacterBoundary(std::string_view text, std::size_t at)
{
    std::size_t offset = 0;
    while (offset < at)
        offset += band::firstCharacterLength(text.substr(offset));
    return offset == at;
}

// Whether text is UTF-8 through and through: no byte stands alone for want of a sequence.
bool isWellFormed(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = band::firstCharacterLength(text);
        if (length == 1 && static_cast<unsigned char>(text[0]) >= 0x80)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

// What form/graphemes.h promises of any byte string:
// - the first k characters hold min(k, n) of the n characters, and cutting there leaves the
//   other n - min(k, n) behind: cutting and counting agree, and a boundary found by cutting
//   is one that counting finds too;
// - cutting is monotonic: k + 1 characters take more bytes than k, until the text runs out;
// - a character is a whole number of UTF-8 characters, one at the least;
// - a NUL, CR, LF or a byte that is no UTF-8 stands alone, but for CR LF, which is one;
// - cutting reads no further than the characters it takes and the code point after them.
void checkGraphemes(const Block& block)
{
    const std::string_view text = block.text();
    const std::size_t count = form::graphemeCount(text);
    const std::size_t codePoints = band::characterCount(text);
    if (count > codePoints || (count == 0) != text.empty())
        fail("graphemeCount is not between 1 and the code points of a text", text);
    if (form::leadingGraphemesLength(text, SIZE_MAX) != text.size())
        fail("all characters of a text are not all of it", text);

    std::size_t previous = 0;
    const std::size_t last = std::min(count, kCutsChecked);
    for (std::size_t k = 0; k <= last; ++k) {
        const std::size_t length = form::leadingGraphemesLength(text, k);
        // What is read, checked where it matters most: the character a paste looks at past
        // the field's eight, and the last cut.
        if (k == kValueMaxCharactersAndOne || k == last) {
            const std::size_t read = block.readingOnly(length + kLongestCodePoint, [&](std::string_view t) {
                return form::leadingGraphemesLength(t, k);
            });
            if (read != length)
                fail("the first k characters of one text come out twice differently", text);
        }
        if (k > 0 && length <= previous)
            fail("k + 1 characters take no more bytes than k", text);
        if (k == 0 && length != 0)
            fail("no characters take bytes", text);
        if ((k < count) != (length < text.size()))
            fail("fewer characters than the text holds take all of it, or all of them less", text);
        if (!isCharacterBoundary(text, length))
            fail("a cut falls inside a UTF-8 character", text);
        if (form::graphemeCount(text.substr(0, length)) != k)
            fail("the first k characters do not count k", text);
        // Counting the rest costs the whole text: once, at the last cut.
        if (k == last && form::graphemeCount(text.substr(length)) != count - k)
            fail("what follows the first k characters does not count the rest", text);
        if (k > 0) {
            const std::string_view character = text.substr(previous, length - previous);
            const bool breakInside = character.find_first_of(kPasteEnds) != std::string_view::npos;
            if (breakInside && character != "\0"sv && character != "\r"sv && character != "\n"sv &&
                character != "\r\n"sv)
                fail("a NUL, CR or LF shares its character with another", text);
            if (band::firstCharacterLength(character) == 1 &&
                static_cast<unsigned char>(character[0]) >= 0x80 && character.size() != 1)
                fail("a byte that is no UTF-8 shares its character with another", text);
        }
        previous = length;
    }
}

// What form/value_rules.h promises of a paste of pasted between before and after.
void checkPaste(std::string_view beforeInput, std::string_view pastedInput, std::string_view afterInput)
{
    const Block before(beforeInput);
    const Block pasted(pastedInput);
    const Block after(afterInput);
    const std::string_view p = pasted.text();
    const auto report = [&](const char* what) {
        std::fprintf(stderr, "form_fuzz: %s\n  before \"%s\"\n  pasted \"%s\"\n  after  \"%s\"\n", what,
                     escaped(before.text()).c_str(), escaped(p).c_str(), escaped(after.text()).c_str());
        std::abort();
    };

    // The kept text and one character more than could go in are all that is read of the paste.
    const std::size_t head = form::leadingGraphemesLength(p, kValueMaxCharactersAndOne);
    const std::string_view kept = pasted.readingOnly(head + kLongestCodePoint, [&](std::string_view t) {
        return form::fittingPaste(before.text(), t, after.text());
    });

    // A prefix of one line of the paste: it ends before the first NUL, CR or LF.
    const std::size_t lineEnd = std::min(p.find_first_of(kPasteEnds), p.size());
    if (!p.starts_with(kept) || (!kept.empty() && kept.data() != p.data()))
        report("what a paste keeps is not a head of the pasted text");
    if (kept.size() > lineEnd)
        report("a paste goes on past a NUL or a line break");
    const std::string_view line = p.substr(0, lineEnd);
    if (form::fittingPaste(before.text(), line, after.text()) != kept)
        report("what follows a NUL or a line break changes what a paste keeps");

    // Whole characters: a head of the paste's own characters, never part of a UTF-8 one.
    const std::size_t characters = form::graphemeCount(kept);
    if (form::leadingGraphemesLength(p, characters) != kept.size())
        report("a paste keeps part of a character");
    if (!isCharacterBoundary(p, kept.size()))
        report("a paste keeps part of a UTF-8 character");

    // A field that fits still fits, with as much of the line as fits.
    const std::string field = std::string(before.text()) + std::string(after.text());
    const std::string pastedField =
        std::string(before.text()) + std::string(kept) + std::string(after.text());
    if (form::fits(field) && !form::fits(pastedField))
        report("a paste leaves a field that fitted too long");
    // Around ill-formed UTF-8 the bytes of the paste may join those of the field into one
    // code point (a lone lead byte before, continuation bytes pasted), so that a longer head
    // takes fewer characters than it holds; every front end hands over well-formed text.
    if (kept.size() < line.size() && isWellFormed(before.text()) && isWellFormed(after.text())) {
        const std::string_view more = line.substr(0, form::leadingGraphemesLength(line, characters + 1));
        if (form::fits(std::string(before.text()) + std::string(more) + std::string(after.text())))
            report("a paste keeps fewer characters than fit");
    }
    // What went in whole goes in whole again.
    if (form::fittingPaste(before.text(), kept, after.text()) != kept)
        report("pasting what a paste kept does not keep all of it");
}

// The code points a platform might report for a key: UTF-8, or a byte's own value.
std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    while (!text.empty()) {
        const std::size_t length = band::firstCharacterLength(text);
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        char32_t c = byte(0);
        if (length > 1) {
            c &= 0x7F >> length;
            for (std::size_t i = 1; i < length; ++i)
                c = (c << 6) | (byte(i) & 0x3F);
        }
        out += c;
        text.remove_prefix(length);
    }
    return out;
}

// What form/value_rules.h promises of a key press: Tab types nothing and moves, whatever the
// modifiers; Alt+Backspace undoes, and nothing else does; Alt and the Windows key type nothing;
// Ctrl types control characters only, so never a digit; Delete alone types nothing; a key that
// types edits nothing besides; only Ctrl+Tab turns the page; and whatever is typed, only its
// digits and backspaces pass the key filter, in order.
void checkKeystroke(std::string_view input)
{
    if (input.empty())
        return;
    const auto bits = static_cast<unsigned char>(input[0]);
    constexpr form::Key kKeys[] = {form::Key::Other, form::Key::Backspace, form::Key::Delete, form::Key::Tab};
    const std::u32string reported = codePoints(input.substr(1));
    const form::KeyPress press{kKeys[bits & 3], (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0, reported};
    const form::Keystroke stroke = form::keystroke(press);
    const auto failKey = [&](const char* what) {
        std::fprintf(stderr, "form_fuzz: %s: key %d, ctrl %d, alt %d, meta %d, text %s, typed %s\n", what,
                     bits & 3, press.ctrl, press.alt, press.meta, escaped(reported).c_str(),
                     escaped(stroke.typed).c_str());
        std::abort();
    };

    if (stroke.edits != stroke.typed.empty() && (press.key == form::Key::Tab || !(press.alt || press.meta)))
        failKey("a key press both types and edits, or neither");
    if (press.key == form::Key::Tab && (!stroke.typed.empty() || !stroke.edits))
        failKey("Tab types, or does not move");
    if (form::turnsPage(press) != (press.key == form::Key::Tab && press.ctrl))
        failKey("a key turns the page other than Ctrl+Tab");
    const bool undoes = press.key == form::Key::Backspace && press.alt && !press.ctrl && !press.meta;
    if (stroke.undoes != undoes)
        failKey("a key undoes other than Alt+Backspace, or Alt+Backspace does not");
    if (stroke.undoes && (!stroke.typed.empty() || stroke.edits))
        failKey("Alt+Backspace types or edits besides undoing");
    if ((press.alt || press.meta) && press.key != form::Key::Tab && !undoes &&
        (!stroke.typed.empty() || stroke.edits != reported.empty()))
        failKey("Alt or the Windows key types, or a key with text moves with it");
    if (press.ctrl) {
        for (const char32_t c : stroke.typed)
            if (c >= U' ' && c != U'\x7f')
                failKey("Ctrl types what is no control character");
    } else if (press.key == form::Key::Delete && !stroke.typed.empty()) {
        failKey("Delete alone types");
    } else if (!press.alt && !press.meta && press.key != form::Key::Tab && press.key != form::Key::Delete &&
               stroke.typed != reported) {
        failKey("a plain key does not type what the platform reports");
    }

    // Every character is offered, in order; what the offer swallows is left out.
    const auto filter = [](char32_t& c) {
        if (!form::passesKeyFilter(c))
            c = 0;
    };
    const std::u32string passed = form::passedCharacters(stroke.typed, filter);
    std::u32string expected;
    for (const char32_t c : stroke.typed)
        if (c == U'\b' || (c >= U'0' && c <= U'9'))
            expected += c;
    if (passed != expected)
        failKey("the key filter lets through other than the digits and backspaces typed");
    // An offer that swallows nothing lets through every character but a NUL, the one a
    // swallowed character is set to.
    std::size_t offered = 0;
    const std::u32string all = form::passedCharacters(reported, [&](char32_t& c) {
        if (offered >= reported.size() || c != reported[offered])
            failKey("passedCharacters offers other than the characters typed, in order");
        ++offered;
    });
    std::u32string withoutNul = reported;
    std::erase(withoutNul, U'\0');
    if (offered != reported.size() || all != withoutNul)
        failKey("passedCharacters leaves out a character that was not swallowed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view before;
    std::string_view pasted = input;
    std::string_view after;
    if (const std::size_t first = input.find(kSeparator); first != std::string_view::npos) {
        before = input.substr(0, first);
        pasted = input.substr(first + 1);
        if (const std::size_t second = pasted.find(kSeparator); second != std::string_view::npos) {
            after = pasted.substr(second + 1);
            pasted = pasted.substr(0, second);
        }
    }
    for (const std::string_view text : {before, pasted, after})
        checkGraphemes(Block(text));
    checkPaste(before, pasted, after);
    checkKeystroke(input);
    return 0;
}
