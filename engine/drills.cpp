// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "engine/drills.h"

#include <limits>

namespace sumwick {

namespace {

std::int16_t i16(int value)
{
    return static_cast<std::int16_t>(value);
}

// Counters hold at the top of their range instead of wrapping to a negative score.
void bump(std::int16_t &counter)
{
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}

} // namespace

std::string numberText(std::int16_t value)
{
    return std::to_string(value);
}

std::string scoreText(std::int16_t attempts, std::int16_t right)
{
    return numberText(attempts) + "/" + numberText(right);
}

std::int16_t Drills::trueResult(Drill drill) const
{
    const DrillRecord &record = m_state[drill];
    switch (drill) {
    case Drill::add:
        return i16(record.left + record.right);
    case Drill::subtract:
        return i16(record.left - record.right);
    case Drill::multiply:
        break;
    }
    return i16(record.left * record.right);
}

void Drills::draw(Drill drill)
{
    switch (drill) {
    case Drill::add:
        return newadd();
    case Drill::subtract:
        return newsubtr();
    case Drill::multiply:
        return newmultiply();
    }
}

void Drills::showScore(Drill drill)
{
    const DrillRecord &record = m_state[drill];
    m_view.setText(drill, Slot::score, scoreText(record.attempts, record.correct));
    m_view.scoreShown(drill, {record.attempts, record.correct});
}

void Drills::countAttempt(Drill drill)
{
    bump(m_state[drill].attempts);
    showScore(drill);
}

void Drills::countCorrect(Drill drill)
{
    DrillRecord &record = m_state[drill];
    bump(record.correct);
    // Only a correct answer on exactly the 100th attempt starts the page afresh.
    if (record.attempts == 100) {
        if (drill == Drill::multiply) {
            // No draw here: the answer's own draw follows, so the factor history sees one.
            record.attempts = 0;
            record.correct = 0;
        } else {
            reset(drill);
        }
    }
    showScore(drill);
}

void Drills::answer(Drill drill, int position)
{
    countAttempt(drill);
    const auto &tiles = m_tiles[static_cast<std::size_t>(drill)];
    if (tiles[static_cast<std::size_t>(position - 1)] == trueResult(drill)) {
        countCorrect(drill);
        m_view.answeredRight(drill);
        draw(drill);
    } else {
        m_view.showWrong();
    }
}

void Drills::reset(Drill drill)
{
    DrillRecord &record = m_state[drill];
    record.attempts = 0;
    record.correct = 0;
    showScore(drill);
    draw(drill);
}

std::int16_t Drills::drawOperand(Drill drill, Slot slot)
{
    const std::int16_t value = m_random.rnd1to(9);
    m_view.setText(drill, slot, numberText(value));
    return value;
}

// The correct answer lands on a random tile, the wrong ones on the others in a fixed order.
void Drills::layTiles(Drill drill, std::int16_t correct, const std::array<std::int16_t, 4> &wrong)
{
    const auto positions = m_random.shufflePositions();
    std::array<std::int16_t, 5> &tiles = m_tiles[static_cast<std::size_t>(drill)];
    tiles[static_cast<std::size_t>(positions[0] - 1)] = correct;
    for (std::size_t i = 0; i < wrong.size(); ++i)
        tiles[static_cast<std::size_t>(positions[i + 1] - 1)] = wrong[i];
    for (int position = 1; position <= 5; ++position)
        m_view.setText(drill, tileSlot(position),
                       numberText(tiles[static_cast<std::size_t>(position - 1)]));
    const DrillRecord &record = m_state[drill];
    m_view.problemShown(drill, {record.left, record.right, tiles});
}

void Drills::newadd()
{
    DrillRecord &add = m_state[Drill::add];
    add.left = drawOperand(Drill::add, Slot::leftOperand);
    add.right = drawOperand(Drill::add, Slot::rightOperand);
    const int s = add.left + add.right;
    layTiles(Drill::add, i16(s), {i16(s + 1), i16(s + 2), i16(s - 1), i16(s - 2)});
}

void Drills::newsubtr()
{
    DrillRecord &subtract = m_state[Drill::subtract];
    subtract.left = drawOperand(Drill::subtract, Slot::leftOperand);
    subtract.right = drawOperand(Drill::subtract, Slot::rightOperand);
    // A negative difference is drawn again, nested; this run then lays out the
    // tiles anew for the pair the nested run left.
    if (subtract.left < subtract.right)
        newsubtr();
    const int d = subtract.left - subtract.right;
    layTiles(Drill::subtract, i16(d), {i16(d + 1), i16(d + 2), i16(d - 1), i16(d - 2)});
}

void Drills::newmultiply()
{
    DrillRecord &multiply = m_state[Drill::multiply];
    const auto table = m_view.chosenTable();
    multiply.left = table ? *table : m_random.rnd1to(9);
    m_view.setText(Drill::multiply, Slot::leftOperand, numberText(multiply.left));
    multiply.right = m_random.rnd1to(9);
    choicecheck();
    m_view.setText(Drill::multiply, Slot::rightOperand, numberText(multiply.right));

    const int n = multiply.left;
    const int p = n * multiply.right;
    std::array<std::int16_t, 4> wrong = {i16(p + 1), i16(p + 2), i16(p - 1), i16(p - 2)};
    if (n >= 2 && n <= 9)
        wrong = {i16(p + 2 * n), i16(p + n), i16(p - n), i16(p - 2 * n)};
    if (wrong[3] < 0)
        wrong[3] = i16(p + 3);
    layTiles(Drill::multiply, i16(p), wrong);
}

// Records the new right factor, alternating between slots 1 and 2, and draws the
// whole problem again when it repeats the factor in the other slot.
void Drills::choicecheck()
{
    ++m_state.inchoicecount;
    if (m_state.inchoicecount == 3) {
        m_state.inchoicecount = 0;
        choicecheck();
    }
    m_choicehist[static_cast<std::size_t>(m_state.inchoicecount - 1)] =
        m_state[Drill::multiply].right;
    if (m_choicehist[0] == m_choicehist[1])
        newmultiply();
}

} // namespace sumwick
