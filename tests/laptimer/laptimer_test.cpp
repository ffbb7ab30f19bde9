// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "laptimer/laptimer.h"
#include "laptimer/minutes.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

using namespace sumwick;

namespace {

// Serves the minutes text, logs every start colour set and counts time's-up boxes. showTimesUp
// runs whileOpen while the box counts as open, so a test can tick the timer from inside the box
// and see nesting in maxOpenAtOnce.
class FakeLapTimerView : public LapTimerView
{
public:
    QString minutesText() const override { return minutes; }
    void setStartColour(StartColour c) override { colours.push_back(c); }
    void showTimesUp() override
    {
        ++boxesOpen;
        ++boxesShown;
        maxOpenAtOnce = std::max(maxOpenAtOnce, boxesOpen);
        if (whileOpen)
            whileOpen();
        --boxesOpen;
    }

    // Before any colour is set the button counts as silver, which is what the tests take as its
    // first colour.
    StartColour colour() const { return colours.empty() ? StartColour::silver : colours.back(); }

    QString minutes = QStringLiteral("1");
    std::vector<StartColour> colours;
    std::function<void()> whileOpen;
    int boxesOpen = 0;
    int boxesShown = 0;
    int maxOpenAtOnce = 0;
};

class LapTimerTest : public ::testing::Test
{
protected:
    // A fixed default locale lets minutes texts with a point read the same on every machine.
    // switchOff puts the timer in a known state, stopped with a count of 0, before each test.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        timer.switchOff();
    }

    // Ticks until "Time's up!" shows; the number of that tick, or 0 after `limit` ticks.
    int ticksToTimeOut(int limit = 10000)
    {
        // A time-out is detected by boxesShown changing during a tick. The returned number counts
        // from 1.
        const int before = view.boxesShown;
        for (int tick = 1; tick <= limit; ++tick) {
            timer.tick();
            if (view.boxesShown != before)
                return tick;
        }
        return 0;
    }

    void tickTimes(int count)
    {
        for (int i = 0; i < count; ++i)
            timer.tick();
    }

    FakeLapTimerView view;
    LapTimer timer{view};
};

} // namespace

TEST(LapTimerDesign, TimerIsLaidOutRunningAndPrecise)
{
    FakeLapTimerView view;
    LapTimer timer(view);
    // The internal timer is found by its object name. It must already be running at construction,
    // with a 935 ms interval and precise timing.
    const auto *timercalc = timer.findChild<QTimer *>(QStringLiteral("timercalc"));
    ASSERT_NE(timercalc, nullptr);
    EXPECT_TRUE(timercalc->isActive());
    EXPECT_EQ(timercalc->interval(), 935);
    EXPECT_EQ(timercalc->timerType(), Qt::PreciseTimer);

    timer.switchOff();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(view.colours.empty()); // switch-off leaves the button's colour alone
    EXPECT_EQ(timer.lapcount(), 0);
}

class TimingTable : public LapTimerTest, public ::testing::WithParamInterface<int>
{
};

// With m minutes the run times out on tick 60m+1. For example m = 1 times out on tick 61, after
// which the count is back to 0 and the button shows buttonFace.
TEST_P(TimingTable, TimeOutComesOnTickSixtyMPlusOne)
{
    const int m = GetParam();
    view.minutes = QString::number(m);
    timer.start();
    EXPECT_EQ(view.colour(), StartColour::green);

    EXPECT_EQ(ticksToTimeOut(), 60 * m + 1);
    EXPECT_EQ(timer.lapcount(), 0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(view.colour(), StartColour::buttonFace);

    // The count starts afresh: a new Start takes the full run again.
    timer.start();
    EXPECT_EQ(ticksToTimeOut(), 60 * m + 1);
}

INSTANTIATE_TEST_SUITE_P(Minutes, TimingTable, ::testing::Values(1, 2, 5, 10, 99));

// Each text gives a limit of at most 0: ".5" rounds half-to-even down to 0 and "-0" reads as 0. So
// the first tick already exceeds it.
TEST_F(LapTimerTest, NoPositiveLimitTimesOutOnTheFirstTick)
{
    for (const char *minutes : {"0", "-5", "-9", ".5", "-0"}) {
        view.minutes = QString::fromLatin1(minutes);
        timer.start();
        EXPECT_EQ(ticksToTimeOut(), 1) << minutes;
    }
}

// Cancel stops the timer but keeps the count of 30. With the 1-minute limit, the next start needs
// 31 more ticks to reach tick 61.
TEST_F(LapTimerTest, CancelKeepsTheCountForTheNextStart)
{
    timer.start();
    tickTimes(30);
    timer.cancel();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.lapcount(), 30);
    EXPECT_EQ(view.colour(), StartColour::buttonFace);

    timer.start();
    EXPECT_EQ(ticksToTimeOut(), 31);
}

// A count of 100 already exceeds the new limit of 60, so the very next tick times out.
TEST_F(LapTimerTest, LoweringTheLimitBelowTheCountTimesOutOnTheNextTick)
{
    view.minutes = QStringLiteral("10");
    timer.start();
    tickTimes(100);
    view.minutes = QStringLiteral("1");
    EXPECT_EQ(ticksToTimeOut(), 1);
}

// After 50 ticks the limit rises to 120. Timing out takes 121 ticks in all, which is 71 more.
TEST_F(LapTimerTest, RaisingTheLimitLengthensTheRun)
{
    timer.start();
    tickTimes(50);
    view.minutes = QStringLiteral("2");
    EXPECT_EQ(ticksToTimeOut(), 71);
}

TEST_F(LapTimerTest, StartTwiceKeepsRunningAndCounting)
{
    timer.start();
    tickTimes(10);
    timer.start();
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(timer.lapcount(), 10);
    EXPECT_EQ(view.colour(), StartColour::green);
}

TEST_F(LapTimerTest, CancelBeforeAnyStartTurnsSilverToButtonFace)
{
    EXPECT_EQ(view.colour(), StartColour::silver);
    timer.cancel();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(view.colours, std::vector<StartColour>{StartColour::buttonFace});
}

// The 60 ticks plus 11 ticks with unreadable text bring the count to 71 with no box shown. Once
// "1" is back, 71 is past 60, so the next tick times out.
TEST_F(LapTimerTest, TextThatIsNoNumberCountsOnUntilANumberComesBack)
{
    timer.start();
    tickTimes(60);
    for (const char *text : {"", "a", "-", ".", "+", "in", " ", "1a", "e1", "--", "1,"}) {
        view.minutes = QString::fromLatin1(text);
        timer.tick();
        ASSERT_EQ(view.boxesShown, 0) << '"' << text << '"';
    }
    EXPECT_EQ(timer.lapcount(), 71);
    view.minutes = QStringLiteral("1");
    EXPECT_EQ(ticksToTimeOut(), 1);
}

// Without a readable limit the count stops at 32767, the int16 maximum, and does not wrap.
TEST_F(LapTimerTest, CountHoldsAtItsLimitWithoutANumber)
{
    view.minutes = QStringLiteral("x");
    timer.start();
    tickTimes(40000);
    EXPECT_EQ(timer.lapcount(), 32767);
    EXPECT_EQ(view.boxesShown, 0);
}

// Ticks that arrive while the box is open leave the count at 60 and open no second box. The reset
// to 0 and the buttonFace colour come only after the box closes.
TEST_F(LapTimerTest, TicksWhileTheBoxIsOpenDoNothing)
{
    std::vector<int> countsSeenWhileOpen;
    view.whileOpen = [&] {
        for (int i = 0; i < 3; ++i) {
            timer.tick();
            countsSeenWhileOpen.push_back(timer.lapcount());
        }
        // Still running, still at the limit, until the box is closed.
        EXPECT_TRUE(timer.isRunning());
        EXPECT_EQ(view.colour(), StartColour::green);
    };
    timer.start();
    EXPECT_EQ(ticksToTimeOut(), 61);
    EXPECT_EQ(view.boxesShown, 1);
    EXPECT_EQ(view.maxOpenAtOnce, 1);
    EXPECT_EQ(countsSeenWhileOpen, (std::vector<int>{60, 60, 60}));
    EXPECT_EQ(timer.lapcount(), 0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(view.colours, (std::vector<StartColour>{StartColour::green, StartColour::buttonFace}));
}

struct Conversion
{
    const char *text;
    std::optional<int> minutes;
};

// Halves go to the even neighbour: ".5" gives 0, "1.5" and "2.5" give 2, and "3.5" gives 4. A
// leading space is accepted, while a comma is rejected where the point is the separator.
TEST(MinutesFromText, RoundsHalvesToEvenInThePointLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const Conversion cases[] = {
        {".5", 0},  {".6", 1},  {"1.5", 2}, {"2.5", 2},  {"-0.5", 0},    {"0.4", 0},
        {"3.5", 4}, {"99", 99}, {"-9", -9}, {"7", 7},    {" 7", 7},      {"1,5", std::nullopt},
        {"", {}},   {"-", {}},  {".", {}},  {"in", {}},  {"ab", {}},     {"1e", {}},
    };
    for (const Conversion &c : cases) {
        const auto m = minutesFromText(QString::fromLatin1(c.text), english);
        EXPECT_EQ(m ? std::optional<int>(*m) : std::nullopt, c.minutes) << '"' << c.text << '"';
    }
}

// In German the comma is the decimal separator, so "1,5" rounds to 2 and "1.5" is rejected.
TEST(MinutesFromText, ReadsTheCommaWhereItIsTheDecimalSeparator)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const Conversion cases[] = {
        {"1,5", 2}, {"2,5", 2}, {",6", 1}, {",5", 0}, {"1.5", std::nullopt}, {"12", 12},
    };
    for (const Conversion &c : cases) {
        const auto m = minutesFromText(QString::fromLatin1(c.text), german);
        EXPECT_EQ(m ? std::optional<int>(*m) : std::nullopt, c.minutes) << '"' << c.text << '"';
    }
}

// The limit must fit in int16: 32767 is accepted, while 32768, 1e300, inf and nan are all
// rejected.
TEST(MinutesFromText, RejectsValuesOutsideSixteenBits)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(minutesFromText(u"32767", c), std::optional<std::int16_t>(32767));
    EXPECT_EQ(minutesFromText(u"32768", c), std::nullopt);
    EXPECT_EQ(minutesFromText(u"1e300", c), std::nullopt);
    EXPECT_EQ(minutesFromText(u"inf", c), std::nullopt);
    EXPECT_EQ(minutesFromText(u"nan", c), std::nullopt);
}

int main(int argc, char **argv)
{
    // The QCoreApplication is created before any test builds a LapTimer and its QTimer child.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
