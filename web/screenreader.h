// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

namespace sumwick::web {

// Gives the browser's screen reader the window's controls from the start, as HTML
// elements beside the canvas, once the window's first frame is on the page.
void switchOnScreenReader();

} // namespace sumwick::web
