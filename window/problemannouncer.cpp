#include "window/problemannouncer.h"
#include "window/spoken.h"

#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace sumwick {

namespace {

std::size_t pageOf(Drill drill)
{
    return static_cast<std::size_t>(drill);
}

} // namespace

ProblemAnnouncer::ProblemAnnouncer(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs), m_refocus(tabs)
{
}

void ProblemAnnouncer::problemShown(Drill drill, const ProblemNumbers &problem)
{
    if (!std::exchange(m_announcing, true))
        QMetaObject::invokeMethod(this, &ProblemAnnouncer::announce, Qt::QueuedConnection);
    m_shown[pageOf(drill)] = problem;
}

void ProblemAnnouncer::announce()
{
    m_announcing = false;
    bool onCurrentPage = false;
    for (Drill drill : {Drill::add, Drill::subtract, Drill::multiply}) {
        const std::optional<ProblemNumbers> shown = std::exchange(m_shown[pageOf(drill)], {});
        if (!shown)
            continue;
        writeAccessibleTexts(drill, *shown);
        onCurrentPage |= m_tabs->currentIndex() == static_cast<int>(pageOf(drill));
    }
    if (onCurrentPage)
        m_refocus.sendFocusEvent();
}

void ProblemAnnouncer::writeAccessibleTexts(Drill drill, const ProblemNumbers &problem)
{
    const int index = static_cast<int>(pageOf(drill));
    const QString words = spokenProblem(drill, problem);
    QTabBar *bar = m_tabs->tabBar();
    bar->setAccessibleTabName(index, spokenTabName(bar->tabText(index), words));
    QString &written = m_words[pageOf(drill)];
    const QList<QWidget *> controls = m_tabs->widget(index)->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString description = control->accessibleDescription();
        if ((control->focusPolicy() & Qt::TabFocus) &&
            (description.isEmpty() || description == written))
            control->setAccessibleDescription(words);
    }
    written = words;
}

} // namespace sumwick
