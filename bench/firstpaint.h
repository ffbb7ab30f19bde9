// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sumwick::bench {

// Shows `window`, and once its first paint is done prints "first-paint-ns" and the steady
// clock's reading, then quits. On Linux that clock is CLOCK_MONOTONIC, the same in every
// process, so the parent that started this one can subtract its own reading at the spawn.
int showUntilFirstPaint(QWidget &window);

} // namespace sumwick::bench
