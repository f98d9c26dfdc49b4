#pragma once
// What colour a band is: its colour, put in the light of a standard photo by the white point
// the ground and the body give, weighed against what each colour of the table looks like on
// a resistor. Hand-made: each colour is a Lab centre and a spread, lightness allowed to vary
// more than hue (shading).

#include "vision/colour_space.h"
#include "vision/image.h"

#include <array>
#include <optional>

namespace vision {

// The twelve colours a band can have: black .. white by digit, gold, silver; indices of
// band::colourTable().
inline constexpr std::size_t kBandColours = 12;
using ColourScores = std::array<double, kBandColours>;

// Per-channel gains in linear light.
struct Balance {
    std::array<double, 3> gains{1, 1, 1};
    Rgb applied(const Rgb& colour) const;
};

enum class BodyKind { Beige, Blue, Green, Other };

// The gains that make the ground's white neutral, when the ground is white, or else the
// body its kind's usual colour; and that bring the body to its kind's usual lightness.
Balance balanceOf(const Rgb& body, const std::optional<Rgb>& groundWhite);
BodyKind kindOf(const Lab& body);

// The log-likelihood of each colour for a band of colour (balanced), against the likeliest
// colour's, so the best is 0. (A metal band's shine is no help: the highlight runs over every
// band, and over a dark paint it varies most.)
// fit, when given, is told how well the likeliest colour's paint explains it, as a log
// density: how likely the light the colours were balanced for is.
ColourScores colourScores(const Rgb& balanced, double* fit = nullptr);

} // namespace vision
