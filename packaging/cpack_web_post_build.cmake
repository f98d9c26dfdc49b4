# Run by cpack once the web package is made (CPACK_POST_BUILD_SCRIPTS in web.cmake). CPack's ZIP
# lists the files in the order the file system hands them out, which differs between file
# systems, and gives each the packer's user and group ids. So the archive is written again from
# the staging folder, its files in the order of their names (the folders, without entries of
# their own, come with their files), and each entry's ids made 0 in place.
if(NOT CMAKE_COMMAND)
    message(FATAL_ERROR "cpack_web_post_build.cmake: no cmake to write the archive with")
endif()

# The unsigned little-endian number of SIZE bytes at OFFSET of FILE.
function(zerelvo_zip_number file offset size out_var)
    file(READ ${file} hex OFFSET ${offset} LIMIT ${size} HEX)
    set(value 0)
    set(index ${size})
    while(index GREATER 0)
        math(EXPR index "${index} - 1")
        math(EXPR at "${index} * 2")
        string(SUBSTRING "${hex}" ${at} 2 byte)
        math(EXPR value "${value} * 256 + 0x${byte}")
    endwhile()
    set(${out_var} ${value} PARENT_SCOPE)
endfunction()

# Zeroes the ids in the Unix extra field (0x7875: version, size and id of the user, size and id
# of the group) among the LENGTH bytes of extra fields at OFFSET.
function(zerelvo_zip_clear_owner file offset length)
    math(EXPR end "${offset} + ${length}")
    while(offset LESS end)
        zerelvo_zip_number(${file} ${offset} 2 id)
        math(EXPR at "${offset} + 2")
        zerelvo_zip_number(${file} ${at} 2 size)
        if(id EQUAL 30837) # 0x7875
            math(EXPR at "${offset} + 5") # the size of the user's id
            foreach(owner user group)
                zerelvo_zip_number(${file} ${at} 1 id_size)
                math(EXPR at "${at} + 1")
                execute_process(COMMAND dd if=/dev/zero of=${file} bs=1 seek=${at} count=${id_size} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
                math(EXPR at "${at} + ${id_size}")
            endforeach()
        endif()
        math(EXPR offset "${offset} + 4 + ${size}")
    endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${CPACK_TOPLEVEL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
    list(SORT files)
    file(REMOVE ${package})
    # The entries' times are SOURCE_DATE_EPOCH, as the project's configuration file set it.
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${package} --format=zip -- ${files}
        WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)

    # The end of the central directory (the archive has no comment): the number of entries at
    # 10, the directory's offset at 16. A central entry: 46 bytes, then its name, its extra
    # fields and its comment; the lengths of these at 28, 30 and 32, its local header's offset
    # at 42. A local header: 30 bytes, then the name and the extra fields, their lengths at 26
    # and 28.
    file(SIZE ${package} package_size)
    math(EXPR end "${package_size} - 22")
    file(READ ${package} signature OFFSET ${end} LIMIT 4 HEX)
    if(NOT signature STREQUAL "504b0506")
        message(FATAL_ERROR "${package}: no end of a ZIP's central directory")
    endif()
    math(EXPR at "${end} + 10")
    zerelvo_zip_number(${package} ${at} 2 count)
    math(EXPR at "${end} + 16")
    zerelvo_zip_number(${package} ${at} 4 entry)
    foreach(unused RANGE 1 ${count})
        foreach(field name:28:2 extra:30:2 comment:32:2 local:42:4)
            string(REPLACE ":" ";" field ${field})
            list(GET field 0 key)
            list(GET field 1 place)
            list(GET field 2 size)
            math(EXPR at "${entry} + ${place}")
            zerelvo_zip_number(${package} ${at} ${size} ${key})
        endforeach()
        math(EXPR at "${entry} + 46 + ${name}")
        zerelvo_zip_clear_owner(${package} ${at} ${extra})
        math(EXPR at "${local} + 26")
        zerelvo_zip_number(${package} ${at} 2 local_name)
        math(EXPR at "${local} + 28")
        zerelvo_zip_number(${package} ${at} 2 local_extra)
        math(EXPR at "${local} + 30 + ${local_name}")
        zerelvo_zip_clear_owner(${package} ${at} ${local_extra})
        math(EXPR entry "${entry} + 46 + ${name} + ${extra} + ${comment}")
    endforeach()
endforeach()
