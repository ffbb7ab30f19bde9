// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QTabWidget;

namespace sumwick {

// Workaround for Orca 43 (Debian 12's screen reader) with Qt 6.4: Orca speaks the
// object the focus goes to, but drops a focus event for the object it already stands
// on, one that another focus event follows at once, and the name and description
// events, so a new problem on the page on show would go unheard. Qt reports the
// current tab as focused wherever the focus is in the window, so each new problem
// sends the focus to the current tab or to the control that has it (the tab bar,
// named by its current tab, or a control describing the problem), to the other one
// than last time. Orca 48 (Debian 13, with Qt 6.8) hears each new problem without it
// and says nothing twice with it; it stays on there too, as the program cannot tell
// which Orca listens. It can go once Orca 43 is no longer supported: remove it, give
// the listener in tests/e2e/hear_right_answers.py the remaining screen reader's rules,
// and the tests that run it on each release must still pass.
class Orca43Refocus : public QObject
{
public:
    explicit Orca43Refocus(QTabWidget *tabs);

    // Whether the platform the program runs on reaches Orca: Qt's AT-SPI bridge, which
    // Linux desktops have on X11 and on Wayland. Elsewhere nothing would hear the event.
    static bool servesThisPlatform();

    // Sends the focus event for the current page's new problem; nothing when the focus
    // is outside the tab bar and the page on show.
    void sendFocusEvent();

private:
    QTabWidget *m_tabs;
    // Whether the last focus event went to the current tab rather than to what has the focus.
    bool m_focusOnTab = false;
};

} // namespace sumwick
