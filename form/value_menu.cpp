#include "form/value_menu.h"

#include <array>

namespace form {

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
        return state.writable && state.clipboardText;
    case EditCommand::SelectAll:
        return !state.allSelected;
    }
    return false;
}

} // namespace form
