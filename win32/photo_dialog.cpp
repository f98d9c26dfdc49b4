#include "win32/photo_dialog.h"

#include "form/reading_window.h"
#include "win32/text.h"

#include <shobjidl.h>

#include <algorithm>

namespace win32 {

std::wstring photoPatterns()
{
    std::wstring patterns = widen(form::kPhotoPatterns);
    std::ranges::replace(patterns, L' ', L';');
    return patterns;
}

std::optional<std::wstring> askForPhoto(HWND owner)
{
    IFileOpenDialog* dialog = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(&dialog))))
        return std::nullopt;
    const std::wstring title = widen(form::kPhotoDialogTitle);
    const std::wstring patterns = photoPatterns();
    // Named as the Linux program's dialog shows it: the name, then the patterns.
    const std::wstring name = widen(form::kPhotoFilterName) + L" (" + patterns + L")";
    const COMDLG_FILTERSPEC filter{name.c_str(), patterns.c_str()};
    dialog->SetTitle(title.c_str());
    dialog->SetFileTypes(1, &filter);
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST);
    std::optional<std::wstring> path;
    IShellItem* item = nullptr;
    if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&item))) {
        PWSTR chosen = nullptr;
        if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &chosen))) {
            path = chosen;
            CoTaskMemFree(chosen);
        }
        item->Release();
    }
    dialog->Release();
    return path;
}

} // namespace win32
