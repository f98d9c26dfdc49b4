#pragma once
// Photos of resistors that the project draws itself, for the photo reader's tests and its
// fuzzer: a body of a given colour, its bands, leads, on a ground, under a light, turned,
// shaded as a cylinder with a highlight along it, with noise and blur, at any size. Standard
// C++ only, so the tests draw them on every platform they run on; the same scene draws the
// same bytes on every run.

#include <array>
#include <cstdint>
#include <vector>

namespace pictures {

// The paints of the bands, by the colour table's order: black, brown, red, orange, yellow,
// green, blue, violet, grey, white (digits 0..9), gold, silver.
inline constexpr int kGold = 10;
inline constexpr int kSilver = 11;

using Srgb = std::array<int, 3>;

inline constexpr Srgb kBeigeBody{220, 190, 145};
inline constexpr Srgb kBlueBody{80, 160, 215};
inline constexpr Srgb kGreenBody{110, 175, 140};

struct PhotoScene {
    int width = 480;
    int height = 300;
    std::vector<int> bands; // paints in reading order; three to five
    Srgb body = kBeigeBody;
    Srgb ground{235, 235, 232};
    // A frame round the ground, as a panel's in its box: of this colour's shades from half to
    // the whole, this share of the picture's shorter side wide; 0 none.
    Srgb frame{0, 0, 0};
    double frameWidth = 0;
    double length = 0.55; // of the picture's width
    double angle = 0;     // degrees, counterclockwise
    double centreX = 0.5; // of the picture's sides
    double centreY = 0.5;
    bool reversed = false; // the first band on the right, not the left
    // The light: a colour cast (gains on linear red, green, blue) and an exposure.
    std::array<double, 3> light{1, 1, 1};
    double exposure = 1;
    double highlight = 0.5;     // the specular stripe along the body, 0 none
    double highlightAt = -0.35; // where across the body, -1 its upper edge, 0 its axis
    double noise = 2;           // standard deviation, in 8-bit steps
    int blur = 0;               // box blur radius, in pixels, applied three times
    std::uint32_t seed = 1;
};

// RGBA8888, width x height, rows of 4 x width bytes.
std::vector<std::uint8_t> drawPhoto(const PhotoScene& scene);

} // namespace pictures
