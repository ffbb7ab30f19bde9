// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Time from a tile's mouse release to the new problem on screen, against a plain label
// whose click only changes its text. Clicks go through the QWindow, as a user's would.
#include "tests/support/figures.h"
#include "tests/support/widgets.h"
#include "window/application.h"
#include "window/frmcalc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

using namespace sumwick::support;

namespace {

class ClickLabel : public QLabel
{
protected:
    void mouseReleaseEvent(QMouseEvent *) override { setText(QString::number(++m_clicks)); }

private:
    int m_clicks = 0;
};

// Notes a paint event on any of the widgets it watches.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QList<QLabel *> &watched)
    {
        for (QLabel *label : watched)
            label->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

    bool painted = false;
};

// Milliseconds from the release until the paint it causes is done, flush included:
// every dirty widget of a window is painted and flushed in one go.
double clickToPaint(QWidget *target, PaintWatch &watch)
{
    QWindow *window = target->window()->windowHandle();
    const QPoint at = target->mapTo(target->window(), target->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    watch.painted = false;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    sumwick::configureApplication();
    const int clicks = std::stoi(option(argc, argv, "--clicks", "2000"));
    // Glyph caches and first layouts stay out of the figures.
    const int warmUp = 20;

    try {
        sumwick::frmcalc window;
        showExposed(window);
        // Any label of the Add page will do: a right answer repaints them all in one go, and
        // the score always changes.
        PaintWatch windowPaints(
            childOf<QLabel>(window, "lbl9")->parentWidget()->findChildren<QLabel *>());

        ClickLabel baseline;
        const QLabel *tile = childOf<QLabel>(window, "lbl4");
        baseline.setFont(tile->font());
        baseline.resize(tile->size());
        showExposed(baseline);
        PaintWatch baselinePaints({&baseline});

        // The clicks alternate, so that both meet the same passing load.
        std::vector<double> ofWindow, ofBaseline;
        for (int click = -warmUp; click < clicks; ++click) {
            const double windowMs = clickToPaint(addTile(window, true), windowPaints);
            const double baselineMs = clickToPaint(&baseline, baselinePaints);
            if (click >= 0) {
                ofWindow.push_back(windowMs);
                ofBaseline.push_back(baselineMs);
            }
        }

        const std::string of = " of " + std::to_string(clicks);
        const double median = quantile(ofWindow, 0.5);
        const double baselineMedian = quantile(ofBaseline, 0.5);
        printRow("click to repaint, median" + of, withUnit(median, 3, "ms"),
                 withUnit(baselineMedian, 3, "ms"), median / baselineMedian, "-", "-");
        const double p99 = quantile(ofWindow, 0.99);
        const double baselineP99 = quantile(ofBaseline, 0.99);
        const bool fast = p99 < 2.0;
        const bool close = p99 <= 1.5 * baselineP99;
        printRow("click to repaint, 99th percentile" + of, withUnit(p99, 3, "ms"),
                 withUnit(baselineP99, 3, "ms"), p99 / baselineP99, "< 2 ms and ratio ≤ 1.5",
                 fast && !close ? "< 2 ms met, ratio MISSED" : verdict(fast && close));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
