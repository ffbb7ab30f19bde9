# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# The catalogues of Qt's own texts (the buttons of its message boxes) in Sumwick's
# languages, as far as Qt has them, from Qt's translations folder `dir`.
function(sumwick_qt_catalogues out dir)
    file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/sumwick_*.ts)
    set(catalogues)
    foreach(ts IN LISTS ts_files)
        string(REGEX REPLACE ".*/sumwick_(.*)\\.ts$" "\\1" language "${ts}")
        if(EXISTS ${dir}/qtbase_${language}.qm)
            list(APPEND catalogues ${dir}/qtbase_${language}.qm)
        endif()
    endforeach()
    set(${out} ${catalogues} PARENT_SCOPE)
endfunction()
