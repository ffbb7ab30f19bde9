#include "window/application.h"
#include "window/frmcalc.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    sumwick::configureApplication();

    sumwick::frmcalc window;
    window.show();
    return QApplication::exec();
}
