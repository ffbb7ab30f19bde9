// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/drillview.h"
#include "window/numerals.h"
#include "window/orca43refocus.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QTabWidget;
class QWidget;

namespace sumwick {

// Puts each drill page's problem into words on what takes the keyboard focus on the
// page: the page's tab names it, and its Reset button and options describe it. A
// screen reader speaks them as the focus arrives, and again when a new problem comes;
// after a right answer, the words start with "Right." and the score it left, until the
// score changes again. The numbers are said in the digits the window shows them in.
class ProblemAnnouncer : public QObject
{
    Q_OBJECT

public:
    // `pages` are the pages of `tabs` that show the drills, in the order of Drill.
    ProblemAnnouncer(QTabWidget *tabs, const std::array<QWidget *, 3> &pages,
                     const Numerals &numerals);

    // A drill has shown a new problem; it is put into words once the drill is done
    // drawing, as a nested draw shows one first that never stays on screen.
    void problemShown(Drill drill, const ProblemNumbers &problem);
    void scoreShown(Drill drill, ScoreNumbers score);
    void answeredRight(Drill drill);

private:
    struct Page
    {
        QWidget *widget = nullptr;
        std::optional<ProblemNumbers> problem;
        ScoreNumbers score;
        bool confirmingRightAnswer = false;
        bool changed = false;
        bool newProblem = false;
        // The words last written, so that a description someone else set stays.
        QString words;
    };

    Page &page(Drill drill);
    void changed(Page &page);
    void announce();
    void writeAccessibleTexts(Drill drill, Page &page);

    Numerals m_numerals;
    QTabWidget *m_tabs;
    // Only where the screen reader it works around can hear it.
    std::unique_ptr<Orca43Refocus> m_refocus;
    std::array<Page, 3> m_pages;
    bool m_announcing = false;
};

} // namespace sumwick
