#pragma once
// The photo reader: a photo of one resistor in, the codes its bands may show out, best first.
//
// How a photo is read:
//   1. scaled down by whole-pixel boxes to at most kWorkingSize a side (a 12-megapixel photo
//      to about 1 megapixel), and again for finding the body (body.h);
//   2. the body found: the ground's colours are those that cover the frame's edge or most of
//      the picture, each where it alone reaches the edge or covers much; what differs from
//      them and is thicker than a lead is a body candidate, its axis the long axis of its
//      thick core. A guide frame, and the picture as a whole (a photo cropped to the body),
//      are candidates too;
//   3. along each candidate's axis, one colour a pixel step, from the middle of the body's
//      width, with the specular highlight's bright pixels left out (profile.h); the body's
//      colour is the profile's commonest, and a band is a run that stands out of it (a run
//      that reaches the end of what is read, most often the body's shaded end, hardly);
//   4. each band's colour weighed against every colour of the table after the body and the
//      ground have set the white balance (colour_model.h), or the body alone (a ground lit
//      otherwise than the body), in a few exposures (the body a little lighter or darker than
//      its kind's usual colour), each light as likely as its runs' colours fit paints in it;
//   5. every choice of three to five bands, in both reading directions, with every likely
//      colour, kept when it is a code (IEC 60062: digit, multiplier and tolerance bands; three
//      bands are ±20 % with no tolerance band) and ranked by its colours, by the gap before
//      the tolerance band, by whether the bands it gives one colour look alike, and by how
//      likely such a code is: its tolerance band's colour, and whether its value is in its
//      tolerance's standard series (codes.h); a code's weight is its weight over the lights.
// Nothing here allocates more than a few copies of the scaled picture; a photo of a megapixel
// takes some 40 ms, natively or in WebAssembly.

#include "vision/image.h"

#include "band/colour_table.h"
#include "band/decimal.h"
#include "band/tolerance.h"

#include <optional>
#include <vector>

namespace vision {

// A photo larger than this on either side is scaled down to it before anything else.
inline constexpr int kWorkingSize = 1024;
// The most proposals a reading gives.
inline constexpr std::size_t kMaxProposals = 5;

// Where a band lies: the stretch of the body's axis it covers, from its edge nearer the
// proposal's first band to its other edge, and half the body's width across the axis; in
// pixels of the image given.
struct BandPlace {
    Point from;
    Point to;
    double halfWidth = 0;
};

struct BandReading {
    const band::BandColour* colour = nullptr;   // an entry of band::colourTable()
    double score = 0;                           // how much of the band's evidence is this colour, 0..1
    const band::BandColour* runnerUp = nullptr; // the next likeliest colour
    double runnerUpScore = 0;
    BandPlace place;
};

struct Proposal {
    // 3, 4 or 5. Three bands are two digits and a multiplier, ±20 %, and tolerance is then
    // the table's "M" item although no band shows it.
    int bandCount = 0;
    std::vector<BandReading> bands;                 // in reading order, bandCount of them
    band::Decimal value;                            // in ohm, exactly: 47 x 10^-2 for 0,47 ohm
    const band::ToleranceItem* tolerance = nullptr; // an item of band::toleranceList()
    double score = 0;                               // the share of the reading's weight on this code, 0..1
};

struct Body {
    Point from; // the two ends of the body's axis
    Point to;
    double halfWidth = 0;
};

struct Reading {
    // Best first, at most kMaxProposals, no two with the same colours. Empty: no resistor
    // was found.
    std::vector<Proposal> proposals;
    // The body the first proposal was read on; nothing when no proposal was made.
    std::optional<Body> body;
};

// Reads the resistor in image, and within guide (where the user was told to hold it) when
// one is given. Any size and any pixels are read without fault: an empty or absurd image
// gives no proposal.
Reading readResistor(const Image& image, std::optional<Rect> guide = std::nullopt);

struct Trace;
// The same, telling trace what it went through.
Reading readResistor(const Image& image, std::optional<Rect> guide, Trace* trace);

} // namespace vision
