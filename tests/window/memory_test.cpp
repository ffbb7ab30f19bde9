// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Memory over a long day is a figure of the soak bench; this holds the line on the path
// where it once grew at every lap: each colour change of Start left a name in Qt's
// pixmap cache for good, 0.9 KiB a time-out cycle.
//
// Memory moves in whole pages and in the allocator's chunks, so two samples say little:
// after a warm-up, the growth per cycle is the slope fitted through a sample every 250
// cycles of the memory the process holds (support::heldKiB). The limit is a quarter of
// that old leak; the run is long enough that one chunk taken along the way stays well
// under it.
#include "tests/support/figures.h"
#include "windowtest.h"

#include <QLineEdit>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace sumwick;
using sumwick::test::TickDriver;
using sumwick::test::WindowTest;

namespace {

constexpr int warmUpCycles = 1000; // glyphs, caches and first layouts
constexpr int cyclesPerSample = 250;
constexpr int samples = 25;
constexpr double oldLeakBytesPerCycle = 0.9 * 1024;
constexpr double limitBytesPerCycle = oldLeakBytesPerCycle / 4;

class MemoryTest : public WindowTest
{
protected:
    void SetUp() override
    {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "AddressSanitizer holds freed memory back, so resident memory grows";
#endif
        WindowTest::SetUp();
        find<QLineEdit>("txttime")->setText("0");
    }

    // Start, the tick that reaches the limit, "Time's up!" closed with OK. What the
    // boxes showed is checked and forgotten, so that the test's own notes do not grow.
    void timeOut(int cycles)
    {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            click(m_start);
            m_ticks.tick();
        }
        ASSERT_EQ(boxes.seen.size(), std::size_t(cycles));
        EXPECT_EQ(boxes.seen.back().text, "Time's up!");
        boxes.seen.clear();
    }

    // The bytes a time-out cycle adds to what the process holds, after the warm-up.
    double growthPerCycle()
    {
        timeOut(warmUpCycles);
        std::vector<std::pair<double, double>> kib;
        for (int sample = 0; sample <= samples; ++sample) {
            if (sample > 0)
                timeOut(cyclesPerSample);
            kib.emplace_back(sample * cyclesPerSample, double(support::heldKiB()));
        }
        const double bytes = support::slope(kib) * 1024;
        std::printf("memory held: %+.1f bytes a time-out cycle\n", bytes);
        return bytes;
    }

private:
    QWidget *m_start = find("cmdstart");
    TickDriver m_ticks{find<QTimer>("timercalc")};
};

} // namespace

TEST_F(MemoryTest, TimeOutCyclesKeepHeldMemoryFlat)
{
    const double bytes = growthPerCycle();
    EXPECT_LE(bytes, limitBytesPerCycle) << "each time-out cycle kept " << bytes << " bytes";
}

// The check itself: a cycle that holds on to as many bytes as the old leak did, as names
// left in a cache would, must fail it.
TEST_F(MemoryTest, TimeOutCyclesThatKeepBytesAreCaught)
{
    static constexpr auto keptBytes = std::size_t(oldLeakBytesPerCycle);
    std::vector<std::string> kept;
    boxes.whileOpen = [&kept](QMessageBox *) { kept.emplace_back(keptBytes, 'x'); };
    const double bytes = growthPerCycle();
    EXPECT_GT(bytes, limitBytesPerCycle)
        << "keeping " << keptBytes << " bytes a cycle measured " << bytes;
}
