#include "vision/testing/proposal_check.h"

#include "band/band_code.h"

#include <cmath>

namespace vision::testing {
namespace {

bool isShare(double v) { return std::isfinite(v) && v >= 0 && v <= 1.000001; }

bool inside(const Point& p, int width, int height)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -1 && p.y >= -1 && p.x <= width &&
           p.y <= height;
}

} // namespace

std::string codeFault(const Proposal& p)
{
    if (p.bandCount < 3 || p.bandCount > 5 || p.bands.size() != static_cast<std::size_t>(p.bandCount))
        return "band count " + std::to_string(p.bandCount) + " with " + std::to_string(p.bands.size()) +
               " bands";
    const auto table = band::colourTable();
    for (const BandReading& b : p.bands) {
        if (!b.colour || b.colour < table.data() || b.colour >= table.data() + table.size())
            return "a band's colour is not of the table";
        if (!b.runnerUp || b.runnerUp == b.colour)
            return "a band's runner-up is missing or the band's own colour";
        if (!isShare(b.score) || !isShare(b.runnerUpScore))
            return "a band's score is no share";
    }
    const std::size_t digits = p.bandCount == 5 ? 3 : 2;
    band::Decimal value{0, 0};
    for (std::size_t i = 0; i < digits; ++i) {
        const std::optional<int> digit = p.bands[i].colour->digit;
        if (!digit || (i == 0 && *digit == 0))
            return "band " + std::to_string(i + 1) + " is no digit";
        value.significand = value.significand * 10 + *digit;
    }
    const std::optional<int> power = band::powerOf(*p.bands[digits].colour);
    if (!power)
        return "the multiplier band is no multiplier";
    value.exponent = *power;
    if (!(value == p.value))
        return "the value is not the bands'";
    const band::ToleranceItem* tolerance =
        p.bandCount == 3 ? &band::toleranceList().back() : band::toleranceOf(*p.bands.back().colour);
    if (!tolerance || tolerance != p.tolerance)
        return "the tolerance is not the tolerance band's";
    if (!isShare(p.score))
        return "the score is no share";
    return {};
}

std::string readingFault(const Reading& reading, int width, int height)
{
    if (reading.proposals.size() > kMaxProposals)
        return "more than " + std::to_string(kMaxProposals) + " proposals";
    if (reading.proposals.empty() != !reading.body)
        return "a body without proposals, or proposals without a body";
    for (std::size_t i = 0; i < reading.proposals.size(); ++i) {
        const Proposal& p = reading.proposals[i];
        if (std::string fault = codeFault(p); !fault.empty())
            return "proposal " + std::to_string(i + 1) + ": " + fault;
        if (i > 0 && p.score > reading.proposals[i - 1].score)
            return "proposal " + std::to_string(i + 1) + " scores above the one before it";
        for (std::size_t j = 0; j < i; ++j) {
            const Proposal& q = reading.proposals[j];
            bool same = q.bands.size() == p.bands.size();
            for (std::size_t b = 0; same && b < p.bands.size(); ++b)
                same = q.bands[b].colour == p.bands[b].colour;
            if (same)
                return "proposals " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " are alike";
        }
        for (const BandReading& b : p.bands)
            if (!inside(b.place.from, width, height) || !inside(b.place.to, width, height) ||
                !std::isfinite(b.place.halfWidth) || b.place.halfWidth <= 0)
                return "proposal " + std::to_string(i + 1) + ": a band lies outside the image";
    }
    return {};
}

} // namespace vision::testing
