// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/drills.h"
#include "laptimer/laptimer.h"
#include "window/numerals.h"

#include <QMessageBox>
#include <QWidget>

#include <array>

namespace sumwick {

class DrillPage;
class ProblemAnnouncer;
class TabControl;
class TimerStrip;
class TimesTableOptions;

// The program's one window: the three drill pages and the lap-timer strip.
// It lays the controls out and routes their events to the drills and the timer.
class frmcalc : public QWidget, private DrillView, private LapTimerView
{
    Q_OBJECT

public:
    // The drills' numbers are shown as `numerals` write them.
    explicit frmcalc(const Numerals &numerals = {}, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    void followDesktopColours();
    void load();
    void resizeForPickedTab();
    void showMessage(const QString &text, QMessageBox::Icon icon);
    DrillPage *page(Drill drill) const;

    // DrillView
    void setText(Drill drill, Slot slot, std::string_view text) override;
    void problemShown(Drill drill, const ProblemNumbers &problem) override;
    void scoreShown(Drill drill, ScoreNumbers score) override;
    void answeredRight(Drill drill) override;
    std::optional<std::int16_t> chosenTable() const override;
    void showWrong() override;

    // LapTimerView
    QString minutesText() const override;
    void setStartColour(StartColour colour) override;
    void showTimesUp() override;

    Numerals m_numerals;
    TabControl *m_tabs = nullptr;
    ProblemAnnouncer *m_announcer = nullptr;
    // In the order of Drill.
    std::array<DrillPage *, 3> m_pages{};
    TimesTableOptions *m_tableOptions = nullptr;
    TimerStrip *m_timerStrip = nullptr;
    StartColour m_startColour = StartColour::silver;

    Drills m_drills{*this};
    LapTimer *m_lapTimer = nullptr;
};

} // namespace sumwick
