// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Starts like app/main.cpp and quits once the window is first painted.
#include "bench/firstpaint.h"
#include "window/application.h"
#include "window/frmcalc.h"
#include "window/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    sumwick::configureApplication();
    const sumwick::Translations translations;

    sumwick::frmcalc window;
    return sumwick::bench::showUntilFirstPaint(window);
}
