#include "window/problemannouncer.h"
#include "window/spoken.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace sumwick {

ProblemAnnouncer::ProblemAnnouncer(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs)
{
    QTabBar *bar = tabs->tabBar();
    bar->installEventFilter(this);
    connect(bar, &QTabBar::currentChanged, this, [this, bar] { m_focusOnTab = bar->hasFocus(); });
}

void ProblemAnnouncer::addPage(int index, const ProblemLabels &labels)
{
    if (m_pages.size() <= index)
        m_pages.resize(index + 1);
    m_pages[index] = labels;
}

void ProblemAnnouncer::problemChanged(int index)
{
    // A drill writes its problem label by label, and a nested draw writes it twice:
    // what comes between is never a problem worth speaking.
    if (m_changed.isEmpty())
        QMetaObject::invokeMethod(this, &ProblemAnnouncer::announce, Qt::QueuedConnection);
    if (!m_changed.contains(index))
        m_changed.append(index);
}

QString ProblemAnnouncer::problemInWords(const ProblemLabels &labels)
{
    //: Left operand, operator in words, right operand, then each answer after its key.
    return tr("%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8")
        .arg(labels.leftOperand->text(), spokenOperator(labels.operatorSign->text()),
             labels.rightOperand->text(), labels.tiles[0]->text(), labels.tiles[1]->text(),
             labels.tiles[2]->text(), labels.tiles[3]->text(), labels.tiles[4]->text());
}

void ProblemAnnouncer::announce()
{
    const QList<int> changed = std::exchange(m_changed, {});
    for (int index : changed)
        putIntoWords(index);
    if (changed.contains(m_tabs->currentIndex()))
        speakWhereFocusRests();
}

void ProblemAnnouncer::putIntoWords(int index)
{
    const QString words = problemInWords(m_pages.at(index));
    QTabBar *bar = m_tabs->tabBar();
    //: A page's tab, as a screen reader names it: the caption, then the page's problem.
    const QString tabName = tr("%1. %2").arg(bar->tabText(index), words);
    bar->setAccessibleTabName(index, tabName);
    const QList<QWidget *> controls = m_tabs->widget(index)->findChildren<QWidget *>();
    for (QWidget *control : controls)
        if (control->focusPolicy() & Qt::TabFocus)
            control->setAccessibleDescription(words);
}

// Screen readers speak the object the focus goes to, but Orca 43 with Qt 6.4 drops a
// focus event for the object it already stands on, and the name and description
// events as well. The tab bar has two: the bar, named by its current tab, and the tab
// itself. The focus goes from the one Qt last named to the other.
void ProblemAnnouncer::speakWhereFocusRests()
{
    QTabBar *bar = m_tabs->tabBar();
    if (QApplication::focusWidget() != bar)
        return;
    m_focusOnTab = !m_focusOnTab;
    QAccessibleEvent focus(bar, QAccessible::Focus);
    if (m_focusOnTab)
        focus.setChild(bar->currentIndex());
    QAccessible::updateAccessibility(&focus);
}

// Qt names the bar when it gains the focus, and the tab when it is picked by key.
bool ProblemAnnouncer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        m_focusOnTab = false;
    return QObject::eventFilter(watched, event);
}

} // namespace sumwick
