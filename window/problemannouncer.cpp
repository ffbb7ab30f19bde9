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
    // Qt names whatever gains the focus, and the tab when it is picked by key or click.
    connect(qApp, &QApplication::focusChanged, this, [this] { m_focusOnTab = false; });
    QTabBar *bar = tabs->tabBar();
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
        writeAccessibleTexts(index);
    if (changed.contains(m_tabs->currentIndex()))
        sendFocusEvent();
}

void ProblemAnnouncer::writeAccessibleTexts(int index)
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
// focus event for the object it already stands on, one that another focus event
// follows at once, and the name and description events. Qt reports the current tab as
// focused wherever the focus is in the window, so each new problem sends the focus
// to the current tab or to the control that has it (the tab bar, named by its current
// tab, or a control describing the problem), to the other one than last time.
void ProblemAnnouncer::sendFocusEvent()
{
    QTabBar *bar = m_tabs->tabBar();
    QWidget *focus = QApplication::focusWidget();
    if (focus != bar && !(focus && m_tabs->currentWidget()->isAncestorOf(focus)))
        return;
    m_focusOnTab = !m_focusOnTab;
    QAccessibleEvent event(m_focusOnTab ? bar : focus, QAccessible::Focus);
    if (m_focusOnTab)
        event.setChild(bar->currentIndex());
    QAccessible::updateAccessibility(&event);
}

} // namespace sumwick
