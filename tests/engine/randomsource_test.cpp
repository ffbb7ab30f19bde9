// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "engine/randomsource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using sumwick::RandomSource;
using sumwick::scaleToRange;

TEST(RandomSource, ValuesStayInTheHalfOpenUnitRange)
{
    RandomSource random;
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(RandomSource, ScalingCoversOneToNAlsoAtTheExtremes)
{
    // 16777216 is 2^24, so this is the greatest float below 1 given float's 24-bit significand.
    const float largest = 1.0f - 1.0f / 16777216.0f; // the most the generator yields
    ASSERT_LT(largest, 1.0f);
    for (int n : {5, 9}) {
        EXPECT_EQ(scaleToRange(0.0f, n), 1);
        EXPECT_EQ(scaleToRange(largest, n), n);
        // A value just under 1/n, for example just under 0.2 when n is 5, is the top edge of the
        // first bucket and must still map to 1.
        EXPECT_EQ(scaleToRange(std::nextafter(1.0f / static_cast<float>(n), 0.0f), n), 1);
    }
}

TEST(RandomSource, Rnd1toIsUniform)
{
    RandomSource random;
    for (int n : {5, 9}) {
        std::vector<int> counts(static_cast<std::size_t>(n) + 1);
        // Each value expects 9000 hits. The tolerance of 450 allows 5 percent either way.
        const int draws = 9000 * n;
        for (int i = 0; i < draws; ++i) {
            const int value = random.rnd1to(n);
            ASSERT_GE(value, 1);
            ASSERT_LE(value, n);
            ++counts[static_cast<std::size_t>(value)];
        }
        for (int value = 1; value <= n; ++value)
            EXPECT_NEAR(counts[static_cast<std::size_t>(value)], 9000, 450) << "value " << value;
    }
}

TEST(RandomSource, ShuffleIsAPermutationAndReachesEveryOrder)
{
    RandomSource random;
    // Five positions have 5! = 120 orders. After 20000 shuffles the set must hold all of them, and
    // each shuffle, once sorted, must be exactly 1 to 5.
    std::set<std::array<std::int16_t, 5>> orders;
    for (int i = 0; i < 20000; ++i) {
        auto positions = random.shufflePositions();
        orders.insert(positions);
        std::sort(positions.begin(), positions.end());
        ASSERT_EQ(positions, (std::array<std::int16_t, 5>{1, 2, 3, 4, 5}));
    }
    EXPECT_EQ(orders.size(), 120u);
}

TEST(RandomSource, EveryInstanceStartsFromTheSameState)
{
    // Neither instance is seeded, so the test holds only if construction fixes the starting state.
    RandomSource first;
    RandomSource second;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(first.next(), second.next());
}
