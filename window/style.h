// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/qt64buttonfaces.h"
#include "window/qt64groupboxframe.h"

#include <QProxyStyle>

namespace sumwick {

// Fusion, with the option buttons' circle one pixel smaller than Fusion draws it, so
// that it fits the 13-pixel rows of the times-table options instead of losing its
// bottom edge. It also carries two workarounds for Fusion in Qt 6.4, each in a unit
// of its own that says when it can go.
class SumwickStyle : public QProxyStyle
{
public:
    SumwickStyle();

    // The darkest and the lightest colour the style paints a button face in, given the
    // palette's button colour: pressed, and the top of its gradient under the mouse.
    // The tabs and the tab control's pages take shades in between.
    static QList<QColor> buttonShades(const QColor &button);

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    mutable Qt64ButtonFaces m_buttonFaces;
    mutable Qt64GroupBoxFrame m_groupBoxFrame;
};

} // namespace sumwick
