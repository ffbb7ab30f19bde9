#pragma once

#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace sumwick {

// The minutes text as a whole number: read in the locale's number format and
// rounded to the nearest whole number, a half going to the even neighbour.
// Nothing when the text is no finite number or lies outside 16 bits.
std::optional<std::int16_t> minutesFromText(QStringView text, const QLocale &locale = QLocale());

} // namespace sumwick
