#pragma once
// The value fields' context menu, in Turkish: the menu form/ gives for the field as it stands
// (Host::valueMenu), drawn by app/menu.h.

class QMenu;

namespace app {

class ValueField;

// A new menu for field, owned by it: the items the field's menuItems give for its state, each
// edit item doing what the field's command of that name does, each other item handed to the
// field's onChoose (a band's colour, for the host).
QMenu* createValueMenu(ValueField& field);

// Lets Shift+F10 open field's menu as the Menu key does, at the text cursor: many keyboards
// have no Menu key.
void addMenuKey(ValueField& field);

} // namespace app
