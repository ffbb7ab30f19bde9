// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>

namespace sumwick::support {

// The names each drill page gives its controls, in the order of the tabs. The tests
// keep their own copy rather than the window's, so a renamed control fails them.
struct PageNames
{
    QString word;  // between "lbl" and the role number
    QString reset; // the page's Reset button
    QString frame; // the group box around the answer tiles

    // The label of role `number`: 1 to 3 the problem, 4 to 8 the tiles, 9 the score.
    QString label(int number) const { return "lbl" + word + QString::number(number); }
};

inline const std::array<PageNames, 3> pages = {{
    {"", "cmdreset", "fraansw"},
    {"subtr", "cmdresetsubtr", "fraanswsubtr"},
    {"multiply", "cmdmultiplyreset", "fraanswmultiply"},
}};

} // namespace sumwick::support
