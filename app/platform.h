// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace sumwick {

// What the desktop and the browser do differently around the window: one source file
// for each, desktop.cpp or browser.cpp, picked by app/CMakeLists.txt.

// Why the window cannot open here, in one line; empty where it can.
QString whyNoWindow();

// Shows the window the way programs show theirs on this platform.
void showWindow(QWidget &window);

// The folder of Qt's own translations.
QString qtCataloguesFolder();

} // namespace sumwick
