// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "app/platform.h"
#include "web/page.h"
#include "web/screenreader.h"

namespace sumwick {

// In a browser the page is the display, and it has checked that the browser runs
// WebAssembly before it loads the program.
QString whyNoWindow()
{
    return {};
}

void showWindow(QWidget &window)
{
    web::showInPage(window);
    web::switchOnScreenReader();
}

// In the program's resources: a qt.conf there to say so would be read as Qt starts,
// a few milliseconds before the first frame.
QString qtCataloguesFolder()
{
    return QStringLiteral(":/qt");
}

} // namespace sumwick
