# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# The Windows program folder, and its two packages: `cpack` in the build folder writes
# sumwick-<version>-setup.exe, an installer for one user (cmake/NSIS.template.in), and
# sumwick-<version>-windows-x64.zip, the same folder to unpack and run anywhere.
# The folder is flat, as Windows finds a program's DLLs beside it: the program (its
# rule is in app/), Qt's DLLs and plugins, the mingw runtime, qt.conf, Qt's own
# translations, and the licences.

# Qt for Windows is built from Debian's qt6-base source, whose licence files go along.
set(SUMWICK_QT_SOURCE_DIR "" CACHE PATH
    "Debian's qt6-base source that Qt for Windows is built from (scripts/qt-source.sh)")
if(NOT EXISTS "${SUMWICK_QT_SOURCE_DIR}/LICENSES/LGPL-3.0-only.txt")
    message(FATAL_ERROR "SUMWICK_QT_SOURCE_DIR names no Qt source: scripts/windows.sh sets it")
endif()

# Qt's windeployqt does not run on Linux: what it would deploy, by Qt's targets, less
# what is never loaded. The DLLs the program loads, and the plugins Qt loads: its
# platform, and the Windows style QApplication starts with before the program sets its
# own. No image-format plugin: the program reads its icons as the PNGs they are, with
# the reader built into Qt, and loads none (the Application suite checks that on Linux).
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
# A shared Qt 6.8 makes no targets of its plugins until each is asked for by name, from
# the folder of the module it belongs to.
foreach(plugin Gui:QWindowsIntegrationPlugin Widgets:QModernWindowsStylePlugin)
    string(REPLACE ":" ";" plugin ${plugin})
    list(GET plugin 0 module)
    list(GET plugin 1 plugin)
    find_package(Qt6${plugin} REQUIRED CONFIG PATHS ${Qt6${module}_DIR}
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    get_target_property(type Qt6::${plugin} QT_PLUGIN_TYPE)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${plugin} LIBRARY DESTINATION ${type})
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${path} DESTINATION .)
endforeach()
# Last, once every program file is in: without symbols, which Windows never reads; a
# DLL's exports stand in a table of their own.
install(CODE "set(sumwick_strip \"${CMAKE_STRIP}\")")
install(CODE [[
    set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    file(GLOB binaries "${folder}/*.exe" "${folder}/*.dll" "${folder}/*/*.dll")
    execute_process(COMMAND "${sumwick_strip}" --strip-all ${binaries}
        COMMAND_ERROR_IS_FATAL ANY)
]])

# Qt looks for its plugins and translations beside the program, not in the folder
# it was built for.
file(CONFIGURE OUTPUT windows/qt.conf
    CONTENT "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/qt.conf DESTINATION .)
include(${CMAKE_CURRENT_LIST_DIR}/qt-catalogues.cmake)
sumwick_qt_catalogues(qt_catalogues ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
install(FILES ${qt_catalogues} DESTINATION translations)

# Windows text files: CR LF line ends, so that Notepad shows their lines.
function(sumwick_install_crlf source destination)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/windows/${destination})
    file(WRITE ${output} "${text}")
    get_filename_component(folder ${destination} DIRECTORY)
    if(folder STREQUAL "")
        set(folder .)
    endif()
    install(FILES ${output} DESTINATION ${folder})
endfunction()

sumwick_install_crlf(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
# The package that holds Qt's core library: libqt6core6 on Debian 12, libqt6core6t64
# on Debian 13.
execute_process(COMMAND dpkg-query -S */libQt6Core.so.6
    OUTPUT_VARIABLE qt_core_owner COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE ":.*" "" qt_core_package "${qt_core_owner}")
execute_process(COMMAND dpkg-query -W [[-f=${source:Package} ${source:Version}]] ${qt_core_package}
    OUTPUT_VARIABLE qt_package COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE " " ";" qt_package "${qt_package}")
list(GET qt_package 0 qt_source_package)
list(GET qt_package 1 qt_source_version)
configure_file(${CMAKE_CURRENT_LIST_DIR}/QT.txt.in windows/QT.txt.lf @ONLY)
sumwick_install_crlf(${CMAKE_CURRENT_BINARY_DIR}/windows/QT.txt.lf licences/QT.txt)
foreach(licence LGPL-3.0-only GPL-3.0-only)
    sumwick_install_crlf(${SUMWICK_QT_SOURCE_DIR}/LICENSES/${licence}.txt licences/${licence}.txt)
endforeach()
foreach(bundled freetype:freetype/docs/FTL.TXT harfbuzz:harfbuzz-ng/COPYING pcre2:pcre2/LICENCE
        libpng:libpng/LICENSE zlib:zlib/LICENSE double-conversion:double-conversion/LICENSE)
    string(REPLACE ":" ";" bundled ${bundled})
    list(GET bundled 0 name)
    list(GET bundled 1 path)
    sumwick_install_crlf(${SUMWICK_QT_SOURCE_DIR}/src/3rdparty/${path} licences/${name}.txt)
endforeach()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME sumwick)
set(CPACK_PACKAGE_VENDOR "Sumwick developers")
# The installer's own template, in place of CPack's, which installs for all users.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/sumwick.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
# The template is UTF-8, for the uninstaller's words in Sumwick's languages.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-V2 -INPUTCHARSET UTF8")
# The zip's members carry the time of the last commit, as the Debian package's do.
configure_file(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake.in source-date-epoch.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows-cpack.cmake.in windows-cpack.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/windows-cpack.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/installed-size.cmake)
include(CPack)
