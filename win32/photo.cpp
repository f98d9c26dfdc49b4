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

} // namespace

std::optional<Photo> decodePhotoFile(const std::wstring& path)
{
    Com<IWICImagingFactory> factory;
    Com<IWICBitmapDecoder> decoder;
    if (!makeFactory(factory) ||
        FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, decoder.out())))
        return std::nullopt;
    return decoded(*factory.get(), *decoder.get());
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
