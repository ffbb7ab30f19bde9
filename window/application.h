// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

namespace sumwick {

// Application-wide settings the window relies on: its name, the id of its desktop
// entry, and its style (window/style.h). Call after the QApplication exists.
void configureApplication();

} // namespace sumwick
