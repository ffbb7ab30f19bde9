#pragma once

#include <QtGlobal>

namespace sumwick {

// Debian 12's Qt, whose quirks the units named qt64* work around. Each of them does
// nothing on any other version: built against a newer Qt, run the bench that unit
// names without it, and remove the unit with its test once the figure holds.
constexpr bool onQt64 =
    QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0);

} // namespace sumwick
