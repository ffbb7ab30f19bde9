// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The floor under the start-up and memory figures: an empty window of Sumwick's size.
#include "bench/firstpaint.h"
#include "window/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.resize(sumwick::twipsSize(3840, 5115));
    return sumwick::bench::showUntilFirstPaint(window);
}
