# The version, from project(), and the application id, for every source that names them:
# #include "zerelvo/version.h", through the zerelvo_version target. Windows' version record
# wants the version as four numbers: 1.1 is 1,1,0,0.
set(ZERELVO_VERSION_NUMBERS "")
foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND ZERELVO_VERSION_NUMBERS 0)
    else()
        list(APPEND ZERELVO_VERSION_NUMBERS ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN ZERELVO_VERSION_NUMBERS "," ZERELVO_VERSION_NUMBERS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/zerelvo/version.h @ONLY)
add_library(zerelvo_version INTERFACE)
target_include_directories(zerelvo_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
