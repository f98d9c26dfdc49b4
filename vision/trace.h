#pragma once
// What a reading went through, for the developer's view of it (photo_bench --trace): every
// body candidate and, for the one read, its profile and runs.

#include "vision/body.h"
#include "vision/profile.h"

#include <vector>

namespace vision {

struct Trace {
    double scale = 1; // image pixels a raster pixel
    std::vector<Candidate> candidates;
    Profile profile; // of the body read
    Bands bands;
    Ground ground;
    std::vector<Lab> balanced; // each run's colour in the light the body and ground set
};

} // namespace vision
