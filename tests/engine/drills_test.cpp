// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "engine/drills.h"
#include "fakedrillview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

using namespace sumwick;
using sumwick::test::FakeDrillView;

namespace {

// In the order of the Drill enumerators, which is also the order of DrillState::records.
constexpr Drill allDrills[] = {Drill::add, Drill::subtract, Drill::multiply};

// Used in failure messages and in the worked examples' test names, which may hold only letters,
// digits and underscores.
std::string drillName(Drill drill)
{
    switch (drill) {
    case Drill::add:
        return "add";
    case Drill::subtract:
        return "subtract";
    case Drill::multiply:
        break;
    }
    return "multiply";
}

// One drill's operations, so a test can be written once for all three.
struct DrillOps
{
    std::function<void()> draw;
    std::function<void(int)> answer;
    std::function<void()> reset;
};

// The lambdas capture `drills` by reference, so the returned ops must not outlive that Drills.
// They go through the named members (newadd, answadd, resetadd and so on), not through draw,
// answer and reset, so those wrappers are tested too.
DrillOps opsFor(Drills &drills, Drill drill)
{
    switch (drill) {
    case Drill::add:
        return {[&] { drills.newadd(); }, [&](int k) { drills.answadd(k); },
                [&] { drills.resetadd(); }};
    case Drill::subtract:
        return {[&] { drills.newsubtr(); }, [&](int k) { drills.answsubtr(k); },
                [&] { drills.resetsubtr(); }};
    case Drill::multiply:
        break;
    }
    return {[&] { drills.newmultiply(); }, [&](int k) { drills.answmultiply(k); },
            [&] { drills.resetmultiply(); }};
}

// Worked out in int from the recorded operands, apart from the engine's private trueResult, so a
// check does not just repeat the engine's own arithmetic.
int trueResult(const DrillState &s, Drill drill)
{
    const DrillRecord &r = s[drill];
    switch (drill) {
    case Drill::add:
        return r.left + r.right;
    case Drill::subtract:
        return r.left - r.right;
    case Drill::multiply:
        break;
    }
    return r.left * r.right;
}

// `view` is declared before `drills`, so it is built first and outlives the reference that Drills
// keeps to it.
class DrillsTest : public ::testing::Test
{
protected:
    // Draws each page once, as the window does at start-up; before that every tile holds 0 and no
    // answer can be judged.
    void startUp()
    {
        drills.newadd();
        drills.newsubtr();
        drills.newmultiply();
    }

    // Positions are 1-based and all matches are returned: a multiplication page can show a wrong
    // number twice.
    std::vector<int> positionsShowing(Drill drill, int value) const
    {
        std::vector<int> found;
        const auto tiles = view.tiles(drill);
        for (int position = 1; position <= 5; ++position)
            if (tiles[static_cast<std::size_t>(position - 1)] == value)
                found.push_back(position);
        return found;
    }

    int correctPosition(Drill drill) const
    {
        // at(0) throws when no tile holds the result, so a broken layout fails loudly and not with
        // a stray position.
        return positionsShowing(drill, trueResult(drills.state(), drill)).at(0);
    }

    // The next position round the ring: 3 gives 4, 5 gives 1. No wrong tile ever equals the
    // result, so any position other than the correct one is wrong.
    int wrongPosition(Drill drill) const { return correctPosition(drill) % 5 + 1; }

    // Draws until the wanted operands stand; the real drawing path, no back door.
    void drawUntil(Drill drill, int left, int right)
    {
        const DrillOps ops = opsFor(drills, drill);
        // FAIL() returns only from drawUntil, so after 100000 draws without the pair the test goes
        // on and the failure is reported alongside what follows.
        for (int i = 0; i < 100000; ++i) {
            ops.draw();
            const DrillRecord &drawn = drills.state()[drill];
            if (drawn.left == left && drawn.right == right)
                return;
        }
        FAIL() << "never drew " << left << ", " << right;
    }

    std::string score(Drill drill) const { return view.label(drill, Slot::score); }

    FakeDrillView view;
    Drills drills{view};
};

} // namespace

// 32767 is the largest std::int16_t, the ceiling the counters hold at.
TEST(DrillTexts, NumberAndScoreTexts)
{
    EXPECT_EQ(numberText(7), "7");
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(-2), "-2");
    EXPECT_EQ(numberText(18), "18");
    EXPECT_EQ(numberText(32767), "32767");
    EXPECT_EQ(scoreText(3, 2), "3/2");
    EXPECT_EQ(scoreText(1, 0), "1/0");
}

TEST_F(DrillsTest, StartsWithEveryFieldAtZero)
{
    const DrillState &s = drills.state();
    for (Drill drill : allDrills) {
        const DrillRecord &r = s[drill];
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.right, 0);
        EXPECT_EQ(r.attempts, 0);
        EXPECT_EQ(r.correct, 0);
    }
    EXPECT_EQ(s.inchoicecount, 0);
    EXPECT_EQ(drills.choicehist(), (std::array<std::int16_t, 3>{0, 0, 0}));
}

// `table` is written into view.table for every drill, but only the multiplication draw reads it.
struct WorkedExample
{
    Drill drill;
    int table; // multiplication only
    int left;
    int right;
    std::vector<int> tiles;
};

class WorkedExamples : public DrillsTest, public ::testing::WithParamInterface<WorkedExample>
{
};

TEST_P(WorkedExamples, ShowTheirTileSet)
{
    const WorkedExample &example = GetParam();
    view.table = static_cast<std::int16_t>(example.table);
    drawUntil(example.drill, example.left, example.right);

    // Both sides are sorted because the correct number lands on a random tile; the set of numbers
    // is what is fixed.
    auto shown = view.tiles(example.drill);
    auto expected = example.tiles;
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(view.label(example.drill, Slot::leftOperand), std::to_string(example.left));
    EXPECT_EQ(view.label(example.drill, Slot::rightOperand), std::to_string(example.right));

    const int result = trueResult(drills.state(), example.drill);
    // The result must stand on exactly one tile before it is clicked, or correctPosition could
    // pick a twin.
    ASSERT_EQ(positionsShowing(example.drill, result).size(), 1u);
    opsFor(drills, example.drill).answer(correctPosition(example.drill));
    EXPECT_EQ(score(example.drill), "1/1");
    EXPECT_EQ(view.wrongShown, 0);
}

// Traces: 4 + 7 = 11 with wrongs 12, 13, 10, 9; for 7 × 6 = 42 the table 7 lies in 2..9, so the
// wrongs step by 7: 56, 49, 35, 28; for 1 × 1 the wrongs are 2, 3, 0, -1, and the negative last
// one becomes 1 + 3 = 4; for 3 × 1 the last wrong, -3, becomes 6, a twin of 3 + 3; for 5 × 2 it is
// 0, which is kept.
INSTANTIATE_TEST_SUITE_P(
    Drills, WorkedExamples,
    ::testing::Values(WorkedExample{Drill::add, 1, 4, 7, {11, 12, 13, 10, 9}},
                      WorkedExample{Drill::add, 1, 1, 1, {2, 3, 4, 1, 0}},
                      WorkedExample{Drill::subtract, 1, 5, 5, {0, 1, 2, -1, -2}},
                      WorkedExample{Drill::subtract, 1, 9, 8, {1, 2, 3, 0, -1}},
                      WorkedExample{Drill::multiply, 7, 7, 6, {42, 56, 49, 35, 28}},
                      WorkedExample{Drill::multiply, 1, 1, 1, {1, 2, 3, 0, 4}},
                      WorkedExample{Drill::multiply, 3, 3, 1, {3, 9, 6, 0, 6}},
                      WorkedExample{Drill::multiply, 4, 4, 1, {4, 12, 8, 0, 7}},
                      WorkedExample{Drill::multiply, 5, 5, 2, {10, 20, 15, 5, 0}},
                      WorkedExample{Drill::multiply, 9, 9, 9, {81, 99, 90, 72, 63}}),
    [](const ::testing::TestParamInfo<WorkedExample> &example) {
        // Gives names such as "multiply_7_6"; no two examples share a drill and operand pair, so
        // the names are unique.
        const WorkedExample &e = example.param;
        return drillName(e.drill) + "_" + std::to_string(e.left) + "_" + std::to_string(e.right);
    });

// Bounds traced: addition runs from 1 + 1 - 2 = 0 to 9 + 9 + 2 = 20, subtraction from 0 - 2 to 8 +
// 2, and multiplication from 0 (a negative last wrong is replaced by p + 3) to 81 + 2 × 9 = 99.
TEST_F(DrillsTest, EveryDrawShowsTheResultOnExactlyOneTileWithinRange)
{
    struct Range
    {
        Drill drill;
        std::optional<std::int16_t> table;
        int lowest;
        int highest;
    };
    // The table given for addition and subtraction is never read by their draws.
    std::vector<Range> ranges = {{Drill::add, 1, 0, 20}, {Drill::subtract, 1, -2, 10}};
    for (std::int16_t table = 1; table <= 9; ++table)
        ranges.push_back({Drill::multiply, table, 0, 99});
    // The nullopt range is the "Random" option: the left factor is then drawn and only its 1..9
    // range is checked.
    ranges.push_back({Drill::multiply, std::nullopt, 0, 99});

    for (const Range &range : ranges) {
        view.table = range.table;
        for (int i = 0; i < 2000; ++i) {
            opsFor(drills, range.drill).draw();
            const auto &s = drills.state();
            ASSERT_EQ(positionsShowing(range.drill, trueResult(s, range.drill)).size(), 1u);
            for (int value : view.tiles(range.drill)) {
                ASSERT_GE(value, range.lowest);
                ASSERT_LE(value, range.highest);
            }
            const DrillRecord &drawn = s[range.drill];
            ASSERT_GE(drawn.left, 1);
            ASSERT_LE(drawn.left, 9);
            ASSERT_GE(drawn.right, 1);
            ASSERT_LE(drawn.right, 9);
            if (range.drill == Drill::multiply && range.table) {
                ASSERT_EQ(drawn.left, *range.table);
            }
        }
    }
}

TEST_F(DrillsTest, CorrectTileCountsWhereverItStands)
{
    startUp();
    for (Drill drill : allDrills) {
        std::set<int> positionsSeen;
        // Sixty right answers stay below the 100th attempt, so the score is never reset, and with
        // a fixed seed sixty draws are enough to land the correct tile on every position.
        for (int i = 1; i <= 60; ++i) {
            const int position = correctPosition(drill);
            positionsSeen.insert(position);
            opsFor(drills, drill).answer(position);
            ASSERT_EQ(score(drill), std::to_string(i) + "/" + std::to_string(i));
        }
        EXPECT_EQ(positionsSeen.size(), 5u) << drillName(drill);
    }
    EXPECT_EQ(view.wrongShown, 0);
}

// What is spoken is built from the numbers the drills report; they must be the ones on
// the labels after every kind of operation, nested draws included.
TEST_F(DrillsTest, ReportedNumbersAreTheTextsOnShow)
{
    // Rebuilds the texts from the numbers last reported through problemShown and scoreShown.
    auto texts = [this](Drill drill) {
        const ProblemNumbers &problem = view.problems.at(drill);
        std::vector<std::string> numbers = {numberText(problem.left), numberText(problem.right)};
        for (std::int16_t tile : problem.tiles)
            numbers.push_back(numberText(tile));
        const ScoreNumbers score = view.scores.at(drill);
        numbers.push_back(scoreText(score.attempts, score.right));
        return numbers;
    };
    // Reads the same eight labels in the same order: both operands, the five tiles and the score.
    auto onShow = [this](Drill drill) {
        std::vector<std::string> shown;
        for (Slot slot : {Slot::leftOperand, Slot::rightOperand})
            shown.push_back(view.label(drill, slot));
        for (int position = 1; position <= 5; ++position)
            shown.push_back(view.label(drill, tileSlot(position)));
        shown.push_back(score(drill));
        return shown;
    };
    startUp();
    for (Drill drill : allDrills) {
        const DrillOps ops = opsFor(drills, drill);
        ops.reset();
        // After the reset, attempt 3c + 1 and 3c + 2 are right and 3c + 3 is wrong, so attempt 100
        // = 3 × 33 + 1 is a right one. The run therefore passes through the fresh start at 100
        // and, for multiplication, its path without a reset.
        for (int step = 0; step < 300; ++step) {
            switch (step % 4) {
            case 0:
            case 1:
                ops.answer(correctPosition(drill));
                break;
            case 2:
                ops.answer(wrongPosition(drill));
                break;
            default:
                ops.draw();
            }
            ASSERT_EQ(texts(drill), onShow(drill)) << drillName(drill) << " step " << step;
        }
    }
}

TEST_F(DrillsTest, WrongTileCountsTheAttemptAndLeavesTheProblem)
{
    startUp();
    for (Drill drill : allDrills) {
        // The record expected afterwards: the same operands and corrects, with one more attempt.
        DrillRecord counted = drills.state()[drill];
        ++counted.attempts;
        const auto tiles = view.tiles(drill);
        const int before = view.wrongShown;

        opsFor(drills, drill).answer(wrongPosition(drill));

        EXPECT_EQ(view.wrongShown, before + 1) << drillName(drill);
        EXPECT_EQ(score(drill), "1/0");
        EXPECT_EQ(drills.state()[drill], counted) << drillName(drill);
        // The tiles are unchanged, so a wrong answer draws no new problem.
        EXPECT_EQ(view.tiles(drill), tiles);
    }
}

// answer() counts the attempt and shows the score before it compares the tile, so "Wrong!" comes
// up with the attempt already on the score label.
TEST_F(DrillsTest, AnAttemptShowsInTheScoreBeforeItIsJudged)
{
    // A view that notes the score on show when "Wrong!" comes up.
    struct ScoreAtWrong : FakeDrillView
    {
        void showWrong() override
        {
            FakeDrillView::showWrong();
            scoreWhenWrong = label(Drill::add, Slot::score);
        }
        std::string scoreWhenWrong;
    } spy;
    Drills spied(spy);
    spied.newadd();
    const auto tiles = spy.tiles(Drill::add);
    // Picks a wrong tile by its value, since the spy has no fixture helpers.
    const auto wrong = std::find_if(tiles.begin(), tiles.end(), [&](int tile) {
        return tile != trueResult(spied.state(), Drill::add);
    });
    spied.answadd(static_cast<int>(wrong - tiles.begin()) + 1);
    EXPECT_EQ(spy.scoreWhenWrong, "1/0");
}

// A view may write the numbers in other digits, as a right-to-left language does:
// the tiles are judged by the numbers the drills drew, not by what the labels say.
TEST_F(DrillsTest, TilesAreJudgedByTheNumbersDrawnWhateverDigitsTheyShow)
{
    // Every ASCII digit of a text is replaced by a two-byte sequence; minus signs and the score's
    // slash pass through unchanged.
    struct ArabicIndicDigits : FakeDrillView
    {
        void setText(Drill drill, Slot slot, std::string_view text) override
        {
            std::string shown;
            for (char c : text) {
                if (c >= '0' && c <= '9') {
                    // U+0660 ARABIC-INDIC DIGIT ZERO onwards, in UTF-8.
                    shown += "\xD9";
                    shown += static_cast<char>(0xA0 + (c - '0'));
                } else {
                    shown += c;
                }
            }
            FakeDrillView::setText(drill, slot, shown);
        }
    } arabic;
    Drills judged(arabic);
    judged.newadd();
    judged.newsubtr();
    judged.newmultiply();
    // Operands run from 1 to 9, so the left label is a single replaced digit.
    const std::int16_t left = arabic.problems.at(Drill::add).left;
    ASSERT_EQ(arabic.label(Drill::add, Slot::leftOperand),
              std::string("\xD9") + static_cast<char>(0xA0 + left));

    for (Drill drill : allDrills) {
        const DrillOps ops = opsFor(judged, drill);
        std::int16_t right = 0;
        for (std::int16_t attempt = 1; attempt <= 30; ++attempt) {
            const auto &tiles = arabic.problems.at(drill).tiles;
            const auto correct =
                std::find(tiles.begin(), tiles.end(), trueResult(judged.state(), drill));
            ASSERT_NE(correct, tiles.end());
            const int correctPosition = static_cast<int>(correct - tiles.begin()) + 1;
            const int wrongs = arabic.wrongShown;
            // Every third attempt is wrong, so 30 attempts give 10 wrong and 20 right and never
            // reach the rule at 100.
            if (attempt % 3 == 0) {
                ops.answer(correctPosition % 5 + 1);
                EXPECT_EQ(arabic.wrongShown, wrongs + 1) << drillName(drill);
            } else {
                ops.answer(correctPosition);
                ++right;
                EXPECT_EQ(arabic.wrongShown, wrongs) << drillName(drill);
            }
            // The reported score must follow the drawn numbers even though no label holds Western
            // digits.
            ASSERT_EQ(arabic.scores.at(drill), (ScoreNumbers{attempt, right})) << drillName(drill);
        }
    }
}

// With table 3 the pair 3 × 1 gives tiles 3, 9, 6, 0 and 6, as traced in the worked examples; each
// twin counts as one attempt and neither as right.
TEST_F(DrillsTest, DuplicateWrongTilesAreBothWrong)
{
    view.table = 3;
    drawUntil(Drill::multiply, 3, 1);
    const auto twins = positionsShowing(Drill::multiply, 6);
    ASSERT_EQ(twins.size(), 2u);
    for (int position : twins)
        drills.answmultiply(position);
    EXPECT_EQ(view.wrongShown, 2);
    EXPECT_EQ(score(Drill::multiply), "2/0");
}

TEST_F(DrillsTest, SubtractionRedrawsUntilTheDifferenceIsNotNegative)
{
    int nestedDraws = 0;
    for (int i = 0; i < 3000; ++i) {
        // Clearing the writes leaves only this draw's writes, nested ones included.
        view.writes.clear();
        drills.newsubtr();
        const DrillRecord &subtract = drills.state()[Drill::subtract];
        ASSERT_GE(subtract.left, subtract.right);

        // What stays on show is the last pair drawn, with tiles built from it.
        std::string lastLeft;
        std::string lastRight;
        int leftWrites = 0;
        for (const auto &write : view.writes) {
            if (write.slot == Slot::leftOperand) {
                lastLeft = write.text;
                ++leftWrites;
            }
            if (write.slot == Slot::rightOperand)
                lastRight = write.text;
        }
        // Each left-operand write beyond the first comes from a nested draw.
        nestedDraws += leftWrites - 1;
        ASSERT_EQ(lastLeft, std::to_string(subtract.left));
        ASSERT_EQ(lastRight, std::to_string(subtract.right));
        ASSERT_EQ(view.label(Drill::subtract, Slot::leftOperand), lastLeft);
        // The tiles match the pair that stays on show, not an earlier rejected pair.
        ASSERT_EQ(positionsShowing(Drill::subtract, subtract.left - subtract.right).size(), 1u);
    }
    // Rejections come 36 times in 81: thousands of them in this many draws.
    EXPECT_GT(nestedDraws, 1000);
}

TEST_F(DrillsTest, SuccessiveMultiplicationProblemsNeverShareTheirRightFactor)
{
    startUp();
    RandomSource actions; // an independent stream to pick what the user does
    std::string shownFactor = view.label(Drill::multiply, Slot::rightOperand);
    int tableChanges = 0;
    for (int i = 0; i < 5000; ++i) {
        const int action = actions.rnd1to(4);
        // Actions 1 to 3 each put up a new problem, whose right factor must differ from the one
        // last shown.
        if (action == 1) {
            drills.answmultiply(correctPosition(Drill::multiply));
        } else if (action == 2) {
            const int option = actions.rnd1to(10); // 10 stands for "Random"
            view.table = option == 10 ? std::nullopt
                                      : std::optional<std::int16_t>(static_cast<std::int16_t>(option));
            drills.newmultiply();
            ++tableChanges;
        } else if (action == 3) {
            drills.resetmultiply();
        } else {
            // A wrong answer keeps the problem, so `continue` skips the check that the factor
            // changed.
            drills.answmultiply(wrongPosition(Drill::multiply));
            ASSERT_EQ(view.label(Drill::multiply, Slot::rightOperand), shownFactor);
            continue;
        }
        const std::string factor = view.label(Drill::multiply, Slot::rightOperand);
        ASSERT_NE(factor, shownFactor) << "after action " << action << " at step " << i;
        ASSERT_EQ(factor, std::to_string(drills.state()[Drill::multiply].right));
        ASSERT_EQ(view.label(Drill::multiply, Slot::leftOperand),
                  std::to_string(drills.state()[Drill::multiply].left));
        shownFactor = factor;
    }
    // About a quarter of 5000 steps pick action 2, so well over 1000 table choices are made.
    EXPECT_GT(tableChanges, 1000);
}

TEST_F(DrillsTest, ChoosingATableRedrawsAtOnceAndLeavesTheScore)
{
    view.table = 3;
    startUp();
    // One right and one wrong answer make the score "2/1"; the right one has already drawn a new
    // problem on table 3.
    drills.answmultiply(correctPosition(Drill::multiply));
    drills.answmultiply(wrongPosition(Drill::multiply));
    ASSERT_EQ(view.label(Drill::multiply, Slot::leftOperand), "3");

    view.table = 8;
    // Choosing a table is modelled as setting view.table and then calling newmultiply at once.
    drills.newmultiply();

    EXPECT_EQ(view.label(Drill::multiply, Slot::leftOperand), "8");
    EXPECT_EQ(drills.state()[Drill::multiply].left, 8);
    EXPECT_EQ(score(Drill::multiply), "2/1");
}

// A screen reader confirms a right answer with its score, then speaks the new problem.
TEST_F(DrillsTest, EachRightAnswerIsReportedOnceWithItsScoreBeforeItsNewProblem)
{
    startUp();
    for (Drill drill : allDrills) {
        const DrillOps ops = opsFor(drills, drill);
        // A wrong answer, a reset and a plain draw must not report a right answer.
        ops.answer(wrongPosition(drill));
        ops.reset();
        ops.draw();
        EXPECT_TRUE(view.rightAnswers.empty()) << drillName(drill);
        for (std::int16_t right = 1; right <= 3; ++right) {
            ops.answer(wrongPosition(drill));
            // The count of problems shown just before the right answer; the report must carry this
            // count, so it comes before the answer's new problem is shown.
            const std::size_t problemsBefore = view.problemsShown;
            ops.answer(correctPosition(drill));
            ASSERT_EQ(view.rightAnswers.size(), static_cast<std::size_t>(right));
            const auto &reported = view.rightAnswers.back();
            EXPECT_EQ(reported.drill, drill);
            // Each round adds one wrong and one right answer, so after `right` rounds the score is
            // 2 × right attempts over `right` correct.
            EXPECT_EQ(reported.score, (ScoreNumbers{static_cast<std::int16_t>(2 * right), right}));
            EXPECT_EQ(reported.problemsShown, problemsBefore) << drillName(drill);
            EXPECT_GT(view.problemsShown, problemsBefore) << drillName(drill);
        }
        view.rightAnswers.clear();
    }
}

TEST_F(DrillsTest, CorrectHundredthAttemptStartsThePageAfresh)
{
    startUp();
    for (Drill drill : allDrills) {
        const DrillOps ops = opsFor(drills, drill);
        for (int i = 0; i < 99; ++i)
            ops.answer(wrongPosition(drill));
        ASSERT_EQ(score(drill), "99/0");

        // This is the 100th attempt and it is right, so the page starts afresh.
        ops.answer(correctPosition(drill));

        EXPECT_EQ(score(drill), "0/0") << drillName(drill);
        // Confirmed with the score as the page now shows it.
        ASSERT_FALSE(view.rightAnswers.empty());
        // The confirmation carries 0/0, the score shown after the fresh start, not 100/1.
        EXPECT_EQ(view.rightAnswers.back().score, ScoreNumbers{}) << drillName(drill);
        EXPECT_EQ(positionsShowing(drill, trueResult(drills.state(), drill)).size(), 1u);
        ops.answer(correctPosition(drill));
        EXPECT_EQ(score(drill), "1/1") << drillName(drill);
    }
}

// After 100 wrong answers the first right one is attempt 101, so no right answer ever lands on
// exactly the 100th attempt.
TEST_F(DrillsTest, WrongHundredthAttemptNeverLeadsToAnAutomaticReset)
{
    startUp();
    for (Drill drill : allDrills) {
        const DrillOps ops = opsFor(drills, drill);
        for (int i = 0; i < 100; ++i)
            ops.answer(wrongPosition(drill));
        for (int i = 1; i <= 200; ++i) {
            ops.answer(correctPosition(drill));
            ASSERT_EQ(score(drill), std::to_string(100 + i) + "/" + std::to_string(i));
        }
        ops.reset();
        EXPECT_EQ(score(drill), "0/0") << drillName(drill);
    }
}

// Also covers the multiplication path at 100 that zeroes the counters without a reset.
TEST_F(DrillsTest, MultiplicationHundredthCorrectAnswerDrawsOnce)
{
    startUp();
    for (int i = 0; i < 99; ++i)
        drills.answmultiply(wrongPosition(Drill::multiply));
    // startUp has already drawn once, so the counter here is 1 or 2.
    const std::int16_t countBefore = drills.state().inchoicecount;
    drills.answmultiply(correctPosition(Drill::multiply));
    EXPECT_EQ(score(Drill::multiply), "0/0");
    // One draw moves the history's slot counter by one (it cycles 1, 2).
    EXPECT_EQ(drills.state().inchoicecount, countBefore % 2 + 1);
}

// Each page is first brought to 5 attempts and 3 right answers, so each reset starts from "5/3".
TEST_F(DrillsTest, ResetTouchesOnlyItsOwnPage)
{
    startUp();
    for (Drill drill : allDrills) {
        const DrillOps ops = opsFor(drills, drill);
        for (int i = 0; i < 3; ++i)
            ops.answer(correctPosition(drill));
        ops.answer(wrongPosition(drill));
        ops.answer(wrongPosition(drill));
    }
    for (Drill reset : allDrills) {
        const auto labelsBefore = view.labels;
        const DrillState stateBefore = drills.state();
        ASSERT_EQ(score(reset), "5/3");

        opsFor(drills, reset).reset();

        EXPECT_EQ(score(reset), "0/0");
        // Labels are keyed by drill and slot; every label of the other pages must be untouched.
        for (const auto &[key, text] : view.labels) {
            if (key.first != reset) {
                EXPECT_EQ(text, labelsBefore.at(key)) << drillName(reset);
            }
        }
        for (Drill other : allDrills) {
            if (other != reset) {
                EXPECT_EQ(drills.state()[other], stateBefore[other]) << drillName(reset);
            }
        }
        // Put the score back for the next round.
        const DrillOps ops = opsFor(drills, reset);
        for (int i = 0; i < 3; ++i)
            ops.answer(correctPosition(reset));
        ops.answer(wrongPosition(reset));
        ops.answer(wrongPosition(reset));
    }
}

// Each RandomSource starts from the same fixed seed, so two fresh engines given the same actions
// show the same labels.
TEST_F(DrillsTest, TwoFreshEnginesDrawTheSameProblemsForTheSameActions)
{
    FakeDrillView otherView;
    Drills other(otherView);
    startUp();
    other.newadd();
    other.newsubtr();
    other.newmultiply();
    for (int i = 0; i < 500; ++i) {
        const Drill drill = allDrills[i % 3];
        // Positions cycle 1, 3, 5, 2, 4, so clicks fall on right and wrong tiles alike.
        const int position = (i * 7) % 5 + 1;
        opsFor(drills, drill).answer(position);
        opsFor(other, drill).answer(position);
        if (i % 50 == 0) {
            // A table is chosen every 50 steps: 1 at step 0, 6 at step 50, 2 at step 100.
            view.table = otherView.table = static_cast<std::int16_t>(i % 9 + 1);
            drills.newmultiply();
            other.newmultiply();
        }
        ASSERT_EQ(view.labels, otherView.labels);
    }
}

TEST_F(DrillsTest, CountersHoldAtTheirLimitInsteadOfWrapping)
{
    startUp();
    // The first 100 attempts are wrong, so no later right answer falls on attempt 100 and resets
    // the page.
    for (int i = 0; i < 100; ++i)
        drills.answadd(wrongPosition(Drill::add));
    // 100 + 32667 = 32767 attempts, the std::int16_t maximum, with 32667 right.
    for (int i = 0; i < 32667; ++i)
        drills.answadd(correctPosition(Drill::add));
    EXPECT_EQ(score(Drill::add), "32767/32667");
    // Attempts hold at 32767 while the right answers climb 100 more to the same limit and hold
    // there too.
    for (int i = 0; i < 200; ++i)
        drills.answadd(correctPosition(Drill::add));
    EXPECT_EQ(score(Drill::add), "32767/32767");
    drills.answadd(wrongPosition(Drill::add));
    EXPECT_EQ(score(Drill::add), "32767/32767");
}
