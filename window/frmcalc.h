#pragma once

#include "engine/drills.h"
#include "laptimer/laptimer.h"
#include "window/focusorder.h"
#include "window/numerals.h"

#include <QMessageBox>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace sumwick {

class DrillPage;
class ProblemAnnouncer;
class TabControl;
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
    void buildTimerStrip();
    void setFocusOrder();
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
    QWidget *m_timerStrip = nullptr;
    ProblemAnnouncer *m_announcer = nullptr;
    DrillPage *m_addPage = nullptr;
    DrillPage *m_subtractPage = nullptr;
    DrillPage *m_multiplyPage = nullptr;
    TimesTableOptions *m_tableOptions = nullptr;
    QLineEdit *m_minutes = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    StartColour m_startColour = StartColour::silver;
    FocusStops m_focusOrder;

    Drills m_drills{*this};
    LapTimer *m_lapTimer = nullptr;
};

} // namespace sumwick
