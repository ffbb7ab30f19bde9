// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace sumwick {

// The minutes text as a whole number: read in the locale's number format and
// rounded to the nearest whole number, a half going to the even neighbour. Digits of
// any script count as their Western twins, so a box showing Arabic-Indic or Persian
// digits reads what is typed whatever the number format.
// Nothing when the text is no finite number or lies outside 16 bits.
// The text with each decimal digit of any script, as Arabic-Indic "٣" or Persian "۳",
// written as its Western twin; every locale reads those.
QString westernDigits(QStringView text);

std::optional<std::int16_t> minutesFromText(QStringView text, const QLocale &locale = QLocale());

} // namespace sumwick
