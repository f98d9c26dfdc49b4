// The window's events as the binding table wires them: page switching and each page's show
// handler, the keyboard's focus order and page turning, the tolerances by keyboard, mouse and
// wheel, the read-back, the marquee, the link, the computer's name and the error box.

#include "window_fixture.h"

#include "band/characters.h"
#include "band/tolerance.h"
#include "form/window.h"
#include "win32/text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <stdexcept>

namespace win32::testing {
namespace {

TEST_F(WindowTest, AClickOnTheTabInFrontRunsNothing)
{
    runs.clear();
    clickTab(0);
    EXPECT_EQ(runsOf("bsSkinTabSheet1Show"), 0);
    EXPECT_EQ(form->bsSkinPageControl1->current(), 0);
}

// Which page a tab click brings to the front, and the show handler that runs for it.
struct PageCase {
    const char* name;
    int tab;
    const char* page;
    const char* handler;
};
void PrintTo(const PageCase& row, std::ostream* out) { *out << row.name; }

const PageCase kPages[] = {
    {"FiveBand", 1, "bsSkinTabSheet2", "bsSkinTabSheet2Show"},
    {"About", 2, "bsSkinTabSheet3", "bsSkinTabSheet3Show"},
};

class PageTest : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTest, ItsShowHandlerEmptiesTheFourBandValue)
{
    const PageCase& row = GetParam();
    type(*form->Edit1, L"47");
    model->fields().at("Edit1").setText("47");
    runs.clear();
    clickTab(row.tab);
    EXPECT_EQ(form->bsSkinPageControl1->current(), row.tab);
    EXPECT_TRUE(IsWindowVisible(form->control(row.page)->window()));
    EXPECT_FALSE(IsWindowVisible(form->bsSkinTabSheet1->window()));
    EXPECT_EQ(runsOf(row.handler), 1);
    EXPECT_EQ(runsOf("Edit1Change"), 1) << "the value emptied, once";
    EXPECT_EQ(textOf(form->Edit1->window()), L"");
    EXPECT_FALSE(form->Timer1->enabled());
    model->show(row.page);
    expectMatchesModel();

    // Back: the four-band page's own show handler, its tolerance band named again.
    runs.clear();
    clickTab(0);
    EXPECT_EQ(runsOf("bsSkinTabSheet1Show"), 1);
    EXPECT_EQ(runsOf("Edit1Change"), 0);
    model->show("bsSkinTabSheet1");
    expectMatchesModel();
}

INSTANTIATE_TEST_SUITE_P(Tabs, PageTest, ::testing::ValuesIn(kPages),
                         [](const auto& test) { return std::string(test.param.name); });

// Ctrl+Tab and Ctrl+Shift+Tab turn the page from any control of it, as from the tab strip.
struct TurnCase {
    const char* name;
    const char* from; // the control with the focus
    bool back;
    int expected;
};
void PrintTo(const TurnCase& row, std::ostream* out) { *out << row.name; }

const TurnCase kTurns[] = {
    {"FromTheValueField", "Edit1", false, 1},
    {"FromTheSelector", "ComboBox1", false, 1},
    {"FromTheTabStrip", "bsSkinPageControl1", false, 1},
    {"BackFromTheValueField", "Edit1", true, 2},
};

class TurnTest : public WindowTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TurnsThePage)
{
    const TurnCase& row = GetParam();
    const HWND from = form->control(row.from)->window();
    SetFocus(from);
    {
        std::vector<int> keys{VK_CONTROL};
        if (row.back)
            keys.push_back(VK_SHIFT);
        HeldKeys held(keys);
        PostMessageW(from, WM_KEYDOWN, VK_TAB, 1);
        runPending();
    }
    EXPECT_EQ(form->bsSkinPageControl1->current(), row.expected);
    EXPECT_EQ(runsOf(row.expected == 1 ? "bsSkinTabSheet2Show" : "bsSkinTabSheet3Show"), 1);
    EXPECT_EQ(textOf(form->ComboBox1->window()), widen(band::toleranceItems()[6])) << "no tab searched for";
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TurnTest, ::testing::ValuesIn(kTurns),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowTest, TabMovesTheFocusInTheDescriptionsOrder)
{
    const auto pressTab = [this](bool back) {
        std::vector<int> keys;
        if (back)
            keys.push_back(VK_SHIFT);
        HeldKeys held(keys);
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
        runPending();
        return GetFocus();
    };
    const HWND strip = form->bsSkinPageControl1->window();
    EXPECT_EQ(GetFocus(), strip) << "the first control to take the focus";
    EXPECT_EQ(pressTab(false), form->Edit1->window());
    EXPECT_EQ(pressTab(false), form->ComboBox1->window());
    EXPECT_EQ(pressTab(false), strip);
    EXPECT_EQ(pressTab(true), form->ComboBox1->window());
    clickTab(2);
    SetFocus(strip);
    EXPECT_EQ(pressTab(false), form->Label16->window()) << "the link takes the focus by Tab";
    EXPECT_EQ(pressTab(false), strip);
}

TEST_F(WindowTest, TheTolerancesByKeyboardMouseAndWheel)
{
    const HWND selector = form->ComboBox1->window();
    const std::vector<std::string> items = band::toleranceItems();
    SetFocus(form->Edit1->window());
    // The wheel over a selector without the focus leaves the tolerance alone.
    SendMessageW(selector, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(ComboBox_GetCurSel(selector), 6);
    EXPECT_EQ(labelText(*form->renk4), "Altın");

    SetFocus(selector);
    SendMessageW(selector, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(ComboBox_GetCurSel(selector), 7);
    EXPECT_EQ(labelText(*form->renk4), "Gümüş") << "at once, through the selector's change event";
    SendMessageW(selector, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(ComboBox_GetCurSel(selector), 6);

    // The mouse: the list opens with eight rows in view, and a click on a row chooses it.
    ComboBox_ShowDropdown(selector, TRUE);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(selector, &info));
    RECT list{};
    GetClientRect(info.hwndList, &list);
    const auto row = static_cast<int>(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(list.bottom / row, form::kSelectorRows);
    RECT item{};
    SendMessageW(info.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(info.hwndList, WM_MOUSEMOVE, 0, at);
    SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(info.hwndList, WM_LBUTTONUP, 0, at);
    runPending();
    EXPECT_FALSE(ComboBox_GetDroppedState(selector));
    EXPECT_EQ(textOf(selector), widen(items[1]));
    EXPECT_EQ(labelText(*form->renk4), "Mor");
    model->selectors().at("ComboBox1").setText(items[1]);
    expectMatchesModel();
}

TEST_F(WindowTest, TheReadBackFollowsAndThePollingTimersSleep)
{
    type(*form->Edit1, L"47");
    EXPECT_TRUE(runUntil([&] { return labelText(*form->ohhm) == "47 ohm"; })) << labelText(*form->ohhm);
    clickTab(1);
    type(*form->ohm2, L"4700");
    EXPECT_TRUE(runUntil([&] { return labelText(*form->label13) == "4700 ohm"; }))
        << labelText(*form->label13);
    EXPECT_TRUE(runUntil([&] { return labelText(*form->ohhm).empty(); })) << "emptied by the next tick";
    // Idle, the polling timers sleep; the marquee keeps its beat.
    EXPECT_TRUE(runUntil([&] { return form->Timer2->sleeping() && form->Timer4->sleeping(); }));
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_FALSE(form->Timer3->sleeping());
    model->fields().at("Edit1").setText("47");
    model->show("bsSkinTabSheet2");
    model->fields().at("ohm2").setText("4700");
    model->tickPolling();
    expectMatchesModel();
}

TEST_F(WindowTest, TheTitleTurnsByWholeCharacters)
{
    const std::string start(form::kCaption);
    std::string turned = start;
    for (int step = 1; step <= 3; ++step) {
        const std::string before = turned;
        turned = band::rotateLeftOneCharacter(before);
        EXPECT_TRUE(runUntil([&] { return narrow(textOf(form->window())) != before; })) << "step " << step;
        EXPECT_EQ(narrow(textOf(form->window())), turned);
    }
}

// What a person does to the link, and how often the web page is opened for it.
struct LinkCase {
    const char* name;
    std::vector<std::pair<UINT, WPARAM>> messages; // mouse messages at the link's middle, keys
    std::vector<int> held;
    LPARAM keyData;
    int opened;
};
void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.name; }

const LinkCase kLinks[] = {
    {"Click", {{WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}}, {}, 0, 1},
    {"DoubleClickOpensOnce",
     {{WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}, {WM_LBUTTONDBLCLK, MK_LBUTTON}, {WM_LBUTTONUP, 0}},
     {},
     0,
     1},
    {"Enter", {{WM_KEYDOWN, VK_RETURN}, {WM_KEYUP, VK_RETURN}}, {}, 1, 1},
    {"Space", {{WM_KEYDOWN, VK_SPACE}, {WM_KEYUP, VK_SPACE}}, {}, 1, 1},
    {"EnterHeldOpensOnce",
     {{WM_KEYDOWN, VK_RETURN}, {WM_KEYDOWN, VK_RETURN}, {WM_KEYDOWN, VK_RETURN}},
     {},
     1,
     1},
    {"ARepeatAloneIsNoPress", {{WM_KEYDOWN, VK_RETURN}}, {}, 1 | (1 << 30), 0},
    {"ShiftEnterOpensNothing", {{WM_KEYDOWN, VK_RETURN}}, {VK_SHIFT}, 1, 0},
};

class LinkTest : public WindowTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, OpensTheWebPage)
{
    const LinkCase& row = GetParam();
    clickTab(2);
    const HWND link = form->Label16->window();
    RECT client{};
    GetClientRect(link, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    SetFocus(link);
    HeldKeys held(row.held);
    bool first = true;
    for (const auto& [message, wParam] : row.messages) {
        const bool key = message == WM_KEYDOWN || message == WM_KEYUP;
        // A key that goes down again without coming up is a repeat (bit 30).
        const LPARAM data = key ? (first ? row.keyData : row.keyData | (1 << 30)) : middle;
        SendMessageW(link, message, wParam, data);
        first = first && !(message == WM_KEYDOWN);
    }
    runPending();
    EXPECT_EQ(static_cast<int>(opened.size()), row.opened);
    for (const std::string& url : opened)
        EXPECT_EQ(url, form::kWebPage);
    EXPECT_EQ(runsOf("Label16Click"), row.opened);
}

INSTANTIATE_TEST_SUITE_P(Label16, LinkTest, ::testing::ValuesIn(kLinks),
                         [](const auto& test) { return std::string(test.param.name); });

// What the computer's name query answers, and what the about page shows of it.
struct NameCase {
    const char* name;
    std::optional<std::string> answer;
    std::string shown;
};
void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

const NameCase kNames[] = {
    {"AName", "ZERELVO-PC", "ZERELVO-PC"},
    {"FifteenCharactersInFull", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
    {"SixteenLeaveTheLabel", "ABCDEFGHIJKLMNOP", ""},
    {"AFailedQueryLeavesTheLabel", std::nullopt, ""},
    {"TurkishLettersAreCharacters", "BİLGİSAYAR-ÇŞĞ", "BİLGİSAYAR-ÇŞĞ"},
};

class ComputerNameTest : public WindowTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ComputerNameTest, TheAboutPageShowsIt)
{
    const NameCase& row = GetParam();
    computerName = row.answer;
    clickTab(2);
    EXPECT_EQ(labelText(*form->Label17), row.shown);
    // Shown again at the next visit, also after a failure.
    computerName = "SONRAKI";
    clickTab(0);
    clickTab(2);
    EXPECT_EQ(labelText(*form->Label17), "SONRAKI");
}

INSTANTIATE_TEST_SUITE_P(Label17, ComputerNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& test) { return std::string(test.param.name); });

// GetComputerNameW as the desktop service calls it.
struct QueryCase {
    const char* name;
    const wchar_t* written; // what the system writes; nullptr: it fails
    std::optional<std::string> expected;
};
void PrintTo(const QueryCase& row, std::ostream* out) { *out << row.name; }

const wchar_t* g_written = nullptr;
DWORD g_sizeAsked = 0;

BOOL WINAPI fakeQuery(LPWSTR buffer, LPDWORD size)
{
    g_sizeAsked = *size;
    if (!g_written || std::wcslen(g_written) + 1 > *size) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    std::wcscpy(buffer, g_written);
    *size = static_cast<DWORD>(std::wcslen(g_written));
    return TRUE;
}

const QueryCase kQueries[] = {
    {"AsciiName", L"ZERELVO-PC", "ZERELVO-PC"},
    {"FifteenCharacters", L"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
    // 17 bytes in UTF-8, which no longer fitted the 16 bytes GetComputerNameA was given.
    {"TurkishLettersAreOneUnitEach", L"\u00C7ALI\u015EMAODASI-PC", "ÇALIŞMAODASI-PC"},
    // Whether it is shown is the window's rule (ComputerNameTest), not the query's.
    {"SixteenCharactersComeWhole", L"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
    {"Failure", nullptr, std::nullopt},
};

class ComputerNameQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ComputerNameQueryTest, TakesTheNameUpToItsZero)
{
    const QueryCase& row = GetParam();
    g_written = row.written;
    EXPECT_EQ(computerName(fakeQuery), row.expected);
    EXPECT_GT(g_sizeAsked, static_cast<DWORD>(MAX_COMPUTERNAME_LENGTH + 1)) << "room for more than any name";
}

INSTANTIATE_TEST_SUITE_P(GetComputerNameW, ComputerNameQueryTest, ::testing::ValuesIn(kQueries),
                         [](const auto& test) { return std::string(test.param.name); });

// The computer's name as Windows keeps it, set for one test where Wine reads it at every
// query, and put back afterwards.
class SystemComputerName {
public:
    explicit SystemComputerName(const wchar_t* name)
    {
        wchar_t before[256] = {};
        DWORD bytes = sizeof before;
        if (RegGetValueW(HKEY_LOCAL_MACHINE, kKey, L"ComputerName", RRF_RT_REG_SZ, nullptr, before, &bytes) ==
            ERROR_SUCCESS)
            m_before = before;
        set(name);
    }
    ~SystemComputerName()
    {
        if (m_before)
            set(m_before->c_str());
    }
    SystemComputerName(const SystemComputerName&) = delete;
    SystemComputerName& operator=(const SystemComputerName&) = delete;

private:
    static constexpr const wchar_t* kKey =
        L"System\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName";
    static void set(const wchar_t* name)
    {
        const auto bytes = static_cast<DWORD>((std::wcslen(name) + 1) * sizeof(wchar_t));
        ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey, L"ComputerName", REG_SZ, name, bytes),
                  ERROR_SUCCESS);
    }
    std::optional<std::wstring> m_before;
};

// What the about page shows of the computer's name the system gives, through the desktop's own
// service: at most 15 characters, whatever their letters.
struct SystemNameCase {
    const char* name;
    const wchar_t* set;
    std::string shown;
};
void PrintTo(const SystemNameCase& row, std::ostream* out) { *out << row.name; }

const SystemNameCase kSystemNames[] = {
    {"Ascii", L"ZERELVO-PC", "ZERELVO-PC"},
    {"AsciiFifteen", L"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
    {"AsciiSixteenIsNotShown", L"ABCDEFGHIJKLMNOP", ""},
    {"TurkishFifteen", L"\u00C7ALI\u015EMAODASI-PC", "ÇALIŞMAODASI-PC"},
    {"TurkishSixteenIsNotShown", L"\u00C7ALI\u015EMAODASI-PC1", ""},
};

class SystemNameTest : public WindowTest, public ::testing::WithParamInterface<SystemNameCase> {};

TEST_P(SystemNameTest, TheAboutPageShowsWhatFits)
{
    const SystemNameCase& row = GetParam();
    const SystemComputerName name(row.set);
    wchar_t system[256] = {};
    DWORD size = 256;
    ASSERT_TRUE(GetComputerNameW(system, &size));
    ASSERT_STREQ(system, row.set) << "the system gives the name set";
    systemName = true;
    clickTab(2);
    EXPECT_EQ(labelText(*form->Label17), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Label17, SystemNameTest, ::testing::ValuesIn(kSystemNames),
                         [](const auto& test) { return std::string(test.param.name); });

// The error box, as seen from inside its own loop.
struct SeenBox {
    HWND owner = nullptr;
    form::ErrorReporter* errors = nullptr;
    std::string title;
    std::vector<std::string> texts;
    std::string firstCaption;
    bool captionTurned = false;
    int looks = 0;
    bool disabledOwner = false;
};
SeenBox* g_box = nullptr;

BOOL CALLBACK collectText(HWND child, LPARAM texts)
{
    const std::wstring text = windowText(child);
    if (!text.empty())
        reinterpret_cast<std::vector<std::string>*>(texts)->push_back(narrow(text));
    return TRUE;
}

void CALLBACK lookAtTheBox(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_box)
        return;
    const HWND box = FindWindowW(L"#32770", widen(form::kApplicationTitle).c_str());
    if (!box)
        return;
    const std::string caption = narrow(windowText(g_box->owner));
    if (++g_box->looks == 1) {
        g_box->title = narrow(windowText(box));
        EnumChildWindows(box, collectText, reinterpret_cast<LPARAM>(&g_box->texts));
        g_box->firstCaption = caption;
        g_box->disabledOwner = !IsWindowEnabled(g_box->owner);
        // A second error while the box is open opens no second box.
        g_box->errors->report("Bir hata daha", "second");
        return;
    }
    g_box->captionTurned = g_box->captionTurned || caption != g_box->firstCaption;
    if (!g_box->captionTurned)
        return;
    // Closed with its one button.
    EnumChildWindows(
        box,
        [](HWND child, LPARAM) -> BOOL {
            if (windowText(child) == L"Tamam") {
                PostMessageW(child, BM_CLICK, 0, 0);
                return FALSE;
            }
            return TRUE;
        },
        0);
}

TEST_F(WindowTest, AnErrorShowsOneBoxAndTheProgramGoesOn)
{
    computerNameFails = true;
    SeenBox box;
    box.owner = form->window();
    box.errors = &form->errors();
    g_box = &box;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, lookAtTheBox);
    clickTab(2); // its show handler fails; the box opens once the handler has returned
    EXPECT_TRUE(
        runUntil([&] { return box.looks > 0 && !form->errors().boxOpen(); }, std::chrono::seconds(20)));
    KillTimer(nullptr, timer);
    g_box = nullptr;

    EXPECT_EQ(box.title, form::kApplicationTitle);
    const auto has = [&](std::string_view text) {
        return std::ranges::any_of(box.texts,
                                   [&](const std::string& t) { return t.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has(form::kErrorSentence));
    EXPECT_TRUE(has("no name service")) << "the technical text after it";
    EXPECT_TRUE(has("Tamam")) << "the button speaks Turkish";
    EXPECT_FALSE(has("OK"));
    EXPECT_TRUE(box.captionTurned) << "the title turns while the box is open";
    EXPECT_TRUE(box.disabledOwner);
    runPending();
    EXPECT_FALSE(form->errors().boxOpen()) << "no second box";
    EXPECT_EQ(FindWindowW(L"#32770", widen(form::kApplicationTitle).c_str()), nullptr);

    // The program goes on.
    computerNameFails = false;
    clickTab(0);
    type(*form->Edit1, L"47");
    EXPECT_TRUE(runUntil([&] { return labelText(*form->ohhm) == "47 ohm"; }));
}

// The lines written to the debugger's output while it lives: OutputDebugString raises an
// exception that a debugger would take; this handler sees it first and lets it go on.
class DebuggerOutput {
public:
    DebuggerOutput()
        : m_handler(AddVectoredExceptionHandler(1, seen))
    {
        lines().clear();
    }
    ~DebuggerOutput() { RemoveVectoredExceptionHandler(m_handler); }
    DebuggerOutput(const DebuggerOutput&) = delete;
    DebuggerOutput& operator=(const DebuggerOutput&) = delete;

    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> written;
        return written;
    }

private:
    static LONG CALLBACK seen(EXCEPTION_POINTERS* exception)
    {
        const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
        if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2)
            lines().emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
        return EXCEPTION_CONTINUE_SEARCH;
    }
    void* m_handler;
};

// A window of the program with no reporter to show a box: its error goes to the debugger's
// output, and the program goes on.
class WindowWithoutReporter final : public WindowObject {
public:
    WindowWithoutReporter()
    {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        registerClass(instance, kClass, 0, nullptr);
        createWindow(0, kClass, L"", WS_POPUP, {}, nullptr, instance);
    }

private:
    static constexpr const wchar_t* kClass = L"Zerelvo.Test.WithoutReporter";
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP)
            throw std::runtime_error("lost");
        return WindowObject::handle(message, wParam, lParam);
    }
};

TEST(ErrorLog, WithoutAWindowAnErrorGoesToTheDebuggersOutput)
{
    const DebuggerOutput output;
    const WindowWithoutReporter window;
    ASSERT_NE(window.window(), nullptr);
    EXPECT_EQ(SendMessageW(window.window(), WM_APP, 0, 0), 0);
    EXPECT_TRUE(IsWindow(window.window())) << "the program goes on";
    ASSERT_EQ(DebuggerOutput::lines().size(), 1u);
    EXPECT_EQ(DebuggerOutput::lines().front(),
              std::string(form::kApplicationTitle) + ": " + std::string(form::kErrorSentence) + " (lost)\n");
}

TEST_F(WindowTest, AnErrorWhileTheBoxIsOpenGoesToTheDebuggersOutput)
{
    const DebuggerOutput output;
    form->errors().report(form::kErrorSentence, "first");
    EXPECT_TRUE(DebuggerOutput::lines().empty()) << "the first has its box";
    form->errors().report(form::kOutOfMemorySentence, "second");
    ASSERT_EQ(DebuggerOutput::lines().size(), 1u);
    EXPECT_EQ(DebuggerOutput::lines().front(), std::string(form::kApplicationTitle) + ": " +
                                                   std::string(form::kOutOfMemorySentence) + " (second)\n");
}

} // namespace
} // namespace win32::testing
