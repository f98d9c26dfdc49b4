#pragma once
// From the runs a body shows to ranked codes: every choice of three to five runs, read in
// either direction, with every likely colour of each, that makes a code of IEC 60062, weighed
// by its colours, by its geometry (digit bands evenly spaced, the widest gap before the
// tolerance band), by the runs it leaves out, by whether the runs it gives one colour look
// alike, and by how common such a code is.

#include "vision/colour_model.h"

#include "band/decimal.h"
#include "band/tolerance.h"

#include <vector>

namespace vision {

struct RunEvidence {
    double centre = 0;     // along the body, 0 at one end and 1 at the other
    double bandness = 0.5; // how sure it is a band at all, 0..1
    ColourScores colours{};
    Lab lab; // the run's colour in the light it was weighed in
};

struct Ranked {
    std::vector<int> runs;    // indices of the runs, in reading order
    std::vector<int> colours; // indices of band::colourTable(), in reading order
    band::Decimal value;
    const band::ToleranceItem* tolerance = nullptr;
    double logScore = 0; // the best reading's
    double weight = 0;   // the share of the whole, summed over readings of the same colours
};

// Best first, at most most of them.
std::vector<Ranked> rankCodes(const std::vector<RunEvidence>& runs, std::size_t most);

// The colour's share of one band's evidence: its likelihood over all twelve colours'.
std::array<double, kBandColours> colourShares(const ColourScores& scores);

} // namespace vision
