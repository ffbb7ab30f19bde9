// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/qt64buttonfaces.h"

#include <algorithm>

namespace sumwick {

QStyleOptionButton Qt64ButtonFaces::withFirstAlikePalette(const QStyleOptionButton &button)
{
    QStyleOptionButton face(button);
    // QPalette comparison goes by colours, so a palette that differs only in its cache key matches
    // one already stored.
    auto alike = std::find(m_palettes.cbegin(), m_palettes.cend(), button.palette);
    if (alike == m_palettes.cend())
        alike = m_palettes.insert(alike, button.palette);
    face.palette = *alike;
    // The stored palette may carry another button's state, so the current group is set back to
    // this button's.
    face.palette.setCurrentColorGroup(button.palette.currentColorGroup());
    return face;
}

} // namespace sumwick
