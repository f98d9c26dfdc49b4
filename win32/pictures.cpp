#include "win32/pictures.h"

#include "form/skin.h"

#include <cstring>

namespace win32 {
namespace {

// The most pixels a side of a picture of the resources may have: far beyond any of them, and
// small enough that a picture's pixels, four bytes each, stay well within what a program can
// hold. A resource that says otherwise is no picture of this program.
constexpr LONG kMostSide = 4096;

} // namespace

Image loadPicture(HINSTANCE instance, form::Picture picture)
{
    const wchar_t* name = nullptr;
    switch (picture) {
    case form::Picture::Resistor:
        name = L"RESISTOR";
        break;
    case form::Picture::Signature:
        name = L"SIGNATURE";
        break;
    case form::Picture::None:
        return {};
    }
    const auto bitmap =
        static_cast<HBITMAP>(LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return {};
    Image image = pictureOf(bitmap);
    DeleteObject(bitmap);
    return image;
}

Image pictureOf(HBITMAP bitmap)
{
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0 ||
        info.bmWidth > kMostSide || info.bmHeight > kMostSide)
        return {};
    Image image{info.bmWidth, info.bmHeight,
                std::vector<std::uint32_t>(static_cast<std::size_t>(info.bmWidth) *
                                           static_cast<std::size_t>(info.bmHeight))};
    // Read back in the form drawn: 32 bits, top row first, whatever the bitmap's depth.
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), image.pixels.data(), &format,
                               DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (rows != info.bmHeight)
        return {};
    form::skin::clearGround(image.pixels, image.width, image.height);
    return image;
}

HBITMAP toBitmap(const Image& image)
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), image.width, -image.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (bitmap && bits && image.pixels.size() >= pixels)
        std::memcpy(bits, image.pixels.data(), pixels * sizeof(std::uint32_t));
    return bitmap;
}

void drawBitmap(HDC dc, HBITMAP bitmap, int x, int y)
{
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info))
        return;
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, info.bmWidth, info.bmHeight, blend);
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace win32
