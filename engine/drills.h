#pragma once

#include "engine/drillview.h"
#include "engine/randomsource.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace sumwick {

// Everything the three drills remember, all 0 at start.
struct DrillState
{
    std::int16_t inchoice1 = 0; // addition, left operand
    std::int16_t inchoice2 = 0; // addition, right operand
    std::int16_t inchoice3 = 0; // subtraction, left operand
    std::int16_t inchoice4 = 0; // subtraction, right operand
    std::int16_t inchoice5 = 0; // multiplication, the times table
    std::int16_t inchoice6 = 0; // multiplication, right factor
    std::int16_t intotscore = 0;   // addition, attempts
    std::int16_t intotscore1 = 0;  // subtraction, attempts
    std::int16_t intotscore2 = 0;  // multiplication, attempts
    std::int16_t inrightansw = 0;  // addition, correct answers
    std::int16_t inrightansw1 = 0; // subtraction, correct answers
    std::int16_t inrightansw2 = 0; // multiplication, correct answers
    std::int16_t inchoicecount = 0; // slot last written in choicehist
};

// Where in the record each drill keeps its problem's operands and its counters.
struct DrillFields
{
    std::int16_t DrillState::*left;
    std::int16_t DrillState::*right;
    std::int16_t DrillState::*attempts;
    std::int16_t DrillState::*correct;
};
DrillFields fieldsOf(Drill drill);

// The left and right operands of a drill's problem in the record.
std::pair<std::int16_t, std::int16_t> operands(const DrillState &state, Drill drill);

// The addition, subtraction and multiplication drills of one window.
class Drills
{
public:
    explicit Drills(DrillView &view) : m_view(view) {}

    void newadd();
    void totadd() { countAttempt(Drill::add); }
    void rightadd() { countCorrect(Drill::add); }
    void answadd(int position) { answer(Drill::add, position); }
    void resetadd() { reset(Drill::add); }

    void newsubtr();
    void totsubtr() { countAttempt(Drill::subtract); }
    void rightsubtr() { countCorrect(Drill::subtract); }
    void answsubtr(int position) { answer(Drill::subtract, position); }
    void resetsubtr() { reset(Drill::subtract); }

    void newmultiply();
    void totmultiply() { countAttempt(Drill::multiply); }
    void rightmultiply() { countCorrect(Drill::multiply); }
    void answmultiply(int position) { answer(Drill::multiply, position); }
    void resetmultiply() { reset(Drill::multiply); }

    // The operations above, for the drill given.
    void draw(Drill drill);
    void answer(Drill drill, int position);
    void reset(Drill drill);

    const DrillState &state() const { return m_state; }

    // Right factors of the last two multiplication problems; slot k is at index
    // k - 1 and slot 3 is never written.
    const std::array<std::int16_t, 3> &choicehist() const { return m_choicehist; }

private:
    struct Tally
    {
        std::int16_t &attempts;
        std::int16_t &right;
    };

    Tally tally(Drill drill);
    std::int16_t trueResult(Drill drill) const;

    void countAttempt(Drill drill);
    void countCorrect(Drill drill);
    void showScore(Drill drill);

    std::int16_t drawOperand(Drill drill, Slot slot);
    void layTiles(Drill drill, std::int16_t correct, const std::array<std::int16_t, 4> &wrong);
    void choicecheck();

    DrillView &m_view;
    RandomSource m_random;
    DrillState m_state;
    std::array<std::int16_t, 3> m_choicehist{};
    // The numbers on each drill's tiles by position, which a click is judged by: the
    // view may show them in digits of its own.
    std::array<std::array<std::int16_t, 5>, 3> m_tiles{};
};

// A whole number in plain decimal: 7, 0, -2, 18.
std::string numberText(std::int16_t value);

// Attempts, "/", correct answers: "3/2".
std::string scoreText(std::int16_t attempts, std::int16_t right);

} // namespace sumwick
