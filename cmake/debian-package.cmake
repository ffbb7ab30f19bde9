# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# A Debian 12 package: `cpack` in the build folder writes sumwick_<version>_<arch>.deb
# with the program, desktop entry, icons and metainfo under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sumwick)
set(CPACK_PACKAGE_VENDOR "Sumwick developers")
# The same maintainer signs data/changelog.
set(CPACK_PACKAGE_CONTACT "Sumwick developers <developers@sumwick.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Practise sums, differences and times tables")
# Debian wants the long description in lines of at most 80 characters; CPack indents
# each line by one space.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sumwick drills mental arithmetic: additions, subtractions and times-table\n"
    "multiplications on three pages, answered by clicking a tile or pressing its\n"
    "number, with a score on each page and an optional lap timer.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# dpkg-shlibdeps finds the Qt and C++ libraries the program links to. What it cannot
# see: the platform plugins Qt loads at run time, which libqt6gui6 only recommends,
# so an install without recommends would open no window; and the faces that stand
# in for the window's Arial and Arial Narrow. Liberation's narrow face is a package of
# its own from Liberation 2 on (Debian 13); Debian 12's Liberation 1 still has it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation, fonts-liberation-sans-narrow | fonts-liberation (<< 1:2)")
# Chinese, Japanese and Korean need faces with their characters beside the Latin ones,
# and so do Arabic, Persian and Hebrew (DejaVu Sans has all three, plain and bold);
# without them Qt draws boxes in their place, and the program still runs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-dejavu-core")

# The same source gives the same bytes: the time stamps come from SOURCE_DATE_EPOCH
# (see source-date-epoch.cmake.in), CPack sorts the files and makes root their owner,
# and the folders' permissions do not follow the umask of whoever runs cpack.
configure_file(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake.in
    ${CMAKE_BINARY_DIR}/source-date-epoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/source-date-epoch.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
