#pragma once

#include "engine/drillview.h"
#include "window/orca43refocus.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QTabWidget;

namespace sumwick {

// Puts each drill page's problem into words on what takes the keyboard focus on the
// page: the page's tab names it, and its Reset button and options describe it. A
// screen reader speaks them as the focus arrives, and again when a new problem comes.
// The page of a drill is the tab at the drill's place in the tab control.
class ProblemAnnouncer : public QObject
{
    Q_OBJECT

public:
    explicit ProblemAnnouncer(QTabWidget *tabs);

    // A drill has shown a new problem; it is put into words once the drill is done
    // drawing, as a nested draw shows one first that never stays on screen.
    void problemShown(Drill drill, const ProblemNumbers &problem);

private:
    void announce();
    void writeAccessibleTexts(Drill drill, const ProblemNumbers &problem);

    QTabWidget *m_tabs;
    Orca43Refocus m_refocus;
    std::array<std::optional<ProblemNumbers>, 3> m_shown;
    // The words last written on each page, so that a description someone else set stays.
    std::array<QString, 3> m_words;
    bool m_announcing = false;
};

} // namespace sumwick
