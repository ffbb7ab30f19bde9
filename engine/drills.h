// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/drillview.h"
#include "engine/randomsource.h"

#include <array>
#include <cstdint>
#include <string>

namespace sumwick {

// What one drill remembers, all 0 at start. The fields of the addition, subtraction and
// multiplication drills are the window's inchoice1 to inchoice6, intotscore to
// intotscore2 and inrightansw to inrightansw2:
//   left      inchoice1, inchoice3, inchoice5 (the times table)
//   right     inchoice2, inchoice4, inchoice6
//   attempts  intotscore, intotscore1, intotscore2
//   correct   inrightansw, inrightansw1, inrightansw2
struct DrillRecord
{
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t attempts = 0;
    std::int16_t correct = 0;

    friend bool operator==(const DrillRecord &, const DrillRecord &) = default;
};

// Everything the three drills remember.
struct DrillState
{
    std::array<DrillRecord, 3> records{}; // in the order of Drill
    std::int16_t inchoicecount = 0;       // slot last written in choicehist

    DrillRecord &operator[](Drill drill) { return records[static_cast<std::size_t>(drill)]; }
    const DrillRecord &operator[](Drill drill) const
    {
        return records[static_cast<std::size_t>(drill)];
    }
};

// The addition, subtraction and multiplication drills of one window.
class Drills
{
public:
    explicit Drills(DrillView &view) : m_view(view) {}

    void newadd();
    void answadd(int position) { answer(Drill::add, position); }
    void resetadd() { reset(Drill::add); }

    void newsubtr();
    void answsubtr(int position) { answer(Drill::subtract, position); }
    void resetsubtr() { reset(Drill::subtract); }

    void newmultiply();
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
    std::int16_t trueResult(Drill drill) const;

    // tot…: counts an attempt and shows the score.
    void countAttempt(Drill drill);
    // right…: counts a correct answer, with the rule at 100 attempts, and shows the score.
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
