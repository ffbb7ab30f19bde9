// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/orcabuttonnames.h"

#include <string>

namespace sumwick::web {

void spaceOneCharacterButtonNames(const emscripten::val &root)
{
    const emscripten::val buttons =
        root.call<emscripten::val>("querySelectorAll", std::string("button[aria-description]"));
    for (int i = 0; i < buttons["length"].as<int>(); ++i) {
        emscripten::val button = buttons.call<emscripten::val>("item", i);
        // Qt writes a button's name as its text; a character may take two UTF-16 units.
        const emscripten::val characters =
            emscripten::val::global("Array").call<emscripten::val>("from", button["textContent"]);
        if (characters["length"].as<int>() == 1)
            button.call<void>("setAttribute", std::string("aria-label"),
                              button["textContent"].as<std::string>() + " ");
        else
            button.call<void>("removeAttribute", std::string("aria-label"));
    }
}

} // namespace sumwick::web
