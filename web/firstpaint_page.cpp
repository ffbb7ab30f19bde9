// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The browser's side of the first-paint launchers in bench/: a page cannot time its own
// first frame from inside, so the window is shown and kept, and the bench watches for
// the frame from outside (web/bench.mjs).
#include "bench/firstpaint.h"

#include <QApplication>
#include <QWidget>

namespace sumwick::bench {

int showUntilFirstPaint(QWidget &window)
{
    window.show();
    return QApplication::exec();
}

} // namespace sumwick::bench
