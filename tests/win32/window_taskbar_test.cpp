// What the shell shows of the program, as a test in its process sees it: the taskbar's one
// button, titled with the application's title while the window's own title turns, with the
// program's icon at the window's resolution; Alt+Tab's one entry; and minimising, restoring,
// activating and closing through the button as through the window.

#include "window_fixture.h"

#include "band/characters.h"
#include "form/window.h"
#include "win32/text.h"

#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace win32::testing {
namespace {

std::vector<HWND> topLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId())
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The windows of this process that the taskbar gives a button, with the button's text: the
// visible top-level windows that are owned by none and no tool window, or that ask for one.
std::vector<std::pair<HWND, std::wstring>> taskbarButtons()
{
    std::vector<std::pair<HWND, std::wstring>> buttons;
    for (HWND window : topLevelWindows()) {
        const auto style = GetWindowLongPtrW(window, GWL_EXSTYLE);
        const bool unowned = GetWindow(window, GW_OWNER) == nullptr && !(style & WS_EX_TOOLWINDOW);
        if (IsWindowVisible(window) && (unowned || (style & WS_EX_APPWINDOW)))
            buttons.emplace_back(window, windowText(window));
    }
    return buttons;
}

// The windows Alt+Tab lists, by the shell's rule: from a window's root owner down the chain of
// last active popups to the first visible one, which is the entry.
std::vector<HWND> altTabEntries()
{
    std::vector<HWND> entries;
    for (HWND window : topLevelWindows()) {
        if (!IsWindowVisible(window) || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
            continue;
        HWND walk = GetAncestor(window, GA_ROOTOWNER);
        for (HWND popup = GetLastActivePopup(walk); popup != walk; popup = GetLastActivePopup(walk)) {
            if (IsWindowVisible(popup))
                break;
            walk = popup;
        }
        if (walk == window)
            entries.push_back(window);
    }
    return entries;
}

int iconSide(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return mask.bmWidth;
}

HICON iconOf(HWND window, WPARAM kind)
{
    return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0));
}

TEST_F(WindowTest, TheTaskbarShowsTheApplicationsTitleWhileTheTitleTurns)
{
    const std::vector<std::pair<HWND, std::wstring>> expected{
        {form->applicationWindow(), widen(form::kApplicationTitle)}};
    std::string turned(form::kCaption);
    for (int tick = 1; tick <= 3; ++tick) {
        const std::string before = turned;
        turned = band::rotateLeftOneCharacter(before);
        ASSERT_TRUE(runUntil([&] { return narrow(textOf(form->window())) == turned; })) << "tick " << tick;
        EXPECT_EQ(taskbarButtons(), expected) << "tick " << tick;
        EXPECT_EQ(altTabEntries(), std::vector<HWND>{form->applicationWindow()}) << "tick " << tick;
    }
}

TEST_F(WindowTest, TheWindowIsOwnedByTheApplicationWindowAndShowsNoIcon)
{
    const HWND window = form->window();
    EXPECT_EQ(GetWindow(window, GW_OWNER), form->applicationWindow());
    const auto style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_FALSE(style & WS_EX_APPWINDOW);
    EXPECT_TRUE(style & WS_EX_DLGMODALFRAME) << "a dialog's frame: no icon in its title bar";
    EXPECT_EQ(iconOf(window, ICON_SMALL), nullptr);
    EXPECT_EQ(iconOf(window, ICON_BIG), nullptr);
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HICON), 0);
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HICONSM), 0);

    RECT place{};
    GetWindowRect(form->applicationWindow(), &place);
    EXPECT_TRUE(IsRectEmpty(&place)) << "nothing of the application window shows";
}

TEST_F(WindowTest, TheButtonCarriesTheIconAtTheWindowsResolution)
{
    const auto expectIcons = [this](UINT dpi) {
        const HWND application = form->applicationWindow();
        EXPECT_EQ(iconSide(iconOf(application, ICON_BIG)), GetSystemMetricsForDpi(SM_CXICON, dpi)) << dpi;
        EXPECT_EQ(iconSide(iconOf(application, ICON_SMALL)), GetSystemMetricsForDpi(SM_CXSMICON, dpi)) << dpi;
    };
    const UINT dpi = form->context().scale.dpi;
    expectIcons(dpi);
    // On a monitor of twice the resolution, icons of twice the size.
    RECT frame{};
    GetWindowRect(form->window(), &frame);
    SendMessageW(form->window(), WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi),
                 reinterpret_cast<LPARAM>(&frame));
    expectIcons(2 * dpi);
}

TEST_F(WindowTest, MinimisedItGoesDownWithItsButtonAndComesBackFromIt)
{
    const HWND window = form->window();
    const HWND application = form->applicationWindow();
    SetFocus(form->Edit1->window());
    runs.clear();
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); // its minimise button
    runPending();
    EXPECT_TRUE(IsIconic(application)) << "the taskbar's button minimised";
    EXPECT_FALSE(IsWindowVisible(window)) << "the window out of sight";
    EXPECT_EQ(taskbarButtons().size(), 1u) << "the button stays";

    SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0); // a click on the button
    runPending();
    EXPECT_FALSE(IsIconic(application));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), form->Edit1->window()) << "the focus back where it was";
    EXPECT_EQ(runsOf("bsSkinTabSheet1Show"), 0) << "a restore is no show of a page";
}

TEST_F(WindowTest, StartedMinimisedItShowsItsButtonAlone)
{
    form.reset();
    runs.clear();
    form =
        std::make_unique<TForm1>(GetModuleHandleW(nullptr), form::Services{[] { return std::nullopt; }, {}});
    form->host().onHandlerRun = [this](std::string_view control, std::string_view handler) {
        runs.push_back(std::string(control) + " " + std::string(handler));
    };
    form->show(SW_SHOWMINNOACTIVE); // as a shortcut set to start minimised asks
    runPending();
    EXPECT_TRUE(IsIconic(form->applicationWindow()));
    EXPECT_FALSE(IsWindowVisible(form->window()));
    EXPECT_EQ(taskbarButtons().size(), 1u);
    SendMessageW(form->applicationWindow(), WM_SYSCOMMAND, SC_RESTORE, 0);
    runPending();
    EXPECT_TRUE(IsWindowVisible(form->window()));
    EXPECT_EQ(runsOf("bsSkinTabSheet1Show"), 1) << "the page in front shown once";
}

TEST_F(WindowTest, ActivatingTheButtonActivatesTheWindow)
{
    SetActiveWindow(form->applicationWindow()); // a click on the button, or Alt+Tab
    runPending();
    EXPECT_EQ(GetActiveWindow(), form->window());
}

// How the button is closed, and whether the window goes with it.
struct ClosingCase {
    const char* name;
    bool application; // to the application window, else to the window
    UINT message;
    WPARAM wParam;
};
void PrintTo(const ClosingCase& row, std::ostream* out) { *out << row.name; }

const ClosingCase kClosings[] = {
    {"TheButtonsMenuOrAltF4OnIt", true, WM_SYSCOMMAND, SC_CLOSE},
    {"TheApplicationWindowAskedToClose", true, WM_CLOSE, 0},
    {"TheWindowsCloseButtonOrAltF4", false, WM_SYSCOMMAND, SC_CLOSE},
    {"TheWindowAskedToClose", false, WM_CLOSE, 0},
};

class ClosingTest : public WindowTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingTest, ClosesTheWindowAndEndsTheProgram)
{
    const ClosingCase& row = GetParam();
    int destroyed = 0;
    form->onDestroyed = [&] { ++destroyed; };
    const HWND window = form->window();
    SendMessageW(row.application ? form->applicationWindow() : window, row.message, row.wParam, 0);
    runPending();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(destroyed, 1) << "the program's loop told to end";
}

INSTANTIATE_TEST_SUITE_P(Shell, ClosingTest, ::testing::ValuesIn(kClosings),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace win32::testing
