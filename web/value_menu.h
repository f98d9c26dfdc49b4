#pragma once
// The value field's menu on the page (form/value_menu.h): the program's own, in Turkish, as on
// the desktop: its edit items, enabled as the field's text stands, then a submenu a band of its
// page (web/band_menu.h), for the keyboard and screen readers.

#include "form/host.h"
#include "web/json.h"
#include "web/value_field.h"

namespace web {

// The menu, below the field.
Json valueMenu(form::Host& host, const ValueField& field, const FieldText& shown);
// Does what the item at index does, or in a band's submenu its item at sub (-1 for none).
void chooseValueMenu(form::Host& host, ValueField& field, int index, int sub, const FieldText& shown);

} // namespace web
