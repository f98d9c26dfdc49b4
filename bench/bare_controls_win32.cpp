// The fair floor of zerelvo.exe under Wine: a bare window of Zerelvo's client size with the
// system controls Zerelvo cannot do without, made in the plainest way, as the Linux floor
// (bare_controls.cpp) is: one tab control filling the client area with the same three tabs,
// a page window under each, and on each band page an edit, a drop-down list of the nine
// tolerances, ten labels and the resistor's picture, all in the stock GUI font, under
// zerelvo's manifest (bare_controls_win32.rc: common controls 6, per-monitor DPI awareness,
// the UTF-8 code page, and the resistor's picture). bench/whole_program_wine.sh runs it beside
// zerelvo.exe and the window without controls (bare_window_win32.cpp); what zerelvo.exe costs
// beyond it is the program's own.

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <array>
#include <cwchar>

namespace {

constexpr wchar_t kWindowClass[] = L"BareControls";
constexpr wchar_t kPageClass[] = L"BarePage";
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

HWND make(DWORD exStyle, const wchar_t* kind, const wchar_t* text, DWORD style, RECT place, HWND parent,
          HINSTANCE instance)
{
    const HWND made = CreateWindowExW(exStyle, kind, text, style, place.left, place.top, place.right,
                                      place.bottom, parent, nullptr, instance, nullptr);
    SetWindowFont(made, GetStockFont(DEFAULT_GUI_FONT), FALSE);
    return made;
}

// A band page's controls at about their places in zerelvo's window.
void fillBandPage(HWND page, int bands, HINSTANCE instance)
{
    make(0, L"STATIC", L"Ohm Cinsinden Değer :", kChild, {14, 36, 131, 13}, page, instance);
    make(0, L"STATIC", L"Tolerans (Seçiniz) :", kChild, {14, 60, 111, 13}, page, instance);
    make(WS_EX_CLIENTEDGE, L"EDIT", L"", kChild | WS_TABSTOP | ES_AUTOHSCROLL, {148, 35, 155, 18}, page,
         instance);
    const HWND list = make(0, WC_COMBOBOXW, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                           {148, 58, 155, 200}, page, instance);
    for (const wchar_t* item : {L"A = ± % 0,05 Tolerans", L"B = ± % 0,1 Tolerans", L"C = ± % 0,25 Tolerans",
                                L"D = ± % 0,5  Tolerans", L"F = ± % 1  Tolerans", L"G = ± % 2  Tolerans",
                                L"J = ± % 5  Tolerans", L"K = ± % 10 Tolerans", L"M = ± % 20 Tolerans"})
        ComboBox_AddString(list, item);
    ComboBox_SetCurSel(list, 6);
    const HWND picture =
        make(0, L"STATIC", L"", kChild | SS_BITMAP | SS_REALSIZECONTROL, {158, 108, 145, 73}, page, instance);
    SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(LoadImageW(instance, L"RESISTOR", IMAGE_BITMAP, 0, 0, 0)));
    // Ten labels in all: the two prompts, seven for the bands and the read-back.
    for (int i = 0; i < 7; ++i) {
        wchar_t text[32] = L"";
        if (i < bands)
            swprintf(text, 32, L"%d.Renk : Kahverengi", i + 1);
        make(0, L"STATIC", text, kChild, {18, 108 + 13 * i, 130, 13}, page, instance);
    }
    make(0, L"STATIC", L"4700 ohm", kChild, {170, 188, 123, 13}, page, instance);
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
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = kPageClass;
    RegisterClassExW(&windowClass);

    RECT frame{0, 0, 325, 226};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    const HWND window = CreateWindowExW(0, kWindowClass, L"Bare window with controls ", kStyle, CW_USEDEFAULT,
                                        CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                        nullptr, nullptr, instance, nullptr);

    const HWND tabs = make(0, WC_TABCONTROLW, L"", kChild | WS_CLIPCHILDREN | WS_TABSTOP, {0, 0, 325, 226},
                           window, instance);
    const std::array<const wchar_t*, 3> pages{L"4 Renk", L"5 Renk", L"Hakkında"};
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(pages[static_cast<std::size_t>(i)]);
        TabCtrl_InsertItem(tabs, i, &item);
    }
    RECT area{0, 0, 325, 226};
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const HWND page = CreateWindowExW(
            WS_EX_CONTROLPARENT, kPageClass, pages[static_cast<std::size_t>(i)],
            WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (i == 0 ? WS_VISIBLE : 0), area.left, area.top,
            area.right - area.left, area.bottom - area.top, tabs, nullptr, instance, nullptr);
        if (i < 2)
            fillBandPage(page, 4 + i, instance);
    }

    ShowWindow(window, showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
