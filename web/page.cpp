// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/page.h"
#include "web/refocus.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sumwick::web {

namespace {

void centre(QWidget &window, const QScreen &screen)
{
    window.move(screen.availableGeometry().center() - window.rect().center());
}

} // namespace

void showInPage(QWidget &window)
{
    // The frameless hint alone would come with the title hint Qt adds to every window,
    // for which Qt 6.4 in the browser draws a title bar all the same.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    // On the desktop a tab change sets the outer size, title bar included; without one,
    // the window would grow by the bar's height instead.
    window.setFixedSize(window.size());
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        centre(window, *screen);
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window,
                         [&window, screen] { centre(window, *screen); });
    }
    // Qt 6.4's platform for the browser has show() fill the whole page with any window
    // but a dialog (its style hint ShowIsFullScreen); made visible, the window keeps its
    // size. Until a Qt that drops that hint.
    window.setVisible(true);
    takeFocusBackFromBoxes(window);
}

} // namespace sumwick::web
