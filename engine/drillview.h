// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sumwick {

enum class Drill { add, subtract, multiply };

// The labels through which a drill shows its problem; tiles are numbered by
// position, 1 top left to 5 bottom right.
enum class Slot { leftOperand, rightOperand, tile1, tile2, tile3, tile4, tile5, score };

constexpr Slot tileSlot(int position)
{
    return static_cast<Slot>(static_cast<int>(Slot::tile1) + position - 1);
}

// A problem in numbers: the operands, and the answers on the tiles by position.
struct ProblemNumbers
{
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::array<std::int16_t, 5> tiles{};

    friend bool operator==(const ProblemNumbers &, const ProblemNumbers &) = default;
};

struct ScoreNumbers
{
    std::int16_t attempts = 0;
    std::int16_t right = 0;

    friend bool operator==(const ScoreNumbers &, const ScoreNumbers &) = default;
};

// What the drills need of the window: labels to write, the selected times table, and
// the one message they raise.
class DrillView
{
public:
    virtual ~DrillView() = default;

    virtual void setText(Drill drill, Slot slot, std::string_view text) = 0;

    // The numbers behind the texts just written, for what is spoken: a problem once its
    // tiles are laid (a nested draw shows two in a row), a score once it is shown.
    virtual void problemShown(Drill drill, const ProblemNumbers &problem) = 0;
    virtual void scoreShown(Drill drill, ScoreNumbers score) = 0;
    // A right answer has been counted and its score shown; its new problem follows.
    virtual void answeredRight(Drill drill) = 0;

    // The times table picked on the options, or nothing when "Random" is picked.
    virtual std::optional<std::int16_t> chosenTable() const = 0;

    // "Wrong!"; returns once the user has closed it.
    virtual void showWrong() = 0;
};

} // namespace sumwick
