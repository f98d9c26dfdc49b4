#include "band/colour_table.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace band {
namespace {

using std::nullopt;

// Names are UTF-8 here; the letters are those of the Turkish names, one code point each.
constexpr std::array<BandColour, 13> kTable{{
    {"Siyah", rgb(0, 0, 0), 0, "1", 1.0},
    {"Kahverengi", rgb(128, 0, 0), 1, "10", 10.0},
    {"Kırmızı", rgb(255, 0, 0), 2, "100", 100.0},
    {"Turuncu", rgb(255, 128, 0), 3, "1000", 1000.0},
    {"Sarı", rgb(255, 255, 0), 4, "10000", 10000.0},
    {"Yeşil", rgb(26, 198, 6), 5, "100000", 100000.0},
    {"Mavi", rgb(0, 0, 255), 6, "1000000", 1000000.0},
    {"Mor", rgb(162, 26, 151), 7, "", 0.0},
    // Grey is painted in the light grey that Windows calls clSilver; the silver band below is
    // lighter still. The two are easy to swap by mistake.
    {"Gri", rgb(192, 192, 192), 8, "", 0.0},
    {"Beyaz", rgb(255, 255, 255), 9, "", 0.0},
    {"Altın", rgb(199, 193, 122), nullopt, "0,1", 0.1},
    {"Gümüş", rgb(221, 221, 221), nullopt, "0,01", 0.01},
    // A missing band is drawn pale, not hidden.
    {"- (Renksiz)", rgb(231, 227, 234), nullopt, "", 0.0},
}};

constexpr std::size_t kGold = 10;
constexpr std::size_t kSilver = 11;

} // namespace

std::span<const BandColour> colourTable() { return kTable; }

const BandColour& digitEntry(int d)
{
    assert(d >= 0 && d <= 9);
    return kTable[static_cast<std::size_t>(d)];
}

const BandColour& multiplierEntry(int k)
{
    assert(k >= -2 && k <= 6);
    if (k == -2)
        return kTable[kSilver];
    if (k == -1)
        return kTable[kGold];
    return kTable[static_cast<std::size_t>(k)];
}

namespace {

// The entry whose field equals value; nullptr when none does.
template <typename Value>
const BandColour* findEntry(Value BandColour::*field, Value value)
{
    const auto entry =
        std::find_if(kTable.begin(), kTable.end(), [&](const BandColour& e) { return e.*field == value; });
    return entry == kTable.end() ? nullptr : &*entry;
}

} // namespace

const BandColour* entryByName(std::string_view name) { return findEntry(&BandColour::name, name); }

const BandColour* entryByColour(Colour colour) { return findEntry(&BandColour::colour, colour); }

const BandColour* entryByMultiplierText(std::string_view text)
{
    // Entries that are no multiplier have an empty text: an empty text names none of them.
    return text.empty() ? nullptr : findEntry(&BandColour::multiplierText, text);
}

} // namespace band
