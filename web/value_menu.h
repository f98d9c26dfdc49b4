#pragma once
// The value field's menu on the page (form/value_menu.h): the program's own, in Turkish, as on
// the desktop: its edit items, enabled as the field's text stands, with their keys' hints, then
// a submenu a band of its page, for the keyboard and screen readers; the host makes it whole.

#include "form/host.h"
#include "web/menu.h"
#include "web/value_field.h"

namespace web {

// Opens the field's menu below it.
OpenMenu openValueMenu(form::Host& host, const ValueField& field, const FieldText& shown);

} // namespace web
