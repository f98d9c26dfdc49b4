#include "form/graphemes.h"

#include "band/characters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <utility>

namespace form {
namespace {

enum class Break : std::uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    Regional_Indicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
    Extended_Pictographic,
};

struct Range {
    char32_t first;
    char32_t last;
    Break property;
};

// The table as written; only the packed table below is kept in the program.
constexpr Range kRanges[] = {
#include "form/grapheme_table.inc"
};
constexpr std::size_t kRangeCount = std::size(kRanges);

// The table packed, 6 bytes a range where a Range takes 12 (it is most of the data a small
// program such as the page's holds): each range's first code point, which takes 21 bits, with
// its property in the top byte; and apart, how many code points follow the first in it.
struct PackedRanges {
    std::array<std::uint32_t, kRangeCount> firsts;
    std::array<std::uint16_t, kRangeCount> spans;
};
constexpr std::uint32_t kCodePoint = 0xFFFFFF;
constexpr PackedRanges kPacked = [] {
    PackedRanges packed{};
    for (std::size_t i = 0; i < kRangeCount; ++i) {
        const Range& r = kRanges[i];
        if (r.last - r.first > 0xFFFF)
            throw "a range too long to pack"; // stops the build
        packed.firsts[i] = static_cast<std::uint32_t>(r.first) | static_cast<std::uint32_t>(r.property) << 24;
        packed.spans[i] = static_cast<std::uint16_t>(r.last - r.first);
    }
    return packed;
}();

Break propertyOf(char32_t c)
{
    // Hangul syllables: every 28th from U+AC00 has no final consonant.
    if (c >= 0xAC00 && c <= 0xD7A3)
        return (c - 0xAC00) % 28 == 0 ? Break::LV : Break::LVT;
    const auto& firsts = kPacked.firsts;
    const auto* range =
        std::upper_bound(firsts.begin(), firsts.end(), static_cast<std::uint32_t>(c),
                         [](std::uint32_t value, std::uint32_t r) { return value < (r & kCodePoint); });
    if (range == firsts.begin())
        return Break::Other;
    const auto at = static_cast<std::size_t>(--range - firsts.begin());
    if (c - (*range & kCodePoint) > kPacked.spans[at])
        return Break::Other;
    return static_cast<Break>(*range >> 24);
}

// The break property of text's first code point and its length in bytes; a byte that is not
// well-formed UTF-8 stands for a control character, which stands alone.
std::pair<Break, std::size_t> firstProperty(std::string_view text)
{
    const std::size_t length = band::firstCharacterLength(text);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1)
        return {byte(0) < 0x80 ? propertyOf(byte(0)) : Break::Control, 1};
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return {propertyOf(c), length};
}

// Walks a text cluster by cluster.
class Clusters {
public:
    explicit Clusters(std::string_view text)
        : m_text(text)
    {
    }

    // The bytes of the next cluster; 0 at the end of the text.
    std::size_t next()
    {
        if (m_text.empty())
            return 0;
        auto [previous, length] = firstProperty(m_text);
        bool pictographic = previous == Break::Extended_Pictographic; // ExtPict Extend* so far
        bool pictographicZwj = false;                                 // ExtPict Extend* ZWJ
        int regional = previous == Break::Regional_Indicator ? 1 : 0; // indicators in a row
        std::size_t taken = length;
        while (taken < m_text.size()) {
            Break current = Break::Other;
            std::tie(current, length) = firstProperty(m_text.substr(taken));
            if (!joins(previous, current, pictographicZwj, regional))
                break;
            pictographicZwj = previous != Break::ZWJ && current == Break::ZWJ && pictographic;
            pictographic =
                current == Break::Extended_Pictographic || (pictographic && current == Break::Extend);
            regional = current == Break::Regional_Indicator ? regional + 1 : 0;
            previous = current;
            taken += length;
        }
        m_text.remove_prefix(taken);
        return taken;
    }

private:
    // Whether no boundary stands between two code points (the rules GB3 to GB13 of UAX #29).
    static bool joins(Break p, Break c, bool pictographicZwj, int regional)
    {
        using enum Break;
        if (p == CR && c == LF)
            return true;
        if (p == Control || p == CR || p == LF || c == Control || c == CR || c == LF)
            return false;
        if (p == L && (c == L || c == V || c == LV || c == LVT))
            return true;
        if ((p == LV || p == V) && (c == V || c == T))
            return true;
        if ((p == LVT || p == T) && c == T)
            return true;
        if (c == Extend || c == ZWJ || c == SpacingMark || p == Prepend)
            return true;
        if (p == ZWJ && c == Extended_Pictographic)
            return pictographicZwj;
        if (p == Regional_Indicator && c == Regional_Indicator)
            return regional % 2 == 1; // pairs make flags
        return false;
    }

    std::string_view m_text;
};

} // namespace

std::size_t graphemeCount(std::string_view text)
{
    Clusters clusters(text);
    std::size_t count = 0;
    while (clusters.next() > 0)
        ++count;
    return count;
}

std::size_t leadingGraphemesLength(std::string_view text, std::size_t count)
{
    Clusters clusters(text);
    std::size_t bytes = 0;
    for (; count > 0; --count) {
        const std::size_t cluster = clusters.next();
        if (cluster == 0)
            break;
        bytes += cluster;
    }
    return bytes;
}

} // namespace form
