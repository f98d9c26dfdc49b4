#pragma once
// The value fields' context menu, in Turkish.

class QMenu;

namespace app {

class ValueEdit;

// A new menu for field, owned by it: Geri Al, Kes, Kopyala, Yapıştır, Sil, Tümünü Seç. Each
// item does what the line edit's own does and is enabled when the line edit's own would be.
// Beside an item stands only a key that does the same in the field; the Ctrl keys of undo,
// cut, copy and paste are swallowed by the key filter, so none of them is shown.
QMenu* createValueMenu(ValueEdit& field);

} // namespace app
