#pragma once
// The file dialog that asks for a photo: the shell's own (IFileOpenDialog), titled and filtered
// as the reading window's description says (form/reading_window.h), modal over its owner.

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

// The filter's patterns as the dialog takes them: "*.jpg;*.jpeg;*.png".
std::wstring photoPatterns();

// The photo's path; nothing when the user cancelled, or no dialog could be made. Needs COM
// initialised on this thread.
std::optional<std::wstring> askForPhoto(HWND owner);

} // namespace win32
