// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "app/display.h"
#include "app/platform.h"

#include <QWidget>

namespace sumwick {

QString whyNoWindow()
{
    return whyNoDisplay();
}

void showWindow(QWidget &window)
{
    window.show();
}

} // namespace sumwick
