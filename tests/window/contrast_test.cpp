// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/contrast.h"

#include <gtest/gtest.h>

using namespace sumwick;

namespace {

std::string name(const QColor &colour)
{
    return colour.name(QColor::HexArgb).toStdString();
}

// Figures from WCAG 2's own examples and from the colours the window paints.
TEST(Contrast, RatiosMatchWcag)
{
    struct Case
    {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0}, {Qt::white, Qt::white, 1.0},
        {0x767676, Qt::white, 4.54}, // the lightest grey that passes on white
        {0x777777, Qt::white, 4.48}, // and the first that fails
        {Qt::red, Qt::white, 4.00},   {Qt::blue, Qt::white, 8.59},
        {0xe0e0e0, Qt::white, 1.32}, // a tile under a dark theme's white text
        {0xe0e0e0, Qt::black, 15.91}, {0xc0c0c0, Qt::white, 1.82}, // Start, silver
        {0x00ff00, Qt::white, 1.37},                               // Start, running
        {0x00ff00, Qt::black, 15.30},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005) << name(c.a) << " on " << name(c.b);
        EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
    }
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1.0);
    // Green weighs most and blue least, as the eye sees them.
    EXPECT_GT(relativeLuminance(Qt::green), relativeLuminance(Qt::red));
    EXPECT_GT(relativeLuminance(Qt::red), relativeLuminance(Qt::blue));
}

TEST(Contrast, ReadableColourKeepsTheDesktopsWhereItReaches)
{
    struct Case
    {
        const char *what;
        QColor preferred;
        QList<QColor> backgrounds;
        double minimum;
        QColor expected;
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const Case cases[] = {
        {"light desktop's text on a tile", black, {0xe0e0e0}, largeTextContrast, black},
        {"dark desktop's text on a tile", 0xeff0f1, {0xe0e0e0}, largeTextContrast, black},
        {"dark desktop's text on silver", white, {0xc0c0c0}, normalTextContrast, black},
        {"dark desktop's text on green", white, {0x00ff00}, normalTextContrast, black},
        {"high contrast, white on black", white, {black}, normalTextContrast, white},
        {"a coloured text that reaches", Qt::blue, {white}, normalTextContrast, Qt::blue},
        {"just reaching", 0x767676, {white}, normalTextContrast, 0x767676},
        {"just short", 0x777777, {white}, normalTextContrast, black},
        {"just short of normal is large enough", 0x777777, {white}, largeTextContrast, 0x777777},
        {"text like its background, dark", black, {black}, normalTextContrast, white},
        {"text like its background, light", white, {white}, normalTextContrast, black},
        // Mid grey: black reaches 4.68, white 4.48.
        {"text like a mid-grey background", 0x777777, {0x777777}, normalTextContrast, black},
        {"no colour at all", QColor(), {white}, normalTextContrast, black},
        {"a transparent text shows its background",
         QColor(0, 0, 0, 0),
         {white},
         normalTextContrast,
         black},
        {"a half-transparent black is grey on white",
         QColor(0, 0, 0, 128),
         {white},
         normalTextContrast,
         black},
        {"a half-transparent black on black paper",
         QColor(255, 255, 255, 230),
         {black},
         normalTextContrast,
         QColor(255, 255, 255, 230)},
        // Shades of a button face: the text must hold on the darkest and the lightest.
        {"holds on every shade", black, {0xb0b0b0, 0xf0f0f0}, normalTextContrast, black},
        {"fails on the darkest shade", 0x606060, {0x909090, 0xf0f0f0}, normalTextContrast, black},
        {"white wins on the worst of the shades",
         0x808080,
         {black, 0x303030},
         normalTextContrast,
         white},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readableOn(c.preferred, c.backgrounds, c.minimum), c.expected) << c.what;
}

// Black or white always reaches 4.5 to 1 on one opaque colour: on the mid grey where
// both are worst, each stands at about 4.58.
TEST(Contrast, BlackOrWhiteReachesOnEveryGrey)
{
    for (int grey = 0; grey <= 255; ++grey) {
        const QColor background(grey, grey, grey);
        const QColor text = readableOn(background, {background}, normalTextContrast);
        EXPECT_GE(contrastRatio(text, background), normalTextContrast) << grey;
    }
}

} // namespace
