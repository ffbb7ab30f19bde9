// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Every text of the window on a screenshot of the real program on another platform,
// the Windows one under Wine say, against what lies behind it, by WCAG's contrast.
// Which pixels are a text's comes from the same window laid out here, which draws the
// same problems at every launch; what colour they are comes from the screenshot. Prints
// each text's contrast, "4.87 to 1: lbl4", and fails where one falls short.
//   screen_contrast SCREENSHOT PAGE
// SCREENSHOT is the window's client area at 100 %, just launched, with tab PAGE on top.
#include "tests/support/screencontrast.h"
#include "window/application.h"
#include "window/frmcalc.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace sumwick;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_contrast SCREENSHOT PAGE\n");
        return 2;
    }
    const QImage screen(QString::fromLocal8Bit(argv[1]));
    if (screen.isNull()) {
        std::fprintf(stderr, "screen_contrast: %s is no picture\n", argv[1]);
        return 2;
    }
    configureApplication();
    frmcalc window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    // Window managers' frames differ by a few pixels; a scaled window is far wider.
    if (std::abs(screen.width() - window.width()) > 10) {
        std::fprintf(stderr, "screen_contrast: %s is %d px wide, the window at 100 %% %d px\n",
                     argv[1], screen.width(), window.width());
        return 2;
    }
    window.findChild<QTabWidget *>(QStringLiteral("SSTab1"))
        ->setCurrentIndex(QString::fromLocal8Bit(argv[2]).toInt());

    QTextStream out(stdout);
    bool readable = true;
    for (const support::ShownText &text : support::shownTexts(&window)) {
        const double contrast = support::contrastOnScreen(text, screen);
        const double minimum = support::minimumContrastFor(text.control->font());
        const bool enough = contrast >= minimum;
        readable = readable && enough;
        out << QString::number(contrast, 'f', 2) << " to 1: " << text.name
            << (enough ? QString() : QStringLiteral(", less than %1 to 1").arg(minimum)) << '\n';
    }
    return readable ? 0 : 1;
}
