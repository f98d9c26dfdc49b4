/*
 * Takes a snapshot of an edit control's state through window messages, then turns such a snapshot
 * into a popup menu, greying the commands it rules out. The menu never looks at the edit itself,
 * so the snapshot must be fresh when the menu is built.
 */
#include "win32/value_menu.h"

#include "win32/text.h"

#include <windowsx.h>

namespace win32 {

form::EditState editState(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(edit));
    form::EditState state;
    state.writable = !(GetWindowStyle(edit) & ES_READONLY);
    // Sends EM_CANUNDO, so a value field answers from its own undo step.
    state.canUndo = Edit_CanUndo(edit);
    state.selected = start != end;
    // An empty edit gives 0, 0 and length 0: all selected, though nothing is selected.
    state.allSelected = start == 0 && end == length;
    state.clipboardText = IsClipboardFormatAvailable(CF_UNICODETEXT);
    return state;
}

namespace {

// The key after the tab, as Windows' own menus name it.
const wchar_t* keyText(form::MenuKey key)
{
    switch (key) {
    case form::MenuKey::ShiftDelete:
        return L"\tShift+Del";
    case form::MenuKey::CtrlInsert:
        return L"\tCtrl+Ins";
    case form::MenuKey::ShiftInsert:
        return L"\tShift+Ins";
    case form::MenuKey::None:
        break;
    }
    return L"";
}

} // namespace

HMENU createValueMenu(const form::EditState& state)
{
    const HMENU menu = CreatePopupMenu();
    for (const form::MenuItem& item : form::valueMenu()) {
        if (item.separatorBefore)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const std::wstring text = widen(item.text) + keyText(item.key);
        // AppendMenuW copies the string, so text may die with each turn.
        AppendMenuW(menu, MF_STRING | (form::enabled(item.command, state) ? MF_ENABLED : MF_GRAYED),
                    static_cast<UINT_PTR>(item.command), text.c_str());
    }
    return menu;
}

} // namespace win32
