#include "window/application.h"

#include <QApplication>
#include <QProxyStyle>

namespace sumwick {

namespace {

// Fusion, with the option buttons' circle one pixel smaller than Fusion draws it, so
// that it fits the 13-pixel rows of the times-table options instead of losing its
// bottom edge.
class SumwickStyle : public QProxyStyle
{
public:
    SumwickStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return 13;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Sumwick"));
    // Desktops find the window's entry, icon and name by this id.
    QApplication::setDesktopFileName(QStringLiteral("org.sumwick.Sumwick"));
    QApplication::setStyle(new SumwickStyle);
}

} // namespace sumwick
