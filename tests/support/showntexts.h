// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace sumwick::support {

// A text on show, and the part of its control it is drawn in.
struct ShownText
{
    QString name; // the control's object name, or "tab " and the tab's text
    QWidget *control;
    QRect area; // in the control's own coordinates
};

// Every text on show in `shown` and its children: labels, buttons, options, the
// minutes, the frames' captions and the tabs.
std::vector<ShownText> shownTexts(QWidget *shown);

// WCAG's least contrast for a text in `font`: large text, 18 pt or 14 pt bold in CSS
// pixels (96 to the inch), needs less.
double minimumContrastFor(const QFont &font);

// The window's pixels in `area` of `control`, as the window draws them.
QImage shot(QWidget *control, const QRect &area);

// The same with the control's text in `colour`; transparent shows what lies behind it.
QImage drawnIn(QWidget *control, const QRect &area, const QColor &colour);

} // namespace sumwick::support
