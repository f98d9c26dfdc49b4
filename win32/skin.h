#pragma once
// The look of the window, drawn by the program itself from the skin's numbers and colours
// (form/skin.h): the pages' light ground, the frames' caption strip in the accent colour with a
// thin border, and the fonts of the window description at the window's resolution.

#include "band/colour_table.h"
#include "form/skin.h"
#include "form/window.h"

#include <windows.h>

#include <string_view>
#include <vector>

namespace win32 {

// A band colour is already a COLORREF: 0x00BBGGRR.
constexpr COLORREF colourRef(band::Colour colour) { return colour; }

// Pixels at 96 dpi to pixels at the window's resolution.
struct Scale {
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    int operator()(int pixels) const
    {
        return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    }
    // Both edges scaled, so neighbours at 96 dpi stay neighbours.
    RECT rect(const form::Rect& r) const
    {
        return {(*this)(r.left), (*this)(r.top), (*this)(r.left + r.width), (*this)(r.top + r.height)};
    }
};

// The face Windows draws a face of the description with: MS Sans Serif is a bitmap font of
// Western code pages, which has no ğ, ş or ı and does not scale smoothly; Microsoft Sans Serif
// is its TrueType successor with the same metrics. Where neither that nor Arial is installed
// (Wine), Liberation Sans, metric-compatible with Arial, as the Linux program draws them all.
std::wstring_view installedFace(std::string_view face);

class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The font at dpi, made once and kept for the life of this object.
    HFONT font(const form::Font& font, UINT dpi);

private:
    struct Made {
        const form::Font* font;
        UINT dpi;
        HFONT handle;
    };
    std::vector<Made> m_made;
};

// A frame of the skin over rect: the page's ground, the caption strip across the top with its
// title in white, and a thin border. font is the title's.
void drawFrame(HDC dc, const RECT& rect, std::wstring_view title, HFONT font, form::Align align, Scale scale);

// A text in a rectangle as a label draws it: never an access key (& is a character), lines
// broken at line feeds; centred across and down as align says. A fixed label's text that is
// wider than its rectangle wraps, rather than being cut at its edge.
void drawLabelText(HDC dc, const RECT& rect, std::wstring_view text, HFONT font, COLORREF colour,
                   form::Align align, bool wrap);
// The size that text needs in font, as drawLabelText draws it unwrapped.
SIZE textExtent(HDC dc, std::wstring_view text, HFONT font);

// The same in a memory DC of the screen's kind, made when first asked for and kept for the life
// of this object: a window's DC measures alike, but each is a round trip to the window server
// under Wine.
class TextMeasure {
public:
    TextMeasure() = default;
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;
    ~TextMeasure();

    SIZE extent(std::wstring_view text, HFONT font);

private:
    HDC m_dc = nullptr;
};

} // namespace win32
