/*
 * Builds popup menus of band colours and turns a chosen command number back into a colour.
 * bandMenu and bandMenus take the items from the host as they are at that moment, create makes the
 * Win32 menu from them, and chooseBand passes the choice to the host. The same BandMenu objects
 * must serve for both building and choosing, since a command means nothing but a position in their
 * items.
 */
#include "win32/band_menu.h"

#include "win32/pictures.h"
#include "win32/skin.h"
#include "win32/text.h"

#include <algorithm>

namespace win32 {
namespace {

// The value field's band menus are numbered from here, a band's items after the last band's:
// far above the edit commands (1 to 6) and more apart than a band has colours.
constexpr UINT kFirstBandCommand = 0x100;
constexpr UINT kBandCommandStep = 0x20;

// A 0xAARRGGBB pixel, opaque, of a band colour (0x00BBGGRR).
std::uint32_t opaque(band::Colour colour)
{
    // Red and blue change places: 0x000080FF has red FF, green 80 and blue 00, and becomes
    // 0xFFFF8000.
    return 0xFF000000u | (std::uint32_t{band::redOf(colour)} << 16) |
           (std::uint32_t{band::greenOf(colour)} << 8) | band::blueOf(colour);
}

} // namespace

Swatches::~Swatches()
{
    for (const Made& made : m_made)
        DeleteObject(made.bitmap);
}

// The bitmap stays owned by this object, so callers must not delete it.
HBITMAP Swatches::swatch(band::Colour colour, UINT dpi)
{
    const auto found = std::find_if(m_made.begin(), m_made.end(),
                                    [&](const Made& m) { return m.colour == colour && m.dpi == dpi; });
    if (found != m_made.end())
        return found->bitmap;
    const int side = GetSystemMetricsForDpi(SM_CYMENUCHECK, dpi);
    const int line = Scale{dpi}(form::skin::kLineWidth);
    Image image{side, side,
                std::vector<std::uint32_t>(static_cast<std::size_t>(side) * static_cast<std::size_t>(side))};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool edge = x < line || y < line || x >= side - line || y >= side - line;
            image.at(x, y) = opaque(edge ? form::skin::kSwatchLine : colour);
        }
    const HBITMAP bitmap = toBitmap(image);
    // A failed bitmap is not kept, so the next call tries again.
    if (bitmap)
        m_made.push_back({colour, dpi, bitmap});
    return bitmap;
}

HMENU BandMenu::create(Swatches& swatches, UINT dpi) const
{
    const HMENU menu = CreatePopupMenu();
    UINT command = firstCommand;
    for (const form::BandItem& item : items) {
        const std::wstring text = widen(item.text);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_BITMAP;
        info.fType = MFT_STRING | MFT_RADIOCHECK;
        info.fState =
            (item.enabled ? MFS_ENABLED : MFS_DISABLED) | (item.checked ? MFS_CHECKED : MFS_UNCHECKED);
        // Counts disabled items too, so that a command less firstCommand is the index in items.
        info.wID = command++;
        info.dwTypeData = const_cast<wchar_t*>(text.c_str());
        info.hbmpItem = swatches.swatch(item.colour->colour, dpi);
        InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
    }
    return menu;
}

const band::BandColour* BandMenu::colourOf(UINT command) const
{
    // With firstCommand 0x120, command 0x123 gives items[3]. Command 0, a menu closed without a
    // choice, lies below the first commands used here.
    if (command < firstCommand || command - firstCommand >= items.size())
        return nullptr;
    return items[command - firstCommand].colour;
}

BandMenu bandMenu(const form::SettableBand& band, form::Host& host)
{
    return {&band, host.bandMenu(band.indicator), 1};
}

std::vector<BandMenu> bandMenus(std::string_view valueField, form::Host& host)
{
    std::vector<BandMenu> menus;
    UINT first = kFirstBandCommand;
    for (const form::SettableBand& band : form::settableBands(valueField)) {
        menus.push_back({&band, host.bandMenu(band.indicator), first});
        // The bands start at 0x100, 0x120, 0x140 and so on; a band with more than 32 items would
        // run into the next one's numbers.
        first += kBandCommandStep;
    }
    return menus;
}

void appendBandMenus(HMENU menu, std::span<const BandMenu> bands, Swatches& swatches, UINT dpi)
{
    if (bands.empty())
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const BandMenu& band : bands) {
        const std::wstring text = widen(form::submenuText(*band.band));
        // The submenu now belongs to menu, and DestroyMenu on menu destroys it as well.
        AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(band.create(swatches, dpi)),
                    text.c_str());
    }
}

bool chooseBand(std::span<const BandMenu> bands, UINT command, form::Host& host)
{
    for (const BandMenu& band : bands)
        if (const band::BandColour* colour = band.colourOf(command)) {
            host.chooseBand(band.band->indicator, *colour);
            return true;
        }
    return false;
}

} // namespace win32
