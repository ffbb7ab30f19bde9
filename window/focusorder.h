// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sumwick {

// Chains the controls of `window` that take the keyboard focus in the window's order
// (Tab key), from the tab control to the last times-table option.
void setFocusOrder(QWidget *window);

} // namespace sumwick
