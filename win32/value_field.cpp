#include "win32/value_field.h"

#include "form/value_rules.h"
#include "win32/text.h"
#include "win32/value_menu.h"

#include <windowsx.h>

#include <cwchar>

namespace win32 {
namespace {

// The clipboard's text up to its first NUL, as the edit control ends a paste there; empty
// when the clipboard holds no text.
std::wstring clipboardText(HWND owner)
{
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t most = std::min(GlobalSize(data) / sizeof(wchar_t), form::kPasteHeadUnits);
            text.assign(units, wcsnlen(units, most));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace

void ValueField::create(HWND parent)
{
    const RECT rect = intendedPlace();
    const HWND made = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_LEFT | ES_AUTOHSCROLL,
                                      rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                      parent, nullptr, context().instance, nullptr);
    // The edit's own limit counts UTF-16 units and cuts silently; form::fits() counts
    // characters on every road instead.
    Edit_LimitText(made, 0);
    SetWindowFont(made, font(), FALSE);
    subclass(made); // once ready (win32/window_object.h)
}

void ValueField::place()
{
    SetWindowFont(window(), font(), FALSE);
    Control::place();
}

void ValueField::BandEdit::setText(std::string_view text)
{
    if (text == this->text())
        return;
    // The edit tells the change (EN_CHANGE) before SetWindowText returns; told again here, it
    // is no change any more. A write by the program leaves nothing to undo.
    m_field.m_programWrites = true;
    SetWindowTextW(m_field.window(), widen(text).c_str());
    m_field.m_programWrites = false;
    m_field.m_undo.reset();
    m_field.command(EN_CHANGE);
}

void ValueField::command(UINT code)
{
    if (code == EN_CHANGE)
        m_control.textChanged(narrow(windowText(window())), context().monitor);
}

LRESULT ValueField::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
        onCharacter(static_cast<wchar_t>(wParam));
        return 0;
    case WM_UNICHAR:
        if (wParam == UNICODE_NOCHAR)
            return TRUE; // yes, characters may come whole
        type(std::u32string(1, static_cast<char32_t>(wParam)));
        return 0;
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
        // The input method's own window shows what is being composed, and the result comes
        // as WM_IME_CHAR, through the key filter; the edit would insert it unfiltered.
        return DefWindowProcW(window(), message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (onKeyDown(static_cast<UINT>(wParam)))
            return 0;
        return editByKey(message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        // The Menu key opens the menu as it comes up, as it does in any edit; Shift+F10 opened
        // it on the way down and must not go on to the window's menu mode.
        if (wParam == VK_APPS) {
            showMenu(menuPlace());
            return 0;
        }
        if (wParam == VK_F10 && keyDown(VK_SHIFT))
            return 0;
        break;
    case WM_CONTEXTMENU:
        showMenu(lParam == -1 ? menuPlace() : POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_PASTE:
        paste();
        return 0;
    case WM_CUT:
    case WM_CLEAR:
        recorded(form::UndoStep::Edit::Whole, [&] { defaultHandle(message, wParam, lParam); });
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        return undo() ? TRUE : FALSE;
    case EM_CANUNDO:
        return m_undo.canUndo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        m_undo.reset();
        break;
    case WM_SETTEXT:
        if (m_programWrites)
            break;
        // Anyone else's write (UI Automation writes a field's value so): the road of a write by
        // assistive technology.
        setAccessibleValue(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_KILLFOCUS:
        m_undo.endRun(); // the cursor moves, or the field is left
        break;
    default:
        break;
    }
    return defaultHandle(message, wParam, lParam);
}

LRESULT ValueField::editByKey(UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::wstring before = windowText(window());
    const auto selected = selection();
    const LRESULT result = defaultHandle(message, wParam, lParam);
    const std::wstring after = windowText(window());
    if (after != before) {
        // Shift+Delete cuts a selection; Delete and the rest erase as typing does.
        const bool cut = wParam == VK_DELETE && keyDown(VK_SHIFT) && selected.first != selected.second;
        m_undo.edited(narrow(before), narrow(after),
                      cut ? form::UndoStep::Edit::Whole : form::UndoStep::Edit::Typing);
    } else if (selection() != selected) {
        m_undo.endRun();
    }
    return result;
}

template <typename Edit>
void ValueField::recorded(form::UndoStep::Edit kind, Edit&& edit)
{
    const std::string before = narrow(windowText(window()));
    edit();
    m_undo.edited(before, narrow(windowText(window())), kind);
}

bool ValueField::undo()
{
    const std::optional<std::string> text = m_undo.undo(narrow(windowText(window())));
    if (!text)
        return false;
    // Past the program's and anyone else's road: an undo is neither a write nor a new edit.
    const std::wstring units = widen(*text);
    defaultHandle(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(units.c_str()));
    Edit_SetSel(window(), units.size(), units.size());
    return true;
}

std::pair<DWORD, DWORD> ValueField::selection() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

bool ValueField::onKeyDown(UINT key)
{
    const bool ctrl = keyDown(VK_CONTROL);
    const bool shift = keyDown(VK_SHIFT);
    const bool alt = keyDown(VK_MENU);
    if (key == VK_F10 && shift && !ctrl && !alt) {
        showMenu(menuPlace());
        return true;
    }
    if (key == VK_APPS)
        return true; // the menu comes as the key comes up
    if (key == VK_INSERT && shift && !ctrl && !alt) {
        paste(); // the edit would paste on its own road, unfitted
        return true;
    }
    if (key == VK_BACK && alt && !ctrl) {
        undo(); // as in any edit, but from this field's one step
        return true;
    }
    // Ctrl with a letter types a control character, which the key filter swallows; the edit's
    // own keys of that kind (Ctrl+A selects all) do nothing either.
    return ctrl && !alt && key >= 'A' && key <= 'Z';
}

void ValueField::onCharacter(wchar_t unit)
{
    if (IS_HIGH_SURROGATE(unit)) {
        m_highSurrogate = unit;
        return;
    }
    char32_t character = unit;
    if (IS_LOW_SURROGATE(unit)) {
        if (!m_highSurrogate)
            return;
        character = 0x10000 + ((static_cast<char32_t>(m_highSurrogate) - 0xD800) << 10) + (unit - 0xDC00u);
    }
    m_highSurrogate = 0;

    const bool ctrl = keyDown(VK_CONTROL);
    const bool alt = keyDown(VK_MENU);
    form::KeyPress press;
    // Ctrl+Backspace types DEL; Ctrl+H types a backspace, as Backspace does.
    press.key = character == 0x7F    ? form::Key::Backspace
                : character == U'\t' ? form::Key::Tab
                                     : form::Key::Other;
    // AltGr is Ctrl and Alt together: what it types is typed as it is.
    press.ctrl = ctrl && !alt;
    press.alt = alt && !ctrl;
    press.meta = keyDown(VK_LWIN) || keyDown(VK_RWIN);
    const std::u32string text(1, character);
    press.text = text;
    type(form::keystroke(press).typed);
}

void ValueField::type(std::u32string_view typed)
{
    const std::u32string passed = form::passedCharacters(typed, [this](char32_t& key) {
        if (onKeyPress)
            onKeyPress(key);
    });
    for (char32_t character : passed)
        recorded(form::UndoStep::Edit::Typing, [&] { typeOne(character); });
}

void ValueField::typeOne(char32_t character)
{
    if (character != U'\b') {
        insertTyped(character);
    } else if (!keyDown(VK_CONTROL)) {
        defaultHandle(WM_CHAR, VK_BACK, 1); // the edit's own backspace
    } else {
        // Ctrl+H: the edit ignores a backspace while Ctrl is down.
        auto [start, end] = selection();
        if (start == end && start > 0) {
            const std::wstring all = windowText(window());
            start -=
                (start >= 2 && IS_LOW_SURROGATE(all[start - 1]) && IS_HIGH_SURROGATE(all[start - 2])) ? 2 : 1;
            Edit_SetSel(window(), start, end);
        }
        Edit_ReplaceSel(window(), L"");
    }
}

void ValueField::insertTyped(char32_t character)
{
    const auto [before, after] = aroundSelection();
    const std::wstring typed = utf16(character);
    if (!form::fits(narrow(before + typed + after)))
        return; // a character past the limit is refused
    if (typed.size() == 1)
        defaultHandle(WM_CHAR, typed[0], 1); // typed as the edit types
    else
        SendMessageW(window(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
}

void ValueField::paste()
{
    if (GetWindowStyle(window()) & ES_READONLY)
        return;
    // An empty clipboard changes nothing, not even the selection.
    const std::wstring pasted = clipboardText(window());
    if (pasted.empty())
        return;
    const auto [start, end] = selection();
    replace(static_cast<int>(start), static_cast<int>(end), pasted);
}

void ValueField::replace(int start, int end, std::wstring_view text)
{
    const int length = GetWindowTextLengthW(window());
    if ((GetWindowStyle(window()) & ES_READONLY) || start < 0 || start > end || end > length)
        return;
    if (start == end && text.empty())
        return;
    const std::wstring all = windowText(window());
    const std::string fitting = std::string(form::fittingPaste(
        narrow(std::wstring_view(all).substr(0, static_cast<std::size_t>(start))), narrow(text),
        narrow(std::wstring_view(all).substr(static_cast<std::size_t>(end)))));
    if (fitting.empty() && !text.empty())
        return; // nothing of it fits: the field stays as it was
    // A step of its own: undo takes back the paste alone.
    recorded(form::UndoStep::Edit::Whole, [&] {
        Edit_SetSel(window(), start, end);
        SendMessageW(window(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(widen(fitting).c_str()));
    });
}

std::optional<std::wstring> ValueField::accessibleValue() const { return windowText(window()); }

bool ValueField::setAccessibleValue(std::wstring_view value)
{
    replace(0, GetWindowTextLengthW(window()), value);
    return true;
}

std::pair<std::wstring, std::wstring> ValueField::aroundSelection() const
{
    const auto [start, end] = selection();
    const std::wstring all = windowText(window());
    return {all.substr(0, std::min<std::size_t>(start, all.size())),
            all.substr(std::min<std::size_t>(end, all.size()))};
}

POINT ValueField::menuPlace() const
{
    POINT at{};
    RECT client{};
    GetClientRect(window(), &client);
    if (GetFocus() == window() && GetCaretPos(&at)) {
        at.y += (client.bottom - client.top) / 2;
    } else {
        at = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    }
    ClientToScreen(window(), &at);
    return at;
}

void ValueField::showMenu(POINT at)
{
    SetFocus(window());
    const HMENU menu = createValueMenu(editState(window()));
    // The page's bands after the edit items, for the keyboard and screen readers.
    const std::vector<BandMenu> bands =
        context().host ? bandMenus(description().name, *context().host) : std::vector<BandMenu>{};
    appendBandMenus(menu, bands, context().swatches, context().scale.dpi);
    const auto command =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                         at.x, at.y, 0, window(), nullptr));
    DestroyMenu(menu);
    if (!bands.empty() && chooseBand(bands, command, *context().host))
        return;
    switch (static_cast<form::EditCommand>(command)) {
    case form::EditCommand::Undo:
        undo();
        break;
    case form::EditCommand::Cut:
        SendMessageW(window(), WM_CUT, 0, 0);
        break;
    case form::EditCommand::Copy:
        SendMessageW(window(), WM_COPY, 0, 0);
        break;
    case form::EditCommand::Paste:
        paste();
        break;
    case form::EditCommand::Delete:
        SendMessageW(window(), WM_CLEAR, 0, 0);
        break;
    case form::EditCommand::SelectAll:
        Edit_SetSel(window(), 0, -1);
        break;
    }
}

} // namespace win32
