// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace sumwick::web {

// Qt 6.4 in the browser gives the keyboard to no window once a modal box has closed:
// keys 1 to 5 would answer nothing until the next click on the page. For as long as
// `window` lives, it takes the keyboard back whenever another window hides. Until a Qt
// whose browser platform activates the window under a closed box itself.
void takeFocusBackFromBoxes(QWidget &window);

} // namespace sumwick::web
