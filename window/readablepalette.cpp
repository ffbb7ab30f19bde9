// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/readablepalette.h"
#include "window/contrast.h"
#include "window/style.h"

namespace sumwick {

namespace {

// Labels stand on the window, and on the tab control's pages, which the style paints
// in shades of the button colour, as it paints the tabs.
QList<QColor> behindLabels(const QColor &window, const QColor &button)
{
    QList<QColor> behind = SumwickStyle::buttonShades(button);
    behind.append(window);
    return behind;
}

bool anyTextReaches(const QList<QColor> &backgrounds)
{
    return worstContrast(readableOn(QColor(), backgrounds, normalTextContrast), backgrounds) >=
           normalTextContrast;
}

} // namespace

QPalette readablePalette(const QPalette &desktop, const QPalette &fallback)
{
    QPalette readable = desktop;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        QColor window = desktop.color(group, QPalette::Window);
        QColor button = desktop.color(group, QPalette::Button);
        if (!anyTextReaches(behindLabels(window, button))) {
            window = fallback.color(group, QPalette::Window);
            button = fallback.color(group, QPalette::Button);
            readable.setColor(group, QPalette::Window, window);
            readable.setColor(group, QPalette::Button, button);
        }
        const auto keepReadable = [&](QPalette::ColorRole text, const QList<QColor> &behind) {
            readable.setColor(group, text,
                              readableOn(desktop.color(group, text), behind, normalTextContrast));
        };
        keepReadable(QPalette::WindowText, behindLabels(window, button));
        keepReadable(QPalette::ButtonText, SumwickStyle::buttonShades(button));
        keepReadable(QPalette::Text, {desktop.color(group, QPalette::Base)});
    }
    return readable;
}

} // namespace sumwick
