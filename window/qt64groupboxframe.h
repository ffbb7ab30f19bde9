// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/qtversion.h"

#include <QPixmap>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace sumwick {

// Workaround for Fusion in Qt 6.4 and Qt 6.8: Fusion draws a group box's frame from a
// PNG of its own but reads it as an image of any format, which asks every image
// plugin whether it reads PNG, loading each one (SVG's with its library) before the
// first paint. Read as the PNG it is, the image serves in two forms, chosen by the Qt
// the program runs on:
// - Qt 6.4 reads the image at every frame: this draws the frame itself, where Fusion
//   in Qt 6.4 puts it (the frame test holds it to Fusion's pixels);
// - newer Fusion places the frame otherwise, and Qt 6.8 (the newer Qt tested) first
//   looks for the image in the pixmap cache: this puts it there, and Fusion draws.
// Remove a form once the start-up test loads no image plugin without it on the Qt in
// use.
class Qt64GroupBoxFrame
{
public:
    // Draws the frame as Fusion, `fusion`, would; false where Fusion should draw it.
    bool draw(const QStyle &fusion, const QStyleOption &option, QPainter *painter,
              const QWidget *widget);

private:
    const bool m_drawsItself = runsOnQt64();
    QPixmap m_image;
};

} // namespace sumwick
