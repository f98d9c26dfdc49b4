#include "win32/text.h"

#include <limits>

namespace win32 {
namespace {

// One UTF-16 unit can need three bytes in UTF-8, so a quarter of the int range keeps the output's
// length an int too.
int checkedLength(std::size_t size)
{
    // No text of this program comes near; a longer one is cut rather than overflowing.
    constexpr std::size_t kMost = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(size < kMost ? size : kMost);
}

} // namespace

std::wstring widen(std::string_view utf8)
{
    // Windows treats a length of zero as an error, so an empty text is answered here.
    if (utf8.empty())
        return {};
    const int length = checkedLength(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), units);
    return wide;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = checkedLength(utf16.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::wstring windowText(HWND window)
{
    // One more for the terminating zero that GetWindowTextW writes; the count it returns leaves
    // that out, and the resize drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace win32
