// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/showntexts.h"

#include <QImage>

namespace sumwick::support {

// The contrast of `text` on `screen`, a screenshot of the same window's client area at
// scale 1 drawn elsewhere, on another platform or by another program: which pixels are
// the text's comes from the window here, their colours from the screenshot, where the
// glyphs may stand up to 2 px away. 0 where the text covers no pixel well.
double contrastOnScreen(const ShownText &text, const QImage &screen);

} // namespace sumwick::support
