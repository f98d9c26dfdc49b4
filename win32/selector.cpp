#include "win32/selector.h"

#include "win32/text.h"

#include <commctrl.h>
#include <windowsx.h>

namespace win32 {

Selector::Selector(const form::Entry& description, Context& context)
    : ChildWindow(description, context)
    , m_control(context.monitor)
{
    // The list tells no change the program makes.
    m_control.show = [this](int index) { ComboBox_SetCurSel(window(), index); };
}

void Selector::create(HWND parent)
{
    const RECT rect = intendedPlace();
    const HWND made = CreateWindowExW(0, WC_COMBOBOXW, L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | CBS_DROPDOWNLIST,
                                      rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                      parent, nullptr, context().instance, nullptr);
    // Filled and fitted before it is subclassed (win32/window_object.h), and without drawing:
    // it is drawn once, when the window is first shown, and its list (a window of its own)
    // sets its scroll bar once rather than at every item and every change of size.
    SetWindowRedraw(made, FALSE);
    for (const std::string& item : m_control.items())
        ComboBox_AddString(made, widen(item).c_str());
    ComboBox_SetCurSel(made, m_control.index());
    fit(made);
    SetWindowRedraw(made, TRUE);
    subclass(made);
}

void Selector::place() { fit(window()); }

void Selector::fit(HWND combo) const
{
    SetWindowFont(combo, font(), FALSE);
    const RECT rect = intendedPlace();
    const int height = rect.bottom - rect.top;
    // Open, eight rows and the list's border: the height a drop-down list is given is the height
    // of its field and its list together.
    const int row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    ComboBox_SetMinVisible(combo, form::kSelectorRows);
    const auto put = [&] {
        SetWindowPos(combo, nullptr, rect.left, rect.top, rect.right - rect.left,
                     height + form::kSelectorRows * row +
                         2 * GetSystemMetricsForDpi(SM_CYBORDER, context().scale.dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    put();
    // Closed, as high as described: the field is its item height and a frame around it, as
    // thick as this theme has it. The item height asked for is not always the one read back,
    // so the frame is found from the heights that come out. Set after the window's size: a
    // change of size may set the field's height anew from the font.
    auto item = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT closed{};
        GetWindowRect(combo, &closed);
        const int excess = closed.bottom - closed.top - height;
        if (excess == 0 || item - excess < 1)
            break;
        item -= excess;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), item);
    }
}

void Selector::command(UINT code)
{
    switch (code) {
    case CBN_SELCHANGE:
    case CBN_SELENDOK:
    case CBN_SELENDCANCEL:
    case CBN_CLOSEUP:
        m_control.chosen(ComboBox_GetCurSel(window())); // the item in front again is no change
        break;
    default:
        break;
    }
}

LRESULT Selector::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The wheel over a selector without the focus is the page's, not the tolerance's.
    if (message == WM_MOUSEWHEEL && GetFocus() != window())
        return DefWindowProcW(window(), message, wParam, lParam);
    return defaultHandle(message, wParam, lParam);
}

std::optional<std::wstring> Selector::accessibleValue() const { return widen(m_control.text()); }

} // namespace win32
