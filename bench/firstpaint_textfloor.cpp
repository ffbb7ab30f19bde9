// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The floor for a window that shows text: an empty window of Sumwick's size holding one
// bold Arial label, so that the font system starts here as it does in Sumwick.
#include "bench/firstpaint.h"
#include "window/twips.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.resize(sumwick::twipsSize(3840, 5115));
    QLabel label(QStringLiteral("score"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(sumwick::pointsToPixels(14.25));
    font.setBold(true);
    label.setFont(font);
    label.move(sumwick::twips(405), sumwick::twips(547));
    return sumwick::bench::showUntilFirstPaint(window);
}
