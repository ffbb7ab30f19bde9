// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/widgets.h"
#include "windowtest.h"

#include <QTabWidget>

namespace sumwick::test {

// Every label of the window as name=text.
inline QStringList labelTexts(const frmcalc &shown)
{
    QStringList all;
    for (const QLabel *label : shown.findChildren<QLabel *>())
        all << label->objectName() + "=" + label->text();
    return all;
}

// While it lives, closes and counts any message box opened over `open`. The
// MessageBoxCloser is busy with `open`, so a second box would wait for ever.
class SecondBoxCatcher : public QObject
{
public:
    explicit SecondBoxCatcher(QMessageBox *open) : m_open(open)
    {
        connect(&m_poll, &QTimer::timeout, this, &SecondBoxCatcher::poll);
        m_poll.start(0);
    }

    int caught = 0;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_open || !box->isVisible())
            return;
        ++caught;
        box->button(QMessageBox::Ok)->click();
    }

    QMessageBox *m_open;
    QTimer m_poll;
};

// Two windows in the same state: `window` is answered by clicks, `twin` another way.
// The drills draw from a fixed seed, so answers that work alike leave both windows
// showing the same texts and opening the same boxes.
class SameAsClickTest : public WindowTest
{
protected:
    using Answer = std::function<void(frmcalc &, QWidget *tile)>;

    void SetUp() override
    {
        WindowTest::SetUp();
        twin.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
    }

    // Every position on every page, three rounds each, right and wrong answers mixed.
    void expectSameAsClicks(const Answer &answer)
    {
        ASSERT_EQ(labelTexts(window), labelTexts(twin));
        for (int page = 0; page < 3; ++page) {
            for (frmcalc *shown : {&window, &twin})
                shown->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(page);
            for (int step = 0; step < 15; ++step) {
                const QString tile = support::pages[page].label(step % 5 + 4);
                const std::size_t before = boxes.seen.size();
                click(window.findChild<QWidget *>(tile));
                const std::size_t byClick = boxes.seen.size() - before;

                answer(twin, twin.findChild<QWidget *>(tile));

                ASSERT_EQ(boxes.seen.size() - before, 2 * byClick) << tile.toStdString();
                ASSERT_EQ(labelTexts(twin), labelTexts(window)) << tile.toStdString();
            }
            // Right answers were judged as well as wrong ones.
            const QString score = window.findChild<QLabel *>(support::pages[page].label(9))->text();
            EXPECT_FALSE(score.endsWith("/0")) << score.toStdString();
        }
        EXPECT_FALSE(boxes.seen.empty());
    }

    frmcalc twin;
};

} // namespace sumwick::test
