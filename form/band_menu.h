#pragma once
// The bands of the resistor picture that the user can set, answering the other question: from
// colours to value. Clicking a band opens a menu of its colours, and the value fields' context
// menu holds the same menu as a submenu a band (form/value_menu.h), named as the page's labels
// name the band ("1.Renk" ...). What every front end shows and does is decided here:
// - the items: a digit band offers the ten digit colours, a multiplier band the multipliers its
//   page's encoder writes, the tolerance band the colours of the nine tolerances, each with a
//   swatch, its Turkish name and an access key unique within its menu;
// - the colour a band shows now is checked; the others keep what they show, as read off their
//   indicators (which keep their colours while hidden, and are black at start);
// - a digit or multiplier colour is enabled only where a value exists that the page's encoder
//   codes as the new code (band/band_code.h); choosing it writes that value into the page's
//   value field, whose change runs everything a typed value runs;
// - a tolerance colour chooses that tolerance in the page's selector, as a choice in its list;
// - beside its name, each item tells what choosing it gives (its hint, the menu's second
//   column): a digit or multiplier colour the value of the new code, marked with the page's
//   series when that value is standard in it ("4700 ohm E24"); a tolerance colour its tolerance
//   ("± % 5"); a disabled colour nothing. The page's series is the one its read-back checks
//   the value in once the choice is made (band/tolerance.h), so that the hint and the
//   read-back's note say the same: on the four-band page a new value puts the selector back on
//   ± % 5, so there it is E24; a choice that writes the text the field holds changes nothing,
//   and the five-band page keeps its tolerance, so there it is that of the tolerance the
//   page's tolerance band shows.

#include "band/colour_table.h"
#include "form/menu.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace form {

// What a band's tooltip says a click does.
inline constexpr std::string_view kBandToolTip = "Bu bandın rengini seçmek için tıklayın";
// The name of a band's action for assistive technology: it opens the band's menu.
inline constexpr std::string_view kBandAction = "Renkleri aç";

enum class BandRole { Digit, Multiplier, Tolerance };

struct SettableBand {
    std::string_view indicator;  // its band indicator, whose description is its place ("1.Renk")
    std::string_view valueField; // the page's value field
    std::string_view selector;   // the page's tolerance selector
    BandRole role;
};

// All nine: the four-band page's four, then the five-band page's five, each in band order.
std::span<const SettableBand> settableBands();
// The bands of the page of this value field, in band order; none for another name.
std::span<const SettableBand> settableBands(std::string_view valueField);
// The band of this indicator; nullptr for any other name.
const SettableBand* settableBand(std::string_view indicator);

// The band whose indicator covers the point (x, y) of this control, in pixels at 96 dpi from
// the control's top left corner: the indicators' places on the picture, shown or hidden, the
// upper one where two overlap; nullptr elsewhere. For a click on the resistor picture.
const SettableBand* bandAt(std::string_view parent, int x, int y);

// Its place, the name of its submenu and of its indicator's description: "1.Renk" ...
std::string_view place(const SettableBand& band);
// The submenu's text: its place with the access key on its number ("&1.Renk").
std::string submenuText(const SettableBand& band);

struct BandItem {
    const band::BandColour* colour; // the swatch's colour and the item's name
    std::string_view text;          // the name with its access key marked by "&"
    bool enabled = true;
    bool checked = false;
    std::string hint = {}; // what choosing it gives (form/series_texts.h); empty for a disabled item
};

// The items of a band's menu, with the colours the page's indicators show now, in band order,
// and the text the page's value field holds.
std::vector<BandItem> bandItems(const SettableBand& band, std::span<const band::Colour> shown,
                                std::string_view value);

// What choosing colour for a band writes: the text for the control (the page's value field or
// its selector); nothing when the item is not enabled.
struct BandChoice {
    std::string_view control;
    std::string text;
};
std::optional<BandChoice> bandChoice(const SettableBand& band, const band::BandColour& colour,
                                     std::span<const band::Colour> shown);

// The band's menu as a menu (form/menu.h): its items as bandItems() gives them, each a radio
// item with its colour's swatch and its hint, choosing that colour for the band. Each band's items are
// numbered apart from the edit items' and from every other band's, so that the menus of a
// page's bands stand together in the value field's menu.
Menu colourMenu(const SettableBand& band, std::span<const band::Colour> shown, std::string_view value);
// The band's submenu in the value field's menu: its place with the access key on its number
// (submenuText), holding its colour menu.
MenuEntry colourSubmenu(const SettableBand& band, std::span<const band::Colour> shown,
                        std::string_view value);

} // namespace form
