#include "win32/value_menu.h"

#include <windowsx.h>

namespace win32 {

EditState editState(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(edit));
    EditState state;
    state.writable = !(GetWindowStyle(edit) & ES_READONLY);
    state.canUndo = Edit_CanUndo(edit);
    state.selected = start != end;
    state.allSelected = start == 0 && end == length;
    state.clipboardText = IsClipboardFormatAvailable(CF_UNICODETEXT);
    return state;
}

HMENU createValueMenu(const EditState& state)
{
    const HMENU menu = CreatePopupMenu();
    const auto add = [menu](ValueCommand command, const wchar_t* text, bool enabled) {
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(command),
                    text);
    };
    // Access keys G, K, O, Y, S, T; no two items share one. The keys after the tab are the
    // field's own for the same work.
    add(ValueCommand::Undo, L"&Geri Al", state.writable && state.canUndo);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(ValueCommand::Cut, L"&Kes\tShift+Del", state.writable && state.selected);
    add(ValueCommand::Copy, L"K&opyala\tCtrl+Ins", state.selected);
    add(ValueCommand::Paste, L"&Yapıştır\tShift+Ins", state.writable && state.clipboardText);
    add(ValueCommand::Delete, L"&Sil", state.writable && state.selected);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(ValueCommand::SelectAll, L"&Tümünü Seç", !state.allSelected);
    return menu;
}

} // namespace win32
