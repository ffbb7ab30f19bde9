// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QVersionNumber>

namespace sumwick {

// The Qt the program runs on. A package built against one Qt meets another where it is
// installed (Debian 12's build runs on Debian 13's Qt 6.8), so a workaround for one
// Qt version asks this, never the version the program was compiled with.
QVersionNumber runningQt();

// Debian 12's Qt, whose quirks the units named qt64* work around.
bool runsOnQt64();

} // namespace sumwick
