// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/orcabuttonnames.h"

#include <string>

namespace sumwick::web {

void spaceOneCharacterName(emscripten::val button)
{
    // Qt writes a button's name as its text; a character may take two UTF-16 units.
    const emscripten::val text = button["textContent"];
    const int characters =
        emscripten::val::global("Array").call<emscripten::val>("from", text)["length"].as<int>();
    if (characters == 1 && button.call<bool>("hasAttribute", std::string("aria-description")))
        button.call<void>("setAttribute", std::string("aria-label"), text.as<std::string>() + " ");
    else
        button.call<void>("removeAttribute", std::string("aria-label"));
}

} // namespace sumwick::web
