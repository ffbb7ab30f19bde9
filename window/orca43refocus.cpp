// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/orca43refocus.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QTabBar>
#include <QTabWidget>

namespace sumwick {

Orca43Refocus::Orca43Refocus(QTabWidget *tabs) : m_tabs(tabs)
{
    // Qt names whatever gains the focus, and the tab when it is picked by key or click.
    connect(qApp, &QApplication::focusChanged, this, [this] { m_focusOnTab = false; });
    QTabBar *bar = tabs->tabBar();
    connect(bar, &QTabBar::currentChanged, this, [this, bar] { m_focusOnTab = bar->hasFocus(); });
}

bool Orca43Refocus::servesThisPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

void Orca43Refocus::sendFocusEvent()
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
