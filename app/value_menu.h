#pragma once
// The value fields' context menu, in Turkish.

class QMenu;

namespace app {

class ValueField;

// A new menu for field, owned by it: the items of form/value_menu.h, each enabled as the field's
// state says and doing what the field's command of that name does; then what the field's onMenu
// adds (the band submenus).
QMenu* createValueMenu(ValueField& field);

// Lets Shift+F10 open field's menu as the Menu key does, at the text cursor: many keyboards
// have no Menu key.
void addMenuKey(ValueField& field);

} // namespace app
