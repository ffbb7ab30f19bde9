// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace sumwick {

enum class StartColour { silver, green, buttonFace };

// What the lap timer needs of the window.
class LapTimerView
{
public:
    virtual ~LapTimerView() = default;

    virtual QString minutesText() const = 0;
    virtual void setStartColour(StartColour colour) = 0;

    // "Time's up!"; returns once the user has closed it.
    virtual void showTimesUp() = 0;
};

// Counts ticks of 935 ms against the minutes the user typed.
class LapTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int intervalMs = 935;

    explicit LapTimer(LapTimerView &view, QObject *parent = nullptr);

    void switchOff();
    void start();
    void cancel();
    void tick();

    std::int16_t lapcount() const { return m_lapcount; }
    bool isRunning() const { return m_timercalc.isActive(); }

private:
    LapTimerView &m_view;
    QTimer m_timercalc;
    std::int16_t m_lapcount = 0;
    bool m_timesUpOpen = false;
};

} // namespace sumwick
