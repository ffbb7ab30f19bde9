// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/widgets.h"
#include "window/twips.h"
#include "windowtest.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

using namespace sumwick;
using sumwick::test::WindowTest;

namespace {

using sumwick::support::pages;

// Lists the tile labels, roles 4 to 8, page by page, so each page adds five names in the same
// order; ControlsStandAtTheirPlaces relies on that order when it matches tiles by i % 5.
QStringList tileNames()
{
    QStringList names;
    for (const auto &page : pages)
        for (int number = 4; number <= 8; ++number)
            names << page.label(number);
    return names;
}

// Averages each channel over every pixel of the image, so a grabbed button can be judged by its
// overall tint despite its frame and text.
QColor meanColour(const QImage &image)
{
    qint64 r = 0, g = 0, b = 0;
    // The pixel count is widened before multiplying, the same as the 64-bit channel sums.
    const qint64 pixels = qint64(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    // Integer division truncates: red sums of 385 over 2 pixels give 192.
    return QColor(int(r / pixels), int(g / pixels), int(b / pixels));
}

} // namespace

// twips divides by 15 and rounds to nearest: 547/15 = 36.47 gives 36, 580/15 = 38.67 gives 39,
// 8/15 = 0.53 gives 1. pointsToPixels scales by 4/3: 14.25 pt is 19 px and 8.25 pt is 11 px.
TEST(Twips, FifteenToTheLogicalPixelRoundedToNearest)
{
    EXPECT_EQ(twips(555), 37);
    EXPECT_EQ(twips(547), 36);
    EXPECT_EQ(twips(580), 39);
    EXPECT_EQ(twips(7), 0);
    EXPECT_EQ(twips(8), 1);
    EXPECT_EQ(pointsToPixels(36), 48);
    EXPECT_EQ(pointsToPixels(14.25), 19);
    EXPECT_EQ(pointsToPixels(8.25), 11);
}

TEST_F(WindowTest, FirstSight)
{
    EXPECT_EQ(window.windowTitle(), "Test Your Sumwick");
    // 3840 by 5115 twips is 256 by 341 pixels.
    EXPECT_EQ(window.size(), twipsSize(3840, 5115));
    auto *tabs = find<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "Add");
    EXPECT_EQ(tabs->tabText(1), "Subtract");
    EXPECT_EQ(tabs->tabText(2), "Multiply");
    EXPECT_TRUE(find<QRadioButton>("opt1")->isChecked());
    EXPECT_EQ(find<QLineEdit>("txttime")->text(), "1");
    EXPECT_EQ(find<QPushButton>("cmdstart")->palette().color(QPalette::Button), QColor(0xC0C0C0));
    EXPECT_FALSE(window.findChild<QTimer *>("timercalc")->isActive());

    for (const auto &page : pages) {
        EXPECT_EQ(textOf(page.label(9)), "0/0");
        // Every page already has a problem drawn at start, so no operand or tile shows its zero
        // value.
        EXPECT_NE(textOf(page.label(1)), "0");
        EXPECT_NE(textOf(page.label(3)), "0");
        for (int number = 4; number <= 8; ++number)
            EXPECT_NE(textOf(page.label(number)), "00");
    }
    // Agrees with opt1, checked above.
    EXPECT_EQ(textOf("lblmultiply1"), "1");

    const QIcon icon = window.windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    // allGray fails on any coloured pixel, so the 32-pixel icon must have colour.
    EXPECT_FALSE(icon.pixmap(32, 32).toImage().allGray());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Keyboard focus starts on the tab bar, which is where TabKeyVisitsTheAddPageControlsInOrder
    // begins its walk.
    EXPECT_EQ(QApplication::focusWidget(), tabs->tabBar());
}

TEST_F(WindowTest, ControlsStandAtTheirPlaces)
{
    // parentCorner positions are read with pos(), relative to the control's own parent;
    // tabControlCorner positions are mapped into SSTab1's coordinates, whatever frames lie
    // between.
    enum Origin { parentCorner, tabControlCorner };
    struct Place
    {
        const char *name;
        Origin origin;
        QRect rect; // a null size marks an auto-sized label: only its corner is fixed
    };
    // A null size marks a label that sizes itself; the loop below compares it with its sizeHint
    // instead.
    const auto corner = [](int left, int top) { return QRect(twips(left), twips(top), 0, 0); };
    std::vector<Place> places = {
        {"SSTab1", parentCorner, twipsRect(90, 90, 3660, 4200)},
        {"fratime", parentCorner, twipsRect(225, 4320, 3345, 735)},
        {"Label1", parentCorner, twipsRect(90, 315, 600, 240)},
        {"txttime", parentCorner, twipsRect(765, 300, 330, 285)},
        {"Label2", parentCorner, twipsRect(1170, 315, 465, 240)},
        {"cmdtimereset", parentCorner, twipsRect(1845, 270, 645, 330)},
        {"cmdstart", parentCorner, twipsRect(2655, 270, 555, 330)},
        {"lbl10", tabControlCorner, twipsRect(405, 547, 795, 360)},
        {"lbl9", tabControlCorner, corner(1710, 555)},
        {"cmdreset", tabControlCorner, twipsRect(2565, 540, 645, 375)},
        {"lbl1", tabControlCorner, corner(900, 945)},
        {"lbl2", tabControlCorner, corner(1560, 945)},
        {"lbl3", tabControlCorner, corner(2250, 945)},
        {"fraansw", tabControlCorner, twipsRect(720, 1755, 2130, 2130)},
        {"lblsubtr10", tabControlCorner, twipsRect(405, 547, 795, 360)},
        {"lblsubtr9", tabControlCorner, corner(1665, 555)},
        {"cmdresetsubtr", tabControlCorner, twipsRect(2565, 540, 645, 375)},
        {"lblsubtr1", tabControlCorner, corner(900, 945)},
        {"lblsubtr2", tabControlCorner, corner(1620, 855)},
        {"lblsubtr3", tabControlCorner, corner(2250, 945)},
        {"fraanswsubtr", tabControlCorner, twipsRect(720, 1755, 2130, 2130)},
        {"lblmultiply10", tabControlCorner, twipsRect(180, 540, 795, 360)},
        {"lblmultiply9", tabControlCorner, corner(1350, 540)},
        {"cmdmultiplyreset", tabControlCorner, twipsRect(2340, 540, 645, 375)},
        {"lblmultiply1", tabControlCorner, corner(360, 1035)},
        {"lblmultiply2", tabControlCorner, corner(1020, 990)},
        {"lblmultiply3", tabControlCorner, corner(1710, 1035)},
        {"fraanswmultiply", tabControlCorner, twipsRect(180, 1890, 2130, 2130)},
        {"fraopt", tabControlCorner, twipsRect(2475, 1035, 1005, 2985)},
        {"optrnd", parentCorner, twipsRect(90, 2700, 825, 195)},
    };
    // Static so the c_str() pointers stored in places stay valid for the whole test.
    static const std::string optionNames[] = {"opt1", "opt2", "opt3", "opt4", "opt5",
                                              "opt6", "opt7", "opt8", "opt9"};
    // Rows fall 265 twips apart: opt1 at 315, opt9 at 315 + 265 * 8 = 2435.
    for (int row = 0; row < 9; ++row)
        places.push_back({optionNames[row].c_str(), parentCorner,
                          twipsRect(90, 315 + 265 * row, 555, 195)});
    const QRect tiles[] = {twipsRect(225, 315, 555, 555), twipsRect(1305, 315, 555, 555),
                           twipsRect(765, 855, 555, 555), twipsRect(225, 1395, 555, 555),
                           twipsRect(1305, 1395, 555, 555)};
    const QStringList tileList = tileNames();
    // Tile i of tileNames is the (i % 5)th tile of its page, and every page uses the same five
    // places.
    for (int i = 0; i < tileList.size(); ++i) {
        QWidget *tile = find(tileList[i]);
        EXPECT_EQ(tile->geometry(), tiles[i % 5]) << tileList[i].toStdString();
    }

    auto *tabs = find("SSTab1");
    // Every page, not only the one on top.
    for (int page = 0; page < 3; ++page) {
        static_cast<QTabWidget *>(tabs)->setCurrentIndex(page);
        for (const Place &place : places) {
            QWidget *control = find(place.name);
            // mapTo adds up the offsets of every parent up to SSTab1, so a label inside a page and
            // frame compares with the tab control's corner.
            const QPoint at = place.origin == tabControlCorner ? control->mapTo(tabs, QPoint())
                                                               : control->pos();
            EXPECT_EQ(at, place.rect.topLeft()) << place.name;
            if (place.rect.size().isNull())
                EXPECT_EQ(control->size(), control->sizeHint()) << place.name;
            else
                EXPECT_EQ(control->size(), place.rect.size()) << place.name;
        }
    }
}

TEST_F(WindowTest, FontsResolveToTheirFacesAndSizes)
{
    struct Expected
    {
        QStringList names;
        QString family;
        int pixelSize;
        bool bold;
    };
    // Roles 1 to 3 are the operands and sign; 9 and 10 are the score and its caption.
    QStringList operands, scores;
    for (const auto &page : pages) {
        for (int number : {1, 2, 3})
            operands << page.label(number);
        scores << page.label(9) << page.label(10);
    }
    // 48, 19 and 11 px are the pointsToPixels values for 36, 14.25 and 8.25 points checked in the
    // Twips test; 32 px is 24 points by the same factor of 4/3.
    const Expected table[] = {
        {operands, "Liberation Sans", 48, true},
        {tileNames(), "Liberation Sans", 32, true},
        {scores, "Liberation Sans", 19, true},
        {{"optrnd"}, "Liberation Sans Narrow", 11, false},
        {{"cmdreset", "opt1", "opt9", "Label1", "Label2", "txttime", "cmdstart", "cmdtimereset",
          "fraansw", "fraopt"},
         "Liberation Sans",
         11,
         false},
    };
    for (const Expected &expected : table) {
        for (const QString &name : expected.names) {
            const QFontInfo info(find(name)->font());
            EXPECT_EQ(info.family(), expected.family) << name.toStdString();
            EXPECT_EQ(info.pixelSize(), expected.pixelSize) << name.toStdString();
            EXPECT_EQ(info.bold(), expected.bold) << name.toStdString();
            // QFontInfo reports the face actually resolved, so a style flag set on the font and
            // kept by the face would show here.
            EXPECT_FALSE(info.italic() || info.underline() || info.strikeOut());
        }
    }
    const QFontInfo tabs(find<QTabWidget>("SSTab1")->tabBar()->font());
    EXPECT_EQ(tabs.family(), "Liberation Sans");
}

TEST_F(WindowTest, TilesAreGreyFixedSquaresWithTheSizingPointer)
{
    for (const QString &name : tileNames()) {
        auto *tile = find<QLabel>(name);
        EXPECT_EQ(tile->cursor().shape(), Qt::SizeAllCursor);
        // Only the horizontal bits are compared; the vertical alignment is left free.
        EXPECT_EQ(tile->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(tile->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::WindowText));
        // The pixel two in from the bottom-right corner clears the outermost edge and reads the
        // tile's own grey background.
        const QImage image = tile->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(0xE0E0E0))
            << name.toStdString();
    }
    // Whatever the number, the tile keeps its size and its text starts at the left edge.
    auto *tile = find<QLabel>("lbl4");
    // Texts of one, two and three characters: a label sized to its text would change width, a
    // fixed tile stays 555 twips, 37 px, square.
    for (const char *text : {"-2", "7", "99"}) {
        tile->setText(text);
        EXPECT_EQ(tile->size(), twipsSize(555, 555));
    }
    // Only tiles carry the sizing pointer; operands, score and captions do not.
    for (const char *name : {"lbl1", "lbl2", "lbl9", "lbl10", "Label1"})
        EXPECT_NE(find(name)->cursor().shape(), Qt::SizeAllCursor) << name;
}

TEST_F(WindowTest, StartButtonShowsItsColour)
{
    auto *start = find<QPushButton>("cmdstart");
    const QColor silver = meanColour(start->grab().toImage());
    // A tolerance of 24 per channel allows for the frame, text and the style's shading blending
    // into the mean.
    EXPECT_NEAR(silver.red(), 0xC0, 24);
    EXPECT_NEAR(silver.green(), 0xC0, 24);
    EXPECT_NEAR(silver.blue(), 0xC0, 24);

    click(start);
    const QColor green = meanColour(start->grab().toImage());
    // Once started, green must exceed red and blue by more than 80 in the mean.
    EXPECT_GT(green.green(), green.red() + 80);
    EXPECT_GT(green.green(), green.blue() + 80);
}

TEST_F(WindowTest, MinutesBoxTakesTwoCharacters)
{
    auto *minutes = find<QLineEdit>("txttime");
    EXPECT_EQ(minutes->maxLength(), 2);
    // Selecting first makes the typed text replace the default "1"; the third key is refused by
    // maxLength.
    minutes->selectAll();
    QTest::keyClicks(minutes, "123");
    EXPECT_EQ(minutes->text(), "12");
}

TEST_F(WindowTest, FrameCaptions)
{
    const QString timer = find<QGroupBox>("fratime")->title();
    // 30 hyphens, "Timer" and 29 hyphens make 64 characters.
    EXPECT_EQ(timer.size(), 64);
    EXPECT_EQ(timer, QString(30, '-') + "Timer" + QString(29, '-'));
    // The whole rule is on show, not cut at the frame's edge.
    auto *strip = find<QGroupBox>("fratime");
    // The rule must fit with 8 pixels to spare inside the frame's width.
    EXPECT_LT(strip->fontMetrics().horizontalAdvance(timer), strip->width() - 8);
    for (const auto &page : pages)
        EXPECT_EQ(find<QGroupBox>(page.frame)->title(), "Answers");
    EXPECT_EQ(find<QGroupBox>("fraopt")->title(), "Options");
}

TEST_F(WindowTest, TabKeyVisitsTheAddPageControlsInOrder)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Starting from the tab bar, each Tab press moves focus to the next name here.
    const QStringList expected = {"cmdreset", "txttime", "cmdtimereset", "cmdstart"};
    for (const QString &name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
    // Tiles, operands, score and frame take no focus, so Tab never stops on them.
    for (const QString &name : tileNames() + QStringList{"lbl1", "lbl9", "fraansw"})
        EXPECT_EQ(find(name)->focusPolicy(), Qt::NoFocus) << name.toStdString();
}

TEST_F(WindowTest, OptionCirclesFitTheirRows)
{
    // The indicator rectangle the style computes must lie inside the button; rows are 195 twips,
    // 13 px, high, so a taller circle would be clipped.
    for (auto *option : find("fraopt")->findChildren<QRadioButton *>()) {
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect circle =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        EXPECT_TRUE(option->rect().contains(circle))
            << option->objectName().toStdString() << " circle " << circle.height() << " px";
    }
}
