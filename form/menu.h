#pragma once
// A menu as every front end draws it, decided here whole: its items in order, each with its text
// and access key, a hint in a second column, whether it is enabled and checked, a swatch, a
// submenu, and what choosing it does. A front end draws the items with its toolkit's menus and
// hands the one chosen back: an edit command to its value field, a band's colour or the reading
// of a photo to the host (Host::choose). It decides nothing of its own.
// - The hint stands in a column of its own beside the text, as a menu shows a key; it is no
//   part of the item's name for assistive technology, which hears the text alone.
// - A swatch is drawn in its colour whether the item is enabled or not: it shows what the band
//   would show, and the greyed text says that it cannot.
// - A menu opened from the keyboard, or a submenu, starts on its checked item (startEntry), so
//   that a reader hears first what the band shows now.

#include "band/colour_table.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace form {

struct SettableBand;

// What an edit item does, as the field's own edit command of that name (form/value_menu.h).
// Numbered from 1: a menu item's number is never 0.
enum class EditCommand : unsigned { Undo = 1, Cut, Copy, Paste, Delete, SelectAll };

// A key that does what an item does in that place, which its hint names (form/value_menu.h).
// The Ctrl keys of undo, cut, copy and paste are swallowed by the key filter, so none of them
// is ever one.
enum class MenuKey { None, ShiftDelete, CtrlInsert, ShiftInsert };

struct MenuEntry {
    enum class Type { Item, Separator, Submenu };
    Type type = Type::Item;
    std::string text = {}; // "&" marks the access key (a letter typed in the open menu)
    // The second column: a key that does the same in that place ("Shift+Sil"), or what else an
    // item wants said beside its name; empty for none.
    std::string hint = {};
    MenuKey key = MenuKey::None; // the key the hint names, if it names one
    bool enabled = true;
    bool radio = false; // one of a group, of which one at most is checked: a band's colours
    bool checked = false;
    std::optional<band::Colour> swatch = {}; // a square of this colour before the text
    std::vector<MenuEntry> items = {};       // a submenu's
    // The item's number, one of its own within the whole menu, submenus included; 0 for a
    // separator or a submenu.
    unsigned id = 0;
    // What choosing it does: the field's edit command, this colour for that band, or reading
    // the bands off a photo (form/reading.h).
    std::optional<EditCommand> command = {};
    const SettableBand* band = nullptr;
    const band::BandColour* colour = nullptr;
    bool readsPhoto = false;
};

using Menu = std::vector<MenuEntry>;

// The item of that number in menu or its submenus; nullptr for none.
const MenuEntry* findEntry(std::span<const MenuEntry> menu, unsigned id);
// "Fotoğraftan Oku…", the last item of the value fields' menu and of every band's, after a
// separator: reads the bands off a photo (form/reading.h), which the front end asks for.
inline constexpr unsigned kReadPhotoItem = 0x80; // above the edit commands, below the bands' items
std::vector<MenuEntry> photoItems();

// The item a menu (its own items, not its submenus') starts on when opened from the keyboard:
// its checked item; nullptr where none is, and the toolkit's first item stands.
const MenuEntry* startEntry(std::span<const MenuEntry> menu);

} // namespace form
