// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/widgets.h"
#include "answering.h"
#include "window/spoken.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <utility>
#include <vector>

using namespace sumwick;
using sumwick::test::labelTexts;
using sumwick::test::SameAsClickTest;
using sumwick::test::WindowTest;

namespace {

using sumwick::support::pages;

// Everything below goes through the interfaces a screen reader uses, not the widgets.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    // EXPECT is used rather than ASSERT, because gtest's ASSERT macros only work in functions that
    // return void. The failure is recorded with the object's name and the interface is still
    // returned.
    EXPECT_NE(interface, nullptr) << object->objectName().toStdString();
    return interface;
}

QString spokenName(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Presses as a screen reader does; the press lands once the event loop turns.
void pressAction(QObject *tile)
{
    QAccessibleActionInterface *actions = accessible(tile)->actionInterface();
    // Here ASSERT only returns from pressAction, not from the test that calls it.
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Only the MetaCall events posted to this tile are delivered, so the press takes effect before
    // this returns without running the rest of the event loop.
    QCoreApplication::sendPostedEvents(tile, QEvent::MetaCall);
}

class AccessibilityTest : public WindowTest
{
protected:
    // The name is built the way PageNames::label builds it: ("subtr", 4) gives "lblsubtr4".
    QWidget *control(const QString &word, int number) const
    {
        return find("lbl" + word + QString::number(number));
    }

    // Solves the problem on show from what the screen reader says of it.
    QWidget *rightTile(const QString &word) const
    {
        // A spoken name that is not a plain integer reads as 0.
        const int left = spokenName(control(word, 1)).toInt();
        const int right = spokenName(control(word, 3)).toInt();
        const QString sign = spokenName(control(word, 2));
        // An unknown sign gives -1000, a value no tile is expected to name, so the search below
        // fails loudly.
        const int result = sign == "plus"    ? left + right
                           : sign == "minus" ? left - right
                           : sign == "times" ? left * right
                                             : -1000;
        // Roles 4 to 8 are the tiles, and the first tile whose spoken name reads as the result is
        // taken.
        for (int number = 4; number <= 8; ++number)
            if (spokenName(control(word, number)).toInt() == result)
                return control(word, number);
        ADD_FAILURE() << "no tile is named " << result;
        // Tile 4 is returned after the failure so that callers still get a widget and the test
        // goes on.
        return control(word, 4);
    }
};

} // namespace

TEST(Spoken, SignsAndScoresInWords)
{
    const std::pair<Drill, QString> operators[] = {
        {Drill::add, "plus"}, {Drill::subtract, "minus"}, {Drill::multiply, "times"}};
    for (const auto &[drill, words] : operators)
        EXPECT_EQ(spokenOperator(drill), words);

    // Each pair is {attempts, correct}. "attempt" is singular only at exactly one, and the correct
    // count takes no plural.
    const std::pair<ScoreNumbers, QString> scores[] = {
        {{0, 0}, "0 attempts, 0 correct"},   {{1, 0}, "1 attempt, 0 correct"},
        {{1, 1}, "1 attempt, 1 correct"},    {{3, 2}, "3 attempts, 2 correct"},
        {{11, 1}, "11 attempts, 1 correct"}, {{100, 99}, "100 attempts, 99 correct"},
    };
    for (const auto &[score, words] : scores)
        EXPECT_EQ(spokenScore(score), words);
}

TEST_F(AccessibilityTest, TilesAreButtonsNamedByTheirNumberAndKey)
{
    for (const auto &page : pages) {
        for (int position = 1; position <= 5; ++position) {
            // Position 1 to 5 maps to roles 4 to 8, so the tile at position 2 is label 5 and its
            // description reads "Press 2 to answer".
            QWidget *tile = control(page.word, position + 3);
            QAccessibleInterface *interface = accessible(tile);
            EXPECT_EQ(interface->role(), QAccessible::Button);
            EXPECT_EQ(interface->text(QAccessible::Name), textOf(tile->objectName()));
            EXPECT_EQ(interface->text(QAccessible::Description),
                      QString("Press %1 to answer").arg(position));
            QAccessibleActionInterface *actions = interface->actionInterface();
            ASSERT_NE(actions, nullptr);
            EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // The single key binding must be the position's own digit.
            EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                      QStringList{QString::number(position)});
        }
    }
}

TEST_F(AccessibilityTest, AScreenReaderUserSolvesEveryPage)
{
    auto *tabs = find<QTabWidget>("SSTab1");
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        const QString word = pages[page].word;
        // A fresh window starts every page's score at nothing.
        EXPECT_EQ(spokenName(control(word, 9)), "0 attempts, 0 correct");
        for (int answer = 1; answer <= 3; ++answer) {
            pressAction(rightTile(word));
            // After n right answers the score reads "n attempts, n correct", with "attempt"
            // singular only after the first.
            EXPECT_EQ(
                spokenName(control(word, 9)),
                QString("%1 %2, %1 correct").arg(answer).arg(answer == 1 ? "attempt" : "attempts"));
            // The names follow the new problem's numbers.
            for (int number : {1, 3, 4, 5, 6, 7, 8})
                EXPECT_EQ(spokenName(control(word, number)),
                          textOf(control(word, number)->objectName()));
        }
        // The first tile that is not the right one is pressed, giving exactly one wrong answer on
        // the page: four attempts, three correct.
        QWidget *right = rightTile(word);
        for (int number = 4; number <= 8; ++number) {
            if (control(word, number) != right) {
                pressAction(control(word, number));
                break;
            }
        }
        // Each page's wrong answer is expected to add one box, so after page p there are p + 1.
        EXPECT_EQ(boxes.seen.size(), static_cast<std::size_t>(page + 1));
        EXPECT_EQ(spokenName(control(word, 9)), "4 attempts, 3 correct");
    }
}

TEST_F(SameAsClickTest, PressActionAnswersLikeAClick)
{
    // The fixture compares this way of answering against clicks; the press action is the way under
    // test.
    expectSameAsClicks([](frmcalc &, QWidget *tile) { pressAction(tile); });
}

TEST_F(AccessibilityTest, PressLandsOnlyWhereAClickCould)
{
    const QStringList before = labelTexts(window);
    // All the window's label texts are compared, so a change anywhere fails the check.
    pressAction(control("subtr", 4)); // its page is underneath
    EXPECT_EQ(labelTexts(window), before);

    // While the Wrong box is open, every Add tile is pressed. The presses must change no label and
    // open no second box.
    boxes.whileOpen = [&](QMessageBox *open) {
        const sumwick::test::SecondBoxCatcher second(open);
        const QStringList whileOpen = labelTexts(window);
        for (int number = 4; number <= 8; ++number)
            pressAction(control("", number));
        EXPECT_EQ(labelTexts(window), whileOpen);
        EXPECT_EQ(second.caught, 0);
    };
    QWidget *right = rightTile("");
    // Tile 5 is pressed if tile 4 is right, and tile 4 otherwise, so the press is always a wrong
    // answer.
    pressAction(control("", right == control("", 4) ? 5 : 4));
    ASSERT_EQ(boxes.seen.size(), 1u);
    // The score label reads attempts/correct, so "1/0" is one attempt with none correct.
    EXPECT_EQ(textOf("lbl9"), "1/0");
}

TEST_F(AccessibilityTest, FiguresAndTimerControlsHaveSpeakableNames)
{
    struct Expected
    {
        QString control;
        QAccessible::Role role;
        QString name;
    };
    // The sign labels are named in words rather than symbols, next to the roles and names expected
    // of the timer's controls.
    const Expected table[] = {
        {"lbl2", QAccessible::StaticText, "plus"},
        {"lblsubtr2", QAccessible::StaticText, "minus"},
        {"lblmultiply2", QAccessible::StaticText, "times"},
        {"fratime", QAccessible::Grouping, "Timer"},
        {"txttime", QAccessible::EditableText, "Lap time in minutes"},
        {"cmdstart", QAccessible::Button, "Start"},
        {"cmdtimereset", QAccessible::Button, "Cancel"},
    };
    for (const Expected &expected : table) {
        QAccessibleInterface *interface = accessible(find(expected.control));
        EXPECT_EQ(interface->role(), expected.role) << expected.control.toStdString();
        EXPECT_EQ(interface->text(QAccessible::Name), expected.name)
            << expected.control.toStdString();
    }
    // Only a substring is required, so the wording around "lap timer" may change.
    for (const char *button : {"cmdstart", "cmdtimereset"})
        EXPECT_TRUE(accessible(find(button))->text(QAccessible::Description).contains("lap timer"))
            << button;
    // Each operand's spoken name must equal the text it shows.
    for (const auto &page : pages)
        for (int operand : {1, 3})
            EXPECT_EQ(spokenName(control(page.word, operand)),
                      textOf(control(page.word, operand)->objectName()));
}

// The announcer describes the page's controls with the problem, but a description
// that someone else gave a control is that control's own.
TEST_F(AccessibilityTest, ANewProblemLeavesADescriptionSetElsewhere)
{
    find<QTabWidget>("SSTab1")->setCurrentIndex(2);
    QWidget *option = find("opt4");
    option->setAccessibleDescription("Picks the four times table");
    pressAction(rightTile("multiply"));
    // Lets any queued update run before the descriptions are read.
    QCoreApplication::processEvents();

    const QString problem = accessible(find("cmdmultiplyreset"))->text(QAccessible::Description);
    // The reset button's description starts with the first right answer's confirmation, then the
    // new problem in words.
    EXPECT_TRUE(problem.startsWith("Right. 1 of 1. " + textOf("lblmultiply1") + " times " +
                                   textOf("lblmultiply3")))
        << problem.toStdString();
    // A control with no description of its own carries the same problem text.
    EXPECT_EQ(accessible(find("opt5"))->text(QAccessible::Description), problem);
    EXPECT_EQ(accessible(option)->text(QAccessible::Description), "Picks the four times table");
}

// Screen readers read an alert by rules of their own, which differ in which labels and
// whether the description they say: the boxes are alerts named by their text, with no
// description, and every label of theirs is part of that name.
TEST_F(AccessibilityTest, BoxesAreAlertsNamedByTheirText)
{
    struct Heard
    {
        QAccessible::Role role;
        QString name;
        QString description;
        QStringList labels;
    };
    std::vector<Heard> heard;
    // Runs once per box while it is open, and records what a screen reader can get from it: role,
    // name, description and the names of its static-text children.
    boxes.whileOpen = [&](QMessageBox *box) {
        QAccessibleInterface *alert = accessible(box);
        Heard said{alert->role(),
                   alert->text(QAccessible::Name),
                   alert->text(QAccessible::Description),
                   {}};
        for (int i = 0; i < alert->childCount(); ++i)
            if (alert->child(i)->role() == QAccessible::StaticText)
                said.labels << alert->child(i)->text(QAccessible::Name);
        heard.push_back(said);
    };
    test::TickDriver ticks(find<QTimer>("timercalc"));
    const QString &word = support::pages[0].word;
    QWidget *right = rightTile(word);
    // A wrong answer opens "Wrong!" first. Then a lap time of 0, Start and one tick open "Time's
    // up!", so the order of heard is fixed.
    click(control(word, right == control(word, 4) ? 5 : 4));
    find<QLineEdit>("txttime")->setText("0");
    click(find("cmdstart"));
    ticks.tick();

    ASSERT_EQ(heard.size(), 2u);
    for (const auto &[said, text] : {std::pair{heard[0], "Wrong!"}, {heard[1], "Time's up!"}}) {
        EXPECT_EQ(said.role, QAccessible::AlertMessage) << text;
        EXPECT_EQ(said.name, text);
        EXPECT_EQ(said.description, "") << text;
        // Each box's text must be one of its labels, and every label must appear within the box's
        // name.
        EXPECT_TRUE(said.labels.contains(text)) << said.labels.join(", ").toStdString();
        for (const QString &label : said.labels)
            EXPECT_TRUE(said.name.contains(label)) << label.toStdString();
    }
}
