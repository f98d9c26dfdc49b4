/*
 * Builds a real form and an in-memory model side by side, drives the form by window messages, and
 * compares the two control by control. Messages reach the window in two ways: some are sent
 * straight to a window procedure, others are posted and go through a message loop. Open menus run
 * a loop of their own, so a thread timer steps through them from inside it, finding its script
 * through a file-wide pointer that is set only while driveMenus runs.
 */
#include "window_fixture.h"

#include "win32/text.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace win32::testing {

HeldKeys::HeldKeys(const std::vector<int>& keys)
{
    // The whole table is kept, because the destructor puts back all 256 entries. Objects whose
    // lives overlap must therefore end in reverse order of construction.
    GetKeyboardState(m_before);
    BYTE state[256];
    std::copy(std::begin(m_before), std::end(m_before), state);
    // The high bit, 0x80, marks a key as down. Keys already down stay so, since the table starts
    // as a copy.
    for (int key : keys)
        state[key] = 0x80;
    // Sides and generic keys alike, as Windows keeps them.
    if (state[VK_LCONTROL] || state[VK_RCONTROL])
        state[VK_CONTROL] = 0x80;
    // Holding VK_LMENU also sets VK_MENU, but VK_MENU alone sets neither side.
    if (state[VK_LMENU] || state[VK_RMENU])
        state[VK_MENU] = 0x80;
    SetKeyboardState(state);
}

HeldKeys::~HeldKeys() { SetKeyboardState(m_before); }

void setClipboard(const std::optional<std::wstring>& text)
{
    // Another program (Wine's clipboard manager) may hold it for a moment.
    for (int attempt = 0; !OpenClipboard(nullptr); ++attempt) {
        // Attempts 0 to 99 each sleep 10 ms after failing, so the throw comes at the 101st
        // failure, after about a second.
        if (attempt == 100)
            throw std::runtime_error("the clipboard cannot be opened");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Emptied even when there is no text. An empty string differs from none: it still places a
    // lone terminator.
    EmptyClipboard();
    if (text) {
        // The length comes from size(), so an inner NUL does not cut the text short. L"ab" takes
        // (2 + 1) * 2 = 6 bytes.
        const std::size_t bytes = (text->size() + 1) * sizeof(wchar_t);
        const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
        auto* units = static_cast<wchar_t*>(GlobalLock(data));
        std::copy(text->begin(), text->end(), units);
        units[text->size()] = L'\0';
        GlobalUnlock(data);
        // Once the clipboard accepts the block the system owns it, so it is not freed here.
        SetClipboardData(CF_UNICODETEXT, data);
    }
    CloseClipboard();
}

HRESULT putAccessibleValue(HWND window, const std::wstring& value)
{
    IAccessible* accessible = nullptr;
    // Any failure to reach the object is reported as E_FAIL; other results come from put_accValue
    // itself.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return E_FAIL;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // Made with an explicit length so that inner NULs survive. The caller still owns an input
    // string after the call, hence the free below.
    const BSTR text = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    const HRESULT result = accessible->put_accValue(self, text);
    SysFreeString(text);
    accessible->Release();
    return result;
}

namespace {

// The colour of a pixel of a bitmap.
COLORREF pixelOf(HBITMAP bitmap, int x, int y)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    // The bitmap must be out of this context before it can be selected into another, as the next
    // call for the same bitmap does.
    SelectObject(dc, old);
    DeleteDC(dc);
    return colour;
}

// The menu being driven, one at a time: a timer's callback has no object of its own.
struct Driven {
    HWND target;
    std::vector<MenuStep> steps;
    std::size_t next = 0;
    std::vector<OpenMenu>* read;
};
// Points at a local of driveMenus, and is null outside that call.
Driven* driven = nullptr;

void CALLBACK takeMenuStep(HWND, UINT, UINT_PTR, DWORD)
{
    // #32768 is the window class of menus. The search goes from the top of the Z order, so an open
    // submenu is found before its parent.
    const HWND menu = FindWindowW(L"#32768", nullptr);
    // A tick with no menu open uses up no step; the script waits for one to appear.
    if (!menu || !driven)
        return;
    if (driven->next == driven->steps.size()) {
        EndMenu();
        return;
    }
    // The index moves on before the step runs, so a tick arriving while a Run step pumps messages
    // takes the next step instead of repeating this one.
    const MenuStep step = driven->steps[driven->next++];
    switch (step.kind) {
    case MenuStep::Kind::Read:
        if (driven->read) {
            OpenMenu open{};
            GetWindowRect(menu, &open.place);
            open.rows = menuRows(reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0)));
            driven->read->push_back(open);
        }
        break;
    case MenuStep::Kind::Character:
        // Posted, not sent: the menu's loop takes its keys from the queue, and a sent message
        // would go past it to the window procedure.
        PostMessageW(driven->target, WM_CHAR, step.key, 1);
        break;
    case MenuStep::Kind::Key:
        PostMessageW(driven->target, WM_KEYDOWN, step.key, 1);
        break;
    case MenuStep::Kind::End:
        EndMenu();
        break;
    case MenuStep::Kind::Run:
        step.run();
        break;
    }
}

} // namespace

std::vector<MenuRow> menuRows(HMENU menu)
{
    std::vector<MenuRow> rows;
    // An invalid menu gives a count of -1, hence no rows.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING | MIIM_STATE | MIIM_FTYPE | MIIM_BITMAP | MIIM_SUBMENU;
        item.dwTypeData = text;
        // The room includes the terminator, so at most 63 characters of a text are read.
        item.cch = 64;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        MenuRow row;
        row.separator = (item.fType & MFT_SEPARATOR) != 0;
        row.text = row.separator ? L"" : text;
        row.enabled = !(item.fState & MFS_DISABLED);
        row.checked = (item.fState & MFS_CHECKED) != 0;
        row.radio = (item.fType & MFT_RADIOCHECK) != 0;
        BITMAP size{};
        // GetObjectW fails for the predefined HBMMENU values, which are not real bitmaps, and both
        // colours then stay CLR_INVALID. A 16 by 16 swatch is read at (8, 8) and (0, 0).
        if (item.hbmpItem && GetObjectW(item.hbmpItem, sizeof size, &size)) {
            row.swatch = pixelOf(item.hbmpItem, size.bmWidth / 2, size.bmHeight / 2);
            row.swatchEdge = pixelOf(item.hbmpItem, 0, 0);
        }
        row.popup = item.hSubMenu != nullptr;
        if (item.hSubMenu)
            row.submenu = menuRows(item.hSubMenu);
        rows.push_back(row);
    }
    return rows;
}

void driveMenus(HWND target, std::vector<MenuStep> steps, const std::function<void()>& open,
                std::vector<OpenMenu>* read)
{
    Driven now{target, std::move(steps), 0, read};
    driven = &now;
    // With no window given, the timer belongs to this thread, and its callback runs when a loop
    // here dispatches WM_TIMER. So open() must not return until the menu has closed: the timer is
    // killed right after it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, takeMenuStep);
    open();
    KillTimer(nullptr, timer);
    driven = nullptr;
}

void WindowTest::SetUp()
{
    // The flags are read at each call, not at SetUp. Failure wins over systemName, which wins over
    // computerName.
    const auto name = [this]() -> std::optional<std::string> {
        if (computerNameFails)
            throw std::runtime_error("no name service");
        if (systemName)
            return win32::computerName();
        return computerName;
    };
    form = std::make_unique<TForm1>(
        GetModuleHandleW(nullptr),
        form::Services{name, [this](std::string_view url) { opened.emplace_back(url); }});
    // Shares the name service but drops links, so opened records only those of the real window.
    model = std::make_unique<form::ModelWindow>(form::Services{name, [](std::string_view) {}});
    // Set before the form is shown, so that handlers run by showing it are recorded too.
    form->host().onHandlerRun = [this](std::string_view control, std::string_view handler) {
        runs.push_back(std::string(control) + " " + std::string(handler));
    };
    form->show(SW_SHOWNORMAL);
    model->show("bsSkinTabSheet1");
    SetForegroundWindow(form->window());
    runPending();
}

void WindowTest::TearDown()
{
    form.reset();
    // With form already null, runPending skips preTranslate and just dispatches what is left.
    runPending();
}

bool WindowTest::runUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        runPending();
        // Tested before the deadline, so the condition is checked at least once, even with a
        // deadline of zero.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Wakes on new input or after 10 ms, so a condition that changes without a message is
        // noticed as well.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void WindowTest::runPending()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (form && form->preTranslate(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string WindowTest::modelText(const form::Entry& label) const
{
    const auto found = model->labels().find(label.name);
    // The count of writes, not the caption, decides: a label that a handler set to an empty text
    // yields the empty text, not the description's.
    if (found != model->labels().end() && found->second.writes() > 0)
        return found->second.caption();
    return std::string(label.text);
}

// A missing control or one of another type ends the whole comparison, as ASSERT returns from the
// function; a differing value is reported and the rest still compared.
void WindowTest::expectMatchesModel() const
{
    for (const auto& [name, label] : model->labels()) {
        SCOPED_TRACE(name);
        const auto* made = dynamic_cast<const Label*>(form->control(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(narrow(made->text()), modelText(made->description()));
    }
    for (const auto& [name, panel] : model->panels()) {
        SCOPED_TRACE(name);
        const auto* made = dynamic_cast<const Indicator*>(form->control(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->colour(), panel.colour());
        // Reads the window's own style bit. IsWindowVisible would also depend on its parents, such
        // as a tab page that is hidden.
        EXPECT_EQ((GetWindowStyle(made->window()) & WS_VISIBLE) != 0, panel.visible());
    }
    for (const auto& [name, edit] : model->edits()) {
        SCOPED_TRACE(name);
        const form::ModelField* field = form->modelField(name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), edit.text());
    }
    for (const auto& [name, edit] : model->fields()) {
        SCOPED_TRACE(name);
        const ChildWindow* made = form->control(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(narrow(windowText(made->window())), edit.text());
    }
    for (const auto& [name, selector] : model->selectors()) {
        SCOPED_TRACE(name);
        const auto* made = dynamic_cast<const Selector*>(form->control(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(ComboBox_GetCurSel(made->window()), selector.index());
    }
    EXPECT_EQ(form->Timer1->enabled(), model->timers().at("Timer1").enabled());
}

void WindowTest::type(ValueField& field, std::wstring_view units)
{
    // Sent straight to the field, so each unit is handled before the next and preTranslate is not
    // involved. A character outside the BMP takes two messages.
    for (wchar_t unit : units)
        SendMessageW(field.window(), WM_CHAR, unit, 1);
}

std::wstring WindowTest::textOf(HWND window) const { return windowText(window); }

std::string WindowTest::labelText(const Label& label) const { return narrow(label.text()); }

int WindowTest::runsOf(std::string_view handler) const
{
    return static_cast<int>(std::ranges::count_if(runs, [handler](const std::string& run) {
        // The handler must be the whole word after the space: "Edit1 Edit1Change" counts for
        // "Edit1Change" but not for "Change". The size check keeps the index below from wrapping.
        return run.size() > handler.size() && run.ends_with(handler) &&
               run[run.size() - handler.size() - 1] == ' ';
    }));
}

void WindowTest::chooseFromMenu(ValueField& field, wchar_t key, const std::function<void()>& open)
{
    // A menu still open at the tick after the character is closed, since the script has then run
    // out.
    driveMenus(field.window(), {{MenuStep::Kind::Character, key}}, open);
}

void WindowTest::click(HWND window, POINT at)
{
    const LPARAM place = MAKELPARAM(at.x, at.y);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, place);
    SendMessageW(window, WM_LBUTTONUP, 0, place);
}

void WindowTest::clickTab(int index)
{
    RECT tab{};
    TabCtrl_GetItemRect(form->bsSkinPageControl1->window(), index, &tab);
    // The middle of the tab, in the control's client coordinates: edges at 10 and 70 give x = 40.
    click(form->bsSkinPageControl1->window(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    runPending();
}

} // namespace win32::testing
