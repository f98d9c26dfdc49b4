# The web package: `cpack` in the web build folder zips the built site for any static web
# server, zerelvo-<version>-web.zip, whose one folder zerelvo-<version>-web/ holds index.html and
# the rest of the site as ZERELVO_WEB_SITE_DIR has it (web/site/CMakeLists.txt). Reproducible as
# the other packages: every entry carries the build's time stamp (cmake/reproducible.cmake, or
# SOURCE_DATE_EPOCH as cpack's caller sets it), files 0644 whatever the umask, the entries in
# the order of their names, no user or group of the packer's (cpack_web_post_build.cmake).
if(NOT ZERELVO_WEB_SITE_DIR)
    message(FATAL_ERROR "packaging/web.cmake: ZERELVO_WEB_SITE_DIR, the site folder, is not set")
endif()

install(DIRECTORY ${ZERELVO_WEB_SITE_DIR}/ DESTINATION .
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME zerelvo-${PROJECT_VERSION}-web)
set(CPACK_STRIP_FILES OFF) # nothing in it is a native program
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_pre_build.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_web_post_build.cmake)
include(CPack)
