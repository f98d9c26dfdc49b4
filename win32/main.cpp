// zerelvo.exe: the window and its message loop (win32/application.h).

#include "win32/application.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    return win32::run(instance, showCommand);
}
