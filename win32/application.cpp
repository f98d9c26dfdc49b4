#include "win32/application.h"

#include "form/window.h"
#include "win32/form1.h"
#include "win32/text.h"

#include <objbase.h>

#include <exception>

namespace win32 {

int run(HINSTANCE instance, int showCommand)
{
    // The shell's opener and the objects screen readers are given live in this apartment.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int status = 0;
    try {
        TForm1 Form1(instance);
        Form1.onDestroyed = [] { PostQuitMessage(0); };
        Form1.show(showCommand);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (Form1.preTranslate(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        status = static_cast<int>(message.wParam);
    } catch (const std::exception& error) {
        // The window could not be made: nothing to go on with.
        MessageBoxW(nullptr, widen(error.what()).c_str(), widen(form::kApplicationTitle).c_str(),
                    MB_OK | MB_ICONERROR);
        status = 1;
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return status;
}

} // namespace win32
