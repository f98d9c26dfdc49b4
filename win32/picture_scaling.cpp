#include "win32/picture_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace win32 {
namespace {

// How much of the source pixels [i, i+1) lies in [from, to), for every i the span touches.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Span> spans(int source, int target)
{
    std::vector<Span> result(static_cast<std::size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int t = 0; t < target; ++t) {
        const double from = t * step;
        const double to = from + step;
        Span& span = result[static_cast<std::size_t>(t)];
        span.first = static_cast<int>(std::floor(from));
        const int last = std::min(source - 1, static_cast<int>(std::ceil(to)) - 1);
        for (int i = span.first; i <= last; ++i)
            span.weights.push_back((std::min<double>(to, i + 1) - std::max<double>(from, i)) / step);
    }
    return result;
}

} // namespace

Image withTransparentGround(Image picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return picture;
    const std::uint32_t ground = picture.at(0, picture.height - 1) & 0x00FFFFFFu;
    for (std::uint32_t& pixel : picture.pixels)
        pixel = (pixel & 0x00FFFFFFu) == ground ? 0u : (pixel | 0xFF000000u);
    return picture;
}

Image scaledSmoothly(const Image& picture, int width, int height)
{
    Image result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0)
        return result;
    const std::vector<Span> across = spans(picture.width, width);
    const std::vector<Span> down = spans(picture.height, height);
    for (int y = 0; y < height; ++y) {
        const Span& rows = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Span& columns = across[static_cast<std::size_t>(x)];
            std::array<double, 4> sum{}; // a, r, g, b
            for (std::size_t j = 0; j < rows.weights.size(); ++j) {
                for (std::size_t i = 0; i < columns.weights.size(); ++i) {
                    const double weight = rows.weights[j] * columns.weights[i];
                    const std::uint32_t pixel =
                        picture.at(columns.first + static_cast<int>(i), rows.first + static_cast<int>(j));
                    for (std::size_t c = 0; c < 4; ++c)
                        sum[c] += weight * ((pixel >> (24 - 8 * c)) & 0xFFu);
                }
            }
            std::uint32_t pixel = 0;
            for (std::size_t c = 0; c < 4; ++c) {
                const auto value = static_cast<std::uint32_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
                pixel |= value << (24 - 8 * c);
            }
            result.pixels[static_cast<std::size_t>(y * width + x)] = pixel;
        }
    }
    return result;
}

Image cut(const Image& picture, int width, int height)
{
    Image result{width, height,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(0, width * height)))};
    for (int y = 0; y < std::min(height, picture.height); ++y)
        for (int x = 0; x < std::min(width, picture.width); ++x)
            result.pixels[static_cast<std::size_t>(y * width + x)] = picture.at(x, y);
    return result;
}

} // namespace win32
