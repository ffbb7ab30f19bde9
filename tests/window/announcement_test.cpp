// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/widgets.h"
#include "answering.h"
#include "window/spoken.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTabBar>

using namespace sumwick;
using sumwick::test::WindowTest;

// gtest uses this to print QString values in failure messages, in quotes.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using sumwick::support::pages;

// What the screen reader was told, in the order it was told.
struct Heard
{
    QAccessible::Event type;
    QObject *object;
    int child;
    QString name;
};
// This is global because the update handler is a plain function pointer with no state of its own.
// The fixture clears it in SetUp and TearDown.
std::vector<Heard> heard;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *interface = event->accessibleInterface();
    // An event may come without an interface, and then its name is recorded as empty.
    heard.push_back({event->type(), event->object(), event->child(),
                     interface ? interface->text(QAccessible::Name) : QString()});
}

// What a screen reader says of the object with the keyboard focus: name, then description.
QString spokenAtFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return "(no focus)";
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(focus);
    // Tests split on " | " with section(" | ", 1) to take the description alone.
    return interface->text(QAccessible::Name) + " | " + interface->text(QAccessible::Description);
}

// The key a listener would press: the problem solved from its announcement alone.
int rightKey(const QString &announcement)
{
    // The match is not anchored, so text before the problem, such as "Add. " or "Right. 1 of 1. ",
    // is passed over.
    static const QRegularExpression problem(R"((-?\d+) (plus|minus|times) (-?\d+)\. (.*))");
    const QRegularExpressionMatch match = problem.match(announcement);
    if (!match.hasMatch()) {
        ADD_FAILURE() << "no problem in " << announcement.toStdString();
        return 0;
    }
    const int left = match.captured(1).toInt();
    const int right = match.captured(3).toInt();
    const QString sign = match.captured(2);
    const int result = sign == "plus"    ? left + right
                       : sign == "minus" ? left - right
                                         : left * right;
    // For "8 plus 2. 1: 11, 2: 12, 3: 8, 4: 9, 5: 10" the result is 10, the fifth pair matches,
    // and the key is 5.
    static const QRegularExpression answer(R"((\d): (-?\d+))");
    for (const QRegularExpressionMatch &each : answer.globalMatch(match.captured(4)))
        if (each.captured(2).toInt() == result)
            return each.captured(1).toInt();
    ADD_FAILURE() << "no answer is " << result << " in " << announcement.toStdString();
    // After the failure it returns 0, which callers then press as a key.
    return 0;
}

class AnnouncementTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The bridge to the screen reader's bus turns it on once it has connected.
        for (QDeadlineTimer deadline(10000); !QAccessible::isActive() && !deadline.hasExpired();)
            QTest::qWait(20);
        ASSERT_TRUE(QAccessible::isActive())
            << "accessibility is off: run on the accessibility bus";
        // The previous handler is kept to be put back in TearDown. From here on, every
        // accessibility update is recorded.
        m_previous = QAccessible::installUpdateHandler(&record);
        heard.clear();
        tabs = find<QTabWidget>("SSTab1");
        // Key presses and focus must go to this window, so it is made active before each test.
        focusWindow();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(m_previous);
        heard.clear();
    }

    void focusWindow()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        focusWindow();
        // The key goes to the window's QWindow handle, so it reaches the focused widget as
        // keyboard input would.
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
    }

    // The problem on show on a page, in the words the screen reader should use.
    QString onScreen(const QString &word) const
    {
        auto text = [&](int number) { return textOf("lbl" + word + QString::number(number)); };
        const QString sign = text(2);
        // Any sign other than "+" or "-" is read as "times", matching the three drills.
        const QString words = sign == "+" ? "plus" : sign == "-" ? "minus" : "times";
        return QString("%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8")
            .arg(text(1), words, text(3), text(4), text(5), text(6), text(7), text(8));
    }

    // "Right. 3 of 4. ": a right answer's confirmation, from the score on show on a page.
    QString confirmation(const QString &word) const
    {
        const QStringList score = textOf("lbl" + word + "9").split('/');
        // The score label reads attempts/correct, so "4/3" gives "Right. 3 of 4. ".
        return QString("Right. %1 of %2. ").arg(score.value(1), score.value(0));
    }

    // The focus events sent for the tab bar since `from`, by name.
    QStringList focusNames(std::size_t from = 0) const
    {
        QStringList names;
        for (std::size_t i = from; i < heard.size(); ++i)
            if (heard[i].type == QAccessible::Focus && heard[i].object == tabs->tabBar())
                names << heard[i].name;
        return names;
    }

    QTabWidget *tabs = nullptr;

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

TEST(ProblemInWords, ProblemThenEachAnswerAfterItsKey)
{
    struct Case
    {
        Drill drill;
        ProblemNumbers problem;
        QString words;
    };
    // The subtraction case checks that negative answers are spoken with their minus sign.
    const Case cases[] = {
        {Drill::add, {8, 2, {11, 12, 8, 9, 10}}, "8 plus 2. 1: 11, 2: 12, 3: 8, 4: 9, 5: 10"},
        {Drill::subtract, {3, 3, {1, -2, 0, 2, -1}}, "3 minus 3. 1: 1, 2: -2, 3: 0, 4: 2, 5: -1"},
        {Drill::multiply, {9, 9, {81, 99, 90, 72, 63}},
         "9 times 9. 1: 81, 2: 99, 3: 90, 4: 72, 5: 63"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spokenProblem(c.drill, c.problem), c.words);
    // The tab's name and the problem are joined by ". ".
    EXPECT_EQ(spokenTabName("Add", "8 plus 2. 1: 11"), "Add. 8 plus 2. 1: 11");
}

TEST_F(AnnouncementTest, TheFocusCarriesTheProblemFromStartUpAndOnEveryPage)
{
    // At start the tab bar holds the focus and has an empty description, so nothing follows " | ".
    ASSERT_EQ(QApplication::focusWidget(), tabs->tabBar());
    EXPECT_EQ(spokenAtFocus(), "Add. " + onScreen("") + " | ");

    // Picked by key, the tab is named to the screen reader with its problem.
    for (int page : {1, 2, 0}) {
        const std::size_t before = heard.size();
        press(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(tabs->currentIndex(), page);
        const QString problem = tabs->tabText(page) + ". " + onScreen(pages[page].word);
        EXPECT_EQ(spokenAtFocus(), problem + " | ");
        // Each switch must send exactly one focus event for the bar, named with the new page's
        // problem.
        EXPECT_EQ(focusNames(before), QStringList{problem});
    }
    // Picked by a click, too.
    click(tabs->tabBar(), tabs->tabBar()->tabRect(2).center());
    EXPECT_EQ(spokenAtFocus(), "Multiply. " + onScreen("multiply") + " | ");

    // Every other control that takes the focus on a page says it after its name.
    const QStringList focusable[] = {
        {pages[0].reset},
        {pages[1].reset},
        {pages[2].reset, "opt1", "opt2", "opt3", "opt4", "opt5", "opt6", "opt7", "opt8", "opt9",
         "optrnd"},
    };
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        for (const QString &name : focusable[page]) {
            QWidget *control = find(name);
            control->setFocus();
            const QString spokenName =
                QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            // On other controls the name stays their own and the problem is heard as the
            // description.
            EXPECT_EQ(spokenAtFocus(), spokenName + " | " + onScreen(pages[page].word))
                << name.toStdString();
        }
    }
}

TEST_F(AnnouncementTest, ARightAnswerIsSpokenAtOnceWhereTheFocusRests)
{
    // The last focus event sent for the tab bar before `end`: -1 the bar, else its tab.
    auto focusedChild = [](std::size_t end) {
        for (std::size_t i = end; i-- > 0;)
            if (heard[i].type == QAccessible::Focus)
                return heard[i].child;
        // -2 means no focus event was found, which differs from both the bar's -1 and any tab
        // index.
        return -2;
    };
    // The two ways of answering are a digit key, and the press action on the tile in role key + 3.
    const std::pair<const char *, std::function<void(const QString &word, int key)>> ways[] = {
        {"key", [this](const QString &, int key) { press(Qt::Key_0 + key); }},
        {"press action",
         [this](const QString &word, int key) {
             QAccessibleInterface *tile = QAccessible::queryAccessibleInterface(
                 find("lbl" + word + QString::number(key + 3)));
             tile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            press(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(tabs->currentIndex(), page);
        for (const auto &[way, answer] : ways) {
            for (int round = 0; round < 3; ++round) {
                const std::size_t from = heard.size();
                // section(". ", 1) drops the tab name but keeps any confirmation, which rightKey's
                // unanchored match passes over.
                answer(pages[page].word, rightKey(spokenAtFocus().section(". ", 1)));
                for (int turn = 0; turn < 3; ++turn)
                    QCoreApplication::processEvents();

                const QString now = tabs->tabText(page) + ". " + confirmation(pages[page].word) +
                                    onScreen(pages[page].word);
                EXPECT_EQ(focusNames(from), QStringList{now}) << way;
                EXPECT_EQ(spokenAtFocus(), now + " | ") << way;
                // Screen readers let a focus event for the object they stand on pass unspoken.
                EXPECT_NE(focusedChild(heard.size()), focusedChild(from)) << way;
            }
        }
        // Two ways times three rounds gives six right answers on each page.
        EXPECT_EQ(textOf(pages[page].label(9)), "6/6");
    }
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(AnnouncementTest, AfterWrongTheFocusIsBackOnTheSameProblem)
{
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        const QString problem = spokenAtFocus();
        const int right = rightKey(problem.section(". ", 1));
        const std::size_t from = heard.size();
        // right % 5 + 1 is never right for a key from 1 to 5: 5 gives 1 and 3 gives 4, so the
        // answer is always wrong.
        press(Qt::Key_0 + right % 5 + 1);
        ASSERT_EQ(boxes.seen.size(), static_cast<std::size_t>(page + 1));
        EXPECT_EQ(boxes.seen.back().text, "Wrong!");

        // The window is activated again after the box before the focus is read.
        focusWindow();
        EXPECT_EQ(QApplication::focusWidget(), tabs->tabBar());
        EXPECT_EQ(spokenAtFocus(), problem);
        // Any tab-bar focus events sent since the wrong answer must still carry the old problem.
        for (const QString &name : focusNames(from))
            EXPECT_EQ(name + " | ", problem);
    }
}

TEST_F(AnnouncementTest, ARightAnswerIsSpokenWhereTheFocusRestsOnAPageControl)
{
    const std::pair<int, QString> controls[] = {
        {0, pages[0].reset}, {1, pages[1].reset}, {2, pages[2].reset}, {2, "opt4"}};
    for (const auto &[page, name] : controls) {
        tabs->setCurrentIndex(page);
        QWidget *control = find(name);
        control->setFocus();
        // Screen readers stand on the control once the focus arrives; each new problem
        // sends them to the other of the current tab and the control, never to both at
        // once, since the later would drop the earlier. The keys stay with the control.
        const std::pair<QObject *, int> onTab{tabs->tabBar(), page}, onControl{control, -1};
        for (const auto &expected : {onTab, onControl, onTab}) {
            const std::size_t from = heard.size();
            // With the focus on a control, the problem is in the description after " | ".
            press(Qt::Key_0 + rightKey(spokenAtFocus().section(" | ", 1)));
            for (int turn = 0; turn < 3; ++turn)
                QCoreApplication::processEvents();

            std::vector<std::pair<QObject *, int>> focusEvents;
            for (std::size_t i = from; i < heard.size(); ++i)
                if (heard[i].type == QAccessible::Focus)
                    focusEvents.emplace_back(heard[i].object, heard[i].child);
            // Each answer must send exactly one focus event, alternating tab, control, tab as
            // listed.
            EXPECT_EQ(focusEvents, std::vector{expected}) << name.toStdString();
            const QString now = confirmation(pages[page].word) + onScreen(pages[page].word);
            if (expected == onTab) {
                EXPECT_EQ(focusNames(from), QStringList{tabs->tabText(page) + ". " + now})
                    << name.toStdString();
            }
            // The keyboard focus never leaves the control, whichever object the event named.
            EXPECT_EQ(QApplication::focusWidget(), control) << name.toStdString();
            EXPECT_EQ(spokenAtFocus().section(" | ", 1), now) << name.toStdString();
        }
    }
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(AnnouncementTest, ARightAnswersConfirmationLastsUntilTheScoreChanges)
{
    QWidget *reset = find("cmdreset");
    auto words = [&] { return spokenAtFocus().section(" | ", 1); };
    auto answer = [&](bool right) {
        const int key = rightKey(words());
        // A wrong answer uses key % 5 + 1, which always differs from the right key.
        press(Qt::Key_0 + (right ? key : key % 5 + 1));
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    };
    reset->setFocus();
    ASSERT_EQ(words(), onScreen(""));

    answer(true);
    EXPECT_EQ(words(), "Right. 1 of 1. " + onScreen(""));
    // Heard again wherever the focus goes on the page.
    tabs->tabBar()->setFocus();
    EXPECT_EQ(spokenAtFocus(), "Add. Right. 1 of 1. " + onScreen("") + " | ");
    reset->setFocus();

    answer(false);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(words(), onScreen(""));
    answer(true);
    // "2 of 3" counts two right answers among the three attempts, the wrong one included.
    EXPECT_EQ(words(), "Right. 2 of 3. " + onScreen(""));

    // find returns a QWidget, so the widget is cast to reach click, which presses the button
    // without keys or focus.
    static_cast<QAbstractButton *>(reset)->click();
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(textOf("lbl9"), "0/0");
    // Resetting the score also clears the confirmation from the description.
    EXPECT_EQ(words(), onScreen(""));
}
