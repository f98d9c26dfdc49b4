#pragma once
// The body read along its axis: one colour a step, and the runs of it that stand out of the
// body's own colour, the bands.

#include "vision/body.h"
#include "vision/colour_space.h"
#include "vision/image.h"

#include <vector>

namespace vision {

struct ProfileSample {
    Rgb colour; // linear light, the highlight's bright pixels and the darkest left out
    Lab lab;
    double spread = 0; // how far lightness varies across the body here (a metal band shines)
};

struct Profile {
    Candidate body;
    std::vector<ProfileSample> samples; // sample i lies at t = (i + 0.5) * step - halfLength
    double step = 1;
};

Profile profileOf(const Raster& picture, const Candidate& body);

struct Run {
    int first = 0; // sample indices, both included
    int last = 0;
    Rgb colour;          // the run's core: the samples that stand out most
    double contrast = 0; // how far the core stands out of the body, against the threshold
    double spread = 0;
    // The run reaches the profile's end: most often the shade of the body's end, or what lies
    // beyond it on a crop, rather than a band.
    bool atEnd = false;
};

struct Bands {
    Rgb body;
    Lab bodyLab;
    double bodySpread = 0;
    std::vector<Run> runs; // along the axis
};

Bands bandsOf(const Profile& profile);

} // namespace vision
