#pragma once
// The settable bands on the page (form/band_menu.h): a band's menu of colours below its
// indicator, named by the band's place ("1.Renk"); and the bands' places on a result frame's
// picture, where a click or a tap opens that band's menu, shown or hidden.

#include "form/arrangement.h"
#include "form/band_menu.h"
#include "form/host.h"
#include "web/containers.h"
#include "web/drawn_controls.h"
#include "web/menu.h"

namespace web {

// Opens the menu of the band of that indicator, as its page shows it now.
OpenMenu openBandMenu(form::Host& host, const Indicator& indicator);

// The band a press at (x, y) on a result frame's resistor picture finds (form::bandOnPicture),
// fractions of the picture's width and height in the arrangement shown; nullptr for none.
const form::SettableBand* bandAt(const Picture& picture, form::Arrangement arrangement, form::Press press,
                                 double x, double y);

} // namespace web
