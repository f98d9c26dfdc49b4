# DLLs that a Windows program needs only now and then, loaded at the first call of one of
# their functions instead of at the program's start: the calls go through a delay-import
# library that dlltool makes from the list of functions, and MinGW-w64's own
# __delayLoadHelper2 (libmingwex) loads the DLL and binds the call on first use.
#
# zerelvo_delay_import(NAME DLL FUNCTION...) makes the interface library NAME: a target that
# links it takes FUNCTIONs of DLL late. Link NAME before DLL's ordinary import library (or
# instead of it): the linker takes a function from the first library that has it. A function
# of DLL left out of the list still links, from the ordinary import library, and loads DLL at
# start again; tests/win32/imports_test.sh catches that.
function(zerelvo_delay_import name dll)
    set(def ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    set(library ${CMAKE_CURRENT_BINARY_DIR}/lib${name}.a)
    list(JOIN ARGN "\n    " functions)
    file(CONFIGURE OUTPUT ${def} CONTENT "LIBRARY ${dll}\nEXPORTS\n    ${functions}\n")
    add_custom_command(OUTPUT ${library}
        COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --output-delaylib ${library}
        DEPENDS ${def}
        COMMENT "Delay-import library of ${dll}"
        VERBATIM)
    add_custom_target(${name}_library DEPENDS ${library})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${library})
    add_dependencies(${name} ${name}_library)
endfunction()
