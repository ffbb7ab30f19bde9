// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "app/display.h"
#include "app/platform.h"
#include "window/application.h"
#include "window/frmcalc.h"
#include "window/translations.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // Checked before QApplication is built, so a missing display ends with one line and exit
    // status 1.
    if (const QString why = sumwick::whyNoWindow(); !why.isEmpty()) {
        sumwick::reportNoWindow(why);
        return 1;
    }
    auto guard = std::make_unique<sumwick::PlatformFailureGuard>();
    QApplication app(argc, argv);
    // Ends the guard right after construction: the earlier message handler comes back and the
    // messages held meanwhile are passed on to it.
    guard.reset();
    sumwick::configureApplication();
    const sumwick::Translations translations(QLocale::system().uiLanguages(),
                                             sumwick::qtCataloguesFolder());

    sumwick::frmcalc window(sumwick::Numerals(translations.locale()));
    sumwick::showWindow(window);
    return QApplication::exec();
}
