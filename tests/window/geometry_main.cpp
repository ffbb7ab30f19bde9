// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Prints the window's geometry table at the scale the environment sets, for the
// high-DPI test to hold its own against.
#include "tests/support/geometrytable.h"
#include "window/application.h"

#include <QApplication>
#include <QTest>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sumwick::configureApplication();
    sumwick::frmcalc window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTextStream(stdout) << sumwick::support::formatGeometry(
        sumwick::support::deviceGeometry(window));
    return 0;
}
