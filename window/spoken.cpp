#include "window/spoken.h"

#include <QCoreApplication>

namespace sumwick {

QString spokenOperator(Drill drill)
{
    switch (drill) {
    case Drill::add:
        return QCoreApplication::translate("Spoken", "plus");
    case Drill::subtract:
        return QCoreApplication::translate("Spoken", "minus");
    case Drill::multiply:
        break;
    }
    return QCoreApplication::translate("Spoken", "times");
}

QString spokenScore(ScoreNumbers score)
{
    return QCoreApplication::translate("Spoken", "%n attempt(s)", nullptr, score.attempts) +
           QStringLiteral(", ") +
           //: Said after the attempts: how many of them were answered right.
           QCoreApplication::translate("Spoken", "%n correct", nullptr, score.right);
}

QString spokenRightAnswer(ScoreNumbers score)
{
    //: Said after a right answer, before the new problem: %1 right answers of %2 attempts.
    return QCoreApplication::translate("Spoken", "Right. %1 of %2.")
        .arg(score.right)
        .arg(score.attempts);
}

// The problem and the tab name keep the context the translations hold them under,
// the announcer's, which spoke them first.
QString spokenProblem(Drill drill, const ProblemNumbers &problem)
{
    const auto number = [](std::int16_t value) { return QString::number(value); };
    //: Left operand, operator in words, right operand, then each answer after its key.
    return QCoreApplication::translate("sumwick::ProblemAnnouncer",
                                       "%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8")
        .arg(number(problem.left), spokenOperator(drill), number(problem.right),
             number(problem.tiles[0]), number(problem.tiles[1]), number(problem.tiles[2]),
             number(problem.tiles[3]), number(problem.tiles[4]));
}

QString spokenTabName(const QString &caption, const QString &problem)
{
    //: A page's tab, as a screen reader names it: the caption, then the page's problem.
    return QCoreApplication::translate("sumwick::ProblemAnnouncer", "%1. %2").arg(caption, problem);
}

} // namespace sumwick
