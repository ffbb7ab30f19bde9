// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/frmcalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace sumwick::test {

// A click through the window system, as a user's would come: it lands on whatever
// stands at that point and is blocked while a modal box is open.
inline void click(QWidget *widget, QPoint at = {})
{
    const QPoint inWidget = at.isNull() ? widget->rect().center() : at;
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, inWidget));
}

// Closes every message box as a user would, with its OK button, and notes what it showed.
class MessageBoxCloser : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttonCount;
        Qt::WindowModality modality;
        int width; // room for a window manager's title bar showing "Sumwick" whole
    };

    MessageBoxCloser()
    {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxCloser::poll);
        m_poll.start(0);
    }

    std::vector<Seen> seen;
    // Runs while a box is open, before it is closed.
    std::function<void(QMessageBox *)> whileOpen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_busy || !box->isVisible())
            return;
        m_busy = true;
        seen.push_back({box->windowTitle(), box->text(), box->icon(),
                        static_cast<int>(box->buttons().size()), box->windowModality(),
                        box->width()});
        if (whileOpen)
            whileOpen(box);
        box->button(QMessageBox::Ok)->click();
        m_busy = false;
    }

    QTimer m_poll;
    bool m_busy = false;
};

// Delivers the lap timer's ticks on demand and holds back the running timer's own,
// so a test counts only the ticks it gives, however slowly it runs.
class TickDriver : public QObject
{
public:
    explicit TickDriver(QTimer *timer) : m_timer(timer) { timer->installEventFilter(this); }

    void tick()
    {
        QTimerEvent event(m_timer->timerId());
        const QEvent *outer = std::exchange(m_ours, &event);
        QCoreApplication::sendEvent(m_timer, &event);
        m_ours = outer;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_timer && event->type() == QEvent::Timer && event != m_ours)
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer *m_timer;
    const QEvent *m_ours = nullptr;
};

// A shown window and the lookups most tests need.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <class T = QWidget> T *find(const QString &name) const
    {
        T *control = window.findChild<T *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    QString textOf(const QString &name) const { return find<QLabel>(name)->text(); }

    static void click(QWidget *widget, QPoint at = {}) { test::click(widget, at); }

    frmcalc window;
    MessageBoxCloser boxes;
};

} // namespace sumwick::test
