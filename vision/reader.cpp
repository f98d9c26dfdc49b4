#include "vision/reader.h"

#include "vision/body.h"
#include "vision/codes.h"
#include "vision/colour_model.h"
#include "vision/profile.h"
#include "vision/trace.h"

#include <algorithm>
#include <cmath>

namespace vision {
namespace {

// A body whose best reading falls below this (a log weight) shows no code worth proposing.
constexpr double kLeastEvidence = -60;
constexpr double kCropPreference = 10;
constexpr double kLengthWeight = 3;
// A run that reaches the end of what is read is seldom a band: the shade of the body's rounded
// end, or the ground beyond it on a crop.
constexpr double kEndBandness = 0.2;
// Lab units within which a white ground is the body's colour.
constexpr double kSameAsBody = 15;

struct BodyReading {
    Candidate body;
    Profile profile;
    Bands bands;
    std::vector<Ranked> ranked;
    std::vector<ColourScores> scores;
    std::vector<Lab> balanced;
};

double bandnessOf(double contrast) { return 1 / (1 + std::exp(-4 * (contrast - 1))); }

// The light a body is read in: how much lighter or darker its body is than its kind's usual
// colour (bodies of one kind differ, and so does the light on them), with how likely that is
// beforehand (a log weight).
struct Light {
    double exposure;
    double prior;
};

constexpr Light kLights[] = {{1.0, 0}, {0.8, -0.6}, {1.25, -0.6}, {0.65, -1.8}};
// A light this far below the likeliest (a log weight) adds too little to be read in.
constexpr double kUnlikelyLight = 6;
// How much less likely it is beforehand that a white ground is not lit as the body is.
constexpr double kNoWhite = -1.5;

// A run that fits no paint at all weighs no less than this in the light's likelihood: a lead or
// a highlight taken for a run says nothing of the light.
constexpr double kLeastFit = -15;

BodyReading readBody(const Raster& picture, const Ground& ground, const Candidate& body)
{
    BodyReading reading;
    reading.body = body;
    reading.profile = profileOf(picture, body);
    reading.bands = bandsOf(reading.profile);
    // A white ground of the body's own colour is the body, on a crop: no white to go by.
    std::optional<Rgb> white = ground.white;
    if (white && distance(labOf(*white), reading.bands.bodyLab) < kSameAsBody)
        white.reset();
    const double count = static_cast<double>(reading.profile.samples.size());
    const std::size_t runs = reading.bands.runs.size();
    if (runs < 3)
        return reading;
    // Every light's codes, weighed by how likely the light is beforehand and by how well the
    // runs' colours fit paints in it; a code's weight is its weight over all lights.
    struct Lit {
        std::vector<RunEvidence> evidence;
        std::vector<Lab> balanced;
        std::vector<Ranked> ranked;
        double logWeight = 0;
    };
    std::vector<Lit> lit;
    double most = -1e300;
    // A white ground sets the white balance, or the body's kind does: a ground lit otherwise
    // than the body (a panel lit from behind) is no white to go by.
    std::vector<std::pair<std::optional<Rgb>, double>> whites{{white, 0}};
    if (white)
        whites.push_back({std::nullopt, kNoWhite});
    for (const auto& [whitePoint, whitePrior] : whites)
        for (const Light& light : kLights) {
            Lit one;
            Balance balance = balanceOf(reading.bands.body, whitePoint);
            for (double& gain : balance.gains)
                gain *= light.exposure;
            one.logWeight = light.prior + whitePrior;
            for (const Run& run : reading.bands.runs) {
                RunEvidence e;
                e.centre = (run.first + run.last + 1) / 2.0 / count;
                e.bandness = bandnessOf(run.contrast) * (run.atEnd ? kEndBandness : 1);
                const Rgb colour = balance.applied(run.colour);
                double fit = 0;
                e.colours = colourScores(colour, &fit);
                one.logWeight += e.bandness * std::max(fit, kLeastFit);
                e.lab = labOf(colour);
                one.balanced.push_back(e.lab);
                one.evidence.push_back(e);
            }
            most = std::max(most, one.logWeight);
            lit.push_back(std::move(one));
        }
    for (Lit& one : lit)
        if (one.logWeight > most - kUnlikelyLight)
            one.ranked = rankCodes(one.evidence, 3 * kMaxProposals);
    struct Code {
        Ranked ranked;
        std::size_t light;
        double best; // the share of the whole this light gives it
    };
    std::vector<Code> codes;
    double total = 0;
    for (std::size_t l = 0; l < lit.size(); ++l) {
        const double share = std::exp(lit[l].logWeight - most);
        total += share;
        for (const Ranked& r : lit[l].ranked) {
            const double part = share * r.weight;
            auto same = std::find_if(codes.begin(), codes.end(),
                                     [&](const Code& c) { return c.ranked.colours == r.colours; });
            if (same == codes.end()) {
                codes.push_back({r, l, part});
                codes.back().ranked.weight = part;
            } else {
                same->ranked.weight += part;
                if (part > same->best) {
                    const double weight = same->ranked.weight;
                    same->ranked = r;
                    same->ranked.weight = weight;
                    same->light = l;
                    same->best = part;
                }
            }
        }
    }
    std::sort(codes.begin(), codes.end(), [](const Code& a, const Code& b) {
        return a.ranked.weight != b.ranked.weight ? a.ranked.weight > b.ranked.weight
                                                  : a.ranked.colours < b.ranked.colours;
    });
    if (codes.size() > kMaxProposals)
        codes.resize(kMaxProposals);
    if (codes.empty())
        return reading;
    // The bands' colours and the runs' as the likeliest light of the first code shows them.
    const Lit& shown = lit[codes.front().light];
    for (const RunEvidence& e : shown.evidence)
        reading.scores.push_back(e.colours);
    reading.balanced = shown.balanced;
    for (Code& c : codes) {
        c.ranked.weight /= total;
        reading.ranked.push_back(std::move(c.ranked));
    }
    return reading;
}

Point at(const Candidate& body, double t)
{
    return {body.centre.x + body.axis.x * t, body.centre.y + body.axis.y * t};
}

// A point of the working picture in the image's pixels, kept on the image: a body read to the
// picture's edge ends there.
Point inImage(const Point& p, double scale, const Image& image)
{
    return {std::clamp((p.x + 0.5) * scale - 0.5, 0.0, image.width - 1.0),
            std::clamp((p.y + 0.5) * scale - 0.5, 0.0, image.height - 1.0)};
}

Proposal proposalOf(const BodyReading& reading, const Ranked& ranked, double scale, const Image& image)
{
    Proposal proposal;
    proposal.bandCount = static_cast<int>(ranked.colours.size());
    proposal.value = ranked.value;
    proposal.tolerance = ranked.tolerance;
    proposal.score = ranked.weight;
    const auto table = band::colourTable();
    const Profile& profile = reading.profile;
    for (std::size_t i = 0; i < ranked.colours.size(); ++i) {
        const auto r = static_cast<std::size_t>(ranked.runs[i]);
        const Run& run = reading.bands.runs[r];
        const std::array<double, kBandColours> shares = colourShares(reading.scores[r]);
        BandReading band;
        const auto colour = static_cast<std::size_t>(ranked.colours[i]);
        band.colour = &table[colour];
        band.score = shares[colour];
        std::size_t second = colour == 0 ? 1 : 0;
        for (std::size_t c = 0; c < kBandColours; ++c)
            if (c != colour && shares[c] > shares[second])
                second = c;
        band.runnerUp = &table[second];
        band.runnerUpScore = shares[second];
        const double from = run.first * profile.step - profile.body.halfLength;
        const double to = (run.last + 1) * profile.step - profile.body.halfLength;
        const bool backwards = ranked.runs.size() > 1 && ranked.runs.front() > ranked.runs.back();
        band.place.from = inImage(at(profile.body, backwards ? to : from), scale, image);
        band.place.to = inImage(at(profile.body, backwards ? from : to), scale, image);
        band.place.halfWidth = profile.body.halfWidth * scale;
        proposal.bands.push_back(band);
    }
    return proposal;
}

} // namespace

Reading readResistor(const Image& image, std::optional<Rect> guide)
{
    return readResistor(image, guide, nullptr);
}

Reading readResistor(const Image& image, std::optional<Rect> guide, Trace* trace)
{
    Reading result;
    if (!isReadable(image))
        return result;
    const Raster picture = scaledDown(image, kWorkingSize);
    const Ground ground = groundOf(picture);
    if (trace) {
        trace->scale = picture.scale;
        trace->ground = ground;
    }
    // Each candidate found again at full resolution; two that come to the same body (the two
    // halves of one that a band of the ground's colour cut) are read once.
    std::vector<Candidate> bodies;
    for (const Candidate& candidate : findBodies(picture, ground, guide)) {
        if (trace)
            trace->candidates.push_back(candidate);
        const std::optional<Candidate> body = refined(picture, ground, candidate);
        const bool seen = body && std::any_of(bodies.begin(), bodies.end(), [&](const Candidate& b) {
                              return std::hypot(b.centre.x - body->centre.x, b.centre.y - body->centre.y) <
                                         0.5 * b.halfWidth &&
                                     std::abs(b.axis.x * body->axis.x + b.axis.y * body->axis.y) > 0.97 &&
                                     std::abs(b.halfLength - body->halfLength) < 0.2 * b.halfLength;
                          });
        if (body && !seen)
            bodies.push_back(*body);
    }
    double longest = 1;
    for (const Candidate& body : bodies)
        longest = std::max(longest, body.halfLength);
    std::optional<BodyReading> best;
    double bestScore = kLeastEvidence;
    for (const Candidate& body : bodies) {
        BodyReading reading = readBody(picture, ground, body);
        if (reading.ranked.empty())
            continue;
        // A crop is read as a whole before any part of it; of the rest, a part of a body reads
        // worse than the body, and is shorter.
        const double score = reading.ranked.front().logScore + (body.wholePicture ? kCropPreference : 0) +
                             kLengthWeight * std::log(body.halfLength / longest);
        if (score > bestScore) {
            bestScore = score;
            best = std::move(reading);
        }
    }
    if (!best)
        return result;
    if (trace) {
        trace->profile = best->profile;
        trace->bands = best->bands;
        trace->balanced = best->balanced;
    }
    for (const Ranked& ranked : best->ranked)
        result.proposals.push_back(proposalOf(*best, ranked, picture.scale, image));
    const Candidate& body = best->profile.body;
    result.body =
        Body{inImage(at(body, -body.halfLength), picture.scale, image),
             inImage(at(body, body.halfLength), picture.scale, image), body.halfWidth * picture.scale};
    return result;
}

} // namespace vision
