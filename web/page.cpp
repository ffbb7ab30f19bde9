// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/page.h"
#include "web/keepfocus.h"
#include "web/showatitssize.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include <emscripten/val.h>

namespace sumwick::web {

namespace {

void centre(QWidget &window, const QScreen &screen)
{
    window.move(screen.availableGeometry().center() - window.rect().center());
}

// The page (web/index.html) zooms itself out until a window of this size fits; a page
// without that script is left as it is.
void fitPageTo(const QSize &size)
{
    const emscripten::val fit = emscripten::val::global("sumwickFitWindow");
    if (fit.isUndefined())
        return;
    fit(size.width(), size.height());
}

} // namespace

void showInPage(QWidget &window)
{
    window.setWindowFlag(Qt::FramelessWindowHint);
    // The page's icon stands for the program in the browser; Qt would put the window's
    // into the title bar this window has not, decoding and encoding images to do so
    // before the first frame.
    window.setWindowIcon(QIcon());
    // On the desktop a tab change sets the outer size, title bar included; without one,
    // the window would grow by the bar's height instead.
    window.setFixedSize(window.size());
    fitPageTo(window.size());
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        centre(window, *screen);
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window,
                         [&window, screen] { centre(window, *screen); });
    }
    const KeepFocus focus(window);
    showAtItsSize(window);
}

} // namespace sumwick::web
