# Our warnings, for our own targets: each links zerelvo_warnings PRIVATE, so that they reach
# neither what links it nor what is built here from other projects' sources (GoogleTest for
# Windows). The sanitizer build's checks, and the hardening of the packaged builds, for
# everything in the build.
add_library(zerelvo_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(zerelvo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
    if(ZERELVO_SANITIZE)
        add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
    # That hardening is the native loader's and C library's (relocations, PIE, glibc's
    # fortified calls): a wasm module has none of them, and its code and return addresses lie
    # outside the memory it writes.
    if(NOT ZERELVO_PLATFORM STREQUAL web)
        include(${PROJECT_SOURCE_DIR}/packaging/hardening.cmake)
    endif()
endif()
