// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>

namespace sumwick {

// The layout is measured in twips, 15 to the logical pixel; Qt scales logical
// pixels to the screen, so the window stays crisp at any scale factor.
constexpr int twipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// Point sizes on the same grid: 20 twips to the point.
constexpr int pointsToPixels(double points)
{
    return static_cast<int>(points * 20.0 / twipsPerPixel + 0.5);
}

} // namespace sumwick
