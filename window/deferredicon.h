// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

#include <functional>

namespace sumwick {

// An icon that `make` builds the first time anything asks for its images. Qt decodes
// every image of an icon as soon as it is added, yet only some platforms ever draw a
// window's icon: X11 does, Wayland and offscreen do not.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace sumwick
