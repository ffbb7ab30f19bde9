// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QTabWidget>

namespace sumwick {

// A tab control whose tabs share its width in one row at a fixed height, and
// whose pages place their controls from the tab control's own top-left corner,
// tab strip included.
class TabControl : public QTabWidget
{
    Q_OBJECT

public:
    TabControl(int tabHeight, QWidget *parent = nullptr);

    // Puts `control` on `page` at `place`, measured from this tab control's corner and
    // reflected on a right-to-left desktop. A control that later sizes itself to its
    // text keeps the edge its text starts from.
    void place(QWidget *page, QWidget *control, const QRect &place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeAll();
    // One page on, or back with a negative step, round from the last to the first.
    void turnPage(int step);

    struct Placement
    {
        QPointer<QWidget> control;
        QRect place;
    };
    void placeOne(const Placement &placement);
    QList<Placement> m_placements;
};

} // namespace sumwick
