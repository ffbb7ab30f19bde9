// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/screenreader.h"
#include "web/qt68accessibility.h"
#include "web/qtshadowroot.h"

#include <QCoreApplication>
#include <QTimer>

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <string>

namespace sumwick::web {

namespace {

using emscripten::val;

// Qt 6.8 builds the elements only once a hidden "Enable Screen Reader" button it puts
// beside each window is pressed: a switch that a screen-reader user would first have to
// find, in English. The program presses it itself, so that no switch is left on the page.
void pressQtsSwitch()
{
    const val root = qtShadowRoot();
    if (root.isNull())
        return;
    const val button = root.call<val>(
        "querySelector", std::string("button.hidden-visually-read-by-screen-reader"));
    if (!button.isNull())
        button.call<void>("click");
}

} // namespace

void switchOnScreenReader()
{
    // Building the elements takes about as long as drawing the window, so it waits for
    // the window's first frame: Qt draws it in the animation frame it asked for when the
    // window was shown, before this one; the timer then runs once that frame is on the
    // page. Qt also builds the elements from the root of its tree, the application,
    // which it knows only once the event loop has started.
    emscripten_request_animation_frame(
        [](double, void *) -> EM_BOOL {
            QTimer::singleShot(0, qApp, [] {
                pressQtsSwitch();
                if (Qt68Accessibility::servesThisQt())
                    Qt68Accessibility::install();
            });
            return EM_FALSE;
        },
        nullptr);
}

} // namespace sumwick::web
