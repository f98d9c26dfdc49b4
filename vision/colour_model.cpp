#include "vision/colour_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vision {
namespace {

struct Paint {
    std::size_t colour;      // index of band::colourTable()
    std::array<int, 3> srgb; // how the colour looks on a resistor in a well-lit photo
    double lightnessSpread;
    double colourSpread;
};

// Each colour as its paints are seen: makers' paints differ (a red from scarlet to crimson, a
// silver from neutral to bluish grey), and a dark paint loses its colour in a dim photo.
constexpr std::array<Paint, 24> kPaints{{
    {0, {40, 38, 38}, 12, 9},     {0, {25, 25, 30}, 10, 8},      // black
    {1, {115, 62, 38}, 12, 12},   {1, {80, 45, 35}, 10, 10},     // brown
    {2, {190, 40, 40}, 14, 16},   {2, {150, 30, 55}, 12, 14},    // red
    {3, {230, 115, 35}, 14, 16},  {3, {215, 90, 40}, 12, 14},    // orange
    {4, {228, 200, 45}, 15, 18},  {4, {210, 190, 90}, 14, 16},   // yellow
    {5, {40, 140, 75}, 15, 18},   {5, {60, 120, 90}, 14, 14},    // green
    {6, {40, 75, 175}, 15, 18},   {6, {30, 55, 120}, 12, 14},    // blue
    {7, {125, 60, 145}, 14, 16},  {7, {95, 60, 150}, 12, 14},    // violet
    {8, {130, 130, 130}, 14, 9},  {8, {120, 126, 140}, 14, 9},   // grey
    {9, {236, 236, 232}, 10, 9},  {9, {220, 226, 236}, 10, 9},   // white
    {10, {175, 135, 65}, 15, 14}, {10, {140, 105, 55}, 14, 12},  // gold
    {11, {178, 178, 178}, 14, 9}, {11, {170, 178, 196}, 14, 10}, // silver
}};

constexpr double kLeastScore = -12;

Rgb linearRgb(const std::array<int, 3>& srgb)
{
    return {linearOf(static_cast<std::uint8_t>(srgb[0])), linearOf(static_cast<std::uint8_t>(srgb[1])),
            linearOf(static_cast<std::uint8_t>(srgb[2]))};
}

std::array<Lab, kPaints.size()> paintLabs()
{
    std::array<Lab, kPaints.size()> labs{};
    for (std::size_t i = 0; i < kPaints.size(); ++i)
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

ColourScores colourScores(const Rgb& balanced, double* fit)
{
    static const std::array<Lab, kPaints.size()> labs = paintLabs();
    const Lab c = labOf(balanced);
    ColourScores scores;
    scores.fill(-1e300);
    for (std::size_t i = 0; i < kPaints.size(); ++i) {
        const Paint& paint = kPaints[i];
        const double dl = (c.l - labs[i].l) / paint.lightnessSpread;
        const double dc = std::hypot(c.a - labs[i].a, c.b - labs[i].b) / paint.colourSpread;
        double score = -0.5 * (dl * dl + dc * dc) - std::log(paint.lightnessSpread * paint.colourSpread);
        scores[paint.colour] = std::max(scores[paint.colour], score);
    }
    // Against the likeliest colour, so that a band's evidence weighs its colours against each
    // other, not the band against its absence (that is the run's contrast); and no colour
    // quite ruled out, as a paint may look like none of the usual ones.
    const double best = *std::max_element(scores.begin(), scores.end());
    if (fit)
        *fit = best;
    for (double& score : scores)
        score = std::max(score - best, kLeastScore);
    return scores;
}

} // namespace vision
