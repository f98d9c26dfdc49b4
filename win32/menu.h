#pragma once
// A menu of form/menu.h as a Win32 popup menu: an item an entry, in its order, with its text and
// access key, its hint after a tab, which Windows draws in the column of keys and hands a screen
// reader as the item's shortcut, apart from its name; a colour's swatch, drawn as it is on a
// disabled item too; a radio check; a submenu. Each item's number is its command, the item's
// number in the menu (form::MenuEntry::id), so that form::findEntry() finds the item that
// TrackPopupMenu's answer names.

#include "band/colour_table.h"
#include "form/menu.h"

#include <windows.h>

#include <span>
#include <vector>

namespace win32 {

// The swatches of the band colours: a bitmap a colour and resolution, made when first asked
// for and kept until this object goes (a menu destroyed leaves its items' bitmaps).
class Swatches {
public:
    Swatches() = default;
    Swatches(const Swatches&) = delete;
    Swatches& operator=(const Swatches&) = delete;
    ~Swatches();

    // A square of exactly the colour inside a thin line of the skin's text colour, so that
    // white and the light colours show on a light menu; as large as the menu's check marks.
    HBITMAP swatch(band::Colour colour, UINT dpi);

private:
    struct Made {
        band::Colour colour;
        UINT dpi;
        HBITMAP bitmap;
    };
    std::vector<Made> m_made;
};

// The popup menu of these items at the resolution dpi; the caller destroys it.
HMENU createMenu(std::span<const form::MenuEntry> items, Swatches& swatches, UINT dpi);

} // namespace win32
