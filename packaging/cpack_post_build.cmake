# Run by cpack once the package is made (CPACK_POST_BUILD_SCRIPTS in debian.cmake). A .deb
# is an ar archive of three members, and CPack gives each the mode its file had in the staging
# folder, that is the packer's umask. dpkg ignores those modes, but two packers' packages would
# differ in them: each member header gets 0644, in place.
set(mode_file ${CPACK_TOPLEVEL_DIRECTORY}/ar_member_mode)
file(WRITE ${mode_file} "100644  ") # the header's 8 bytes
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(READ ${package} magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is no ar archive")
    endif()
    file(SIZE ${package} package_size)
    # A member: a 60-byte header (name 16, time 12, owner 6, group 6, mode 8, size 10, end 2),
    # then its data, padded to an even length.
    set(offset 8)
    while(offset LESS package_size)
        file(READ ${package} header OFFSET ${offset} LIMIT 58)
        string(SUBSTRING "${header}" 40 8 mode)
        string(SUBSTRING "${header}" 48 10 size)
        string(STRIP "${size}" size)
        if(NOT mode STREQUAL "100644  ")
            math(EXPR mode_offset "${offset} + 40")
            execute_process(COMMAND dd of=${package} bs=1 seek=${mode_offset} conv=notrunc status=none
                INPUT_FILE ${mode_file} COMMAND_ERROR_IS_FATAL ANY)
        endif()
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
