#pragma once
// From colours back to a value: the inverse of the encoders. Both encoders follow one rule,
// with N digit bands (two on the four-band page, three on the five-band page): a value of n
// digit characters shows its first min(n, N) digits, then zeros up to N digits, on a
// multiplier of 10^(n - N). A code shown by the bands is therefore the code of a value exactly
// when n = N + power lies between 1 and the value field's limit, and every digit band past the
// n-th is black; the value is then its first min(n, N) digits followed by n - N zeros, which
// reads back as itself.

#include "band/colour_table.h"
#include "band/decimal.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace band {

// What the bands of a page show: the digits of its N digit bands, first band first, and the
// power of ten of its multiplier band.
template <std::size_t N>
struct Code {
    std::array<int, N> digits{};
    int power = 0;
    friend bool operator==(const Code&, const Code&) = default;
};
using FourBandCode = Code<2>;
using FiveBandCode = Code<3>;

// The powers of ten a page's encoder writes on its multiplier band: from one digit, 10^(1 - N),
// up to 10^6, the highest of the colour table.
template <std::size_t N>
constexpr int kLowestPower = 1 - static_cast<int>(N);
inline constexpr int kHighestPower = 6;

// The power of ten of a multiplier entry (silver -2 ... blue 6); nothing for the others.
std::optional<int> powerOf(const BandColour& entry);

// The resistance a code stands for, exactly: its digits as one number times 10^power, so
// yellow, black, gold is 40 x 10^-1, 4 ohm. digits must be 0..9.
template <std::size_t N>
Decimal valueOf(const Code<N>& code)
{
    Decimal value{0, code.power};
    for (const int digit : code.digits)
        value.significand = value.significand * 10 + digit;
    return value;
}

// The digit text, of at most maxLength characters, that the page's encoder codes as exactly
// this code; nothing when no such text exists.
std::optional<std::string> valueText(const FourBandCode& code, std::size_t maxLength);
std::optional<std::string> valueText(const FiveBandCode& code, std::size_t maxLength);

} // namespace band
