# Hardening of the optimised builds, the ones that are packaged, as Debian builds its
# programs: fortified C library calls, stack protector, a read-only relocation table bound at
# start, and a position-independent executable. Debug, sanitizer and fuzzing builds are left
# as they are: fortification needs optimisation, and the sanitizers bring their own checks.
if(NOT ZERELVO_SANITIZE AND NOT ZERELVO_FUZZ)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
    add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
endif()
