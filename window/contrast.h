// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QList>

namespace sumwick {

// WCAG 2's least contrast of text against what lies behind it. Large text is at least
// 18 pt, or 14 pt in bold: 24 and 18.66 pixels at 96 to the inch.
constexpr double normalTextContrast = 4.5;
constexpr double largeTextContrast = 3.0;

// WCAG 2's relative luminance of an opaque colour: 0 for black, 1 for white.
double relativeLuminance(const QColor &colour);

// WCAG 2's contrast ratio of two opaque colours: from 1 (alike) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// The least contrast of `text` on any of `backgrounds`, drawn over them if translucent.
double worstContrast(const QColor &text, const QList<QColor> &backgrounds);

// The colour to write in on every one of `backgrounds`: `preferred` where it reaches
// `minimum` on each of them, drawn over them if it is translucent; otherwise black or
// white, whichever stands further from the worst of them.
QColor readableOn(const QColor &preferred, const QList<QColor> &backgrounds, double minimum);

} // namespace sumwick
