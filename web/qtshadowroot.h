// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <emscripten/val.h>

#include <string>

namespace sumwick::web {

// Qt puts its windows, and the elements beside them, into the shadow tree of one
// element of the page; null until Qt has made it.
inline emscripten::val qtShadowRoot()
{
    const emscripten::val host = emscripten::val::global("document").call<emscripten::val>(
        "getElementById", std::string("qt-shadow-container"));
    return host.isNull() ? emscripten::val::null() : host["shadowRoot"];
}

} // namespace sumwick::web
