#pragma once
// The settable bands in Qt (form/band_menu.h): a band's menu of colours (app/menu.h draws it),
// and the band places of a result frame, which answer the pointer. Every item, text and rule
// comes from form/; this only shows them and hands the choice to the host.

#include "form/band_menu.h"

#include <QPoint>

#include <string_view>

class QMenu;
class QWidget;

namespace form {
class Host;
}

namespace app {

// Opens the band's menu (Host::colourMenu) with its top left corner at the point (global
// coordinates), owned by parent and gone once closed; the open menu. Choosing a colour hands it
// to the host, which sets the band. With select, the colour the band shows is the current item,
// as when a menu opens from the keyboard.
QMenu* popupBandMenu(form::Host& host, const form::SettableBand& band, QWidget& parent, QPoint at,
                     bool select = false);

// Makes the band places of the frame (form::bandAt, shown bands and hidden alike) answer the
// pointer: a hand over a place, the band tooltip, and a left click opens that band's menu there.
// The frame is found in the description by its object name.
void addBandPlaces(QWidget& frame, form::Host& host);

} // namespace app
