// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace sumwick {

// The program's one uniform generator. It is never seeded from the clock, so the
// same clicks draw the same problems at every launch and on every machine: the
// engine is a fully specified Mersenne Twister and no std:: distribution is used.
class RandomSource
{
public:
    // The next value r, 0 <= r < 1, in single precision.
    float next();

    // A whole number from 1 to n.
    std::int16_t rnd1to(int n);

    // Positions 1 to 5 in random order: {p1, p2, p3, p4, p5}.
    std::array<std::int16_t, 5> shufflePositions();

private:
    std::mt19937 m_engine{5489u};
};

// Scales one generator value to 1..n: the whole part of r * n, plus 1.
std::int16_t scaleToRange(float r, int n);

} // namespace sumwick
