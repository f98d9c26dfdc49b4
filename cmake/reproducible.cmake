# Two builds of one commit give the same package, byte for byte, whoever builds it, wherever
# and whenever: one time stamp for everything that records one, no source or build folder in
# the program, and file modes that do not follow the builder's umask.
#
# The time stamp, ZERELVO_SOURCE_DATE_EPOCH (seconds since 1970, UTC): SOURCE_DATE_EPOCH when
# the builder sets it, as Debian's tools do; else the time of the commit being built; else, in
# a source tree outside git, the time of the newest entry of packaging/changelog.

# Seconds since 1970 of a changelog trailer's date, "Tue, 15 Dec 2026 12:00:00 +0000".
function(zerelvo_changelog_epoch changelog out_var)
    file(STRINGS ${changelog} trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: no date in the newest entry's trailer: '${trailer}'")
    endif()
    foreach(part RANGE 1 9)
        set(part_${part} ${CMAKE_MATCH_${part}})
    endforeach()
    # Leading zeros would read as octal: 08 and 09 are no numbers.
    foreach(part 1 4 5 6 8 9)
        string(REGEX REPLACE "^0+(.)" "\\1" part_${part} ${part_${part}})
    endforeach()
    list(FIND months ${part_2} month) # 0 = January
    set(year ${part_3})
    # Days since 1970-01-01 by the proleptic Gregorian calendar, counting years from March so
    # that the leap day comes last.
    if(month LESS 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400
                    + (153 * ((${month} + 10) % 12) + 2) / 5 + ${part_1} - 1 - 719468")
    math(EXPR seconds "${days} * 86400 + ${part_4} * 3600 + ${part_5} * 60 + ${part_6}
                       - (${part_7}1) * (${part_8} * 3600 + ${part_9} * 60)")
    set(${out_var} ${seconds} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ZERELVO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    # Only this tree's own repository counts, not one that happens to hold the tree.
    execute_process(COMMAND git rev-parse --show-toplevel --git-path HEAD --git-path logs/HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE git_paths RESULT_VARIABLE git_status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(git_status EQUAL 0)
        string(REPLACE "\n" ";" git_paths "${git_paths}")
        list(GET git_paths 0 git_top)
        file(REAL_PATH ${git_top} git_top)
        file(REAL_PATH ${PROJECT_SOURCE_DIR} source_top)
    endif()
    if(git_status EQUAL 0 AND git_top STREQUAL source_top)
        execute_process(COMMAND git log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE ZERELVO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        # A new commit or a checkout moves HEAD: configure again, so that the time stamp stays
        # the commit's in a build folder that lives on.
        list(SUBLIST git_paths 1 2 head_files)
        foreach(head_file IN LISTS head_files)
            cmake_path(ABSOLUTE_PATH head_file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            if(EXISTS ${head_file})
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_file})
            endif()
        endforeach()
    else()
        zerelvo_changelog_epoch(${PROJECT_SOURCE_DIR}/packaging/changelog ZERELVO_SOURCE_DATE_EPOCH)
    endif()
endif()
if(NOT ZERELVO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is no count of seconds: '${ZERELVO_SOURCE_DATE_EPOCH}'")
endif()
message(STATUS "Time stamp of files in the build (SOURCE_DATE_EPOCH): ${ZERELVO_SOURCE_DATE_EPOCH}")

# Neither folder reaches the program: the debugging data and __FILE__ name files from the
# source root ("./band/four_band.cpp") and the build root ("./generated/zerelvo/version.h").
# The linker's build id sums the whole program, debugging data included, so a folder name in
# it would change even the stripped program. The build folder comes second: it may lie inside
# the source folder, and the last matching map wins.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

# Folders that `cmake --install` and cpack make get at most these modes: the umask still
# narrows them (packaging/cpack_pre_build.cmake widens them again in the package), but a
# group-writable umask no longer makes them 0775. Files get theirs from install() (0644,
# programs 0755).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# rcc keeps each resource's modification time in the program; this one stands for them all.
# Used as the launcher of the custom commands of the folder that builds the resources.
set(ZERELVO_RCC_LAUNCHER
    "\"${CMAKE_COMMAND}\" -E env QT_RCC_SOURCE_DATE_OVERRIDE=${ZERELVO_SOURCE_DATE_EPOCH} SOURCE_DATE_EPOCH=${ZERELVO_SOURCE_DATE_EPOCH}")
