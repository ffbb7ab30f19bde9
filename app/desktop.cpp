// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "app/display.h"
#include "app/platform.h"

#include <QLibraryInfo>
#include <QWidget>

namespace sumwick {

QString whyNoWindow()
{
    // Empty on Windows; elsewhere, a one-line reason when neither the requested platform nor the
    // environment points at a reachable X or Wayland display.
    return whyNoDisplay();
}

void showWindow(QWidget &window)
{
    window.show();
}

QString qtCataloguesFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace sumwick
