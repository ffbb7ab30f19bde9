// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/drills.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sumwick::test {

// Labels in a map; every write is also logged so a test can see nested draws.
class FakeDrillView : public DrillView
{
public:
    // Each write replaces the label kept for its (drill, slot) pair and is also appended to the
    // log, so two writes to one slot leave only the second in labels but both, in order, in
    // writes.
    void setText(Drill drill, Slot slot, std::string_view text) override
    {
        labels[{drill, slot}] = std::string(text);
        writes.push_back({drill, slot, std::string(text)});
    }
    // A slot that was never written reads as the empty string.
    std::string label(Drill drill, Slot slot) const
    {
        const auto it = labels.find({drill, slot});
        return it == labels.end() ? std::string() : it->second;
    }
    void problemShown(Drill drill, const ProblemNumbers &problem) override
    {
        problems[drill] = problem;
        ++problemsShown;
    }
    void scoreShown(Drill drill, ScoreNumbers score) override { scores[drill] = score; }
    // The score recorded is the last one shown for this drill. If none was shown, map operator[]
    // inserts a default ScoreNumbers and records that.
    void answeredRight(Drill drill) override
    {
        rightAnswers.push_back({drill, scores[drill], problemsShown});
    }
    std::optional<std::int16_t> chosenTable() const override { return table; }
    void showWrong() override { ++wrongShown; }

    // Reads tile positions 1 to 5 through tileSlot and parses each with std::stoi, which throws if
    // a tile label is empty or does not start with a number.
    std::vector<int> tiles(Drill drill) const
    {
        std::vector<int> values;
        for (int position = 1; position <= 5; ++position)
            values.push_back(std::stoi(label(drill, tileSlot(position))));
        return values;
    }

    struct Write
    {
        Drill drill;
        Slot slot;
        std::string text;
    };

    std::map<std::pair<Drill, Slot>, std::string> labels;
    std::vector<Write> writes;
    std::map<Drill, ProblemNumbers> problems;
    std::map<Drill, ScoreNumbers> scores;
    // Counts every problemShown call, while problems keeps only the latest problem per drill.
    std::size_t problemsShown = 0;
    struct RightAnswer
    {
        Drill drill;
        ScoreNumbers score;        // on show when it was reported
        std::size_t problemsShown; // reported by then
    };
    std::vector<RightAnswer> rightAnswers;
    // Starts at 1 and is handed back by chosenTable; a test sets it to std::nullopt to offer no
    // table.
    std::optional<std::int16_t> table = 1;
    int wrongShown = 0;
};

} // namespace sumwick::test
