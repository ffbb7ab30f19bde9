// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/application.h"
#include "window/style.h"

#include <QApplication>

namespace sumwick {

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Sumwick"));
    // Desktops find the window's entry, icon and name by this id.
    QApplication::setDesktopFileName(QStringLiteral("org.sumwick.Sumwick"));
    QApplication::setStyle(new SumwickStyle);
}

} // namespace sumwick
