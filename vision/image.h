#pragma once
// The pixels a front end hands to the reader, and the reader's own scaled copies of them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vision {

// A view of 8-bit RGBA pixels, red first (QImage::Format_RGBA8888, a canvas's ImageData);
// alpha is ignored. stride is the bytes from one row to the next, at least 4 x width.
struct Image {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// The index of pixel (x, y) in rows of width pixels; all three are never negative.
constexpr std::size_t indexAt(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Linear-light RGB, 0..1 a channel (sRGB's curve undone, so that averages are light's).
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

// A picture in linear light; scale is how many pixels of the original image one of its
// pixels stands for, along each side.
struct Raster {
    int width = 0;
    int height = 0;
    double scale = 1;
    std::vector<Rgb> pixels;

    const Rgb& at(int x, int y) const { return pixels[indexAt(x, y, width)]; }
    // Bilinear, clamped to the edge.
    Rgb sample(double x, double y) const;
};

// Whether the image can be read at all: pixels given, both sides from 1 to 2^16, a stride of
// whole rows.
bool isReadable(const Image& image);

// The image averaged over boxes of a whole number of pixels each way, the fewest that bring
// both sides within maxSide. image must be readable.
Raster scaledDown(const Image& image, int maxSide);
// The same for a raster: boxes of whole raster pixels.
Raster scaledDown(const Raster& raster, int maxSide);

} // namespace vision
