# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Run by cpack on the folder it has staged, before it packs it: the folder's size in
# KiB, which the installer gives the list of installed programs.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_DIRECTORY}/*")
set(bytes 0)
foreach(file IN LISTS files)
    file(SIZE "${file}" size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR SUMWICK_INSTALLED_KIB "(${bytes} + 1023) / 1024")
message(STATUS "${CPACK_GENERATOR}: installed size ${SUMWICK_INSTALLED_KIB} KiB")
