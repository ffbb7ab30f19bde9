// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/style.h"

#include <QStyleOptionButton>

#include <algorithm>

namespace sumwick {

SumwickStyle::SumwickStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QList<QColor> SumwickStyle::buttonShades(const QColor &button)
{
    // Fusion lightens the button colour the more the darker it is, takes a quarter of
    // its saturation away, and shades the result 24% lighter or 10% darker.
    QColor face = button.lighter(100 + std::max(1, (180 - qGray(button.rgb())) / 6));
    face.setHsv(face.hue(), face.saturation() * 3 / 4, face.value());
    return {face.darker(110), face.lighter(124)};
}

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
