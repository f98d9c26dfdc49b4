# Installation where Linux desktops look for things, and the Debian package (the Windows
# packages: windows.cmake beside this file).
include(GNUInstallDirs)

set(app_id ${ZERELVO_APP_ID})

# The desktop entry, the metainfo and the manual pages, with the version and the application
# id filled in. Written only when their text changes, so they keep their time stamps.
set(configured_dir ${PROJECT_BINARY_DIR}/configured)
configure_file(${PROJECT_SOURCE_DIR}/resources/linux/zerelvo.desktop.in ${configured_dir}/${app_id}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/linux/zerelvo.metainfo.xml.in ${configured_dir}/${app_id}.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/man/zerelvo.1.in ${configured_dir}/man/zerelvo.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/man/tr/zerelvo.1.in ${configured_dir}/man/tr/zerelvo.1 @ONLY)

# Modes written out, whatever the umask: 0755 for the program, 0644 (install()'s own) for the rest.
install(TARGETS zerelvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES ${configured_dir}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${configured_dir}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${app_id}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)

# The manual pages, English and Turkish, and the Debian changelog, gzipped as Debian wants
# them: best compression and no time stamp, so the package is the same on every build.
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zerelvo)
function(zerelvo_gzip source target) # target ends in .gz
    string(REGEX REPLACE "\\.gz$" "" plain ${target})
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND gzip -9 -n -f ${plain}
        DEPENDS ${source} VERBATIM)
endfunction()
set(gz_dir ${PROJECT_BINARY_DIR}/gz)
file(MAKE_DIRECTORY ${gz_dir}/tr)
zerelvo_gzip(${configured_dir}/man/zerelvo.1 ${gz_dir}/zerelvo.1.gz)
zerelvo_gzip(${configured_dir}/man/tr/zerelvo.1 ${gz_dir}/tr/zerelvo.1.gz)
zerelvo_gzip(${packaging_dir}/changelog ${gz_dir}/changelog.gz)
add_custom_target(zerelvo_docs ALL DEPENDS ${gz_dir}/zerelvo.1.gz ${gz_dir}/tr/zerelvo.1.gz ${gz_dir}/changelog.gz)
install(FILES ${gz_dir}/zerelvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gz_dir}/tr/zerelvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/tr/man1)
install(FILES ${packaging_dir}/copyright ${gz_dir}/changelog.gz DESTINATION ${doc_dir})

include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Kelmorantiso <kelmorantiso@zerelvo.example>")
# Wrapped by hand: the package tools show each line as it is.
set(CPACK_PACKAGE_DESCRIPTION "Type a resistance in ohms on the four-band or the five-band page and pick
a tolerance: Zerelvo paints the colour bands over a resistor, names each colour
in Turkish and reads the shown code back. The interface is Turkish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zerelvo.example/)
# The C and C++ runtimes and the Qt libraries come from dpkg-shlibdeps; the platform plugin
# and the fonts the window is measured for are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
# Without it the window still opens on a Wayland desktop, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Every file and folder in the package carries the build's time stamp (CPack reads
# SOURCE_DATE_EPOCH), the one of cmake/reproducible.cmake unless cpack's caller sets another.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake.in ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
# Modes that follow no umask: the package's folders, and the members of the .deb itself.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_pre_build.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack_post_build.cmake)
include(CPack)
