// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/mirror.h"

#include <QWidget>

namespace sumwick {

// Only right-to-left mirrors; any other direction returns the place unchanged.
QRect visualPlace(Qt::LayoutDirection direction, int width, const QRect &place)
{
    if (direction != Qt::RightToLeft)
        return place;
    // For example, a place at x 10 and 20 wide, in a parent 300 wide, lands at x 270, so its right
    // edge is 10 from the right.
    return {width - place.x() - place.width(), place.y(), place.width(), place.height()};
}

void placeInParent(QWidget *control, const QRect &place)
{
    const QWidget *parent = control->parentWidget();
    control->setGeometry(visualPlace(parent->layoutDirection(), parent->width(), place));
}

} // namespace sumwick
