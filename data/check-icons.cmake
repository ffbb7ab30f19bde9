# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Checks the committed icon PNGs against the sizes the build installs and the
# resource file: each is a PNG of its nominal size, the 32 px one keeps at most
# 16 colours and its transparency, and the .qrc names every one that exists.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" SIZES "${SIZES}")
set(failures "")

function(png_header file out_prefix)
    file(READ "${file}" head LIMIT 26 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 24 8 chunk)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
        set(${out_prefix}_ok FALSE PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    string(SUBSTRING "${head}" 48 2 depth)
    string(SUBSTRING "${head}" 50 2 type)
    foreach(field width height depth type)
        math(EXPR ${field} "0x${${field}}")
        set(${out_prefix}_${field} ${${field}} PARENT_SCOPE)
    endforeach()
    set(${out_prefix}_ok TRUE PARENT_SCOPE)
endfunction()

file(READ "${QRC}" qrc)
string(REGEX MATCHALL "<file[^>]*>[^<]+</file>" qrc_entries "${qrc}")
set(qrc_files "")
foreach(entry IN LISTS qrc_entries)
    string(REGEX REPLACE "<file[^>]*>([^<]+)</file>" "\\1" path "${entry}")
    get_filename_component(qrc_dir "${QRC}" DIRECTORY)
    if(NOT EXISTS "${qrc_dir}/${path}")
        string(APPEND failures "\n  ${QRC} names ${path}, which does not exist")
    endif()
    list(APPEND qrc_files "${path}")
endforeach()

foreach(size IN LISTS SIZES)
    set(png "${ICON_DIR}/sumwick-${size}.png")
    if(NOT EXISTS "${png}")
        string(APPEND failures "\n  ${png} is missing")
        continue()
    endif()
    png_header("${png}" png)
    if(NOT png_ok)
        string(APPEND failures "\n  ${png} is not a PNG")
        continue()
    endif()
    if(NOT png_width EQUAL size OR NOT png_height EQUAL size)
        string(APPEND failures "\n  ${png} is ${png_width}x${png_height}, not ${size}x${size}")
    endif()
    if(size EQUAL 32)
        # Colour type 3 is a palette; 4 bits per index allow 16 entries at most.
        if(NOT png_type EQUAL 3 OR png_depth GREATER 4)
            string(APPEND failures
                "\n  ${png} is not a palette image of at most 16 colours "
                "(colour type ${png_type}, ${png_depth} bits)")
        endif()
        file(READ "${png}" body HEX)
        if(NOT body MATCHES "74524e53") # tRNS: without it the corners turn black
            string(APPEND failures "\n  ${png} has lost its transparency")
        endif()
    elseif(NOT png_type EQUAL 6)
        string(APPEND failures "\n  ${png} has no alpha channel (colour type ${png_type})")
    endif()
    if(NOT "icons/sumwick-${size}.png" IN_LIST qrc_files)
        string(APPEND failures "\n  ${QRC} does not list icons/sumwick-${size}.png")
    endif()
endforeach()

if(NOT EXISTS "${ICON_DIR}/sumwick.svg")
    string(APPEND failures "\n  ${ICON_DIR}/sumwick.svg is missing")
endif()

if(failures)
    message(FATAL_ERROR "icon problems:${failures}")
endif()
