#include "win32/value_menu.h"

#include "win32/photo.h"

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
    state.canUndo = Edit_CanUndo(edit);
    state.selected = start != end;
    state.allSelected = start == 0 && end == length;
    state.clipboardText = IsClipboardFormatAvailable(CF_UNICODETEXT);
    state.clipboardPhoto = !state.clipboardText && clipboardHoldsPhoto();
    return state;
}

} // namespace win32
