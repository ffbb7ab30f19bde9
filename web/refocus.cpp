// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/refocus.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace sumwick::web {

namespace {

class FocusTaker : public QObject
{
public:
    explicit FocusTaker(QWidget &window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Hide && widget && widget->isWindow() && widget != &m_window)
            // Once the box is gone: it hides before the code that opened it goes on.
            QTimer::singleShot(0, &m_window, [this] { m_window.activateWindow(); });
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void takeFocusBackFromBoxes(QWidget &window)
{
    qApp->installEventFilter(new FocusTaker(window));
}

} // namespace sumwick::web
