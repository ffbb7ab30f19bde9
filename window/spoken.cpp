#include "window/spoken.h"

#include <QCoreApplication>
#include <QStringList>

namespace sumwick {

QString spokenOperator(const QString &sign)
{
    if (sign == QLatin1String("+"))
        return QCoreApplication::translate("Spoken", "plus");
    if (sign == QLatin1String("-"))
        return QCoreApplication::translate("Spoken", "minus");
    if (sign == QLatin1String("x"))
        return QCoreApplication::translate("Spoken", "times");
    return sign;
}

QString spokenScore(const QString &score)
{
    const QStringList parts = score.split(QLatin1Char('/'));
    bool attemptsRead = false;
    bool correctRead = false;
    const int attempts = parts.value(0).toInt(&attemptsRead);
    const int correct = parts.value(1).toInt(&correctRead);
    if (parts.size() != 2 || !attemptsRead || !correctRead)
        return score;
    return QCoreApplication::translate("Spoken", "%n attempt(s)", nullptr, attempts) +
           QStringLiteral(", ") +
           //: Said after the attempts: how many of them were answered right.
           QCoreApplication::translate("Spoken", "%n correct", nullptr, correct);
}

} // namespace sumwick
