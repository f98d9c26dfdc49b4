#include "vision/image.h"

#include "vision/colour_space.h"

#include <algorithm>
#include <cmath>

namespace vision {
namespace {

constexpr int kLargestSide = 1 << 16;

// The whole-pixel box that brings a side within maxSide.
int boxFor(int width, int height, int maxSide)
{
    const int side = std::max(width, height);
    return std::max(1, (side + maxSide - 1) / maxSide);
}

Rgb lerp(const Rgb& a, const Rgb& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

} // namespace

Rgb Raster::sample(double x, double y) const
{
    x = std::clamp(x, 0.0, width - 1.0);
    y = std::clamp(y, 0.0, height - 1.0);
    const int x0 = std::min(static_cast<int>(x), width - 1), y0 = std::min(static_cast<int>(y), height - 1);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const auto fx = static_cast<float>(x - x0), fy = static_cast<float>(y - y0);
    return lerp(lerp(at(x0, y0), at(x1, y0), fx), lerp(at(x0, y1), at(x1, y1), fx), fy);
}

bool isReadable(const Image& image)
{
    return image.pixels != nullptr && image.width > 0 && image.height > 0 && image.width <= kLargestSide &&
           image.height <= kLargestSide && image.stride >= std::ptrdiff_t{4} * image.width;
}

Raster scaledDown(const Image& image, int maxSide)
{
    const int box = boxFor(image.width, image.height, maxSide);
    Raster out;
    out.width = std::max(1, image.width / box);
    out.height = std::max(1, image.height / box);
    out.scale = box;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const int boxWidth = std::min(box, image.width), boxHeight = std::min(box, image.height);
    const float weight = 1.0f / static_cast<float>(boxWidth * boxHeight);
    std::vector<Rgb> row(static_cast<std::size_t>(out.width));
    for (int y = 0; y < out.height; ++y) {
        std::fill(row.begin(), row.end(), Rgb{});
        for (int dy = 0; dy < boxHeight; ++dy) {
            const std::uint8_t* line = image.pixels + (std::ptrdiff_t{y} * box + dy) * image.stride;
            for (int x = 0; x < out.width; ++x) {
                Rgb& sum = row[static_cast<std::size_t>(x)];
                const std::uint8_t* p = line + std::ptrdiff_t{4} * x * box;
                for (int dx = 0; dx < boxWidth; ++dx, p += 4) {
                    sum.r += linearOf(p[0]);
                    sum.g += linearOf(p[1]);
                    sum.b += linearOf(p[2]);
                }
            }
        }
        for (int x = 0; x < out.width; ++x) {
            const Rgb& sum = row[static_cast<std::size_t>(x)];
            out.pixels[indexAt(x, y, out.width)] = {sum.r * weight, sum.g * weight, sum.b * weight};
        }
    }
    return out;
}

Raster scaledDown(const Raster& raster, int maxSide)
{
    const int box = boxFor(raster.width, raster.height, maxSide);
    if (box == 1)
        return raster;
    Raster out;
    out.width = std::max(1, raster.width / box);
    out.height = std::max(1, raster.height / box);
    out.scale = raster.scale * box;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const int boxWidth = std::min(box, raster.width), boxHeight = std::min(box, raster.height);
    const float weight = 1.0f / static_cast<float>(boxWidth * boxHeight);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Rgb sum;
            for (int dy = 0; dy < boxHeight; ++dy)
                for (int dx = 0; dx < boxWidth; ++dx) {
                    const Rgb& p = raster.at(x * box + dx, y * box + dy);
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                }
            out.pixels[indexAt(x, y, out.width)] = {sum.r * weight, sum.g * weight, sum.b * weight};
        }
    return out;
}

} // namespace vision
