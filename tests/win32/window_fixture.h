#pragma once
// The real window, made afresh for each test in this process, with stand-in desktop services,
// and the means to drive it by messages as Windows would: a message loop that runs until a
// condition holds or its deadline passes, held keys, the clipboard.

#include "form/testing/model_window.h"
#include "win32/form1.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win32::testing {

// Keys held down for the thread while this object lives, as GetKeyState reports them.
class HeldKeys {
public:
    HeldKeys(std::initializer_list<int> keys)
        : HeldKeys(std::vector<int>(keys))
    {
    }
    explicit HeldKeys(const std::vector<int>& keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE m_before[256]{};
};

// Puts text on the clipboard as CF_UNICODETEXT, whole (a NUL inside included); nothing leaves
// the clipboard empty.
void setClipboard(const std::optional<std::wstring>& text);

// Writes a control's value as a screen reader does, through the window's accessible object
// (oleacc); the call's result.
HRESULT putAccessibleValue(HWND window, const std::wstring& value);

// An item of a menu as it stands: its text (none for a separator), its state, its swatch's
// colour in the middle and on its edge (CLR_INVALID without one), and its submenu's items.
struct MenuRow {
    std::wstring text; // the name with its access key, then a tab and the hint where it has one
    // Its name with its access key, the text before a tab; and the hint after it, which Windows
    // draws in the column of keys.
    std::wstring name() const { return text.substr(0, text.find(L'\t')); }
    std::wstring hint() const
    {
        const std::size_t tab = text.find(L'\t');
        return tab == std::wstring::npos ? std::wstring() : text.substr(tab + 1);
    }
    bool separator = false;
    bool enabled = false;
    bool checked = false;
    bool radio = false;
    COLORREF swatch = CLR_INVALID;
    COLORREF swatchEdge = CLR_INVALID;
    bool popup = false;
    std::vector<MenuRow> submenu;
};
std::vector<MenuRow> menuRows(HMENU menu);
// A menu as it stood open: where on the screen, and its rows.
struct OpenMenu {
    RECT place;
    std::vector<MenuRow> rows;
};

// A step that a person takes in an open menu: reads it, types a character (an access key),
// presses a key, or closes it; or something that happens elsewhere while it is open.
struct MenuStep {
    enum class Kind { Read, Character, Key, End, Run };
    Kind kind;
    wchar_t key = 0;                // the character, or the virtual key
    std::function<void()> run = {}; // what happens, for Run
};

// Runs open(); the menus it opens are driven from inside their loop, a step a tick of a timer
// while a menu stands open, the characters and keys sent to target; a menu still open when
// the steps have run out is closed. Each Read step adds the menu in front.
void driveMenus(HWND target, std::vector<MenuStep> steps, const std::function<void()>& open,
                std::vector<OpenMenu>* read = nullptr);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program's message loop until done() holds; false when the deadline passed.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds deadline = std::chrono::seconds(5));
    // Runs it until no message waits.
    void runPending();

    // Every control the handlers write, in the window and in the model of the window that has
    // been through the same events: the same texts, colours, visibility and timers.
    void expectMatchesModel() const;
    // What a label of the description shows now, by the model: the model's text once a
    // handler has written it, the description's before.
    std::string modelText(const form::Entry& label) const;

    // Types characters into a value field as WM_CHAR, one UTF-16 unit a message.
    void type(ValueField& field, std::wstring_view units);
    std::wstring textOf(HWND window) const;
    std::string labelText(const Label& label) const;
    int runsOf(std::string_view handler) const;
    // Opens the field's menu by open() and presses the access key of an item, from inside the
    // menu's loop, as a person does.
    void chooseFromMenu(ValueField& field, wchar_t key, const std::function<void()>& open);
    // A click of the left button at a point of a window's client area.
    void click(HWND window, POINT at);
    void clickTab(int index);

    std::unique_ptr<TForm1> form;
    // The window on in-memory controls, shown as the window was; a test drives it alongside.
    std::unique_ptr<form::ModelWindow> model;
    std::optional<std::string> computerName = "ZERELVO-PC";
    bool computerNameFails = false;  // the query throws
    bool systemName = false;         // the name the system gives, by the desktop's own service
    std::vector<std::string> opened; // what the link handed to the shell
    std::vector<std::string> runs;   // "control handler", each event that ran a handler
};

} // namespace win32::testing
