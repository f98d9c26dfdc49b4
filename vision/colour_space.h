#pragma once
// sRGB bytes to linear light, and linear light to CIELAB (D65): the reader averages in linear
// light and compares colours in Lab, where a distance is about what the eye tells apart.

#include "vision/image.h"

#include <cstdint>

namespace vision {

struct Lab {
    double l = 0; // 0 black .. 100 white
    double a = 0; // green - .. + red
    double b = 0; // blue - .. + yellow
};

// sRGB's curve undone for one 8-bit channel value.
float linearOf(std::uint8_t value);
Lab labOf(const Rgb& colour);
// Back to 8-bit sRGB, clamped, for what is shown or written.
std::uint8_t srgbOf(float linear);

// CIE 1976 distance, with lightness weighed by lightnessWeight: shading changes lightness
// across a body more than its hue.
double distance(const Lab& x, const Lab& y, double lightnessWeight = 1.0);
double chromaOf(const Lab& colour);

} // namespace vision
