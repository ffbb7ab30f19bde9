// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sumwick::web {

// Shows `window` as a web page shows its content: without a title bar of its own, the
// page's title standing for it, at one fixed size, centred in the browser's viewport
// and kept there when the viewport changes size, and the page zoomed out where it is
// too small for the window.
void showInPage(QWidget &window);

} // namespace sumwick::web
