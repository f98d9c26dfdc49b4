# Writes the site's service worker, SITE/sw.js, from TEMPLATE (sw.js.in), once the rest of the
# site is in SITE:
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js.in> -P service_worker.cmake
# The worker keeps every file of the folder but itself in a cache whose name is made from their
# names and content and the worker's own template: a build that changes any of them gives the
# cache a new name, and the browser, finding sw.js changed, fetches the whole site again. The
# file is written only when its text changes.

foreach(variable SITE TEMPLATE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "service_worker.cmake: -D${variable}=... is missing")
    endif()
endforeach()
if(NOT EXISTS ${SITE}/index.html)
    message(FATAL_ERROR "${SITE} holds no index.html: the service worker comes last, once the site is built")
endif()
# Whatever is in the folder goes into the cache and into the web package.
foreach(stray CMakeFiles CMakeCache.txt cmake_install.cmake build.ninja Makefile)
    if(EXISTS ${SITE}/${stray})
        message(FATAL_ERROR "${SITE} holds ${stray}: the site folder must be no folder CMake builds in")
    endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(FILTER files EXCLUDE REGEX "(^|/)\\.") # an editor's or a file manager's hidden files
list(SORT files) # by their bytes, in every locale

set(sums "")
set(ZERELVO_SW_FILES "")
foreach(file IN LISTS files)
    # The names go into the script and into addresses as they are.
    if(NOT file MATCHES "^[A-Za-z0-9_][A-Za-z0-9._/-]*$")
        message(FATAL_ERROR "${SITE}/${file}: a site file's name is letters, digits, '.', '_', '-' and '/' only")
    endif()
    file(SHA256 ${SITE}/${file} sum)
    string(APPEND sums "${sum}  ${file}\n")
    string(APPEND ZERELVO_SW_FILES "  '${file}',\n")
endforeach()
file(SHA256 ${TEMPLATE} sum)
string(APPEND sums "${sum}  sw.js.in\n")
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 ZERELVO_SW_VERSION)

configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
list(LENGTH files count)
message(STATUS "sw.js: ${count} files, cache ${ZERELVO_SW_VERSION}")
