// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The reader of contrast on screenshots that the Windows end-to-end test relies on,
// held against the window's own pixels, changed as another platform's may be.
#include "tests/support/screencontrast.h"
#include "window/answertile.h"
#include "windowtest.h"

#include <QPainter>

#include <functional>

using namespace sumwick;

namespace {

class ScreenContrast : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        screen = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The texts whose figure on `picture` falls short of their minimum.
    QStringList unreadable(const QImage &picture)
    {
        QStringList names;
        for (const support::ShownText &text : support::shownTexts(&window))
            if (support::contrastOnScreen(text, picture) <
                support::minimumContrastFor(text.control->font()))
                names.append(text.name);
        return names;
    }

    QImage edited(const std::function<void(QPainter &)> &edit)
    {
        QImage picture = screen;
        QPainter painter(&picture);
        edit(painter);
        return picture;
    }

    frmcalc window;
    QImage screen;
};

TEST_F(ScreenContrast, ReadsEveryTextOfTheWindowAsReadable)
{
    EXPECT_EQ(unreadable(screen), QStringList());
    // Glyphs that another platform's fonts put up to 2 px away.
    EXPECT_EQ(unreadable(edited([this](QPainter &p) { p.drawImage(QPoint(2, -1), screen); })),
              QStringList());
}

TEST_F(ScreenContrast, FindsEveryTextUnreadableOnAWashedOutScreen)
{
    // Every colour pressed into the light third: dark text on a light grey comes out as
    // light grey on a lighter one.
    QImage washed = screen;
    for (int y = 0; y < washed.height(); ++y)
        for (int x = 0; x < washed.width(); ++x) {
            const QRgb pixel = washed.pixel(x, y);
            const auto wash = [](int channel) { return 0xb0 + channel * 0x4f / 0xff; };
            washed.setPixel(x, y, qRgb(wash(qRed(pixel)), wash(qGreen(pixel)), wash(qBlue(pixel))));
        }
    EXPECT_EQ(unreadable(washed).size(), qsizetype(support::shownTexts(&window).size()));
}

TEST_F(ScreenContrast, FindsTheTilesWrittenInTheirOwnLightGrey)
{
    // The tiles white on light grey, as under a dark desktop palette that only the
    // tiles' own colours ignore; the rest of the window as it was.
    QStringList tiles;
    const QImage faded = edited([&](QPainter &p) {
        for (const support::ShownText &text : support::shownTexts(&window)) {
            if (!qobject_cast<AnswerTile *>(text.control))
                continue;
            tiles.append(text.name);
            p.drawImage(text.control->mapTo(&window, text.area.topLeft()),
                        support::drawnIn(text.control, text.area, QColor(0xf0f0f0)));
        }
    });
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(unreadable(faded), tiles);
}

} // namespace
