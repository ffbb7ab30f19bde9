// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <emscripten/val.h>

namespace sumwick::web {

// Workaround for Orca 48 (Debian 13) in a browser, which reads a button in a page whose
// name is one character and that has a description by the description alone, taking
// the character for an icon: a one-digit tile was heard as "Press 4 to answer button".
// A trailing space, which Chromium keeps in the name and no voice says, gives such a
// button's element a name of two characters, and Orca says "4 button. Press 4 to
// answer." The desktop's names stay as they are. It can go once Orca reads a
// one-character button by its name. Qt68Accessibility, which knows the elements, calls
// it; should that go first, this needs another caller.
//
// Gives a button's element the name it shows, spaced so if it is one character and the
// button has a description; to be called whenever Qt has given it new words.
void spaceOneCharacterName(emscripten::val button);

} // namespace sumwick::web
