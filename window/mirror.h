// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QWidget;

namespace sumwick {

// The layout places its controls at fixed places, measured from the left as English
// reads. A right-to-left desktop reflects them as Qt's layouts reflect theirs: the
// place's right edge as far from the right as its left edge was from the left.

// `place` in a parent `width` wide, as seen in `direction`.
QRect visualPlace(Qt::LayoutDirection direction, int width, const QRect &place);

// Puts `control` at `place` in its parent as the parent's direction and width have it.
void placeInParent(QWidget *control, const QRect &place);

} // namespace sumwick
