#pragma once
// The band colour table: the one source of every band colour the program shows.
// Thirteen constant entries; a band always shows the name and colour of one entry.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace band {

// 24-bit colour, 0x00BBGGRR: low byte red, high byte zero.
using Colour = std::uint32_t;

constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return Colour{r} | (Colour{g} << 8) | (Colour{b} << 16);
}
constexpr std::uint8_t redOf(Colour c) { return c & 0xFF; }
constexpr std::uint8_t greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t blueOf(Colour c) { return (c >> 16) & 0xFF; }

constexpr Colour kBlack = 0x00000000;

struct BandColour {
    std::string_view name;           // UTF-8, exactly as shown on a band name label
    Colour colour;                   // what the band indicator is painted in
    std::optional<int> digit;        // 0..9 for the ten digit colours
    std::string_view multiplierText; // model-field form of 10^k, empty when not a multiplier
    double multiplier;               // nearest double to 10^k, 0 when not a multiplier
};

// All thirteen entries: black..white by digit, then gold, silver, no colour.
std::span<const BandColour> colourTable();

// d must be 0..9.
const BandColour& digitEntry(int d);
// k must be -2..6: silver, gold, black, brown, red, orange, yellow, green, blue.
const BandColour& multiplierEntry(int k);
// Exact, case-sensitive name match; nullptr for a name that is not in the table.
const BandColour* entryByName(std::string_view name);
// The entry painted in colour (no two entries share one); nullptr for any other colour.
const BandColour* entryByColour(Colour colour);
// The entry whose multiplier text is exactly text; nullptr for any other text.
const BandColour* entryByMultiplierText(std::string_view text);

} // namespace band
