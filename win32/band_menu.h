#pragma once
// The settable bands' menus (form/band_menu.h) as Win32 popup menus: an item a colour, with a
// swatch of it, its name with its access key, the colour the band shows now checked as a radio
// item, the colours that no value codes disabled. Each item's number is its command, counted
// from its menu's first command, so that several bands' menus live in one menu (the value
// field's, win32/value_menu.h) without two items of the same number.

#include "band/colour_table.h"
#include "form/band_menu.h"
#include "form/host.h"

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

// One band's menu as its page shows it now.
struct BandMenu {
    const form::SettableBand* band;
    std::vector<form::BandItem> items;
    UINT firstCommand; // the first item's command; the others follow

    // The popup menu; the caller destroys it.
    HMENU create(Swatches& swatches, UINT dpi) const;
    // The colour of the item whose command this is; nullptr for any other command.
    const band::BandColour* colourOf(UINT command) const;
};

// The menu of a band for its popup, its items numbered from 1.
BandMenu bandMenu(const form::SettableBand& band, form::Host& host);
// The menus of the bands of a value field's page, in band order, numbered clear of the
// field's edit commands and of each other.
std::vector<BandMenu> bandMenus(std::string_view valueField, form::Host& host);

// The bands' menus as submenus after the items of menu, behind a separator, each named as its
// place with the access key on its number ("&1.Renk").
void appendBandMenus(HMENU menu, std::span<const BandMenu> bands, Swatches& swatches, UINT dpi);

// Sets the colour whose command this is, for its band; false when the command is no band
// menu's item.
bool chooseBand(std::span<const BandMenu> bands, UINT command, form::Host& host);

} // namespace win32
