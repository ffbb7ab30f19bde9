// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "laptimer/minutes.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace sumwick {

// Copies the text and swaps each UTF-16 unit that Qt counts as a digit for '0' plus its digit
// value, so "٣" and "۳" both become "3"; other characters stay as they are.
QString westernDigits(QStringView text)
{
    QString western = text.toString();
    for (QChar &c : western)
        if (c.isDigit())
            c = QChar(u'0' + c.digitValue());
    return western;
}

std::optional<std::int16_t> minutesFromText(QStringView text, const QLocale &locale)
{
    // "1,5" is not fifteen minutes where the comma groups thousands.
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);

    bool ok = false;
    // Digits are turned Western before the locale reads them, so a German or C locale also reads a
    // box typed in Arabic-Indic digits.
    const double value = strict.toDouble(westernDigits(text), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;

    // nearbyint follows the current rounding mode, so to-nearest is set for the call (2.5 gives 2,
    // 3.5 gives 4) and the caller's mode is put back afterwards.
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previousMode);

    // The range is checked before the cast because casting a double outside 16 bits is undefined;
    // 40000 gives nothing.
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace sumwick
