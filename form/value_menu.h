#pragma once
// The value fields' context menu as every front end shows it: the program's own, in Turkish
// with access keys, as the system's own edit menu speaks the system's language. Its items in
// order, the key shown beside an item, and when each is enabled: as the edit's own would be.
// The whole menu, the band submenus after the edit items, comes from the host
// (Host::valueMenu, form/host.h).

#include "form/menu.h"

#include <span>
#include <string_view>

namespace form {

// The key's name in the item's second column, as the Turkish desktop names the keys: Delete is
// "Sil", as the menu's own Sil item is the Delete key's command, and Insert "Ekle"; "Shift" and
// "Ctrl" as their keys are labelled. The same on every platform.
std::string_view keyHint(MenuKey key);

struct MenuItem {
    EditCommand command;
    std::string_view text; // "&" marks the access key (a letter typed in the open menu)
    MenuKey key = MenuKey::None;
    bool separatorBefore = false;
};

// Geri Al, Kes, Kopyala, Yapıştır, Sil, Tümünü Seç; access keys G, K, O, Y, S, T, no two alike.
std::span<const MenuItem> valueMenu();

// What the items depend on.
struct EditState {
    bool writable = true;
    bool canUndo = false;
    bool selected = false;      // some text is selected
    bool allSelected = false;   // the whole text is, or there is none
    bool clipboardText = false; // the clipboard holds text
    // The clipboard holds a photo and no text: a paste reads its bands (form/reading.h).
    bool clipboardPhoto = false;
};

bool enabled(EditCommand command, const EditState& state);

// The edit items as a menu (form/menu.h), separators between, each enabled as state says, with
// its key's hint, numbered by its command.
Menu editMenu(const EditState& state);

} // namespace form
