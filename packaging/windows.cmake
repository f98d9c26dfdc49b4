# The Windows packages: a ZIP of the program and a 64-bit installer (NSIS) that installs for all
# users into Program Files, with a Start-menu entry and an entry under Apps & features, and an
# uninstaller that takes all of it away again. zerelvo.exe is the whole program: its icon,
# pictures and manifest are inside it, and it needs no DLL beside it.
include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)
set(CPACK_GENERATOR ZIP NSIS)

# Program Files\Zerelvo\zerelvo.exe; the installer keeps its own settings under
# HKLM\Software\Zerelvo\Zerelvo and the uninstall entry under ...\Uninstall\Zerelvo.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zerelvo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zerelvo)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Zerelvo)
set(CPACK_NSIS_DISPLAY_NAME Zerelvo)
set(CPACK_NSIS_INSTALLED_ICON_NAME zerelvo.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/zerelvo.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/zerelvo.ico)
set(CPACK_NSIS_URL_INFO_ABOUT https://zerelvo.example/)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer in Unicode: it writes the 64-bit view of the registry and starts where
# only 64-bit programs run (Wine without its 32-bit half).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# Start menu: Zerelvo\Zerelvo.lnk, and the uninstaller's link beside it. ($MUI_TEMP is the
# Start-menu folder when the uninstaller deletes the links.)
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\Zerelvo.lnk' '$INSTDIR\\zerelvo.exe'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\$MUI_TEMP\\Zerelvo.lnk'")
# An older installation goes first, silently with /S.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CPack's uninstaller deletes Software\Zerelvo\Zerelvo but leaves the empty vendor key; it is
# deleted here, and only if nothing else is in it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX \\\"Software\\\\Zerelvo\\\\Zerelvo\\\"
  DeleteRegKey /ifempty SHCTX \\\"Software\\\\Zerelvo\\\"")
include(CPack)
