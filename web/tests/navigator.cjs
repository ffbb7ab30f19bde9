// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Qt 6.8 for the browser reads the system locale from navigator.languages, which Node
// before 21 does not have: suites that start Qt run under Node as in a browser set to
// US English (node --require navigator.cjs program.js).
globalThis.navigator ??= { language: "en-US", languages: ["en-US"] };
