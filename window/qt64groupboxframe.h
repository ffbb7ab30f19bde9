#pragma once

#include <QPixmap>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace sumwick {

// Workaround for Qt 6.4: Fusion draws a group box's frame from a PNG of its own but
// reads it as an image of any format, which loads every image plugin, SVG's with its
// library, before the first paint. Read as the PNG it is, the same image goes where
// Fusion in Qt 6.4 puts it; the frame test holds it to Fusion's pixels. Remove it
// once the start-up bench shows no gain from it on the Qt in use.
class Qt64GroupBoxFrame
{
public:
    // Draws the frame as Fusion, `fusion`, would; false where Fusion should draw it.
    bool draw(const QStyle &fusion, const QStyleOption &option, QPainter *painter,
              const QWidget *widget);

private:
    QPixmap m_image;
};

} // namespace sumwick
