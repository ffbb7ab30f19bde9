# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Sets APPSTREAM_OPTIONS, the options of `appstreamcli validate` and `validate-tree`.
# AppStream 0.16 (Debian 12) does not know AppStream 1.0's <developer>, which 1.0
# (Debian 13) asks for, and calls it an unknown tag: under 0.16 an unknown tag is a
# hint only. Every tag is still checked strictly by 1.0 in the test command's Debian 13
# stage. Goes when Debian 12 is no longer built on.
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version)
string(REGEX MATCH "[0-9]+(\\.[0-9]+)+" appstream_version "${appstream_version}")
set(APPSTREAM_OPTIONS --no-net --strict)
if(appstream_version VERSION_LESS 1.0)
    list(APPEND APPSTREAM_OPTIONS --override=unknown-tag=pedantic)
endif()
