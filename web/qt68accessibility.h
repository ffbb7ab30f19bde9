// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

namespace sumwick::web {

// Workaround for Qt 6.8's accessibility in the browser, whose HTML elements shadow the
// widgets for the browser's screen reader but fall short of playing Sumwick by ear:
// - the browser's focus goes to Qt's own hidden, unnamed text field whatever control
//   takes Qt's focus, so a screen reader says "entry" and never the tab or button with
//   the problem, and may stay there after a box has closed; here the field never takes
//   it: it follows Qt's focus onto that control's element, for the tab bar onto its
//   current tab's, and goes back there when that control's words change, as from a tile
//   the screen reader pressed; the page's caret, which Qt leaves in a box's editable
//   canvas and a screen reader follows as the box goes, is cleared each time;
// - a tab's element keeps its first name as its title, which the browser reads out as
//   its description, a problem long gone; the titles go;
// - a message box is a block of text beside its OK button, which no screen reader
//   announces; it becomes an alert dialog named by its text that owns its controls;
// - the platform never reports accessibility as active, so the tab bar keeps quiet
//   about a tab picked by key; it is reported active.
// It serves Qt 6.8 alone. On a newer Qt, run the browser's screen-reader tests without
// it and keep only what they still need.
class Qt68Accessibility
{
public:
    static bool servesThisQt();

    // Takes over once Qt's accessibility for the browser is on, for as long as the
    // program runs.
    static void install();
};

} // namespace sumwick::web
