#pragma once

#include <QPalette>
#include <QStyleOptionButton>

#include <vector>

namespace sumwick {

// Workaround for Qt 6.4: Fusion keeps each button face it draws in the pixmap cache
// under a name made from the palette's cache key, and Qt 6.4 holds on to every such
// name for good, even through QPixmapCache::clear(). Each colour change of Start gives
// the button a palette with a new key, so without this a name piles up at every lap
// (about 1 KiB each; the soak bench's Start and Cancel and time-out rows show it).
// Drawing through the first palette seen with the same colours keeps the names to one
// per colour. Remove it once those rows stay flat without it on the Qt in use.
class Qt64ButtonFaces
{
public:
    // The button's option with the first palette seen that has the same colours.
    QStyleOptionButton withFirstAlikePalette(const QStyleOptionButton &button);

private:
    std::vector<QPalette> m_palettes;
};

} // namespace sumwick
