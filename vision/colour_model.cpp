#include "vision/colour_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vision {
namespace {

struct Paint {
    std::array<int, 3> srgb; // how the colour looks on a resistor in a well-lit photo
    double lightnessSpread;
    double colourSpread;
    bool metal;
};

// black, brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver
constexpr std::array<Paint, kBandColours> kPaints{{
    {{40, 38, 38}, 12, 9, false},
    {{115, 62, 38}, 12, 12, false},
    {{190, 40, 40}, 14, 16, false},
    {{230, 115, 35}, 14, 16, false},
    {{228, 200, 45}, 15, 18, false},
    {{40, 140, 75}, 15, 18, false},
    {{40, 75, 175}, 15, 18, false},
    {{125, 60, 145}, 14, 16, false},
    {{130, 130, 130}, 14, 9, false},
    {{236, 236, 232}, 10, 9, false},
    {{175, 135, 65}, 15, 14, true},
    {{178, 178, 178}, 14, 9, true},
}};

Rgb linearRgb(const std::array<int, 3>& srgb)
{
    return {linearOf(static_cast<std::uint8_t>(srgb[0])), linearOf(static_cast<std::uint8_t>(srgb[1])),
            linearOf(static_cast<std::uint8_t>(srgb[2]))};
}

std::array<Lab, kBandColours> paintLabs()
{
    std::array<Lab, kBandColours> labs{};
    for (std::size_t i = 0; i < kBandColours; ++i)
        labs[i] = labOf(linearRgb(kPaints[i].srgb));
    return labs;
}

// The usual colours of bodies: carbon film beige, metal film light blue, and the green some
// makers use.
constexpr std::array<int, 3> kBeige{215, 185, 140};
constexpr std::array<int, 3> kBlue{90, 165, 215};
constexpr std::array<int, 3> kGreen{120, 180, 150};

double luminance(const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

} // namespace

Rgb Balance::applied(const Rgb& colour) const
{
    return {static_cast<float>(colour.r * gains[0]), static_cast<float>(colour.g * gains[1]),
            static_cast<float>(colour.b * gains[2])};
}

BodyKind kindOf(const Lab& body)
{
    const double chroma = chromaOf(body);
    const double hue = std::atan2(body.b, body.a) * 180 / std::numbers::pi;
    if (chroma < 10)
        return BodyKind::Other;
    if (hue > 20 && hue < 110)
        return BodyKind::Beige;
    if (hue < -80 && hue > -160)
        return BodyKind::Blue;
    if (hue >= 110 || hue <= -160)
        return BodyKind::Green;
    return BodyKind::Other;
}

Balance balanceOf(const Rgb& body, const std::optional<Rgb>& groundWhite)
{
    Balance balance;
    const auto safe = [](double v) { return std::max(v, 1e-4); };
    if (groundWhite) {
        const double y = luminance(*groundWhite);
        balance.gains = {y / safe(groundWhite->r), y / safe(groundWhite->g), y / safe(groundWhite->b)};
    }
    const Rgb neutralBody = balance.applied(body);
    const BodyKind kind = kindOf(labOf(neutralBody));
    const std::array<int, 3>& usual = kind == BodyKind::Blue    ? kBlue
                                      : kind == BodyKind::Green ? kGreen
                                                                : kBeige;
    const Rgb target = linearRgb(usual);
    if (!groundWhite && kind != BodyKind::Other) {
        // No white to go by: the body is taken for its kind's usual colour, but no channel's
        // gain strays further than half again from the others'.
        std::array<double, 3> g{target.r / safe(body.r), target.g / safe(body.g), target.b / safe(body.b)};
        const double mean = (g[0] + g[1] + g[2]) / 3;
        for (double& v : g)
            v = std::clamp(v, mean / 1.5, mean * 1.5);
        balance.gains = g;
    }
    // The exposure: the body at its kind's usual lightness.
    const double exposure = luminance(target) / safe(luminance(balance.applied(body)));
    for (double& g : balance.gains)
        g *= exposure;
    return balance;
}

ColourScores colourScores(const Rgb& balanced, double spread, double bodySpread)
{
    static const std::array<Lab, kBandColours> labs = paintLabs();
    const Lab c = labOf(balanced);
    const double shine = std::clamp(spread / std::max(4.0, bodySpread), 0.5, 3.0);
    ColourScores scores{};
    for (std::size_t i = 0; i < kBandColours; ++i) {
        const Paint& paint = kPaints[i];
        const double dl = (c.l - labs[i].l) / paint.lightnessSpread;
        const double dc = std::hypot(c.a - labs[i].a, c.b - labs[i].b) / paint.colourSpread;
        scores[i] = -0.5 * (dl * dl + dc * dc) - std::log(paint.lightnessSpread * paint.colourSpread);
        if (paint.metal)
            scores[i] += 0.7 * (shine - 1.2);
    }
    return scores;
}

} // namespace vision
