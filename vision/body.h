#pragma once
// Finding the body: where in the picture the resistor lies, as candidates to be read.
//
// The ground is whatever colours cover the picture's edge or most of it (a few clusters of
// colour: a white sheet, a board with holes, a lit panel in its dark frame). A pixel that is
// far from all of them belongs to something laid on the ground; of such regions, the body is
// thick, where the leads are thin, so a region's core (its pixels at least half its greatest
// depth from its edge) gives the body's axis, and its depth the body's width. A picture
// cropped to the body, or a guide frame, is a candidate of its own.

#include "vision/colour_space.h"
#include "vision/image.h"

#include <optional>
#include <vector>

namespace vision {

struct Ground {
    std::vector<Lab> colours; // the clusters' centres, commonest first
    // The brightest of them in linear light, when it is light and about neutral (a white or
    // grey ground): the photo's white point. Nothing for a dark or coloured ground.
    std::optional<Rgb> white;
    // How far from the nearest ground colour counts as off the ground, in Lab units.
    double threshold = 12;
    // Which pixels of a picture of width x height, each scale pixels of the raster a side,
    // are ground: of its colours, and reaching the edge or covering much of the picture.
    int width = 0;
    int height = 0;
    double scale = 1;
    std::vector<unsigned char> map;
    // At (x, y) of the raster.
    bool isGround(double x, double y) const;
};

// In the raster's own pixels.
struct Candidate {
    Point centre;
    Point axis; // unit, along the body
    double halfLength = 0;
    double halfWidth = 0;
    bool wholePicture = false; // the picture taken as a crop of the body
};

Ground groundOf(const Raster& picture);
double offGround(const Ground& ground, const Lab& colour);

// The likeliest bodies first; guide, when given, in the raster's pixels.
std::vector<Candidate> findBodies(const Raster& picture, const Ground& ground, std::optional<Rect> guide);

// The candidate's ends and width found again at the raster's own resolution: where across
// the axis the pixels leave the ground, and where along it the body's width falls to a
// lead's. Nothing when no body of some width is there.
std::optional<Candidate> refined(const Raster& picture, const Ground& ground, const Candidate& candidate);

} // namespace vision
