#pragma once
// The settable bands in Qt (form/band_menu.h): a band's menu of colours, the band submenus of a
// value field's menu, and the band places of a result frame, which answer the pointer. Every
// item, text and rule comes from form/; this only shows them and hands the choice to the host.

#include "form/band_menu.h"

#include <QPoint>

#include <string_view>

class QMenu;
class QWidget;

namespace form {
class Host;
}

namespace app {

// Fills menu with the band's colours as its page shows them now: a checkable item a colour, in
// one exclusive group, each with a swatch of its colour and its name with its access key; the
// colour the band shows checked, the items the form disables disabled. Choosing one hands it to
// the host, which sets the band.
void fillBandMenu(QMenu& menu, form::Host& host, const form::SettableBand& band);

// Opens the band's menu with its top left corner at the point (global coordinates), owned by
// parent and gone once closed; the open menu. With select, the colour the band shows is the
// current item, as when a menu opens from the keyboard.
QMenu* popupBandMenu(form::Host& host, const form::SettableBand& band, QWidget& parent, QPoint at,
                     bool select = false);

// Adds a submenu a band of the page of that value field ("&1.Renk" ...) after a separator.
void addBandSubmenus(QMenu& menu, form::Host& host, std::string_view valueField);

// Makes the band places of the frame (form::bandAt, shown bands and hidden alike) answer the
// pointer: a hand over a place, the band tooltip, and a left click opens that band's menu there.
// The frame is found in the description by its object name.
void addBandPlaces(QWidget& frame, form::Host& host);

} // namespace app
