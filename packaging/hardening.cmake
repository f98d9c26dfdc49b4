# Hardening of the optimised builds, the ones that are packaged, as Debian builds its
# programs: fortified C library calls, stack protector, a read-only relocation table bound at
# start, and a position-independent executable. Debug, sanitizer and fuzzing builds are left
# as they are: fortification needs optimisation, and the sanitizers bring their own checks.
# On Windows the loader's counterparts: a relocatable image at a random, high-entropy address,
# data pages not executable (binutils' defaults for PE since 2.36, written out here).
if(NOT ZERELVO_SANITIZE AND NOT ZERELVO_FUZZ)
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
    if(ZERELVO_PLATFORM STREQUAL windows)
        # The stack protector's runtime (libssp) comes in through the driver's own flag.
        add_link_options(LINKER:--dynamicbase,--high-entropy-va,--nxcompat "$<${optimised}:-fstack-protector-strong>")
    else()
        include(CheckPIESupported)
        check_pie_supported()
        set(CMAKE_POSITION_INDEPENDENT_CODE ON)
        add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
    endif()
endif()
# A Windows program that links zerelvo_stack_guard has its stack protector's canary drawn
# without libssp's cryptographic provider (packaging/stack_guard_win32.cpp); in a build without
# the stack protector it adds nothing.
if(ZERELVO_PLATFORM STREQUAL windows)
    add_library(zerelvo_stack_guard OBJECT ${CMAKE_CURRENT_LIST_DIR}/stack_guard_win32.cpp)
    target_link_libraries(zerelvo_stack_guard PRIVATE zerelvo_warnings)
endif()
