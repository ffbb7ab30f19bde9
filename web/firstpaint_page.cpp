// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The browser's side of the first-paint launchers in bench/: a page cannot time its own
// first frame from inside, so the window is shown and kept, and the bench watches for
// the frame from outside (web/bench.mjs). It is shown as Sumwick's window is, at its own
// size in the page.
#include "bench/firstpaint.h"
#include "web/page.h"

#include <QApplication>
#include <QWidget>

namespace sumwick::bench {

int showUntilFirstPaint(QWidget &window)
{
    web::showInPage(window);
    return QApplication::exec();
}

} // namespace sumwick::bench
