#include "form/skin.h"

#include <cstddef>

namespace form::skin {

void clearGround(std::span<std::uint32_t> pixels, int width, int height)
{
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    constexpr std::uint32_t kColour = 0x00FFFFFFu;
    constexpr std::uint32_t kOpaque = 0xFF000000u;
    const std::uint32_t ground =
        pixels[static_cast<std::size_t>(height - 1) * static_cast<std::size_t>(width)] & kColour;
    for (std::uint32_t& pixel : pixels)
        pixel = (pixel & kColour) == ground ? 0u : (pixel | kOpaque);
}

} // namespace form::skin
