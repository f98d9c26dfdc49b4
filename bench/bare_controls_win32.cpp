// The fair floor of zerelvo.exe under Wine: a bare window of Zerelvo's client size with the
// system controls Zerelvo cannot do without, one tab control filling the client area, one
// edit and one drop-down list on it, all in the stock GUI font, under zerelvo's manifest
// (bare_window_win32.rc: common controls 6, per-monitor DPI awareness, the UTF-8 code page).
// bench/whole_program_wine.sh runs it beside zerelvo.exe and the window without controls
// (bare_window_win32.cpp); what zerelvo.exe costs beyond it is the program's own.

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <array>

namespace {

constexpr wchar_t kWindowClass[] = L"BareControls";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

void onDestroy(HWND) { PostQuitMessage(0); }

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(window, WM_DESTROY, onDestroy);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&common);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetStockBrush(WHITE_BRUSH);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    RECT frame{0, 0, 325, 226};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    const HWND window = CreateWindowExW(0, kWindowClass, L"Bare window with controls ", kStyle, CW_USEDEFAULT,
                                        CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                        nullptr, nullptr, instance, nullptr);
    const HFONT font = GetStockFont(DEFAULT_GUI_FONT);

    const HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", kChild | WS_CLIPCHILDREN | WS_TABSTOP, 0, 0,
                                      325, 226, window, nullptr, instance, nullptr);
    SetWindowFont(tabs, font, FALSE);
    const std::array<const wchar_t*, 3> pages{L"4 Renk", L"5 Renk", L"Hakkında"};
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(pages[static_cast<std::size_t>(i)]);
        TabCtrl_InsertItem(tabs, i, &item);
    }

    const HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", kChild | WS_TABSTOP | ES_AUTOHSCROLL,
                                      150, 55, 155, 18, tabs, nullptr, instance, nullptr);
    SetWindowFont(edit, font, FALSE);

    const HWND list =
        CreateWindowExW(0, WC_COMBOBOXW, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 150, 78,
                        155, 200, tabs, nullptr, instance, nullptr);
    SetWindowFont(list, font, FALSE);
    for (const wchar_t* item : {L"%1", L"%2", L"%5", L"%10", L"%20"})
        ComboBox_AddString(list, item);
    ComboBox_SetCurSel(list, 0);

    ShowWindow(window, showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
