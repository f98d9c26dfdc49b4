#pragma once
// A photo as the reader takes it (vision/image.h), from what Windows gives: a JPEG or PNG file
// decoded by the Windows Imaging Component (WIC), through a format converter to 32-bit RGBA
// whatever the file holds (palette, grey, 16 bits a channel, alpha); a bitmap of the clipboard,
// through GDI's conversion of any bitmap to 32-bit rows top down; and the clipboard's photo, a
// bitmap or the first file of a file list (a file copied in Explorer).

#include "vision/image.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace win32 {

struct Photo {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // RGBA, red first, rows of 4 x width bytes, top down

    vision::Image image() const
    {
        return {pixels.data(), width, height, 4 * static_cast<std::ptrdiff_t>(width)};
    }
};

// The largest photo decoded, in pixels: 64 megapixels is a quarter of a gigabyte of RGBA,
// more than any camera of a phone takes; a larger one is refused as unreadable.
inline constexpr std::uint64_t kMostPhotoPixels = 64'000'000;

// The first frame of the file, decoded and turned upright as its Exif orientation says (a
// phone's photo is stored as its sensor lay); nothing when WIC cannot read it (no such file, no
// image, a format without a decoder, too large). Needs COM initialised on this thread.
std::optional<Photo> decodePhotoFile(const std::wstring& path);
// The Exif orientation (1 to 8) of a JPEG file that starts with these bytes; 1, upright, where it
// has none. WIC under Wine does not read it from the file's metadata, so it is read here.
int exifOrientation(std::span<const std::uint8_t> head);
// The photo as it is to be seen, stored in that orientation: 2 mirrored, 3 turned half round,
// 4 mirrored top to bottom, 5 mirrored across its diagonal, 6 to be turned a quarter clockwise,
// 7 across its other diagonal, 8 to be turned a quarter anticlockwise; any other value as it is.
Photo upright(Photo photo, int orientation);

// The bitmap's pixels, opaque; nothing for no bitmap.
std::optional<Photo> photoOfBitmap(HBITMAP bitmap);

// Whether the clipboard holds a photo: a bitmap, or a file list, whose first file is then
// read as a photo.
bool clipboardHoldsPhoto();
// The clipboard's photo; nothing when it holds none or it cannot be read.
std::optional<Photo> clipboardPhoto(HWND owner);

// The first file of a file list (a drop, WM_DROPFILES; a copied file, CF_HDROP); empty for none.
std::wstring firstDroppedFile(HDROP drop);

} // namespace win32
