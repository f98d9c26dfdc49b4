#include "win32/error_box.h"

#include "form/errors.h"

#include "win32/text.h"

#include <commctrl.h>

#include <stdexcept>

namespace win32 {

void ErrorBox::show(std::string_view title, std::string_view text)
{
    Box box{widen(title), widen(text)};
    if (!PostMessageW(m_owner, m_showMessage, 0, 0))
        throw std::runtime_error("the error box cannot be asked for");
    m_pending = std::move(box);
}

void ErrorBox::showPending()
{
    if (!m_pending)
        return;
    const Box box = std::move(*m_pending);
    m_pending.reset();
    // The system's own buttons speak the system's language: this one is the program's.
    const std::wstring buttonText = widen(form::kErrorBoxButton);
    const TASKDIALOG_BUTTON button{IDOK, buttonText.c_str()};
    TASKDIALOGCONFIG dialog{};
    dialog.cbSize = sizeof dialog;
    dialog.hwndParent = m_owner;
    dialog.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    dialog.pszWindowTitle = box.title.c_str();
    dialog.pszMainIcon = TD_ERROR_ICON;
    dialog.pszContent = box.text.c_str();
    dialog.cButtons = 1;
    dialog.pButtons = &button;
    dialog.nDefaultButton = IDOK;
    if (FAILED(TaskDialogIndirect(&dialog, nullptr, nullptr, nullptr))) {
        // No task dialog (an old common controls library): the system's box, its button in
        // the system's language.
        MessageBoxW(m_owner, box.text.c_str(), box.title.c_str(), MB_OK | MB_ICONERROR);
    }
    if (m_closed)
        m_closed();
}

} // namespace win32
