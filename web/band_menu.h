#pragma once
// The settable bands' menus on the page (form/band_menu.h): a band's colours as menu items, each
// with its swatch, its name with its access key, the colour the band shows checked, the colours
// that no value codes disabled; a band's own menu below its indicator; and the choice of one.

#include "form/band_menu.h"
#include "form/host.h"
#include "web/drawn_controls.h"
#include "web/json.h"

namespace web {

// The band's items, as its page shows it now.
Json bandItems(form::Host& host, const form::SettableBand& band);
// The menu of the band of that indicator, below it and named by its place ("1.Renk").
Json bandMenu(form::Host& host, const Indicator& indicator);
// The user chose the item at index of the band's menu.
void chooseBand(form::Host& host, const form::SettableBand& band, int index);

} // namespace web
