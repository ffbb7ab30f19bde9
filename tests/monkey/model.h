// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

// What the window must do, worked out from its rules alone. Nothing here calls the
// engine or the lap timer, so a fault there cannot hide behind the same code here.

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace sumwick::monkey {

constexpr int counterTop = 32767;

// Attempts and correct answers of one page.
struct Score
{
    int attempts = 0;
    int right = 0;

    // Counts one answer; true when it was the correct one on exactly the 100th attempt.
    bool answer(bool correct)
    {
        attempts = std::min(attempts + 1, counterTop);
        if (!correct)
            return false;
        right = std::min(right + 1, counterTop);
        if (attempts != 100)
            return false;
        *this = {};
        return true;
    }

    QString text() const { return QString::number(attempts) + '/' + QString::number(right); }
};

enum class Op
{
    add,
    subtract,
    multiply
};

inline int resultOf(Op op, int left, int right)
{
    switch (op) {
    case Op::add:
        return left + right;
    case Op::subtract:
        return left - right;
    case Op::multiply:
        break;
    }
    return left * right;
}

// The five tile values a problem must show, in ascending order.
inline std::array<int, 5> tilesFor(Op op, int left, int right)
{
    const int r = resultOf(op, left, right);
    const int step = op == Op::multiply ? left : 1;
    std::array<int, 5> tiles = {r, r + step, r + 2 * step, r - step, r - 2 * step};
    if (op == Op::multiply && tiles[4] < 0)
        tiles[4] = r + 3;
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

// The minutes text read as a number: blanks around it, a sign, digits with at most one
// point; a half goes to the even neighbour. Nothing when the text is no number.
inline std::optional<int> minutesOf(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = t.startsWith('+') || t.startsWith('-') ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digit = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(t.toDouble()));
}

// The lap timer's count, the minutes it is measured against, and whether it runs.
struct Lap
{
    QString minutes = QStringLiteral("1");
    int count = 0;
    int countAtTextChange = 0;
    bool running = false;
    bool timesUpOpen = false;

    // One tick of the running timer; true when it must open "Time's up!".
    bool tick()
    {
        if (timesUpOpen)
            return false;
        const auto m = minutesOf(minutes);
        if (m && count >= 60 * *m)
            return true;
        count = std::min(count + 1, counterTop);
        return false;
    }

    void timedOut()
    {
        count = 0;
        running = false;
    }

    void setMinutes(const QString &text)
    {
        minutes = text;
        countAtTextChange = count;
    }

    // A count already past the new limit is only cleared by the next tick, so the
    // ceiling is the larger of the limit and the count when the text changed.
    std::optional<int> ceiling() const
    {
        const auto m = minutesOf(minutes);
        if (!m || *m < 0)
            return std::nullopt;
        return std::max(60 * *m, countAtTextChange);
    }
};

} // namespace sumwick::monkey
