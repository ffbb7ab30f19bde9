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
    window.show();
    return QApplication::exec();
}
