// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/drillview.h"

#include <QString>

namespace sumwick {

// Everything a screen reader hears that the window's texts do not say as they stand,
// worded here alone and built from the drills' numbers, in the language of the
// installed translations.

// "plus", "minus" or "times": the drill's operator in words.
QString spokenOperator(Drill drill);

// "3 attempts, 2 correct".
QString spokenScore(ScoreNumbers score);

// "Right. 3 of 4.": a right answer confirmed with the score it left, the right answers
// of the attempts.
QString spokenRightAnswer(ScoreNumbers score);

// "8 plus 2. 1: 11, 2: 12, 3: 8, 4: 9, 5: 10": the problem, then each answer after its key.
QString spokenProblem(Drill drill, const ProblemNumbers &problem);

// "Add. 8 plus 2. 1: 11, ...": a page's tab as a screen reader names it, its caption
// before the page's problem in words.
QString spokenTabName(const QString &caption, const QString &problem);

} // namespace sumwick
