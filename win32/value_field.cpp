#include "win32/value_field.h"

#include "band/characters.h"
#include "form/value_rules.h"
#include "win32/menu.h"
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

ValueField::ValueField(const form::Entry& description, Context& context)
    : ChildWindow(description, context)
    , m_control(context.monitor)
{
    // A write of the band side. The edit tells the change (EN_CHANGE) before SetWindowText
    // returns, and puts the caret at the start: it goes to the end, as after typing.
    m_control.show = [this](std::string_view text) {
        const std::wstring units = widen(text);
        m_programWrites = true;
        SetWindowTextW(window(), units.c_str());
        m_programWrites = false;
        Edit_SetSel(window(), units.size(), units.size());
    };
}

void ValueField::create(HWND parent)
{
    const RECT rect = intendedPlace();
    const HWND made = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_LEFT | ES_AUTOHSCROLL,
                                      rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                      parent, nullptr, context().instance, nullptr);
    // The edit's own limit counts UTF-16 units and cuts silently; form::fits() counts
    // characters, for every way in, instead.
    Edit_LimitText(made, 0);
    SetWindowFont(made, font(), FALSE);
    subclass(made); // once ready (win32/window_object.h)
}

void ValueField::place()
{
    SetWindowFont(window(), font(), FALSE);
    ChildWindow::place();
}

void ValueField::command(UINT code)
{
    if (code == EN_CHANGE)
        m_control.textChanged(narrow(windowText(window())));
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
        return m_control.canUndo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
        m_control.forgetUndo();
        break;
    case WM_SETTEXT:
        if (m_programWrites)
            break;
        // Anyone else's write (UI Automation writes a field's value so): the way of a write by
        // assistive technology.
        setAccessibleValue(lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"");
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_KILLFOCUS:
        m_control.endRun(); // the cursor moves, or the field is left
        break;
    default:
        break;
    }
    return defaultHandle(message, wParam, lParam);
}

LRESULT ValueField::editByKey(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto selected = selection();
    form::KeyPress press;
    press.key = wParam == VK_DELETE ? form::Key::Delete : form::Key::Other;
    press.ctrl = keyDown(VK_CONTROL);
    press.alt = keyDown(VK_MENU);
    press.shift = keyDown(VK_SHIFT);
    LRESULT result = 0;
    const bool changed = m_control.edit(form::keyEdit(press, selected.first != selected.second),
                                        [&] { result = defaultHandle(message, wParam, lParam); });
    if (!changed && selection() != selected)
        m_control.endRun();
    return result;
}

template <typename Edit>
void ValueField::recorded(form::UndoStep::Edit kind, Edit&& edit)
{
    m_control.edit(kind, edit);
}

bool ValueField::undo()
{
    if (GetWindowStyle(window()) & ES_READONLY)
        return false;
    return m_control.undo();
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
        paste(); // the edit would paste in its own way, unfitted
        return true;
    }
    form::KeyPress press;
    press.key = key == VK_BACK ? form::Key::Backspace : form::Key::Other;
    press.ctrl = ctrl;
    press.alt = alt;
    press.meta = keyDown(VK_LWIN) || keyDown(VK_RWIN);
    if (form::keystroke(press).undoes) {
        undo(); // as in any edit, but from this field's one step
        return true;
    }
    // Ctrl with a letter types a control character, which the key filter swallows; the edit's
    // own keys of that kind (Ctrl+A selects all) do nothing either.
    return ctrl && !alt && key >= 'A' && key <= 'Z';
}

void ValueField::onCharacter(wchar_t unit)
{
    if (band::isHighSurrogate(unit)) {
        m_highSurrogate = unit;
        return;
    }
    char32_t character = unit;
    if (band::isLowSurrogate(unit)) {
        if (!m_highSurrogate)
            return;
        character = band::fromSurrogates(m_highSurrogate, unit);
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
            start -= static_cast<DWORD>(band::unitsBefore(std::wstring_view(all), start));
            Edit_SetSel(window(), start, end);
        }
        Edit_ReplaceSel(window(), L"");
    }
}

void ValueField::insertTyped(char32_t character)
{
    const auto [before, after] = aroundSelection();
    if (!form::typedFits(narrow(before), character, narrow(after)))
        return; // a character past the limit is refused
    std::wstring typed;
    band::appendUtf16(typed, character);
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
    const std::wstring all = windowText(window());
    if ((GetWindowStyle(window()) & ES_READONLY) || !form::withinField(start, end, std::ssize(all)))
        return;
    const std::wstring_view units(all);
    const auto from = static_cast<std::size_t>(start);
    const auto to = static_cast<std::size_t>(end);
    const std::string pasted = narrow(text);
    const std::optional<std::string_view> in =
        form::replacement(narrow(units.substr(0, from)), narrow(units.substr(from, to - from)), pasted,
                          narrow(units.substr(to)));
    if (!in)
        return; // the field stays as it was
    // A step of its own: undo takes back the paste alone.
    recorded(form::UndoStep::Edit::Whole, [&] {
        Edit_SetSel(window(), start, end);
        SendMessageW(window(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(widen(*in).c_str()));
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
    const form::EditState state = editState(window());
    // The page's bands after the edit items, for the keyboard and screen readers.
    const form::Menu items =
        context().host ? context().host->valueMenu(description().name, state) : form::editMenu(state);
    const HMENU menu = createMenu(items, context().swatches, context().scale.dpi);
    const auto chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                         at.x, at.y, 0, window(), nullptr));
    DestroyMenu(menu);
    const form::MenuEntry* item = form::findEntry(items, chosen);
    if (!item)
        return;
    if (item->command)
        editCommand(*item->command);
    else if (context().host)
        context().host->choose(*item);
}

void ValueField::editCommand(form::EditCommand command)
{
    // The message the edit's own menu sends for the item, which this field answers by its own rules.
    struct Message {
        form::EditCommand command;
        UINT message;
        LPARAM lParam;
    };
    static constexpr Message kMessages[] = {
        {form::EditCommand::Undo, WM_UNDO, 0},    {form::EditCommand::Cut, WM_CUT, 0},
        {form::EditCommand::Copy, WM_COPY, 0},    {form::EditCommand::Paste, WM_PASTE, 0},
        {form::EditCommand::Delete, WM_CLEAR, 0}, {form::EditCommand::SelectAll, EM_SETSEL, -1},
    };
    for (const Message& m : kMessages)
        if (m.command == command)
            SendMessageW(window(), m.message, 0, m.lParam);
}

} // namespace win32
