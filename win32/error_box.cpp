#include "win32/error_box.h"

#include "form/window.h"
#include "win32/text.h"

#include <commctrl.h>

namespace win32 {

void ErrorBox::report(std::string_view sentence, std::string_view technical)
{
    Error error{widen(sentence), widen(technical)};
    if (m_open || m_pending) {
        // A failing 1 ms timer would otherwise stack boxes without end.
        OutputDebugStringW((error.sentence + L" (" + error.technical + L")\n").c_str());
        return;
    }
    m_pending = std::move(error);
    PostMessageW(m_owner, m_showMessage, 0, 0);
}

void ErrorBox::showPending()
{
    if (!m_pending || m_open)
        return;
    const Error error = std::move(*m_pending);
    m_pending.reset();
    m_open = true;
    const std::wstring title = widen(form::kApplicationTitle);
    // The system's own buttons speak the system's language: this one is the program's.
    const TASKDIALOG_BUTTON button{IDOK, L"Tamam"};
    TASKDIALOGCONFIG box{};
    box.cbSize = sizeof box;
    box.hwndParent = m_owner;
    box.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    box.pszWindowTitle = title.c_str();
    box.pszMainIcon = TD_ERROR_ICON;
    box.pszMainInstruction = error.sentence.c_str();
    box.pszContent = error.technical.empty() ? nullptr : error.technical.c_str();
    box.cButtons = 1;
    box.pButtons = &button;
    box.nDefaultButton = IDOK;
    if (FAILED(TaskDialogIndirect(&box, nullptr, nullptr, nullptr))) {
        // No task dialog (an old common controls library): the system's box, its button in
        // the system's language.
        const std::wstring text =
            error.technical.empty() ? error.sentence : error.sentence + L"\n\n" + error.technical;
        MessageBoxW(m_owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    }
    m_open = false;
}

} // namespace win32
