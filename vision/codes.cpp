#include "vision/codes.h"

#include "band/band_code.h"
#include "band/colour_table.h"
#include "band/series.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace vision {
namespace {

constexpr std::size_t kMostRuns = 9;
constexpr std::size_t kColoursTried = 4;
constexpr int kGold = 10, kSilver = 11;
// A reading this far below the best so far adds nothing to any code's weight (e^-20, some 2e-9).
constexpr double kHopeless = 20;
// How far the best reading may rise above the weights' anchor before they are scaled anew.
constexpr double kRescale = 50;
// Two bands of one paint in one photo differ by up to kAlike (Lab units: noise, shading), more
// as a normal spread of kLikeSpread.
constexpr double kAlike = 8;
constexpr double kLikeSpread = 6;
// Three bands (±20 %, no tolerance band) are rare now: most often a fourth went unseen.
constexpr double kThreeBands = -4;

enum class Role { FirstDigit, Digit, Multiplier, Tolerance };

bool allowedOf(Role role, int colour)
{
    switch (role) {
    case Role::FirstDigit:
        return colour >= 1 && colour <= 9;
    case Role::Digit:
        return colour <= 9;
    case Role::Multiplier:
        return band::powerOf(band::colourTable()[static_cast<std::size_t>(colour)]).has_value();
    case Role::Tolerance:
        return band::toleranceOf(band::colourTable()[static_cast<std::size_t>(colour)]) != nullptr;
    }
    return false;
}

// What the table tells of each colour, looked up once: whether it may take each role, the
// power of ten it multiplies by and the tolerance it marks.
struct ColourFacts {
    std::array<std::array<bool, kBandColours>, 4> allowed{};
    std::array<int, kBandColours> power{};
    std::array<const band::ToleranceItem*, kBandColours> tolerance{};
};

const ColourFacts& facts()
{
    static const ColourFacts table = [] {
        ColourFacts f;
        for (std::size_t c = 0; c < kBandColours; ++c) {
            for (const Role role : {Role::FirstDigit, Role::Digit, Role::Multiplier, Role::Tolerance})
                f.allowed[static_cast<std::size_t>(role)][c] = allowedOf(role, static_cast<int>(c));
            f.power[c] = band::powerOf(band::colourTable()[c]).value_or(0);
            f.tolerance[c] = band::toleranceOf(band::colourTable()[c]);
        }
        return f;
    }();
    return table;
}

bool allowed(Role role, int colour)
{
    return facts().allowed[static_cast<std::size_t>(role)][static_cast<std::size_t>(colour)];
}

// How often a tolerance band's colour is met, as a log weight, on four- and on five-band
// parts: gold and silver on carbon film, brown and red on metal film.
double toleranceWeightOf(int colour, std::size_t bands)
{
    const std::string_view name = band::colourTable()[static_cast<std::size_t>(colour)].name;
    const bool five = bands == 5;
    if (colour == kGold)
        return five ? -1.2 : 0;
    if (colour == kSilver)
        return five ? -2.5 : -1.0;
    if (name == "Kahverengi")
        return five ? 0 : -0.8;
    if (name == "Kırmızı")
        return five ? -1.0 : -1.5;
    if (name == "Yeşil")
        return -1.8;
    if (name == "Mavi" || name == "Mor")
        return -2.3;
    return -3; // grey
}

// The same, looked up: the ranking asks it for every choice of colours.
double toleranceWeight(int colour, std::size_t bands)
{
    static const std::array<std::array<double, kBandColours>, 2> table = [] {
        std::array<std::array<double, kBandColours>, 2> weights{};
        for (std::size_t c = 0; c < kBandColours; ++c) {
            weights[0][c] = toleranceWeightOf(static_cast<int>(c), 4);
            weights[1][c] = toleranceWeightOf(static_cast<int>(c), 5);
        }
        return weights;
    }();
    return table[bands == 5 ? 1 : 0][static_cast<std::size_t>(colour)];
}

// A value outside its tolerance's series is most often a misread band; a 1 % part in E24
// (470 ohm) is common all the same.
double seriesWeightOf(band::Decimal value, const band::ToleranceItem& tolerance)
{
    if (value.significand == 0)
        return -6;
    if (band::isStandard(value, tolerance.series))
        return 0;
    if (band::isStandard(value, band::Series::E24))
        return -0.7;
    if (band::isStandard(value, band::Series::E192))
        return -2.5;
    return -4.5;
}

// The same for every significand three bands of digits can show (a series holds a value at
// every decade alike) and every tolerance, worked out once: the ranking asks it for every
// choice of colours it weighs.
constexpr std::size_t kSignificands = 1000;

double seriesWeight(band::Decimal value, const band::ToleranceItem& tolerance)
{
    static const std::vector<double> table = [] {
        const std::span<const band::ToleranceItem> items = band::toleranceList();
        std::vector<double> weights(kSignificands * items.size());
        for (std::size_t t = 0; t < items.size(); ++t)
            for (std::size_t v = 0; v < kSignificands; ++v)
                weights[t * kSignificands + v] = seriesWeightOf({static_cast<std::int64_t>(v), 0}, items[t]);
        return weights;
    }();
    const auto t = static_cast<std::size_t>(&tolerance - band::toleranceList().data());
    return table[t * kSignificands + static_cast<std::size_t>(value.significand)];
}

// Evenly spaced digit and multiplier bands, and the widest gap before the tolerance band.
double geometryWeight(const double* centres, std::size_t k)
{
    const bool hasTolerance = k > 3;
    double gaps[4];
    for (std::size_t i = 0; i + 1 < k; ++i)
        gaps[i] = std::abs(centres[i + 1] - centres[i]);
    const std::size_t even = hasTolerance ? k - 2 : k - 1;
    double mean = 0;
    for (std::size_t i = 0; i < even; ++i)
        mean += gaps[i] / static_cast<double>(even);
    double spread = 0;
    for (std::size_t i = 0; i < even; ++i)
        spread += (gaps[i] - mean) * (gaps[i] - mean) / static_cast<double>(even);
    const double unevenness = std::sqrt(spread) / std::max(mean, 1e-3);
    double weight = -0.5 * std::pow(unevenness / 0.25, 2);
    if (hasTolerance) {
        const double ratio = gaps[k - 2] / std::max(mean, 1e-3);
        weight += std::clamp(1.5 * std::log(ratio), -2.0, 2.0);
    }
    // The bands spread over the body: a code read off a third of it is no code.
    const double span = std::abs(centres[k - 1] - centres[0]);
    if (span < 0.45)
        weight -= 0.5 * std::pow((0.45 - span) / 0.1, 2);
    return weight;
}

// One reading: which runs, in which order, in which colours.
struct RunReading {
    std::size_t count = 0;
    std::array<int, 5> runs{};
    std::array<int, 5> colours{};
    double logScore = 0;
};

const Role* rolesOf(std::size_t bands)
{
    static constexpr Role kThree[] = {Role::FirstDigit, Role::Digit, Role::Multiplier};
    static constexpr Role kFour[] = {Role::FirstDigit, Role::Digit, Role::Multiplier, Role::Tolerance};
    static constexpr Role kFive[] = {Role::FirstDigit, Role::Digit, Role::Digit, Role::Multiplier,
                                     Role::Tolerance};
    return bands == 3 ? kThree : bands == 4 ? kFour : kFive;
}

const band::ToleranceItem& toleranceOf(const RunReading& r)
{
    if (r.count == 3)
        return band::toleranceList().back(); // M, ±20 %: no band
    return *facts().tolerance[static_cast<std::size_t>(r.colours[r.count - 1])];
}

band::Decimal valueOf(const RunReading& r)
{
    const std::size_t digits = r.count == 5 ? 3 : 2;
    band::Decimal value{0, facts().power[static_cast<std::size_t>(r.colours[digits])]};
    for (std::size_t i = 0; i < digits; ++i)
        value.significand = value.significand * 10 + r.colours[i];
    return value;
}

std::uint32_t keyOf(const RunReading& r)
{
    std::uint32_t key = static_cast<std::uint32_t>(r.count);
    for (std::size_t i = 0; i < r.count; ++i)
        key = key * 12 + static_cast<std::uint32_t>(r.colours[i]);
    return key;
}

} // namespace

std::array<double, kBandColours> colourShares(const ColourScores& scores)
{
    std::array<double, kBandColours> shares{};
    const double top = *std::max_element(scores.begin(), scores.end());
    double sum = 0;
    for (std::size_t i = 0; i < kBandColours; ++i)
        sum += shares[i] = std::exp(scores[i] - top);
    for (double& s : shares)
        s /= sum;
    return shares;
}

std::vector<Ranked> rankCodes(const std::vector<RunEvidence>& all, std::size_t most)
{
    // The likeliest bands alone when there are many runs.
    std::vector<int> kept(all.size());
    std::iota(kept.begin(), kept.end(), 0);
    if (kept.size() > kMostRuns) {
        std::sort(kept.begin(), kept.end(), [&](int a, int b) {
            return all[static_cast<std::size_t>(a)].bandness > all[static_cast<std::size_t>(b)].bandness;
        });
        kept.resize(kMostRuns);
        std::sort(kept.begin(), kept.end());
    }
    const std::size_t n = kept.size();
    // Bands of one colour look alike in one photo, far more than that colour does from photo to
    // photo: a reading that gives one colour to two bands that look unlike weighs less.
    const auto likeness = [&](const RunReading& r) {
        double weight = 0;
        for (std::size_t i = 0; i < r.count; ++i)
            for (std::size_t j = i + 1; j < r.count; ++j)
                if (r.colours[i] == r.colours[j]) {
                    const double unlike =
                        std::max(0.0, distance(all[static_cast<std::size_t>(r.runs[i])].lab,
                                               all[static_cast<std::size_t>(r.runs[j])].lab) -
                                          kAlike) /
                        kLikeSpread;
                    weight -= 0.5 * unlike * unlike;
                }
        return weight;
    };
    // Each code once, by its colours: its best reading, and its readings' weights summed, each
    // e^(score - anchor), the anchor moved up with the best reading so that none overflows,
    // every weight scaled down with it.
    struct Entry {
        RunReading best;
        double weight;
    };
    double anchor = 0;
    bool anchored = false;
    std::unordered_map<std::uint32_t, Entry> codes;
    double best = -1e300;
    for (unsigned subset = 0; subset < (1u << n); ++subset) {
        const int count = std::popcount(subset);
        if (count < 3 || count > 5)
            continue;
        RunReading reading;
        reading.count = static_cast<std::size_t>(count);
        double leftOut = 0;
        std::size_t c = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const RunEvidence& run = all[static_cast<std::size_t>(kept[i])];
            if (subset & (1u << i))
                reading.runs[c++] = kept[i];
            else
                leftOut += std::log(std::max(1e-3, 1 - run.bandness));
        }
        for (const bool backwards : {false, true}) {
            RunReading order = reading;
            if (backwards)
                std::reverse(order.runs.begin(),
                             order.runs.begin() + static_cast<std::ptrdiff_t>(order.count));
            double centres[5];
            double sure = 0;
            for (std::size_t i = 0; i < order.count; ++i) {
                const RunEvidence& run = all[static_cast<std::size_t>(order.runs[i])];
                centres[i] = run.centre;
                sure += std::log(std::max(1e-3, run.bandness));
            }
            const Role* roles = rolesOf(order.count);
            const double shape = geometryWeight(centres, order.count) + leftOut + sure;
            // Each band's likeliest colours for its role.
            std::array<std::array<int, kColoursTried>, 5> options{};
            std::array<std::size_t, 5> choices{};
            double ceiling = shape;
            for (std::size_t i = 0; i < order.count; ++i) {
                const ColourScores& scores = all[static_cast<std::size_t>(order.runs[i])].colours;
                std::array<int, kBandColours> colours{};
                std::size_t m = 0;
                for (int k = 0; k < static_cast<int>(kBandColours); ++k)
                    if (allowed(roles[i], k))
                        colours[m++] = k;
                std::sort(
                    colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(m), [&](int a, int b) {
                        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
                    });
                choices[i] = std::min(m, kColoursTried);
                std::copy_n(colours.begin(), choices[i], options[i].begin());
                ceiling += scores[static_cast<std::size_t>(colours[0])];
            }
            if (ceiling < best - kHopeless)
                continue;
            // The colours chosen band by band, the likeliest first; a choice whose best ending
            // (every later band its likeliest colour, the code's own weights at their most)
            // falls hopelessly below the best so far is not followed, nor any less likely.
            std::array<double, 6> rest{};
            for (std::size_t i = order.count; i-- > 0;)
                rest[i] = rest[i + 1] + all[static_cast<std::size_t>(order.runs[i])]
                                            .colours[static_cast<std::size_t>(options[i][0])];
            const auto choose = [&](const auto& self, std::size_t i, double partial) -> void {
                if (i == order.count) {
                    double score = partial + likeness(order);
                    score += order.count == 3 ? kThreeBands
                                              : toleranceWeight(order.colours[order.count - 1], order.count);
                    score += seriesWeight(valueOf(order), toleranceOf(order));
                    if (score > best - kHopeless) {
                        order.logScore = score;
                        best = std::max(best, score);
                        if (!anchored || score > anchor + kRescale) {
                            const double down = anchored ? std::exp(anchor - score) : 1;
                            for (auto& [key, entry] : codes)
                                entry.weight *= down;
                            anchor = score;
                            anchored = true;
                        }
                        const double weight = std::exp(score - anchor);
                        auto [it, fresh] = codes.try_emplace(keyOf(order), Entry{order, weight});
                        if (!fresh) {
                            it->second.weight += weight;
                            if (score > it->second.best.logScore)
                                it->second.best = order;
                        }
                    }
                    return;
                }
                const ColourScores& scores = all[static_cast<std::size_t>(order.runs[i])].colours;
                for (std::size_t p = 0; p < choices[i]; ++p) {
                    const double chosen = partial + scores[static_cast<std::size_t>(options[i][p])];
                    if (chosen + rest[i + 1] <= best - kHopeless)
                        break;
                    order.colours[i] = options[i][p];
                    self(self, i + 1, chosen);
                }
            };
            choose(choose, 0, shape);
        }
    }
    double total = 0;
    for (const auto& [key, entry] : codes)
        total += entry.weight;
    // The heaviest alone made into rankings, ties by their colours.
    std::vector<const Entry*> order;
    order.reserve(codes.size());
    for (const auto& [key, entry] : codes)
        order.push_back(&entry);
    const auto heavier = [](const Entry* a, const Entry* b) {
        if (a->weight != b->weight)
            return a->weight > b->weight;
        return std::lexicographical_compare(a->best.colours.begin(), a->best.colours.begin() + a->best.count,
                                            b->best.colours.begin(), b->best.colours.begin() + b->best.count);
    };
    const std::size_t shown = std::min(most, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      heavier);
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < shown; ++i) {
        const RunReading& r = order[i]->best;
        Ranked out;
        out.runs.assign(r.runs.begin(), r.runs.begin() + static_cast<std::ptrdiff_t>(r.count));
        out.colours.assign(r.colours.begin(), r.colours.begin() + static_cast<std::ptrdiff_t>(r.count));
        out.value = valueOf(r);
        out.tolerance = &toleranceOf(r);
        out.logScore = r.logScore;
        out.weight = order[i]->weight / total;
        ranked.push_back(std::move(out));
    }
    return ranked;
}

} // namespace vision
