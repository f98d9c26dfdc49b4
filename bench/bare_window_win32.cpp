// The floor of a Win32 window under Wine: a bare window of Zerelvo's client size, nothing in
// it; bench/whole_program_wine.sh runs it beside zerelvo.exe. With --marquee it also turns its
// title by one letter every 500 ms, as zerelvo's caption does: the floor for that alone. With
// --text it shows one line of text: the floor of any window that draws text.

#include <windows.h>
#include <windowsx.h>

#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kWindowClass[] = L"BareWindow";
constexpr UINT_PTR kMarqueeTimer = 1;
constexpr UINT kMarqueeMilliseconds = 500;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void onDestroy(HWND) { PostQuitMessage(0); }

// One letter from the front of the title to its end.
void onTimer(HWND window, UINT)
{
    wchar_t title[128];
    const int length = GetWindowTextW(window, title, 128);
    if (length < 2)
        return;
    std::wstring turned(title + 1, static_cast<std::size_t>(length - 1));
    turned += title[0];
    SetWindowTextW(window, turned.c_str());
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(window, WM_DESTROY, onDestroy);
        HANDLE_MSG(window, WM_TIMER, onTimer);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand)
{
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
    const HWND window = CreateWindowExW(0, kWindowClass, L"Bare window of the same size ", kStyle,
                                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (std::wcsstr(commandLine, L"--marquee"))
        SetTimer(window, kMarqueeTimer, kMarqueeMilliseconds, nullptr);
    if (std::wcsstr(commandLine, L"--text")) {
        const HWND text = CreateWindowExW(0, L"STATIC", L"Ohm Cinsinden Değer :", WS_CHILD | WS_VISIBLE, 8,
                                          28, 140, 16, window, nullptr, instance, nullptr);
        SetWindowFont(text, GetStockFont(DEFAULT_GUI_FONT), FALSE);
    }
    ShowWindow(window, showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
