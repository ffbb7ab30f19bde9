// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Memory over a long day is a figure of the soak bench; this holds the line on the path
// where it once grew at every lap: each colour change of Start left a name in Qt's
// pixmap cache for good.
#include "tests/support/figures.h"
#include "windowtest.h"

#include <QLineEdit>

using namespace sumwick;
using sumwick::test::TickDriver;
using sumwick::test::WindowTest;

namespace {

class MemoryTest : public WindowTest
{
protected:
    void SetUp() override
    {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "AddressSanitizer holds freed memory back, so resident memory grows";
#endif
        WindowTest::SetUp();
    }

    // Start, the tick that reaches the limit, "Time's up!" closed with OK.
    void timeOut(int cycles)
    {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            click(m_start);
            m_ticks.tick();
        }
    }

private:
    QWidget *m_start = find("cmdstart");
    TickDriver m_ticks{find<QTimer>("timercalc")};
};

} // namespace

TEST_F(MemoryTest, TimeOutCyclesKeepResidentMemoryFlat)
{
    find<QLineEdit>("txttime")->setText("0");
    timeOut(500); // glyphs, caches and first layouts
    const long before = support::residentKiB();
    timeOut(4000); // 10 MiB more while each lap left its names behind
    const long grownKiB = support::residentKiB() - before;
    ASSERT_EQ(boxes.seen.size(), 4500u);
    EXPECT_EQ(boxes.seen.back().text, "Time's up!");
    EXPECT_LE(grownKiB, 1024) << "4,000 time-out cycles grew resident memory by " << grownKiB
                              << " KiB";
}
