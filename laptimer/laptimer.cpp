// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "laptimer/laptimer.h"
#include "laptimer/minutes.h"

#include <limits>

namespace sumwick {

LapTimer::LapTimer(LapTimerView &view, QObject *parent) : QObject(parent), m_view(view)
{
    m_timercalc.setObjectName(QStringLiteral("timercalc"));
    m_timercalc.setParent(this);
    // A coarse timer may drift 5% and snaps to a 25 ms grid: most of a second over a minute.
    m_timercalc.setTimerType(Qt::PreciseTimer);
    m_timercalc.setInterval(intervalMs);
    connect(&m_timercalc, &QTimer::timeout, this, &LapTimer::tick);
    // Laid out running; the window's start-up switches it off before it can tick.
    m_timercalc.start();
}

void LapTimer::switchOff()
{
    m_timercalc.stop();
}

void LapTimer::start()
{
    m_timercalc.start();
    m_view.setStartColour(StartColour::green);
}

void LapTimer::cancel()
{
    m_timercalc.stop();
    m_view.setStartColour(StartColour::buttonFace);
}

void LapTimer::tick()
{
    // The message box runs its own event loop, so ticks keep coming while it is open.
    if (m_timesUpOpen)
        return;

    // A text that is no number is most likely half typed: count on without a limit.
    const auto minutes = minutesFromText(m_view.minutesText());
    if (minutes && m_lapcount >= *minutes * 60) {
        m_timesUpOpen = true;
        m_view.showTimesUp();
        m_timesUpOpen = false;
        m_lapcount = 0;
        m_timercalc.stop();
        m_view.setStartColour(StartColour::buttonFace);
        return;
    }
    if (m_lapcount < std::numeric_limits<std::int16_t>::max())
        ++m_lapcount;
}

} // namespace sumwick
