#include "resources/tools/resistor_photo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {
namespace {

struct Paint {
    Srgb srgb;
    bool metal;
};

// How band paints look in a photo in daylight.
constexpr std::array<Paint, 12> kPaints{{
    {{30, 30, 32}, false},
    {{105, 55, 35}, false},
    {{200, 35, 35}, false},
    {{235, 120, 30}, false},
    {{235, 205, 40}, false},
    {{35, 135, 70}, false},
    {{35, 70, 170}, false},
    {{130, 55, 150}, false},
    {{125, 125, 128}, false},
    {{240, 240, 236}, false},
    {{190, 150, 70}, true},
    {{185, 185, 190}, true},
}};

constexpr Srgb kLead{150, 150, 156};

double linear(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The linear light at which each 8-bit value's rounding gives way to the next's, sRGB's curve
// applied once per value, and the value at the start of each of kSteps even steps of linear
// light: a pixel's value is its step's, moved on past the rounding points the step holds (at
// most two, where the curve is steepest), with no search and no power per pixel.
constexpr int kSteps = 4096;

struct Encoding {
    std::array<double, 256> points{}; // the last one past any light
    std::array<std::uint8_t, kSteps + 1> start{};
};

Encoding encodingTable()
{
    Encoding e;
    for (std::size_t i = 0; i < 255; ++i) {
        const double s = (static_cast<double>(i) + 0.5) / 255;
        e.points[i] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    e.points[255] = 2;
    std::size_t value = 0;
    for (std::size_t k = 0; k <= kSteps; ++k) {
        while (value < 255 && static_cast<double>(k) / kSteps >= e.points[value])
            ++value;
        e.start[k] = static_cast<std::uint8_t>(value);
    }
    return e;
}

int encoded(double v)
{
    static const Encoding e = encodingTable();
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    int value = e.start[static_cast<std::size_t>(v * kSteps)];
    while (v >= e.points[static_cast<std::size_t>(value)])
        ++value;
    return value;
}

using Colour = std::array<double, 3>;

Colour linearOf(const Srgb& c) { return {linear(c[0]), linear(c[1]), linear(c[2])}; }

// Where the bands lie along the body, as fractions of its length from the first band's end:
// the digits and multiplier evenly spaced from one end, the tolerance band apart at the other.
std::vector<double> placesOf(std::size_t bands)
{
    if (bands == 3)
        return {0.22, 0.37, 0.52};
    if (bands == 4)
        return {0.20, 0.33, 0.46, 0.79};
    return {0.17, 0.28, 0.39, 0.50, 0.80};
}

// A small deterministic generator (xorshift), and normal deviates from it: one of 4096 drawn
// once by Box and Muller's method, each picked by a draw of the generator, which is noise
// enough for a photo and costs no logarithm a pixel.
struct Noise {
    std::uint32_t state;
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double normal()
    {
        static const std::array<double, 4096> deviates = [] {
            std::array<double, 4096> d{};
            std::uint32_t x = 2463534242u;
            const auto uniform = [&] {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                return (x + 0.5) / 4294967296.0;
            };
            for (std::size_t i = 0; i < d.size(); i += 2) {
                const double r = std::sqrt(-2 * std::log(uniform())), a = 2 * std::numbers::pi * uniform();
                d[i] = r * std::cos(a);
                d[i + 1] = r * std::sin(a);
            }
            return d;
        }();
        return deviates[next() >> 20];
    }
};

void boxBlur(std::vector<Colour>& pixels, int width, int height, int radius)
{
    std::vector<Colour> out(pixels.size());
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        const int lines = across ? height : width, along = across ? width : height;
        for (int l = 0; l < lines; ++l)
            for (int i = 0; i < along; ++i) {
                Colour sum{};
                int n = 0;
                for (int k = std::max(0, i - radius); k <= std::min(along - 1, i + radius); ++k, ++n) {
                    const Colour& p =
                        pixels[static_cast<std::size_t>(across ? l * width + k : k * width + l)];
                    for (int c = 0; c < 3; ++c)
                        sum[static_cast<std::size_t>(c)] += p[static_cast<std::size_t>(c)];
                }
                Colour& o = out[static_cast<std::size_t>(across ? l * width + i : i * width + l)];
                for (int c = 0; c < 3; ++c)
                    o[static_cast<std::size_t>(c)] = sum[static_cast<std::size_t>(c)] / n;
            }
        pixels.swap(out);
    }
}

} // namespace

std::vector<std::uint8_t> drawPhoto(const PhotoScene& scene)
{
    const int w = std::max(1, scene.width), h = std::max(1, scene.height);
    const double length = scene.length * w, half = length / 2, thickness = length * 0.3;
    const double angle = scene.angle * std::numbers::pi / 180;
    const double ux = std::cos(angle), uy = -std::sin(angle); // the picture's y runs down
    const double cx = scene.centreX * w, cy = scene.centreY * h;
    const std::vector<double> places = placesOf(scene.bands.size());
    const double bandHalf = 0.032 * length;
    const Colour ground = linearOf(scene.ground), body = linearOf(scene.body), lead = linearOf(kLead);
    const Colour frame = linearOf(scene.frame);
    std::array<Colour, kPaints.size()> paints{};
    for (std::size_t i = 0; i < kPaints.size(); ++i)
        paints[i] = linearOf(kPaints[i].srgb);
    const double frameWidth = scene.frameWidth * std::min(w, h);

    // The colour of a point of the scene, before the light.
    const auto at = [&](double x, double y) -> Colour {
        const double t = (x - cx) * ux + (y - cy) * uy;  // along the body, from its middle
        const double s = -(x - cx) * uy + (y - cy) * ux; // across it
        const double along = (t + half) / length;        // 0 .. 1 from the left end
        // The end caps a little thicker than the waist, their ends rounded.
        const double cap = std::min(along, 1 - along);
        double halfWidth = thickness / 2 * (cap < 0.22 ? 1.1 : 1.0);
        if (cap < 0.06)
            halfWidth *= std::sqrt(std::max(0.0, 1 - (0.06 - cap) * (0.06 - cap) / (0.06 * 0.06)));
        if (along < 0 || along > 1 || std::abs(s) > halfWidth) {
            // A lead along the axis to the picture's edge, with its own shine.
            const double leadHalf = thickness * 0.07;
            if (std::abs(s) <= leadHalf && (along < 0.02 || along > 0.98)) {
                const double k = 0.7 + 0.3 * (1 - std::abs(s) / leadHalf);
                return {lead[0] * k, lead[1] * k, lead[2] * k};
            }
            if (std::min({x, y, w - x, h - y}) < frameWidth) {
                // Cardboard: its grain in every shade from half the colour to the whole.
                const double k = 0.75 + 0.25 * std::sin(x * 0.9) * std::sin(y * 1.3);
                return {frame[0] * k, frame[1] * k, frame[2] * k};
            }
            // A ground lit a little unevenly.
            const double k = 0.92 + 0.08 * (x / w);
            return {ground[0] * k, ground[1] * k, ground[2] * k};
        }
        Colour paint = body;
        bool metal = false;
        const double fromFirst = scene.reversed ? 1 - along : along;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (std::abs(fromFirst - places[i]) * length <= bandHalf) {
                const auto b = static_cast<std::size_t>(scene.bands[i]);
                paint = paints[b];
                metal = kPaints[b].metal;
            }
        // A cylinder lit from the front and above: darker towards its edges, a highlight
        // along it (a third of the way up by default); metal shines brighter and narrower.
        const double v = s / halfWidth;
        const double shade = 0.5 + 0.5 * std::sqrt(std::max(0.0, 1 - v * v));
        const double off = (v - scene.highlightAt) / (metal ? 0.1 : 0.15);
        const double spot = scene.highlight * std::exp(-off * off) * (metal ? 1.6 : 1);
        Colour c;
        for (std::size_t k = 0; k < 3; ++k)
            c[k] = paint[k] * shade * (1 - std::min(spot, 0.9)) + std::min(spot, 0.9) * 0.95;
        return c;
    };

    std::vector<Colour> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Two by two samples a pixel where a picture is small, one where it is large.
    const int samples = static_cast<long>(w) * h > 2'000'000 ? 1 : 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Colour sum{};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Colour c = at(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
                    for (std::size_t k = 0; k < 3; ++k)
                        sum[k] += c[k] / (samples * samples);
                }
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                sum;
        }
    for (int pass = 0; pass < 3 && scene.blur > 0; ++pass)
        boxBlur(pixels, w, h, scene.blur);
    Noise noise{scene.seed * 2654435761u + 1};
    std::vector<std::uint8_t> rgba(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            const int v = encoded(pixels[i][k] * scene.light[k] * scene.exposure);
            rgba[i * 4 + k] = static_cast<std::uint8_t>(
                std::clamp(static_cast<int>(std::lround(v + scene.noise * noise.normal())), 0, 255));
        }
        rgba[i * 4 + 3] = 255;
    }
    return rgba;
}

} // namespace pictures
