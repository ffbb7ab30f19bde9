// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sumwick {

namespace {

// Turns one sRGB channel from 0 to 1 into linear light: a straight line up to 0.04045, the power
// curve above it, so 0.5 gives about 0.214.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// What a translucent colour comes out as when drawn over an opaque one.
QColor over(const QColor &top, const QColor &bottom)
{
    // The top colour's alpha weighs the two colours: at 1 the result is the top colour, at 0 the
    // bottom one, and the result is always opaque.
    const double alpha = top.alphaF();
    const auto mix = [alpha](double a, double b) { return a * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), bottom.redF())),
                            static_cast<float>(mix(top.greenF(), bottom.greenF())),
                            static_cast<float>(mix(top.blueF(), bottom.blueF())));
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    // Converted first, so a colour given as HSV or another spec still yields red, green and blue
    // channels.
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // Adding 0.05 to both keeps the ratio finite: white on black is 1.05 / 0.05 = 21, and the
    // order of the arguments does not matter.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double worstContrast(const QColor &text, const QList<QColor> &backgrounds)
{
    // An empty list leaves infinity, so any valid preferred colour passes readableOn.
    double worst = std::numeric_limits<double>::infinity();
    for (const QColor &background : backgrounds)
        worst = std::min(worst, contrastRatio(over(text, background), background));
    return worst;
}

QColor readableOn(const QColor &preferred, const QList<QColor> &backgrounds, double minimum)
{
    if (preferred.isValid() && worstContrast(preferred, backgrounds) >= minimum)
        return preferred;
    // An invalid or too faint preferred colour falls back here; on a tie black wins.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return worstContrast(black, backgrounds) >= worstContrast(white, backgrounds) ? black : white;
}

} // namespace sumwick
