// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/showatitssize.h"

#include <QWidget>

namespace sumwick::web {

void showAtItsSize(QWidget &window)
{
    // show() asks the style hint; making the window visible does not.
    window.setVisible(true);
}

} // namespace sumwick::web
