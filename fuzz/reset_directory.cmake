# Leaves DIR existing and empty: libFuzzer refuses an output corpus directory that is missing,
# and one left over from earlier runs would make each run longer and different from the last.
# Usage: cmake -DDIR=<directory> -P reset_directory.cmake
if(NOT DIR)
    message(FATAL_ERROR "reset_directory.cmake: DIR not given")
endif()
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
