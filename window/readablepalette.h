// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

namespace sumwick {

// The desktop's palette with each text colour the window writes in readable on what lies
// behind it, in the active and the inactive colours, by WCAG's 4.5 to 1. A text that
// reaches it keeps the desktop's colour; one that does not turns black or white. Where
// neither would reach on a background over the shades the style gives it, as with a
// theme that paints everything one mid grey, the window and button colours are taken
// from `fallback`.
QPalette readablePalette(const QPalette &desktop, const QPalette &fallback);

} // namespace sumwick
