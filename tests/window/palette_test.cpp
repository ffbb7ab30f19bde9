// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The window under the palettes desktops hand to Qt programs: every text must stand out
// from what lies behind it by WCAG's contrast. Measured on the window's own pixels.
#include "tests/support/showntexts.h"
#include "window/answertile.h"
#include "window/contrast.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

using namespace sumwick;

namespace {

struct Scheme
{
    QRgb window, windowText, base, text, button, buttonText, highlight, highlightedText;
};

// A palette as a platform theme hands it over: the scheme's colours, in every group,
// over the style's own palette for the roles the scheme leaves out.
QPalette palette(const Scheme &scheme)
{
    QPalette palette = QApplication::style()->standardPalette();
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, scheme.window},
        {QPalette::WindowText, scheme.windowText},
        {QPalette::Base, scheme.base},
        {QPalette::AlternateBase, scheme.base},
        {QPalette::Text, scheme.text},
        {QPalette::Button, scheme.button},
        {QPalette::ButtonText, scheme.buttonText},
        {QPalette::Highlight, scheme.highlight},
        {QPalette::HighlightedText, scheme.highlightedText},
        {QPalette::ToolTipBase, scheme.base},
        {QPalette::ToolTipText, scheme.text},
    };
    for (const auto &[role, colour] : roles)
        palette.setColor(role, QColor(colour));
    return palette;
}

// Every role in one colour: the worst a theme with equal colours can do.
QPalette allIn(QRgb colour)
{
    return palette({colour, colour, colour, colour, colour, colour, colour, colour});
}

// A theme that gives its backgrounds and leaves the texts to the style, or the other way.
QPalette backgroundsOnly(QRgb background)
{
    QPalette desktop = QApplication::style()->standardPalette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        desktop.setColor(role, QColor(background));
    return desktop;
}

QPalette textsOnly(QColor text)
{
    QPalette desktop = QApplication::style()->standardPalette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        desktop.setColor(role, text);
    return desktop;
}

// The palette of a scheme, made once the application exists.
std::function<QPalette()> scheme(const Scheme &colours)
{
    return [colours] { return palette(colours); };
}

struct Desktop
{
    const char *name;
    std::function<QPalette()> palette; // empty: the style's own light palette
};

const Desktop desktops[] = {
    {"light", {}},
    // KDE Plasma's Breeze Dark, and Windows' dark mode as Qt 6.4 takes it (darkmode=2).
    {"breeze_dark",
     scheme({0x31363b, 0xeff0f1, 0x232629, 0xeff0f1, 0x31363b, 0xeff0f1, 0x3daee9, 0xeff0f1})},
    {"windows_dark",
     scheme({0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x0078d7, 0xffffff})},
    // Windows' "High Contrast Black" and "High Contrast White", as KDE's and qt6ct's
    // high-contrast schemes give them too.
    {"high_contrast_black",
     scheme({0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x1aebff, 0x000000})},
    {"high_contrast_white",
     scheme({0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0x37006e, 0xffffff})},
    {"all_black", [] { return allIn(0xff000000); }},
    {"all_white", [] { return allIn(0xffffffff); }},
    {"all_grey_40", [] { return allIn(0x404040); }},
    {"all_grey_60", [] { return allIn(0x606060); }},
    {"all_grey_77", [] { return allIn(0x777777); }},
    {"all_grey_80", [] { return allIn(0x808080); }},
    {"all_grey_a0", [] { return allIn(0xa0a0a0); }},
    {"all_grey_c0", [] { return allIn(0xc0c0c0); }},
    {"dark_backgrounds_only", [] { return backgroundsOnly(0x2a2a2a); }},
    {"white_texts_only", [] { return textsOnly(Qt::white); }},
};

// The contrast of the text `control` draws in `area` (its own coordinates), measured on
// the window's pixels. The window is drawn as it is, with the text transparent to show
// what lies behind it, and with the text in black and in white to show how much of
// each pixel a glyph covers: from that cover, the text's colour comes back out of the
// pixels as drawn, even where antialiasing covers no pixel whole. The best-covered
// pixel gives the figure, the worst of them where several are covered alike.
double measuredContrast(QWidget *control, const QRect &area)
{
    const QImage drawn = support::shot(control, area);
    const QImage behind = support::drawnIn(control, area, Qt::transparent);
    const QImage inBlack = support::drawnIn(control, area, Qt::black);
    const QImage inWhite = support::drawnIn(control, area, Qt::white);

    double bestCover = 0;
    double contrast = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor back = behind.pixelColor(x, y);
            // Black or white, whichever stands further from the background, shows the
            // cover most clearly; so does the channel in which it stands furthest.
            const bool useBlack = relativeLuminance(back) > 0.18;
            const QColor probe = (useBlack ? inBlack : inWhite).pixelColor(x, y);
            const int target = useBlack ? 0 : 255;
            const auto channels = [](const QColor &c) {
                return std::array<int, 3>{c.red(), c.green(), c.blue()};
            };
            const auto backs = channels(back);
            const auto probes = channels(probe);
            const auto texts = channels(drawn.pixelColor(x, y));
            std::size_t widest = 0;
            for (std::size_t c = 1; c < 3; ++c)
                if (std::abs(target - backs[c]) > std::abs(target - backs[widest]))
                    widest = c;
            const int span = target - backs[widest];
            if (std::abs(span) < 64)
                continue;
            const double cover = double(probes[widest] - backs[widest]) / span;
            if (cover < 0.5 || cover < bestCover - 0.02)
                continue;
            std::array<int, 3> text{};
            for (std::size_t c = 0; c < 3; ++c)
                text[c] = std::clamp(
                    static_cast<int>(std::lround(backs[c] + (texts[c] - backs[c]) / cover)), 0,
                    255);
            const double here = contrastRatio(QColor(text[0], text[1], text[2]), back);
            if (cover > bestCover + 0.02)
                contrast = here;
            else
                contrast = std::min(contrast, here);
            bestCover = std::max(bestCover, cover);
        }
    }
    return contrast;
}

class DesktopPalette : public ::testing::TestWithParam<Desktop>
{
protected:
    void SetUp() override
    {
        if (GetParam().palette)
            QApplication::setPalette(GetParam().palette());
        window = std::make_unique<frmcalc>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        QApplication::setPalette(saved);
    }

    // Notes the contrast of a text under `label`, keeping the worst.
    void measure(const QString &label, QWidget *control, const QRect &area, double minimum)
    {
        const double contrast = measuredContrast(control, area);
        auto [entry, fresh] = readings.try_emplace(label, Reading{contrast, minimum});
        if (!fresh)
            entry->second.contrast = std::min(entry->second.contrast, contrast);
    }

    // Every text on show in a window.
    void measureTexts(QWidget *shown, const QString &suffix = {})
    {
        for (const support::ShownText &text : support::shownTexts(shown))
            measure(text.name + suffix, text.control, text.area,
                    support::minimumContrastFor(text.control->font()));
    }

    void measurePages(const QString &suffix = {})
    {
        auto *tabs = window->findChild<QTabWidget *>("SSTab1");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            measureTexts(window.get(), suffix);
        }
        tabs->setCurrentIndex(0);
    }

    // Start in each state a user sees it in, under the colour it has now.
    void measureStart(const QString &colour)
    {
        auto *start = window->findChild<QPushButton *>("cmdstart");
        const QString name = "cmdstart (" + colour;
        const double minimum = support::minimumContrastFor(start->font());
        measure(name + ")", start, start->rect(), minimum);
        start->setAttribute(Qt::WA_UnderMouse, true);
        measure(name + ", under the mouse)", start, start->rect(), minimum);
        start->setDown(true);
        measure(name + ", pressed)", start, start->rect(), minimum);
        start->setDown(false);
        start->setAttribute(Qt::WA_UnderMouse, false);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        start->setFocus();
        ASSERT_TRUE(start->hasFocus());
        measure(name + ", with the focus)", start, start->rect(), minimum);
        window->findChild<QTabWidget *>("SSTab1")->setFocus();
    }

    struct Reading
    {
        double contrast;
        double minimum;
    };
    std::map<QString, Reading> readings;
    const QPalette saved = QApplication::palette();
    std::unique_ptr<frmcalc> window;
    test::MessageBoxCloser boxes;
};

TEST_P(DesktopPalette, EveryTextStandsOutFromWhatLiesBehindIt)
{
    measurePages();
    measureStart("silver");
    window->findChild<QPushButton *>("cmdstart")->click();
    measureStart("green");
    window->findChild<QPushButton *>("cmdtimereset")->click();
    measureStart("button face");

    // The boxes, and the window behind them in its inactive colours.
    boxes.whileOpen = [this](QMessageBox *box) {
        measureTexts(box, " in \"" + box->text() + "\"");
        if (box->text() == "Wrong!")
            measurePages(" behind the box");
    };
    const QString sum = QString::number(window->findChild<QLabel *>("lbl1")->text().toInt() +
                                        window->findChild<QLabel *>("lbl3")->text().toInt());
    for (const char *name : {"lbl4", "lbl5"}) {
        auto *tile = window->findChild<AnswerTile *>(name);
        if (tile->text() != sum) {
            tile->click();
            break;
        }
    }
    window->findChild<QLineEdit *>("txttime")->setText("0");
    test::TickDriver ticks(window->findChild<QTimer *>("timercalc"));
    window->findChild<QPushButton *>("cmdstart")->click();
    ticks.tick();
    ASSERT_EQ(boxes.seen.size(), 2u);
    measureStart("button face after the time-out");

    ASSERT_GT(readings.size(), 60u);
    for (const auto &[name, reading] : readings) {
        EXPECT_GE(reading.contrast, reading.minimum)
            << name.toStdString() << ": " << reading.contrast << " to 1";
    }
    // The figures behind the tiles and Start, for the record.
    double tiles = largeTextContrast * 10;
    for (const AnswerTile *tile : window->findChildren<AnswerTile *>())
        tiles = std::min(tiles, readings.at(tile->objectName()).contrast);
    std::printf("%-22s tiles %.2f", GetParam().name, tiles);
    for (const auto &[name, reading] : readings)
        if (name.startsWith("cmdstart ("))
            std::printf(" | %s %.2f", qPrintable(name.mid(10).chopped(1)), reading.contrast);
    std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopPalette, ::testing::ValuesIn(desktops),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace

namespace {

// A desktop may switch from light to dark and back while the window is open; the
// change reaches the window through the event loop.
TEST(DesktopPaletteChange, WindowFollowsTheDesktopToDarkAndBackToItsOwnPixels)
{
    const QPalette light = QApplication::palette();
    frmcalc window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *operand = window.findChild<QLabel *>("lbl1");
    auto *tile = window.findChild<AnswerTile *>("lbl4");
    auto *start = window.findChild<QPushButton *>("cmdstart");
    // Start in the button face: the desktop's own colour, which must follow it too.
    window.findChild<QPushButton *>("cmdtimereset")->click();
    const QImage before = window.grab().toImage();
    const auto operandIn = [operand](QRgb colour) {
        return QTest::qWaitFor(
            [=] { return operand->palette().color(QPalette::WindowText) == QColor(colour); });
    };

    // A dark theme that gives its backgrounds alone: the texts stay the style's black.
    QApplication::setPalette(backgroundsOnly(0x2a2a2a));
    ASSERT_TRUE(operandIn(0xffffff));
    EXPECT_GE(measuredContrast(operand, operand->rect()), largeTextContrast);
    EXPECT_GE(measuredContrast(tile, tile->rect()), largeTextContrast);
    EXPECT_GE(measuredContrast(start, start->rect()), normalTextContrast);

    QApplication::setPalette(light);
    ASSERT_TRUE(operandIn(light.color(QPalette::WindowText).rgb()));
    EXPECT_TRUE(window.grab().toImage() == before);
}

} // namespace
