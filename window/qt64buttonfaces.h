// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>
#include <QStyleOptionButton>

#include <vector>

namespace sumwick {

// Workaround for Fusion in Qt 6.4 and Qt 6.8: Fusion keeps each button face it draws
// in the pixmap cache under a name made from the palette's cache key, and each colour
// change of Start gives the button a palette with a new key. Qt 6.4 holds on to every
// such name for good, even through QPixmapCache::clear() (about 1 KiB a lap, without
// end). Qt 6.8 lets a name go with its face, but a new face comes at every colour
// change until the faces fill the cache to its limit, 10 MiB by default, some 4,000
// laps in, pushing out what the cache is for. Drawing through the first palette seen
// with the same colours keeps the faces to one per colour. Both Qt versions tested
// need it, so it is on whatever the Qt; remove it once the memory test and the soak
// bench's Start and Cancel and time-out rows stay flat without it on the Qt in use.
class Qt64ButtonFaces
{
public:
    // The button's option with the first palette seen that has the same colours.
    QStyleOptionButton withFirstAlikePalette(const QStyleOptionButton &button);

private:
    std::vector<QPalette> m_palettes;
};

} // namespace sumwick
