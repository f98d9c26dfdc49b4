#pragma once
// The value fields' context menu, in Turkish.

class QMenu;

namespace app {

class ValueEdit;

// A new menu for field, owned by it: the items of form/value_menu.h, each doing what the line
// edit's own does (Yapıştır by the field's paste road).
QMenu* createValueMenu(ValueEdit& field);

// Lets Shift+F10 open field's menu as the Menu key does, at the text cursor: many keyboards
// have no Menu key.
void addMenuKey(ValueEdit& field);

} // namespace app
