// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace sumwick {

// Says on standard error, in one line, that the window cannot open and why.
void reportNoWindow(const QString &why);

// Why Qt could not open a window here, in one line; empty where it may. Reads the
// platform Qt is asked for and the variables that name its display.
QString whyNoDisplay();

// For as long as it lives, a platform that fails to start ends the program with one
// line on standard error and exit status 1, instead of Qt's page of advice on
// platform plugins and an abort. Meant to span the QApplication's construction.
class PlatformFailureGuard
{
public:
    PlatformFailureGuard();
    ~PlatformFailureGuard();

    PlatformFailureGuard(const PlatformFailureGuard &) = delete;
    PlatformFailureGuard &operator=(const PlatformFailureGuard &) = delete;
};

} // namespace sumwick
