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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerelvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zerelvo")
set(CPACK_PACKAGE_CONTACT "Kelmorantiso <kelmorantiso@zerelvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour bands of a resistor from its resistance")
set(CPACK_PACKAGE_DESCRIPTION "Type a resistance in ohms on the four-band or the five-band page and pick a \
tolerance: Zerelvo paints the colour bands over a resistor, names each colour in Turkish and reads the \
shown code back.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zerelvo.example/)
# The C and C++ runtimes and the Qt libraries come from dpkg-shlibdeps; the platform plugin
# and the fonts the window is measured for are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
include(CPack)
