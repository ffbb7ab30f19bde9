#include "window/spoken.h"

#include <QStringList>

namespace sumwick {

namespace {

QString counted(const QString &number, const QString &one, const QString &many)
{
    return number + QLatin1Char(' ') + (number == QLatin1String("1") ? one : many);
}

} // namespace

QString spokenOperator(const QString &sign)
{
    if (sign == QLatin1String("+"))
        return QStringLiteral("plus");
    if (sign == QLatin1String("-"))
        return QStringLiteral("minus");
    if (sign == QLatin1String("x"))
        return QStringLiteral("times");
    return sign;
}

QString spokenScore(const QString &score)
{
    const QStringList parts = score.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return score;
    return counted(parts[0], QStringLiteral("attempt"), QStringLiteral("attempts")) +
           QStringLiteral(", ") + parts[1] + QStringLiteral(" correct");
}

} // namespace sumwick
