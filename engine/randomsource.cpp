// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "engine/randomsource.h"

#include <algorithm>
#include <cmath>

namespace sumwick {

float RandomSource::next()
{
    // 24 bits fill a float's mantissa exactly, so the largest value is 1 - 2^-24.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(m_engine() >> 8) * scale;
}

std::int16_t scaleToRange(float r, int n)
{
    return static_cast<std::int16_t>(std::floor(static_cast<double>(r) * n) + 1);
}

std::int16_t RandomSource::rnd1to(int n)
{
    return scaleToRange(next(), n);
}

std::array<std::int16_t, 5> RandomSource::shufflePositions()
{
    std::array<std::int16_t, 5> positions{};
    for (auto taken = positions.begin(); taken != positions.end(); ++taken) {
        do {
            *taken = rnd1to(5);
        } while (std::find(positions.begin(), taken, *taken) != taken);
    }
    return positions;
}

} // namespace sumwick
