#include "app/display.h"
#include "window/application.h"
#include "window/frmcalc.h"
#include "window/translations.h"

#include <QApplication>

#ifdef Q_OS_WASM
#include "web/page.h"
#endif

#include <memory>

int main(int argc, char *argv[])
{
#ifndef Q_OS_WASM
    // In a browser the page is the display, and its loader has checked that Qt can draw.
    if (const QString why = sumwick::whyNoDisplay(); !why.isEmpty()) {
        sumwick::reportNoWindow(why);
        return 1;
    }
#endif
    auto guard = std::make_unique<sumwick::PlatformFailureGuard>();
    QApplication app(argc, argv);
    guard.reset();
    sumwick::configureApplication();
    const sumwick::Translations translations;

    sumwick::frmcalc window(sumwick::Numerals(translations.locale()));
#ifdef Q_OS_WASM
    sumwick::web::showInPage(window);
#else
    window.show();
#endif
    return QApplication::exec();
}
