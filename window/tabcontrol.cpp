// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/tabcontrol.h"
#include "window/mirror.h"

#include <QEvent>
#include <QShortcut>
#include <QTabBar>

namespace sumwick {

namespace {

class EvenTabBar : public QTabBar
{
public:
    EvenTabBar(int height, QWidget *parent) : QTabBar(parent), m_height(height)
    {
        setDrawBase(false);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        const int width = parentWidget()->width() / count();
        // The last tab takes the pixels left over by the division.
        const int extra = index == count() - 1 ? parentWidget()->width() % count() : 0;
        return {width + extra, m_height};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int m_height;
};

} // namespace

TabControl::TabControl(int tabHeight, QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new EvenTabBar(tabHeight, this));
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);

    // QTabWidget turns its pages on Ctrl+Tab only while the focus is inside it; these
    // keys work from the timer strip too. The shortcut map takes Backtab for Shift+Tab.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { turnPage(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous, &QShortcut::activated, this, [this] { turnPage(-1); });
}

void TabControl::turnPage(int step)
{
    setCurrentIndex((currentIndex() + step + count()) % count());
}

void TabControl::place(QWidget *page, QWidget *control, const QRect &place)
{
    control->setParent(page);
    control->resize(place.size());
    m_placements.append({control, place});
    placeOne(m_placements.back());
    control->installEventFilter(this);
}

bool TabControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        for (const Placement &placement : std::as_const(m_placements))
            if (placement.control == watched)
                placeOne(placement);
    }
    return QTabWidget::eventFilter(watched, event);
}

void TabControl::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    placeAll();
}

void TabControl::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    placeAll();
}

// The pages move whenever the tab widget lays itself out; their controls must not.
void TabControl::placeAll()
{
    for (const Placement &placement : std::as_const(m_placements))
        if (placement.control)
            placeOne(placement);
}

void TabControl::placeOne(const Placement &placement)
{
    const QRect place(placement.place.topLeft(), placement.control->size());
    const QWidget *page = placement.control->parentWidget();
    placement.control->move(visualPlace(layoutDirection(), width(), place).topLeft() -
                            page->mapTo(this, QPoint()));
}

} // namespace sumwick
