// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/spoken.h"

#include <QCoreApplication>

// The translations hold these texts under "ScreenReader", what speaks them: they are
// worded to be heard, not read.

namespace sumwick {

QString spokenOperator(Drill drill)
{
    switch (drill) {
    case Drill::add:
        return QCoreApplication::translate("ScreenReader", "plus");
    case Drill::subtract:
        return QCoreApplication::translate("ScreenReader", "minus");
    case Drill::multiply:
        break;
    }
    return QCoreApplication::translate("ScreenReader", "times");
}

QString spokenScore(ScoreNumbers score)
{
    //: The score: the attempts (%1), then how many of them were answered right (%2). A
    //: language may join them with its own comma, or the other way round.
    return QCoreApplication::translate("ScreenReader", "%1, %2")
        .arg(QCoreApplication::translate("ScreenReader", "%n attempt(s)", nullptr, score.attempts),
             //: Said after the attempts: how many of them were answered right.
             QCoreApplication::translate("ScreenReader", "%n correct", nullptr, score.right));
}

QString spokenRightAnswer(ScoreNumbers score)
{
    //: Said after a right answer, before the new problem: %1 right answers of %2 attempts.
    return QCoreApplication::translate("ScreenReader", "Right. %1 of %2.")
        .arg(score.right)
        .arg(score.attempts);
}

QString spokenProblem(Drill drill, const ProblemNumbers &problem)
{
    const auto number = [](std::int16_t value) { return QString::number(value); };
    //: Left operand, operator in words, right operand, then each answer after its key.
    return QCoreApplication::translate("ScreenReader",
                                       "%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8")
        .arg(number(problem.left), spokenOperator(drill), number(problem.right),
             number(problem.tiles[0]), number(problem.tiles[1]), number(problem.tiles[2]),
             number(problem.tiles[3]), number(problem.tiles[4]));
}

QString spokenTabName(const QString &caption, const QString &problem)
{
    //: A page's tab, as a screen reader names it: the caption, then the page's problem.
    return QCoreApplication::translate("ScreenReader", "%1. %2").arg(caption, problem);
}

} // namespace sumwick
