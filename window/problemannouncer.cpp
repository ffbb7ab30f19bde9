// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/problemannouncer.h"
#include "window/spoken.h"

#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace sumwick {

ProblemAnnouncer::ProblemAnnouncer(QTabWidget *tabs, const std::array<QWidget *, 3> &pages,
                                   const Numerals &numerals)
    : QObject(tabs), m_numerals(numerals), m_tabs(tabs)
{
    for (std::size_t i = 0; i < pages.size(); ++i)
        m_pages[i].widget = pages[i];
    // Where the platform is not served, m_refocus stays null, and announce checks for that before
    // sending a focus event.
    if (Orca43Refocus::servesThisPlatform())
        m_refocus = std::make_unique<Orca43Refocus>(tabs);
}

ProblemAnnouncer::Page &ProblemAnnouncer::page(Drill drill)
{
    // A Drill's value indexes m_pages directly, which is why the constructor takes the pages in
    // Drill order.
    return m_pages[static_cast<std::size_t>(drill)];
}

void ProblemAnnouncer::problemShown(Drill drill, const ProblemNumbers &problem)
{
    Page &shown = page(drill);
    shown.problem = problem;
    shown.newProblem = true;
    changed(shown);
}

void ProblemAnnouncer::scoreShown(Drill drill, ScoreNumbers score)
{
    Page &shown = page(drill);
    shown.score = score;
    // A new score ends the "Right." prefix, so answeredRight has to follow the score it confirms
    // or this call would clear it.
    shown.confirmingRightAnswer = false;
    changed(shown);
}

void ProblemAnnouncer::answeredRight(Drill drill)
{
    Page &shown = page(drill);
    shown.confirmingRightAnswer = true;
    changed(shown);
}

// The words are written once the drill is done, as a nested draw shows a problem first
// that never stays on screen, and a right answer shows its score before its problem.
void ProblemAnnouncer::changed(Page &page)
{
    page.changed = true;
    // Only the first change since the last announce queues one; later changes in the same pass
    // just mark their page.
    if (!std::exchange(m_announcing, true))
        QMetaObject::invokeMethod(this, &ProblemAnnouncer::announce, Qt::QueuedConnection);
}

void ProblemAnnouncer::announce()
{
    // Cleared first, so that a change made while the words are written queues another announce.
    m_announcing = false;
    bool newProblemOnShow = false;
    for (Drill drill : {Drill::add, Drill::subtract, Drill::multiply}) {
        Page &changedPage = page(drill);
        // The changed flag is cleared even for a page that has no problem yet, which is then
        // skipped.
        if (!std::exchange(changedPage.changed, false) || !changedPage.problem)
            continue;
        writeAccessibleTexts(drill, changedPage);
        // newProblem is cleared for every written page, but only a new problem on the page on show
        // asks for a refocus.
        newProblemOnShow |= std::exchange(changedPage.newProblem, false) &&
                            m_tabs->currentWidget() == changedPage.widget;
    }
    if (newProblemOnShow && m_refocus)
        m_refocus->sendFocusEvent();
}

void ProblemAnnouncer::writeAccessibleTexts(Drill drill, Page &page)
{
    QString words = spokenProblem(drill, *page.problem);
    // For example, "Right. 3 of 4. 8 plus 2. 1: 11, …".
    if (page.confirmingRightAnswer)
        words = spokenRightAnswer(page.score) + QLatin1Char(' ') + words;
    words = m_numerals.shown(words);
    // Unchanged words are not rewritten, so the screen reader is not told anything new.
    if (words == page.words)
        return;
    const int index = m_tabs->indexOf(page.widget);
    QTabBar *bar = m_tabs->tabBar();
    bar->setAccessibleTabName(index, spokenTabName(bar->tabText(index), words));
    const QList<QWidget *> controls = page.widget->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString description = control->accessibleDescription();
        // Only tab-focusable controls get words, and only where the description is empty or is the
        // one written here last time.
        if ((control->focusPolicy() & Qt::TabFocus) &&
            (description.isEmpty() || description == page.words))
            control->setAccessibleDescription(words);
    }
    page.words = words;
}

} // namespace sumwick
