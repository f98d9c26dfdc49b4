#pragma once
// What a screen reader hears of the window (Microsoft Active Accessibility). Each window of the
// program answers WM_GETOBJECT for its client object with Windows' own object for it, wrapped:
// name, role, description, value and default action come from the window's object
// (WindowObject), the rest (state, place, children, focus) from Windows. A value field and a
// selector are named by their prompt, a label by its text, a frame by its title, a band
// indicator by the colour it paints while shown, a picture by what it shows, the window by its
// caption as it was before the title bar began to turn. The model fields are no windows, so
// nobody finds them.

#include <windows.h>

#include <optional>

namespace win32 {

class WindowObject;

// The answer to WM_GETOBJECT for object's window; nothing: let Windows answer.
std::optional<LRESULT> answerGetObject(WindowObject& object, WPARAM flags, LPARAM objectId);

} // namespace win32
