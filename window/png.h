// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>

namespace sumwick {

// The PNG image at `path`. Told no format, Qt's image reader first asks every
// image-format plugin whether it knows the file, loading each one, SVG's with its
// library, before the window can be painted; this one reads it as the PNG it is.
QPixmap readPng(const QString &path);

} // namespace sumwick
