#pragma once
// The pictures' pixels, free of any window: the ground made transparent, and a smooth change
// of size that keeps a picture clean at every screen resolution. The window draws the result
// as it is (win32/pictures.h).

#include <cstdint>
#include <vector>

namespace win32 {

// Premultiplied 0xAARRGGBB pixels, top row first, as a 32-bit top-down DIB holds them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Every pixel of the colour of the bottom-left pixel (the ground) becomes fully transparent,
// every other one opaque.
Image withTransparentGround(Image picture);

// The picture at width x height, each new pixel the area-weighted mean of the pixels it
// covers (a box filter), premultiplied, so that a transparent ground neither darkens nor
// lightens the edges it meets. The same size gives the same pixels.
Image scaledSmoothly(const Image& picture, int width, int height);

// The top-left width x height of the picture; what lies beyond the picture stays transparent.
Image cut(const Image& picture, int width, int height);

} // namespace win32
