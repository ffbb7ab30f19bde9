#pragma once

#include "engine/drills.h"
#include "laptimer/laptimer.h"
#include "window/problemannouncer.h"

#include <QMessageBox>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sumwick {

class AnswerTile;
class TabControl;

// The program's one window: the three drill pages and the lap-timer strip.
// It lays the controls out and routes their events to the drills and the timer.
class frmcalc : public QWidget, private DrillView, private LapTimerView
{
    Q_OBJECT

public:
    explicit frmcalc(QWidget *parent = nullptr);

private:
    struct DrillPage
    {
        QLabel *leftOperand = nullptr;
        QLabel *rightOperand = nullptr;
        std::array<QLabel *, 5> tiles{};
        QLabel *score = nullptr;
    };
    struct PageLayout;

    void buildDrillPage(Drill drill, const PageLayout &layout);
    void buildOptions(QWidget *page);
    void buildTimerStrip();
    void setFocusOrder();
    void load();
    void resizeForPickedTab();
    void showMessage(const QString &text, QMessageBox::Icon icon);

    // DrillView
    void setText(Drill drill, Slot slot, std::string_view text) override;
    std::string text(Drill drill, Slot slot) const override;
    void problemShown(Drill drill, const ProblemNumbers &problem) override;
    void scoreShown(Drill drill, ScoreNumbers score) override;
    std::optional<std::int16_t> chosenTable() const override;
    void showWrong() override;

    // LapTimerView
    QString minutesText() const override;
    void setStartColour(StartColour colour) override;
    void showTimesUp() override;

    QLabel *label(Drill drill, Slot slot) const;

    TabControl *m_tabs = nullptr;
    ProblemAnnouncer *m_announcer = nullptr;
    std::array<DrillPage, 3> m_pages;
    std::array<QRadioButton *, 9> m_tableOptions{};
    QLineEdit *m_minutes = nullptr;
    QPushButton *m_start = nullptr;
    std::vector<std::pair<int, QWidget *>> m_focusOrder;

    Drills m_drills{*this};
    LapTimer *m_lapTimer = nullptr;
};

} // namespace sumwick
