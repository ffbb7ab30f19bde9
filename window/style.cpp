#include "window/style.h"

#include <QStyleOptionButton>

namespace sumwick {

SumwickStyle::SumwickStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int SumwickStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
        return 13;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void SumwickStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && m_groupBoxFrame.draw(*baseStyle(), *option, painter, widget))
        return;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == PE_PanelButtonCommand && button) {
        const QStyleOptionButton face = m_buttonFaces.withFirstAlikePalette(*button);
        QProxyStyle::drawPrimitive(element, &face, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace sumwick
