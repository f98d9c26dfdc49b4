#pragma once
// The settable bands on the page (form/band_menu.h): a band's menu of colours below its
// indicator, named by the band's place ("1.Renk"); and the bands' places on a result frame's
// picture, where a click opens that band's menu, shown or hidden.

#include "form/band_menu.h"
#include "form/host.h"
#include "web/containers.h"
#include "web/drawn_controls.h"
#include "web/menu.h"

namespace web {

// Opens the menu of the band of that indicator, as its page shows it now.
OpenMenu openBandMenu(form::Host& host, const Indicator& indicator);

// The band whose place on the frame's picture holds the point (x, y), fractions of the frame's
// width and height; nullptr elsewhere.
const form::SettableBand* bandAt(const Frame& frame, double x, double y);

} // namespace web
