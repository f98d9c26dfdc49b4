# The platform a build is for, chosen by its toolchain, and the one front end it builds there:
#   linux    app/    Qt 6 Widgets
#   windows  win32/  the Win32 API (MinGW-w64, the windows preset)
#   web      web/    a page for the browser (emscripten, the web preset)
# Every other file asks these variables, never the platform itself:
#   ZERELVO_PLATFORM           linux, windows or web
#   ZERELVO_FRONT_ENDS         every front end's folder, for the layer probes
#   ZERELVO_FRONT_END          this build's front end's folder; empty with -DZERELVO_BUILD_APP=OFF
#   ZERELVO_FRONT_END_LIBRARY  the library that folder makes, which its program and tests link
#   ZERELVO_FRONT_END_TESTS    the folders of tests/ that test it and the program built on it
# What every target built for the platform takes, the toolkit-free libraries and GoogleTest
# included, is set here as well; what the front end alone takes is in its own CMakeLists.txt.
set(ZERELVO_FRONT_ENDS app win32 web)
if(WIN32)
    set(ZERELVO_PLATFORM windows)
    set(front_end win32)
    set(ZERELVO_FRONT_END_LIBRARY win32_window)
    set(ZERELVO_FRONT_END_TESTS win32)
    # The resource scripts of the programs and of their tests: icons, pictures, manifests and
    # version records.
    enable_language(RC)
    # The Windows headers in their wide-character form, with Windows 10's interface, and
    # without min/max macros.
    add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
    # Programs for Windows Vista's loader and later (binutils marks them as for XP, which
    # Windows answers with older frame metrics), ready for a terminal server session.
    add_link_options(LINKER:--major-subsystem-version,6,--minor-subsystem-version,0,--tsaware)
elseif(EMSCRIPTEN)
    set(ZERELVO_PLATFORM web)
    set(front_end web)
    set(ZERELVO_FRONT_END_LIBRARY web)
    set(ZERELVO_FRONT_END_TESTS web)
    # Emscripten builds without C++ exceptions unless told: a throw would abort the module,
    # and the error guard (form/errors.h) would catch nothing. Everything in this build takes
    # them, GoogleTest too, compiled and linked alike: WebAssembly's own (Chromium 95 and node 17
    # on), which cost less code than emscripten's through JavaScript, and no call a detour.
    # Optimised across the libraries at the link, which leaves out what the page never calls.
    add_compile_options(-fwasm-exceptions -flto)
    add_link_options(-fwasm-exceptions -flto)
    # No run-time type information: nothing asks a type its name or casts down through it, and
    # the names of every polymorphic type (each std::function's target among them) would be
    # sent with the page's code. Exceptions keep what they need to be caught.
    add_compile_options(-fno-rtti)
    # Debian's emscripten optimises its JavaScript with acorn, which it finds in Debian's node
    # folder only when told; the web preset says it too, this for a build run by hand.
    set(ZERELVO_NODE_PATH /usr/share/nodejs CACHE PATH "Where node finds Debian's JavaScript modules (acorn, for emscripten)")
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${ZERELVO_NODE_PATH})
else()
    set(ZERELVO_PLATFORM linux)
    set(front_end app)
    set(ZERELVO_FRONT_END_LIBRARY app)
    # The widget tests; the real program under Xvfb; its package; the long run.
    set(ZERELVO_FRONT_END_TESTS app e2e package soak)
endif()

if(ZERELVO_BUILD_APP)
    set(ZERELVO_FRONT_END ${front_end})
else()
    set(ZERELVO_FRONT_END "")
    set(ZERELVO_FRONT_END_LIBRARY "")
    set(ZERELVO_FRONT_END_TESTS "")
endif()
unset(front_end)
