# Run by cpack between its installation into the staging folder and the packing
# (CPACK_PRE_BUILD_SCRIPTS in debian.cmake). The folders the installation made got the
# builder's umask, and CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS only narrows that: in the
# package every folder is 0755, whoever packs it.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
