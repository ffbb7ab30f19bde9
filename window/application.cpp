#include "window/application.h"

#include <QApplication>

namespace sumwick {

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Sumwick"));
    QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace sumwick
