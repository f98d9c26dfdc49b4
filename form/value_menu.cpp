#include "form/value_menu.h"

#include <array>

namespace form {

std::string_view keyHint(MenuKey key)
{
    switch (key) {
    case MenuKey::ShiftDelete:
        return "Shift+Sil";
    case MenuKey::CtrlInsert:
        return "Ctrl+Ekle";
    case MenuKey::ShiftInsert:
        return "Shift+Ekle";
    case MenuKey::None:
        break;
    }
    return {};
}

std::span<const MenuItem> valueMenu()
{
    static constexpr std::array<MenuItem, 6> kItems{{
        {EditCommand::Undo, "&Geri Al"},
        {EditCommand::Cut, "&Kes", MenuKey::ShiftDelete, true},
        {EditCommand::Copy, "K&opyala", MenuKey::CtrlInsert},
        {EditCommand::Paste, "&Yapıştır", MenuKey::ShiftInsert},
        {EditCommand::Delete, "&Sil"},
        {EditCommand::SelectAll, "&Tümünü Seç", MenuKey::None, true},
    }};
    return kItems;
}

bool enabled(EditCommand command, const EditState& state)
{
    switch (command) {
    case EditCommand::Undo:
        return state.writable && state.canUndo;
    case EditCommand::Cut:
    case EditCommand::Delete:
        return state.writable && state.selected;
    case EditCommand::Copy:
        return state.selected;
    case EditCommand::Paste:
        return state.writable && (state.clipboardText || state.clipboardPhoto);
    case EditCommand::SelectAll:
        return !state.allSelected;
    }
    return false;
}

Menu editMenu(const EditState& state)
{
    Menu menu;
    for (const MenuItem& item : valueMenu()) {
        if (item.separatorBefore)
            menu.push_back({.type = MenuEntry::Type::Separator});
        MenuEntry entry;
        entry.text = item.text;
        entry.hint = keyHint(item.key);
        entry.key = item.key;
        entry.enabled = enabled(item.command, state);
        entry.id = static_cast<unsigned>(item.command);
        entry.command = item.command;
        menu.push_back(std::move(entry));
    }
    return menu;
}

} // namespace form
