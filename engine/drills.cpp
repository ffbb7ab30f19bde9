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

DrillFields fieldsOf(Drill drill)
{
    switch (drill) {
    case Drill::add:
        return {&DrillState::inchoice1, &DrillState::inchoice2, &DrillState::intotscore,
                &DrillState::inrightansw};
    case Drill::subtract:
        return {&DrillState::inchoice3, &DrillState::inchoice4, &DrillState::intotscore1,
                &DrillState::inrightansw1};
    case Drill::multiply:
        break;
    }
    return {&DrillState::inchoice5, &DrillState::inchoice6, &DrillState::intotscore2,
            &DrillState::inrightansw2};
}

std::pair<std::int16_t, std::int16_t> operands(const DrillState &state, Drill drill)
{
    const DrillFields fields = fieldsOf(drill);
    return {state.*fields.left, state.*fields.right};
}

Drills::Tally Drills::tally(Drill drill)
{
    const DrillFields fields = fieldsOf(drill);
    return {m_state.*fields.attempts, m_state.*fields.correct};
}

std::int16_t Drills::trueResult(Drill drill) const
{
    const auto [left, right] = operands(m_state, drill);
    switch (drill) {
    case Drill::add:
        return i16(left + right);
    case Drill::subtract:
        return i16(left - right);
    case Drill::multiply:
        break;
    }
    return i16(left * right);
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
    const Tally t = tally(drill);
    m_view.setText(drill, Slot::score, scoreText(t.attempts, t.right));
    m_view.scoreShown(drill, {t.attempts, t.right});
}

void Drills::countAttempt(Drill drill)
{
    bump(tally(drill).attempts);
    showScore(drill);
}

void Drills::countCorrect(Drill drill)
{
    Tally t = tally(drill);
    bump(t.right);
    // Only a correct answer on exactly the 100th attempt starts the page afresh.
    if (t.attempts == 100) {
        if (drill == Drill::multiply) {
            // No draw here: the answer's own draw follows, so the factor history sees one.
            t.attempts = 0;
            t.right = 0;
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
    Tally t = tally(drill);
    t.attempts = 0;
    t.right = 0;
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
    const auto [left, right] = operands(m_state, drill);
    m_view.problemShown(drill, {left, right, tiles});
}

void Drills::newadd()
{
    m_state.inchoice1 = drawOperand(Drill::add, Slot::leftOperand);
    m_state.inchoice2 = drawOperand(Drill::add, Slot::rightOperand);
    const int s = m_state.inchoice1 + m_state.inchoice2;
    layTiles(Drill::add, i16(s), {i16(s + 1), i16(s + 2), i16(s - 1), i16(s - 2)});
}

void Drills::newsubtr()
{
    m_state.inchoice3 = drawOperand(Drill::subtract, Slot::leftOperand);
    m_state.inchoice4 = drawOperand(Drill::subtract, Slot::rightOperand);
    // A negative difference is drawn again, nested; this run then lays out the
    // tiles anew for the pair the nested run left.
    if (m_state.inchoice3 < m_state.inchoice4)
        newsubtr();
    const int d = m_state.inchoice3 - m_state.inchoice4;
    layTiles(Drill::subtract, i16(d), {i16(d + 1), i16(d + 2), i16(d - 1), i16(d - 2)});
}

void Drills::newmultiply()
{
    const auto table = m_view.chosenTable();
    m_state.inchoice5 = table ? *table : m_random.rnd1to(9);
    m_view.setText(Drill::multiply, Slot::leftOperand, numberText(m_state.inchoice5));
    m_state.inchoice6 = m_random.rnd1to(9);
    choicecheck();
    m_view.setText(Drill::multiply, Slot::rightOperand, numberText(m_state.inchoice6));

    const int n = m_state.inchoice5;
    const int p = n * m_state.inchoice6;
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
    m_choicehist[static_cast<std::size_t>(m_state.inchoicecount - 1)] = m_state.inchoice6;
    if (m_choicehist[0] == m_choicehist[1])
        newmultiply();
}

} // namespace sumwick
