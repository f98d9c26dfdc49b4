# Installation where Linux desktops look for things, and the Debian package.
include(GNUInstallDirs)

set(linux_dir ${PROJECT_SOURCE_DIR}/resources/linux)
set(app_id example.zerelvo.Zerelvo)

install(TARGETS zerelvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${linux_dir}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_dir}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icon_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zerelvo.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME zerelvo.svg)

# The manual pages, English and Turkish, and the Debian changelog, gzipped as Debian wants
# them: best compression and no time stamp, so the package is the same on every build.
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zerelvo)
function(zerelvo_gzip source target) # target ends in .gz
    string(REGEX REPLACE "\\.gz$" "" plain ${target})
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND gzip -9 -n -f ${plain}
        DEPENDS ${source} VERBATIM)
endfunction()
set(gz_dir ${CMAKE_CURRENT_BINARY_DIR}/gz)
file(MAKE_DIRECTORY ${gz_dir}/tr)
zerelvo_gzip(${packaging_dir}/man/zerelvo.1 ${gz_dir}/zerelvo.1.gz)
zerelvo_gzip(${packaging_dir}/man/tr/zerelvo.1 ${gz_dir}/tr/zerelvo.1.gz)
zerelvo_gzip(${packaging_dir}/changelog ${gz_dir}/changelog.gz)
add_custom_target(zerelvo_docs ALL DEPENDS ${gz_dir}/zerelvo.1.gz ${gz_dir}/tr/zerelvo.1.gz ${gz_dir}/changelog.gz)
install(FILES ${gz_dir}/zerelvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gz_dir}/tr/zerelvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/tr/man1)
install(FILES ${packaging_dir}/copyright ${gz_dir}/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerelvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zerelvo")
set(CPACK_PACKAGE_CONTACT "Kelmorantiso <kelmorantiso@zerelvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour bands of a resistor from its resistance")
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
set(CPACK_STRIP_FILES ON)
include(CPack)
