// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/frmcalc.h"

#include <QMap>
#include <QRect>
#include <QString>

namespace sumwick::support {

// Where each named control stands, in device pixels from the window's corner, on
// every page in turn, keyed "page/name"; and each tab, keyed "tab/index". The window's
// own size is left out: after a tab is picked it is the outer size less the frame,
// and the frame is the platform's, not scaled with the window.
QMap<QString, QRect> deviceGeometry(frmcalc &window);

// One "page/name x y width height" line per entry, and back.
QString formatGeometry(const QMap<QString, QRect> &table);
QMap<QString, QRect> parseGeometry(const QString &text);

} // namespace sumwick::support
