# Cross-building the Windows program from Debian: MinGW-w64 for 64-bit Windows with POSIX
# threads (std::thread and std::mutex need them), the C++ runtime linked statically so that
# zerelvo.exe needs no DLL beyond Windows' own. This file says only how to build for Windows;
# what runs a built program (the tests) under Wine, in the build folder's own Wine prefix, is the
# windows preset's CMAKE_CROSSCOMPILING_EMULATOR (CMakePresets.json).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Headers and libraries from the MinGW sysroot only; programs (tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and libwinpthread linked in: no libstdc++-6.dll, libgcc_s_seh-1.dll or
# libwinpthread-1.dll beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
