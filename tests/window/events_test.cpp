// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/widgets.h"
#include "window/twips.h"
#include "answering.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

using namespace sumwick;
using sumwick::support::pages;
using sumwick::test::MessageBoxCloser;
using sumwick::test::labelTexts;
using sumwick::test::WindowTest;

namespace {

using Page = support::PageNames;

// Fixture over WindowTest's window whose helpers address a page's labels by number: tile positions
// 1 to 5 are labels 4 to 8, label 9 holds the score as clicks/right, and m_ticks drives the
// window's timercalc timer one tick at a time.
class EventsTest : public WindowTest
{
protected:
    QString label(const Page &page, int number) const { return textOf(page.label(number)); }

    // Position 1 maps to label 4 and position 5 to label 8.
    QWidget *tile(const Page &page, int position) const { return find(page.label(position + 3)); }

    int correctPosition(const Page &page) const
    {
        // A result of 0 means no tile shows the answer; the failure is recorded and the position
        // is clamped to 1, so callers still click a tile rather than label 3.
        const int position = support::tilePosition(window, page, true);
        EXPECT_NE(position, 0) << "no tile shows the result";
        return std::max(position, 1);
    }

    void showPage(int index) { find<QTabWidget>("SSTab1")->setCurrentIndex(index); }

    // Labels 1 to 9 in order, so index 8 is the score and mid(0, 8) is the problem alone.
    QStringList pageTexts(const Page &page) const
    {
        QStringList texts;
        for (int number = 1; number <= 9; ++number)
            texts << label(page, number);
        return texts;
    }

    void tick() { m_ticks.tick(); }

    // Built after the base class, so WindowTest's window already exists when its timer is looked
    // up.
    sumwick::test::TickDriver m_ticks{window.findChild<QTimer *>("timercalc")};
};

} // namespace

TEST_F(EventsTest, EachTileIsJudgedOnItsOwnNumber)
{
    for (int index = 0; index < 3; ++index) {
        const Page &page = pages[index];
        showPage(index);
        // Tiles are tried left to right until one is right, so a right answer on the third tile
        // leaves the score at "3/1".
        for (int position = 1; position <= 5; ++position) {
            const QStringList before = pageTexts(page);
            const bool right =
                label(page, position + 3).toInt() == support::resultOnShow(window, page);
            const std::size_t boxesBefore = boxes.seen.size();

            click(tile(page, position));

            // A wrong tile opens exactly one box and a right one none.
            EXPECT_EQ(boxes.seen.size(), boxesBefore + (right ? 0 : 1));
            if (right) {
                EXPECT_EQ(label(page, 9), QString("%1/1").arg(position));
                break; // a new problem stands; the rest of this one is gone
            }
            EXPECT_EQ(label(page, 9), QString("%1/0").arg(position));
            EXPECT_EQ(pageTexts(page).mid(0, 8), before.mid(0, 8)); // the problem stays
        }
        // One of the five tiles always shows the result, so each page ends with one right answer.
        EXPECT_TRUE(label(page, 9).endsWith("/1")) << page.word.toStdString();
    }
}

TEST_F(EventsTest, WrongTileOpensTheApplicationModalBox)
{
    const Page &add = pages[0];
    // The next position round the five, never the right one: 2 gives 3, 5 gives 1.
    const int wrong = correctPosition(add) % 5 + 1;
    bool clickWhileOpenChangedSomething = true;
    // Runs while the box is open; the right tile and reset must both be blocked by the
    // application-modal box, leaving the page as it was.
    boxes.whileOpen = [&](QMessageBox *) {
        const QStringList before = pageTexts(add);
        click(tile(add, correctPosition(add)));
        click(find("cmdreset"));
        clickWhileOpenChangedSomething = pageTexts(add) != before;
    };

    click(tile(add, wrong));

    ASSERT_EQ(boxes.seen.size(), 1u);
    const MessageBoxCloser::Seen &box = boxes.seen[0];
    EXPECT_EQ(box.text, "Wrong!");
    EXPECT_EQ(box.title, "Sumwick");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_GE(box.width, 200);
    EXPECT_FALSE(clickWhileOpenChangedSomething);
    EXPECT_EQ(label(add, 9), "1/0");
}

TEST_F(EventsTest, RightTileScoresAndDrawsAgain)
{
    for (int index = 0; index < 3; ++index) {
        const Page &page = pages[index];
        showPage(index);
        // Ten right answers in a row, each judged on the newly drawn problem, so the score reads
        // "i/i" after each.
        for (int i = 1; i <= 10; ++i) {
            click(tile(page, correctPosition(page)));
            ASSERT_EQ(label(page, 9), QString("%1/%1").arg(i));
        }
    }
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(EventsTest, ChoosingATableRedrawsAtOnceAndKeepsTheScore)
{
    showPage(2);
    const Page &multiply = pages[2];
    click(find("opt3"));
    EXPECT_EQ(label(multiply, 1), "3");
    click(tile(multiply, correctPosition(multiply)));
    ASSERT_EQ(label(multiply, 9), "1/1");
    const QString factor = label(multiply, 3);

    // Choosing a table draws a new factor at once and leaves the score as it stood.
    click(find("opt8"));

    EXPECT_TRUE(find<QRadioButton>("opt8")->isChecked());
    EXPECT_EQ(label(multiply, 1), "8");
    EXPECT_NE(label(multiply, 3), factor);
    EXPECT_EQ(label(multiply, 9), "1/1");

    // The random table must still fall in 1 to 9.
    click(find("optrnd"));
    const int table = label(multiply, 1).toInt();
    EXPECT_GE(table, 1);
    EXPECT_LE(table, 9);
}

TEST_F(EventsTest, ResetTouchesOnlyItsOwnPage)
{
    for (int index = 0; index < 3; ++index) {
        showPage(index);
        // A right answer, then a wrong one on the new problem, leaves each score at "2/1", so a
        // reset to "0/0" is visible.
        click(tile(pages[index], correctPosition(pages[index])));
        click(tile(pages[index], correctPosition(pages[index]) % 5 + 1));
    }
    for (int index = 0; index < 3; ++index) {
        showPage(index);
        QList<QStringList> before;
        for (const Page &page : pages)
            before << pageTexts(page);

        click(find(pages[index].reset));

        for (int other = 0; other < 3; ++other) {
            if (other == index) {
                EXPECT_EQ(label(pages[other], 9), "0/0");
            } else {
                EXPECT_EQ(pageTexts(pages[other]), before[other]);
            }
        }
    }
}

TEST_F(EventsTest, PickingATabGivesTheWindowItsOuterSize)
{
    // The tab order includes a repeat of the current page, which must still restore the outer size
    // without moving the window's corner.
    const QSize outer = twipsSize(3950, 5520);
    auto *tabs = find<QTabWidget>("SSTab1");
    for (int index : {0, 1, 2, 0, 2, 2}) {
        window.resize(300, 420);
        const QPoint corner = window.frameGeometry().topLeft();

        click(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());

        EXPECT_EQ(tabs->currentIndex(), index);
        EXPECT_EQ(window.frameGeometry().size(), outer);
        EXPECT_EQ(window.frameGeometry().topLeft(), corner);
    }
    // The strip stays on show under every page.
    EXPECT_TRUE(find("fratime")->isVisible());
    EXPECT_TRUE(find("cmdstart")->isVisible());
}

TEST_F(EventsTest, OnlyThePageOnTopShowsItsControls)
{
    // Only the subtraction page is on top, so lbl6 and fraopt must be hidden.
    showPage(1);
    EXPECT_TRUE(find("lblsubtr6")->isVisible());
    EXPECT_FALSE(find("lbl6")->isVisible());
    EXPECT_FALSE(find("fraopt")->isVisible());
}

TEST_F(EventsTest, ClicksOnOtherLabelsChangeNothing)
{
    QList<QStringList> before;
    for (const Page &page : pages)
        before << pageTexts(page);
    for (int index = 0; index < 3; ++index) {
        showPage(index);
        // Labels 1, 2, 3, 9 and 10 are not tiles, so clicks on them must neither score nor open a
        // box.
        for (int number : {1, 2, 3, 9, 10})
            click(find(pages[index].label(number)));
        // Between the two top tiles, where the frame shows through.
        click(find(pages[index].frame), QPoint(twips(1040), twips(500)));
    }
    // Controls outside the pages must change nothing either.
    for (const char *name : {"Label1", "Label2", "fratime"})
        click(find(name));

    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(pageTexts(pages[index]), before[index]);
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(EventsTest, ATileClickIsAPressAndReleaseOnTheSameTile)
{
    const Page &add = pages[0];
    QWidget *right = tile(add, correctPosition(add));
    QWidget *other = tile(add, correctPosition(add) % 5 + 1);
    // A press released 200 pixels off the tile, a right-button click and a release with no press
    // before it each fail to count as a left click on one tile, so the score stays "0/0".
    QTest::mousePress(right, Qt::LeftButton, {}, right->rect().center());
    QTest::mouseRelease(right, Qt::LeftButton, {}, right->rect().center() + QPoint(200, 0));
    QTest::mouseClick(right, Qt::RightButton, {}, right->rect().center());
    QTest::mouseRelease(other, Qt::LeftButton, {}, other->rect().center());
    EXPECT_EQ(label(add, 9), "0/0");
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(EventsTest, LapTimerThroughTheWindow)
{
    auto *timer = window.findChild<QTimer *>("timercalc");
    auto *start = find<QPushButton>("cmdstart");
    QList<QStringList> drillsBefore;
    for (const Page &page : pages)
        drillsBefore << pageTexts(page);

    // The timer reset stops the timer and gives Start back the palette's own button colour.
    click(find("cmdtimereset"));
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(start->palette().color(QPalette::Button),
              QApplication::palette(start).color(QPalette::Button));

    // Start runs the timer at 935 ms and paints the button green.
    click(start);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 935);
    EXPECT_EQ(start->palette().color(QPalette::Button), QColor(0x00FF00));

    bool runningWhileOpen = false;
    // The timer is still active while the box is open, and a tick inside it must not open a second
    // box.
    boxes.whileOpen = [&](QMessageBox *) {
        runningWhileOpen = timer->isActive();
        tick(); // a tick that arrives while the box is open does nothing
    };
    // Sixty ticks pass quietly; the 61st opens the one box, stops the timer and restores Start's
    // colour without touching the drills.
    for (int i = 1; i <= 60; ++i)
        tick();
    EXPECT_TRUE(boxes.seen.empty());
    tick();

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Time's up!");
    EXPECT_EQ(boxes.seen[0].title, "Sumwick");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes.seen[0].buttonCount, 1);
    EXPECT_EQ(boxes.seen[0].modality, Qt::ApplicationModal);
    EXPECT_GE(boxes.seen[0].width, 200);
    EXPECT_TRUE(runningWhileOpen);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(start->palette().color(QPalette::Button),
              QApplication::palette(start).color(QPalette::Button));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(pageTexts(pages[index]), drillsBefore[index]);

    // Typed minutes count from the next tick on.
    auto *minutes = find<QLineEdit>("txttime");
    // Zero minutes typed after the first lap means the very next tick opens the second box.
    minutes->setText("0");
    click(start);
    tick();
    EXPECT_EQ(boxes.seen.size(), 2u);
}

// With one minute set, answering, resetting, changing page and choosing a table between ticks must
// not restart the count: 30 plus 30 ticks stay quiet and the 61st opens the box.
TEST_F(EventsTest, AnswersAndResetsLeaveTheLapCountAlone)
{
    find<QLineEdit>("txttime")->setText("1");
    click(find("cmdstart"));
    for (int i = 0; i < 30; ++i)
        tick();
    click(tile(pages[0], correctPosition(pages[0])));
    click(find("cmdreset"));
    showPage(2);
    click(find("opt5"));
    for (int i = 0; i < 30; ++i)
        tick();
    EXPECT_TRUE(boxes.seen.empty());
    tick();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Time's up!");
}

TEST(TwoWindows, SameClicksShowTheSameProblems)
{
    // Without the fixture, so each window gets its own MessageBoxCloser-closed boxes and no shared
    // twin state.
    MessageBoxCloser boxes;
    frmcalc first;
    frmcalc second;
    ASSERT_EQ(labelTexts(first), labelTexts(second));
    for (int i = 0; i < 60; ++i) {
        const Page &page = pages[i % 3];
        // i * 7 % 5 + 4 visits labels 4, 6, 8, 5, 7, so every tile is clicked once in each run of
        // five clicks.
        const QString tile = page.label(i * 7 % 5 + 4);
        // Each click is counted, right or wrong: windows that ignore clicks are not alike.
        const QString scoreBefore = support::pageText(first, page, 9);
        for (frmcalc *window : {&first, &second}) {
            window->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(i % 3);
            QTest::mouseClick(window->findChild<QWidget *>(tile), Qt::LeftButton);
            // At clicks 0, 20 and 40 tables 2, 3 and 4 are chosen in both windows, after the tile.
            if (i % 20 == 0)
                QTest::mouseClick(window->findChild<QWidget *>("opt" + QString::number(i / 20 + 2)),
                                  Qt::LeftButton);
        }
        // Every click must change the score, right or wrong.
        ASSERT_NE(support::pageText(first, page, 9), scoreBefore)
            << "click " << i << " left the score at " << scoreBefore.toStdString();
        ASSERT_EQ(labelTexts(first), labelTexts(second)) << "after click " << i;
    }
}

TEST_F(EventsTest, ScoreGrowsToTheRightAsItLengthens)
{
    const Page &add = pages[0];
    QWidget *score = find("lbl9");
    const QPoint corner = score->pos();
    int width = score->width();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        // Always a wrong tile, so the score goes "1/0" up to "100/0"; at "10/0" and "100/0" the
        // label must widen to its size hint while its top-left stays put.
        click(tile(add, correctPosition(add) % 5 + 1));
        if (attempt == 10 || attempt == 100) {
            EXPECT_EQ(score->pos(), corner);
            EXPECT_GT(score->width(), width) << label(add, 9).toStdString();
            EXPECT_EQ(score->size(), score->sizeHint());
            width = score->width();
        }
    }
    EXPECT_EQ(label(add, 9), "100/0");
}
