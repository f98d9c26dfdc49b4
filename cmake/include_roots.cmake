# Each library hands on to whatever links it its own folder of the source tree and nothing
# else, so that an include running against the layers (band/ -> form/ -> one front end) finds
# no file and the build stops: form/ cannot include "app/form1.h", nor app/ "win32/form1.h".
# Includes stay written from the source root ("band/four_band.h"), so a library's include root
# is a folder of the build tree that holds nothing but a link named after its source folder,
#   include-roots/win32_window/win32 -> win32/
# and a library that links another finds the other's headers through the other's root. The
# test helpers (testing/) belong to the libraries' testing targets, not to the program: such a
# folder's parent is linked entry by entry, testing/ left out,
#   include-roots/band/band/four_band.h -> band/four_band.h, ...
#   include-roots/band_testing/band/testing -> band/testing/
# and a file added to or taken from it makes the next build configure again.
set(ZERELVO_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include-roots)

# zerelvo_include_root(TARGET FOLDER [EXCEPT ENTRY...]): FOLDER, a path from the source root,
# is all of the source tree that TARGET and whatever links it see, but the entries after EXCEPT.
function(zerelvo_include_root target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" EXCEPT)
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    set(root ${ZERELVO_INCLUDE_ROOTS}/${target})
    # Made afresh on every configure, so that no link outlives its entry. (REMOVE_RECURSE
    # takes the links away, never what they point to.)
    file(REMOVE_RECURSE ${root})
    if(arg_EXCEPT)
        file(GLOB entries LIST_DIRECTORIES true RELATIVE ${source} CONFIGURE_DEPENDS ${source}/*)
        list(REMOVE_ITEM entries ${arg_EXCEPT})
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(entry IN LISTS entries)
            file(CREATE_LINK ${source}/${entry} ${root}/${folder}/${entry} SYMBOLIC)
        endforeach()
    else()
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
    endif()

    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        set(scope INTERFACE)
    else()
        set(scope PUBLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
    # The debugging data and __FILE__ name a header by its place in the source tree,
    # "./band/four_band.h", as they name the sources (cmake/reproducible.cmake). GCC takes the
    # last map that matches: this one comes after the build folder's.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} ${scope} -ffile-prefix-map=${root}/=./)
    endif()
endfunction()
