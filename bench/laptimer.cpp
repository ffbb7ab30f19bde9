// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// A real run of the lap timer, from Start to "Time's up!", on the monotonic clock.
// --timer coarse puts Qt's default timer type in, to show what the precise one saves.
#include "tests/support/figures.h"
#include "tests/support/widgets.h"
#include "window/application.h"
#include "window/frmcalc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

using namespace sumwick::support;

namespace {

// Notes when "Time's up!" shows, then closes it with OK and ends the run.
class TimesUpWatch : public QObject
{
public:
    // Holds only a reference to the clock, so the clock must outlive the watch; in main the clock
    // is declared first, so it is destroyed last.
    explicit TimesUpWatch(const QElapsedTimer &clock) : m_clock(clock) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        // Installed on the application, so this sees every object's events; only the first showing
        // of a box with exactly this text counts, and shownAtNs < 0 keeps a later show from moving
        // the time.
        if (event->type() == QEvent::Show && box && box->text() == "Time's up!" && shownAtNs < 0) {
            shownAtNs = m_clock.nsecsElapsed();
            // Both are queued, so they run from the event loop after this show event has been
            // delivered.
            QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

    // Stays -1 until the box shows; main treats a negative value after exec returns as a run that
    // never reached the box.
    qint64 shownAtNs = -1;

private:
    const QElapsedTimer &m_clock;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    sumwick::configureApplication();
    const std::string timerType = option(argc, argv, "--timer", "precise");
    const int minutes = std::stoi(option(argc, argv, "--minutes", "1"));
    // Checked after both options are read: the exit status is 2 for bad usage, 1 for a failed run
    // and 0 otherwise.
    if (timerType != "precise" && timerType != "coarse") {
        std::fprintf(stderr, "usage: %s [--timer precise|coarse] [--minutes M]\n", argv[0]);
        return 2;
    }

    try {
        sumwick::frmcalc window;
        showExposed(window);
        if (timerType == "coarse")
            childOf<QTimer>(window, "timercalc")->setTimerType(Qt::CoarseTimer);
        childOf<QLineEdit>(window, "txttime")->setText(QString::number(minutes));
        QPushButton *start = childOf<QPushButton>(window, "cmdstart");

        QElapsedTimer clock;
        TimesUpWatch watch(clock);
        app.installEventFilter(&watch);
        // Started just before the click, so the figure covers the click's handling and every tick
        // up to the box.
        clock.start();
        // Sent to the window handle at the button's centre in window coordinates, as a user's
        // click would arrive.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          start->mapTo(&window, start->rect().center()));
        QApplication::exec();
        if (watch.shownAtNs < 0)
            throw std::runtime_error("no \"Time's up!\"");

        // The box comes on the tick after the last counted one.
        const int ticks = 60 * std::max(minutes, 0) + 1;
        // Example: --minutes 1 gives 60 + 1 = 61 ticks, so the nominal time is 61 ×
        // LapTimer::intervalMs; a negative count is taken as zero, which leaves one tick.
        const double nominalMs = ticks * static_cast<double>(sumwick::LapTimer::intervalMs);
        const double measuredMs = static_cast<double>(watch.shownAtNs) / 1e6;
        const double errorMs = measuredMs - nominalMs;
        // Only the precise timer is held to the ±10 ms goal; the coarse run prints its figures
        // with "-" for goal and verdict.
        const bool precise = timerType == "precise";
        printRow("lap timer, " + timerType + ", Start to Time's up, " + std::to_string(ticks) +
                     " ticks",
                 withUnit(measuredMs, 1, "ms") + ", error " + (errorMs < 0 ? "" : "+") +
                     withUnit(errorMs, 1, "ms"),
                 withUnit(nominalMs, 0, "ms") + " nominal", measuredMs / nominalMs,
                 precise ? "error within ±10 ms" : "-",
                 precise ? verdict(std::abs(errorMs) <= 10.0) : "-");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
