#pragma once
// The value fields' context menu, in Turkish.

class QMenu;

namespace app {

class ValueEdit;

// A new menu for field, owned by it: Geri Al, Kes, Kopyala, Yapıştır, Sil, Tümünü Seç, each with
// an access key (a letter typed in the open menu chooses its item). Each item does what the
// line edit's own does and is enabled when the line edit's own would be. Beside an item stands
// only a key that does the same in the field; the Ctrl keys of undo, cut, copy and paste are
// swallowed by the key filter, so none of them is shown.
QMenu* createValueMenu(ValueEdit& field);

// Lets Shift+F10 open field's menu as the Menu key does, at the text cursor: many keyboards
// have no Menu key.
void addMenuKey(ValueEdit& field);

} // namespace app
