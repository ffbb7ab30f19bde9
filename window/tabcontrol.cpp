#include "window/tabcontrol.h"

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
    m_placements.append({control, place});
    control->setGeometry(place.translated(-page->mapTo(this, QPoint())));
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
    for (const Placement &placement : std::as_const(m_placements)) {
        if (!placement.control)
            continue;
        QWidget *page = placement.control->parentWidget();
        placement.control->move(placement.place.topLeft() - page->mapTo(this, QPoint()));
    }
}

} // namespace sumwick
