// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/problemannouncer.h"
#include "window/spoken.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace sumwick;

namespace {

// Tabs in another order than the drills': each drill's words must land on its own page
// whatever tab that page stands on.
class ProblemAnnouncerTest : public ::testing::Test
{
protected:
    // Builds three pages in the order Multiply, Add, Subtract, each holding one Reset button that
    // takes a page's description.
    ProblemAnnouncerTest()
    {
        for (const char *caption : {"Multiply", "Add", "Subtract"}) {
            auto *page = new QWidget;
            new QPushButton(QStringLiteral("Reset"), page);
            tabs.addTab(page, QString::fromLatin1(caption));
        }
        // The page list names tabs 1, 2 and 0; the test expects add, subtract and multiply there,
        // so words must follow the page, not the tab index.
        announcer = new ProblemAnnouncer(&tabs, {tabs.widget(1), tabs.widget(2), tabs.widget(0)},
                                         Numerals());
    }

    // The words are written once the event loop turns.
    void announce() { QCoreApplication::sendPostedEvents(announcer, QEvent::MetaCall); }

    QString tabName(int tab) const { return tabs.tabBar()->accessibleTabName(tab); }
    QString description(int tab) const
    {
        // Each page holds exactly one push button, so findChild reaches the one that carries that
        // page's words.
        return tabs.widget(tab)->findChild<QPushButton *>()->accessibleDescription();
    }

    QTabWidget tabs;
    ProblemAnnouncer *announcer = nullptr;
};

} // namespace

TEST_F(ProblemAnnouncerTest, EachDrillsWordsGoToItsOwnPage)
{
    const ProblemNumbers sum{4, 7, {11, 12, 13, 10, 9}};
    const ProblemNumbers product{7, 6, {42, 56, 49, 35, 28}};
    announcer->problemShown(Drill::add, sum);
    announcer->problemShown(Drill::multiply, product);
    // Two drills are announced before a single turn of the loop; each must still reach its own
    // page.
    announce();

    const QString sumWords = spokenProblem(Drill::add, sum);
    const QString productWords = spokenProblem(Drill::multiply, product);
    EXPECT_EQ(tabName(1), spokenTabName("Add", sumWords));
    EXPECT_EQ(description(1), sumWords);
    EXPECT_EQ(tabName(0), spokenTabName("Multiply", productWords));
    EXPECT_EQ(description(0), productWords);
    // No subtraction problem has been shown yet.
    EXPECT_EQ(tabName(2), "");
    EXPECT_EQ(description(2), "");

    const ProblemNumbers difference{9, 8, {1, 2, 3, 0, -1}};
    announcer->scoreShown(Drill::subtract, {3, 2});
    announcer->answeredRight(Drill::subtract);
    announcer->problemShown(Drill::subtract, difference);
    announce();

    // Score, praise, then the problem: the expected words join the praise for that score and the
    // new problem with one space.
    const QString differenceWords =
        spokenRightAnswer({3, 2}) + ' ' + spokenProblem(Drill::subtract, difference);
    EXPECT_EQ(tabName(2), spokenTabName("Subtract", differenceWords));
    EXPECT_EQ(description(2), differenceWords);
    // Announcing one drill leaves the other pages' words as they were.
    EXPECT_EQ(tabName(1), spokenTabName("Add", sumWords));
    EXPECT_EQ(tabName(0), spokenTabName("Multiply", productWords));
}
