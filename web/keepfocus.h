// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWidget>

namespace sumwick::web {

// Workaround for Qt 6.8's platform for the browser, which activates a window while it is
// being shown, before its tab control's bar is visible: the focus goes to the first
// control that is, the page's Reset, not to the tab bar the window gave it to. Held
// around the showing, it gives the focus back to the control that had it. Remove it
// once the browser's tests find the tab bar focused at start without it.
class KeepFocus
{
public:
    explicit KeepFocus(const QWidget &window) : m_focus(window.focusWidget()) {}
    ~KeepFocus()
    {
        if (m_focus)
            m_focus->setFocus();
    }
    KeepFocus(const KeepFocus &) = delete;
    KeepFocus &operator=(const KeepFocus &) = delete;

private:
    QPointer<QWidget> m_focus;
};

} // namespace sumwick::web
