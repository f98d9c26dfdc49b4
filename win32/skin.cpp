/*
 * Draws the skin's frames and label texts with GDI and makes the fonts they use. Fonts asks
 * installedFace for a face that exists on this machine, then keeps the handle for later requests.
 * The drawing functions work on the caller's DC and put its earlier font back, but leave its text
 * colour, background mode and, after a frame, its brush colour changed. One measure, textExtent,
 * serves both the wrapping of labels and TextMeasure, which calls it on a DC of its own.
 */
#include "win32/skin.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <map>

namespace win32 {
namespace {

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one match settles the question.
    return 0;
}

bool isInstalled(const wchar_t* face)
{
    // With the default character set and a face name, the enumeration visits that face alone, in
    // whatever character sets it has; if it is not installed, noteFound is not called and found
    // stays false.
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

TRIVERTEX vertex(LONG x, LONG y, COLORREF colour)
{
    // Gradient channels are 16 bits wide with the colour in the high byte: 0x80 becomes 0x8000.
    const auto channel = [](BYTE value) { return static_cast<COLOR16>(value << 8); };
    return {x, y, channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)), 0};
}

// Whatever is not TopLeft is centred across; drawLabelText centres down for Centre alone.
UINT horizontal(form::Align align) { return align == form::Align::TopLeft ? DT_LEFT : DT_CENTER; }

} // namespace

std::wstring_view installedFace(std::string_view face)
{
    // The keys are views, not copies, so the characters behind face must outlive the map, which
    // lasts until the program ends. The fonts are enumerated once for each name.
    static std::map<std::string_view, std::wstring_view, std::less<>> chosen;
    if (const auto known = chosen.find(face); known != chosen.end())
        return known->second;
    static constexpr std::array<const wchar_t*, 2> kSansSerif{L"Microsoft Sans Serif", L"Liberation Sans"};
    static constexpr std::array<const wchar_t*, 2> kArial{L"Arial", L"Liberation Sans"};
    // Any name other than MS Sans Serif gets the Arial list.
    const auto& candidates = face == "MS Sans Serif" ? kSansSerif : kArial;
    const auto found = std::ranges::find_if(candidates, isInstalled);
    // None installed: the first, and the font mapper finds the nearest.
    return chosen[face] = found == candidates.end() ? candidates.front() : *found;
}

Fonts::~Fonts()
{
    // The handles belong to this object, so no control or DC may still be using one when it goes.
    for (const Made& made : m_made)
        DeleteObject(made.handle);
}

HFONT Fonts::font(const form::Font& font, UINT dpi)
{
    // A font is known by its address, not its contents: the described font must stay in place and
    // unchanged while this object lives, and two equal ones get a handle each.
    for (const Made& made : m_made)
        if (made.font == &font && made.dpi == dpi)
            return made.handle;
    // A height of -12 at 144 dpi becomes -18.
    LOGFONTW description{};
    // Already a LOGFONT height: negative the characters', positive the cell's.
    description.lfHeight = MulDiv(font.height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring_view face = installedFace(font.face);
    // copy writes no terminating zero; the last element, left zero by the initialisation, ends
    // even a name that is cut.
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    const HFONT handle = CreateFontIndirectW(&description);
    m_made.push_back({&font, dpi, handle});
    return handle;
}

void drawFrame(HDC dc, const RECT& rect, std::wstring_view title, HFONT font, form::Align align, Scale scale)
{
    SetDCBrushColor(dc, colourRef(form::skin::kPage));
    FillRect(dc, &rect, GetStockBrush(DC_BRUSH));

    // The strip darkens downwards, from the lightened accent to the accent.
    const RECT strip{rect.left, rect.top, rect.right, rect.top + scale(form::skin::kStripHeight)};
    std::array<TRIVERTEX, 2> corners{vertex(strip.left, strip.top, colourRef(form::skin::kStripTop)),
                                     vertex(strip.right, strip.bottom, colourRef(form::skin::kAccent))};
    // The indices of the upper left and lower right corners in the array above.
    GRADIENT_RECT gradient{0, 1};
    GdiGradientFill(dc, corners.data(), 2, &gradient, 1, GRADIENT_FILL_RECT_V);

    // The border lies inside the rectangle and covers the strip's edges.
    const int line = std::max(1, scale(1));
    SetDCBrushColor(dc, colourRef(form::skin::kLine));
    const HBRUSH brush = GetStockBrush(DC_BRUSH);
    // A RECT's right and bottom lie outside it, so each edge is exactly line pixels thick: 2 at
    // 144 dpi, where 1.5 rounds up.
    const std::array<RECT, 4> edges{RECT{rect.left, rect.top, rect.right, rect.top + line},
                                    RECT{rect.left, rect.bottom - line, rect.right, rect.bottom},
                                    RECT{rect.left, rect.top, rect.left + line, rect.bottom},
                                    RECT{rect.right - line, rect.top, rect.right, rect.bottom}};
    for (const RECT& edge : edges)
        FillRect(dc, &edge, brush);

    const int margin = scale(form::skin::kTitleMargin);
    // The margin is taken from both sides, so a centred title stays centred in the strip, and a
    // longer one is clipped there.
    RECT caption{strip.left + margin, strip.top, strip.right - margin, strip.bottom};
    const HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colourRef(form::skin::kOnAccent));
    DrawTextW(dc, title.data(), static_cast<int>(title.size()), &caption,
              horizontal(align) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

void drawLabelText(HDC dc, const RECT& rect, std::wstring_view text, HFONT font, COLORREF colour,
                   form::Align align, bool wrap)
{
    const HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    UINT format = horizontal(align) | DT_NOPREFIX | DT_NOCLIP;
    // The measure is of the widest line, so a text exactly as wide as the rectangle stays
    // unwrapped.
    if (wrap && textExtent(dc, text, font).cx > rect.right - rect.left)
        format |= DT_WORDBREAK | DT_EDITCONTROL; // breaks inside a word too, as a computer's name has none
    RECT place = rect;
    if (align == form::Align::Centre) {
        // DrawTextW centres down only single lines, so the height is measured first, with the same
        // format and so the same line breaks. A text 26 high in a rectangle 40 high starts 7 below
        // its top; one 50 high starts 5 above it and, unclipped, overhangs both ends alike.
        RECT needed = rect;
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed, format | DT_CALCRECT);
        const int height = needed.bottom - needed.top;
        place.top = rect.top + (rect.bottom - rect.top - height) / 2;
        place.bottom = place.top + height;
    }
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &place, format);
    SelectObject(dc, old);
}

SIZE textExtent(HDC dc, std::wstring_view text, HFONT font)
{
    const HGDIOBJ old = SelectObject(dc, font);
    RECT needed{0, 0, 0, 0};
    // An empty text measures 0 by 0, without even a line's height.
    if (!text.empty())
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    return {needed.right - needed.left, needed.bottom - needed.top};
}

TextMeasure::~TextMeasure()
{
    if (m_dc)
        DeleteDC(m_dc);
}

SIZE TextMeasure::extent(std::wstring_view text, HFONT font)
{
    // textExtent deselects the font after each call, so this DC never holds one that Fonts has to
    // delete.
    if (!m_dc)
        m_dc = CreateCompatibleDC(nullptr);
    return textExtent(m_dc, text, font);
}

} // namespace win32
