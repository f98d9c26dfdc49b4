#include "win32/menu.h"

#include "win32/pictures.h"
#include "win32/skin.h"
#include "win32/text.h"

#include <algorithm>

namespace win32 {
namespace {

// A 0xAARRGGBB pixel, opaque, of a band colour (0x00BBGGRR).
std::uint32_t opaque(band::Colour colour)
{
    return 0xFF000000u | (std::uint32_t{band::redOf(colour)} << 16) |
           (std::uint32_t{band::greenOf(colour)} << 8) | band::blueOf(colour);
}

} // namespace

Swatches::~Swatches()
{
    for (const Made& made : m_made)
        DeleteObject(made.bitmap);
}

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
    if (bitmap)
        m_made.push_back({colour, dpi, bitmap});
    return bitmap;
}

HMENU createMenu(std::span<const form::MenuEntry> items, Swatches& swatches, UINT dpi)
{
    const HMENU menu = CreatePopupMenu();
    for (const form::MenuEntry& item : items) {
        std::wstring text = widen(item.text);
        if (!item.hint.empty())
            text += L'\t' + widen(item.hint);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        switch (item.type) {
        case form::MenuEntry::Type::Separator:
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
            break;
        case form::MenuEntry::Type::Submenu:
            info.fMask = MIIM_STRING | MIIM_SUBMENU;
            info.hSubMenu = createMenu(item.items, swatches, dpi);
            break;
        case form::MenuEntry::Type::Item:
            info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
            info.fType = MFT_STRING | (item.radio ? MFT_RADIOCHECK : 0);
            info.fState =
                (item.enabled ? MFS_ENABLED : MFS_DISABLED) | (item.checked ? MFS_CHECKED : MFS_UNCHECKED);
            info.wID = item.id;
            if (item.swatch) {
                info.fMask |= MIIM_BITMAP;
                info.hbmpItem = swatches.swatch(*item.swatch, dpi);
            }
            break;
        }
        info.dwTypeData = const_cast<wchar_t*>(text.c_str());
        InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
    }
    return menu;
}

} // namespace win32
