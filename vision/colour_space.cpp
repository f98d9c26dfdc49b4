#include "vision/colour_space.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace vision {
namespace {

std::array<float, 256> linearTable()
{
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const double v = i / 255.0;
        table[static_cast<std::size_t>(i)] =
            static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return table;
}

// The cube root of t > 0, from a guess its bits give (their exponent divided by three) and two
// steps of Halley's method, each of which triples the correct digits: some 1e-12 relative,
// several times faster than std::cbrt, which a picture's every pixel needs.
double cubeRoot(double t)
{
    // Through memcpy, not std::bit_cast, which emscripten's C++ library lacks.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &t, sizeof bits);
    bits = bits / 3 + 0x2A9F7893782DA1CEull;
    double y = 0;
    std::memcpy(&y, &bits, sizeof y);
    for (int step = 0; step < 2; ++step) {
        const double y3 = y * y * y;
        y *= (y3 + 2 * t) / (2 * y3 + t);
    }
    return y;
}

double labCurve(double t)
{
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? cubeRoot(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

} // namespace

float linearOf(std::uint8_t value)
{
    static const std::array<float, 256> table = linearTable();
    return table[value];
}

Lab labOf(const Rgb& colour)
{
    const double r = colour.r, g = colour.g, b = colour.b;
    // D65 white: X 0.95047, Z 1.08883.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

std::uint8_t srgbOf(float linear)
{
    const double v = std::clamp(static_cast<double>(linear), 0.0, 1.0);
    const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255));
}

double distance(const Lab& x, const Lab& y, double lightnessWeight)
{
    const double dl = (x.l - y.l) * lightnessWeight, da = x.a - y.a, db = x.b - y.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

double chromaOf(const Lab& colour) { return std::hypot(colour.a, colour.b); }

} // namespace vision
