#include "form/menu.h"

#include "form/reading_window.h"

#include <algorithm>

namespace form {

std::vector<MenuEntry> photoItems()
{
    MenuEntry item;
    item.text = kReadPhotoText;
    item.id = kReadPhotoItem;
    item.readsPhoto = true;
    return {MenuEntry{.type = MenuEntry::Type::Separator}, std::move(item)};
}

const MenuEntry* findEntry(std::span<const MenuEntry> menu, unsigned id)
{
    if (id == 0)
        return nullptr;
    for (const MenuEntry& entry : menu) {
        if (entry.id == id)
            return &entry;
        if (const MenuEntry* found = findEntry(entry.items, id))
            return found;
    }
    return nullptr;
}

const MenuEntry* startEntry(std::span<const MenuEntry> menu)
{
    const auto checked = std::find_if(menu.begin(), menu.end(), [](const MenuEntry& entry) {
        return entry.type == MenuEntry::Type::Item && entry.checked;
    });
    return checked == menu.end() ? nullptr : &*checked;
}

} // namespace form
