# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Installs the build into a scratch prefix and checks that the program, desktop
# entry, metainfo and icons land where desktops and software centres look for them.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" SIZES "${SIZES}")
string(REPLACE "," ";" APPSTREAM_OPTIONS "${APPSTREAM_OPTIONS}")
file(REMOVE_RECURSE "${PREFIX}")
unset(ENV{DESTDIR}) # it would divert the install away from PREFIX

set(install_args --install "${BUILD_DIR}" --prefix "${PREFIX}")
if(CONFIG)
    list(APPEND install_args --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" ${install_args}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed:\n${output}")
endif()

set(share "${PREFIX}/${DATADIR}")
set(expected
    "${share}/applications/${APP_ID}.desktop"
    "${share}/metainfo/${APP_ID}.metainfo.xml"
    "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg")
foreach(size IN LISTS SIZES)
    list(APPEND expected "${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()

set(missing "")
foreach(file IN LISTS expected)
    if(NOT EXISTS "${file}")
        string(APPEND missing "\n  ${file}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed:${missing}")
endif()

# The entry is only as good as the program its Exec line starts.
file(STRINGS "${share}/applications/${APP_ID}.desktop" exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec_line}")
if(NOT EXISTS "${PREFIX}/${BINDIR}/${program}" OR IS_DIRECTORY "${PREFIX}/${BINDIR}/${program}")
    message(FATAL_ERROR "the desktop entry starts ${program}, which is not installed in ${PREFIX}/${BINDIR}")
endif()

# validate-tree also checks that the metainfo's launchable finds the desktop entry.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree ${APPSTREAM_OPTIONS} "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed:\n${output}")
endif()
