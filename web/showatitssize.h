// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sumwick::web {

// Workaround for Qt's platform for the browser, 6.4 to 6.8 at least: its style hint
// ShowIsFullScreen has QWidget::show() fill the whole page with any window but a
// dialog. Shows `window` at its own size instead. Every Qt the browser build has met
// needs it; remove it once the browser tests' first check finds the window at its own
// size with a plain show().
void showAtItsSize(QWidget &window);

} // namespace sumwick::web
