// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "answering.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace sumwick;
using sumwick::test::SameAsClickTest;
using sumwick::test::WindowTest;

namespace {

// Keys through the window system, as a user's come: the shortcut map sees them first.
void press(frmcalc &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Without an active window the click may reach no widget; ASSERT_TRUE inside this void helper
    // ends only press, not the calling test, though the failure is still recorded.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

Qt::Key digitKey(int digit)
{
    // Qt::Key_0 to Qt::Key_9 are consecutive values, so 0 gives Key_0 and 7 gives Key_7; a value
    // above 9 would give some other key.
    return static_cast<Qt::Key>(Qt::Key_0 + digit);
}

class KeyboardTest : public WindowTest
{
protected:
    // Score labels of the three pages in tab order; each reads "0/0" in a fresh window, which the
    // tests below use to show that nothing was answered.
    QStringList scores() const
    {
        return {textOf("lbl9"), textOf("lblsubtr9"), textOf("lblmultiply9")};
    }
};

} // namespace

TEST_F(SameAsClickTest, DigitKeysAnswerTheTileAtTheirPosition)
{
    int step = 0;
    expectSameAsClicks([&step](frmcalc &shown, QWidget *tile) {
        // Only the last character of the tile's name counts: a name ending in 4 gives 4 - 3 = 1
        // and so Key_1.
        const int position = tile->objectName().right(1).toInt() - 3;
        // Top row and keypad in turn.
        const auto modifiers = ++step % 2 ? Qt::NoModifier : Qt::KeypadModifier;
        // The first tile makes step 1, odd, and gets the plain key; the second gets the keypad
        // key, and so on.
        press(shown, digitKey(position), modifiers);
    });
}

TEST_F(KeyboardTest, DigitsTypedInTheMinutesBoxStayThere)
{
    auto *minutes = find<QLineEdit>("txttime");
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        for (int digit = 1; digit <= 5; ++digit) {
            minutes->clear();
            minutes->setFocus();
            press(window, digitKey(digit), modifiers);
            EXPECT_EQ(minutes->text(), QString::number(digit));
        }
    }
    // The digits went to the box, not to the tiles: no page scored and no message box was seen.
    EXPECT_EQ(scores(), QStringList({"0/0", "0/0", "0/0"}));
    EXPECT_TRUE(boxes.seen.empty());
}

// Undo keeps every edit; over a day of typed minutes that would be memory without end.
TEST_F(KeyboardTest, TheMinutesBoxUndoesUntilTheUserLeavesIt)
{
    auto *minutes = find<QLineEdit>("txttime");
    minutes->setFocus();
    // Control+A selects the box's text, so the digits typed next replace it and give "25" whatever
    // it held.
    press(window, Qt::Key_A, Qt::ControlModifier);
    press(window, Qt::Key_2);
    press(window, Qt::Key_5);
    EXPECT_TRUE(minutes->isUndoAvailable());
    press(window, Qt::Key_Tab);
    ASSERT_FALSE(minutes->hasFocus());
    EXPECT_EQ(minutes->text(), "25");
    // Leaving the box by Tab must empty its undo history, not only keep the text.
    EXPECT_FALSE(minutes->isUndoAvailable());

    minutes->setFocus();
    // Undo after coming back must leave "25", and the digits typed earlier must have answered
    // nothing.
    press(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(minutes->text(), "25");
    EXPECT_EQ(scores(), QStringList({"0/0", "0/0", "0/0"}));
}

TEST_F(KeyboardTest, OtherKeysAnswerNothing)
{
    // Keys 0 and 6, keypad 9, and digits held with Control or Alt must neither score nor open a
    // box.
    for (const auto &[key, modifiers] :
         std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_0, {}},
             {Qt::Key_6, {}},
             {Qt::Key_9, Qt::KeypadModifier},
             {Qt::Key_1, Qt::ControlModifier},
             {Qt::Key_2, Qt::AltModifier}})
        press(window, key, modifiers);
    EXPECT_EQ(scores(), QStringList({"0/0", "0/0", "0/0"}));
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(KeyboardTest, KeysWaitWhileWrongIsOpen)
{
    // The hook is given the open box; digits sent to the window behind it must leave every score
    // as it was and open no second box.
    boxes.whileOpen = [&](QMessageBox *open) {
        const QStringList before = scores();
        const sumwick::test::SecondBoxCatcher second(open);
        // Even where the window manager leaves the window active behind the box.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (int digit = 1; digit <= 5; ++digit)
            QTest::keyClick(window.windowHandle(), digitKey(digit));
        EXPECT_EQ(scores(), before);
        EXPECT_EQ(second.caught, 0);
    };
    // Five digits from the window itself; the first box they open must say "Wrong!".
    for (int digit = 1; digit <= 5; ++digit)
        press(window, digitKey(digit));
    ASSERT_FALSE(boxes.seen.empty());
    EXPECT_EQ(boxes.seen[0].text, "Wrong!");
    // Five before the slash: each of the five presses here counted, and the five sent inside the
    // hook added nothing.
    EXPECT_EQ(textOf("lbl9").section('/', 0, 0), "5");
}

TEST_F(KeyboardTest, ControlTabTurnsThePagesFromAnywhereInTheWindow)
{
    auto *tabs = find<QTabWidget>("SSTab1");
    struct Turn
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const Turn turns[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1}, // as X11 sends it
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    };
    for (const char *focus : {"SSTab1", "cmdreset", "txttime", "cmdstart"}) {
        for (const Turn &turn : turns) {
            tabs->setCurrentIndex(0);
            QWidget *start = find(focus);
            // For the tab widget itself, focus starts on its bar, and the bar is also what the
            // focus check below compares against.
            if (start == tabs)
                start = tabs->tabBar();
            start->setFocus();
            for (int i = 1; i <= 3; ++i) {
                press(window, turn.key, turn.modifiers);
                // Adding 3 keeps the index non-negative: forward gives 1, 2, 0 and back gives (3 -
                // 1) % 3 = 2, then 1, then 0, so three presses always end on page 0.
                EXPECT_EQ(tabs->currentIndex(), (3 + i * turn.step) % 3) << focus;
            }
            // Controls on a page hand the focus on when their page goes under.
            if (!tabs->widget(0)->isAncestorOf(start)) {
                // A control off page 0 keeps the focus through a full round of turns; controls on
                // page 0 are skipped, since their page was hidden under them.
                EXPECT_EQ(QApplication::focusWidget(), start) << focus;
            }
        }
    }
    EXPECT_EQ(find<QLineEdit>("txttime")->text(), "1");
    EXPECT_EQ(scores(), QStringList({"0/0", "0/0", "0/0"}));
}

TEST_F(KeyboardTest, AHeldKeyAnswersOnce)
{
    for (const bool autoRepeat : {false, true, true, true}) {
        // "Wrong!" may have taken the focus for a while.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Built by hand and sent straight to the focused widget, so the auto-repeat flag arrives
        // as set; sendEvent delivers it at once.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1", autoRepeat);
        QCoreApplication::sendEvent(window.focusWidget(), &held);
    }
    // Only the first, non-repeated press counted.
    EXPECT_EQ(textOf("lbl9").section('/', 0, 0), "1");
}
