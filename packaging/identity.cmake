# What every package of the program says of itself, the Debian package and the Windows ones.
set(CPACK_PACKAGE_NAME zerelvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Zerelvo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour bands of a resistor from its resistance")
set(CPACK_STRIP_FILES ON)
