#include "win32/photo.h"

#include <shellapi.h>
#include <wincodec.h>

#include <algorithm>
#include <climits>
#include <thread>

namespace win32 {
namespace {

// A COM pointer released as it goes.
template <typename Interface>
class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    Interface* operator->() const { return m_pointer; }
    Interface* get() const { return m_pointer; }
    Interface** out() { return &m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    Interface* m_pointer = nullptr;
};

bool sizeTaken(UINT width, UINT height)
{
    return width > 0 && height > 0 && std::uint64_t{width} * height <= kMostPhotoPixels;
}

// Another program (Wine's clipboard manager) may hold the clipboard for a moment.
bool openClipboard(HWND owner)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The first frame of what the decoder reads, in RGBA.
std::optional<Photo> decoded(IWICImagingFactory& factory, IWICBitmapDecoder& decoder)
{
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    if (FAILED(decoder.GetFrame(0, frame.out())) || FAILED(factory.CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppRGBA, WICBitmapDitherTypeNone,
                                     nullptr, 0, WICBitmapPaletteTypeCustom)))
        return std::nullopt;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || !sizeTaken(width, height))
        return std::nullopt;
    Photo photo{static_cast<int>(width), static_cast<int>(height),
                std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
    if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(photo.pixels.size()),
                                     photo.pixels.data())))
        return std::nullopt;
    return photo;
}

bool makeFactory(Com<IWICImagingFactory>& factory)
{
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out())));
}

// A PNG in memory, as browsers and image programs put one on the clipboard ("PNG"; Wine's name
// for an X clipboard's image/png).
std::optional<Photo> decodePng(const void* bytes, std::size_t size)
{
    Com<IWICImagingFactory> factory;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    if (size == 0 || size > UINT_MAX || !makeFactory(factory) ||
        FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)),
                                            static_cast<DWORD>(size))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.out())))
        return std::nullopt;
    return decoded(*factory.get(), *decoder.get());
}

UINT pngFormat() { return RegisterClipboardFormatW(L"PNG"); }

// The file's first bytes, where a JPEG keeps its Exif block (a segment of at most 64 KiB after
// its start).
std::vector<std::uint8_t> headOf(const std::wstring& path)
{
    std::vector<std::uint8_t> head(70'000);
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    DWORD read = 0;
    if (!ReadFile(file, head.data(), static_cast<DWORD>(head.size()), &read, nullptr))
        read = 0;
    CloseHandle(file);
    head.resize(read);
    return head;
}

} // namespace

std::optional<Photo> decodePhotoFile(const std::wstring& path)
{
    Com<IWICImagingFactory> factory;
    Com<IWICBitmapDecoder> decoder;
    if (!makeFactory(factory) ||
        FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, decoder.out())))
        return std::nullopt;
    std::optional<Photo> photo = decoded(*factory.get(), *decoder.get());
    if (photo)
        photo = upright(std::move(*photo), exifOrientation(headOf(path)));
    return photo;
}

int exifOrientation(std::span<const std::uint8_t> head)
{
    const auto at = [&](std::size_t i) -> unsigned { return i < head.size() ? head[i] : 0u; };
    if (at(0) != 0xFF || at(1) != 0xD8)
        return 1;
    // The segments up to the one that starts the picture's data, each a marker and a length
    // that counts itself.
    std::size_t segment = 2;
    while (segment + 4 <= head.size() && at(segment) == 0xFF && at(segment + 1) != 0xDA) {
        const std::size_t length = at(segment + 2) << 8 | at(segment + 3);
        const std::size_t data = segment + 4;
        if (length < 2)
            return 1;
        if (at(segment + 1) == 0xE1 && length >= 8 && at(data) == 'E' && at(data + 1) == 'x' &&
            at(data + 2) == 'i' && at(data + 3) == 'f' && at(data + 4) == 0 && at(data + 5) == 0) {
            // A TIFF header, its byte order first, then the first directory's entries of 12 bytes.
            const std::size_t tiff = data + 6;
            const bool big = at(tiff) == 'M';
            const auto word = [&](std::size_t i) {
                return big ? at(i) << 8 | at(i + 1) : at(i + 1) << 8 | at(i);
            };
            const auto dword = [&](std::size_t i) -> std::size_t {
                return big ? std::size_t{word(i)} << 16 | word(i + 2)
                           : std::size_t{word(i + 2)} << 16 | word(i);
            };
            if ((at(tiff) != 'I' && at(tiff) != 'M') || word(tiff + 2) != 42)
                return 1;
            const std::size_t directory = tiff + dword(tiff + 4);
            const unsigned entries = word(directory);
            for (unsigned e = 0; e < entries && directory + 2 + 12 * (e + 1) <= head.size(); ++e) {
                const std::size_t entry = directory + 2 + 12 * e;
                // The orientation, a SHORT.
                if (word(entry) == 0x0112 && word(entry + 2) == 3) {
                    const unsigned value = word(entry + 8);
                    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
                }
            }
            return 1;
        }
        segment = data - 2 + length;
    }
    return 1;
}

Photo upright(Photo photo, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return photo;
    const int w = photo.width;
    const int h = photo.height;
    const bool across = orientation >= 5; // a quarter turn or a diagonal: the sides change places
    // Where the pixel seen at (x, y) is stored: across the diagonal (x and y change places),
    // then mirrored across, down, or both; by orientation, from 2.
    struct Turn {
        bool mirroredAcross;
        bool mirroredDown;
    };
    static constexpr Turn kTurns[] = {{true, false}, {true, true}, {false, true}, {false, false},
                                      {false, true}, {true, true}, {true, false}};
    const Turn turn = kTurns[orientation - 2];
    Photo turned{across ? h : w, across ? w : h, std::vector<std::uint8_t>(photo.pixels.size())};
    for (int y = 0; y < turned.height; ++y)
        for (int x = 0; x < turned.width; ++x) {
            const int u = across ? y : x;
            const int v = across ? x : y;
            const int sx = turn.mirroredAcross ? w - 1 - u : u;
            const int sy = turn.mirroredDown ? h - 1 - v : v;
            const auto from = static_cast<std::ptrdiff_t>(vision::indexAt(sx, sy, w) * 4);
            const auto to = static_cast<std::ptrdiff_t>(vision::indexAt(x, y, turned.width) * 4);
            std::copy_n(photo.pixels.begin() + from, 4, turned.pixels.begin() + to);
        }
    return turned;
}

std::optional<Photo> photoOfBitmap(HBITMAP bitmap)
{
    BITMAP size{};
    if (!bitmap || !GetObjectW(bitmap, sizeof size, &size) || size.bmWidth <= 0 || size.bmHeight == 0)
        return std::nullopt;
    const auto width = static_cast<UINT>(size.bmWidth);
    const auto height = static_cast<UINT>(std::abs(size.bmHeight));
    if (!sizeTaken(width, height))
        return std::nullopt;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = -static_cast<LONG>(height); // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    Photo photo{static_cast<int>(width), static_cast<int>(height),
                std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
    const HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, bitmap, 0, height, photo.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (rows != static_cast<int>(height))
        return std::nullopt;
    // GDI's rows are blue first, their fourth byte unused.
    for (std::size_t i = 0; i < photo.pixels.size(); i += 4) {
        std::swap(photo.pixels[i], photo.pixels[i + 2]);
        photo.pixels[i + 3] = 0xFF;
    }
    return photo;
}

bool clipboardHoldsPhoto()
{
    return IsClipboardFormatAvailable(pngFormat()) || IsClipboardFormatAvailable(CF_BITMAP) ||
           IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_HDROP);
}

std::optional<Photo> clipboardPhoto(HWND owner)
{
    if (!openClipboard(owner))
        return std::nullopt;
    std::optional<Photo> photo;
    std::wstring file;
    // A PNG first: it keeps what a bitmap may lose. Windows makes a bitmap of a
    // device-independent one, and the other way round.
    if (const HANDLE png = GetClipboardData(pngFormat())) {
        if (const void* bytes = GlobalLock(png)) {
            photo = decodePng(bytes, GlobalSize(png));
            GlobalUnlock(png);
        }
    }
    if (photo) {
    } else if (const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)))
        photo = photoOfBitmap(bitmap);
    else if (const auto files = static_cast<HDROP>(GetClipboardData(CF_HDROP)))
        file = firstDroppedFile(files);
    CloseClipboard();
    if (!photo && !file.empty())
        photo = decodePhotoFile(file);
    return photo;
}

std::wstring firstDroppedFile(HDROP drop)
{
    if (!drop || DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 0)
        return {};
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring file(length + 1, L'\0');
    file.resize(DragQueryFileW(drop, 0, file.data(), length + 1));
    return file;
}

} // namespace win32
