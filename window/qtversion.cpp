// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/qtversion.h"

#include <QLibraryInfo>

namespace sumwick {

QVersionNumber runningQt()
{
    return QLibraryInfo::version();
}

bool runsOnQt64()
{
    const QVersionNumber running = runningQt();
    return running.majorVersion() == 6 && running.minorVersion() == 4;
}

} // namespace sumwick
