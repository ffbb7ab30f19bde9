// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

namespace sumwick::support {

// Nearest-rank quantile: the rank is ceil(q·n), clamped to 1..n. With 10 samples, q = 0.95 gives
// rank 10, the largest sample, and q = 0 gives rank 1, the smallest. An empty vector throws. The
// samples are taken by value, so the caller's order is kept.
double quantile(std::vector<double> samples, double q)
{
    if (samples.empty())
        throw std::invalid_argument("no samples");
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

// Least-squares slope: the covariance of x and y over the variance of x. It throws when every x is
// the same.
double slope(const std::vector<std::pair<double, double>> &samples)
{
    double meanX = 0, meanY = 0;
    for (const auto &[x, y] : samples) {
        meanX += x;
        meanY += y;
    }
    meanX /= double(samples.size());
    meanY /= double(samples.size());
    double covariance = 0, variance = 0;
    for (const auto &[x, y] : samples) {
        covariance += (x - meanX) * (y - meanY);
        variance += (x - meanX) * (x - meanX);
    }
    if (variance == 0)
        throw std::invalid_argument("no slope without samples at two places");
    return covariance / variance;
}

// Formats, for example, (1.5, 1, "MiB") as "1.5 MiB". The text is cut at 63 characters.
std::string withUnit(double value, int decimals, const std::string &unit)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit.c_str());
    return text;
}

std::string verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// Writes one table row. Flushing makes the row appear even if the process dies later.
void printRow(const std::string &figure, const std::string &measured, const std::string &baseline,
              double ratio, const std::string &goal, const std::string &verdict)
{
    std::printf("| %s | %s | %s | %.3f | %s | %s |\n", figure.c_str(), measured.c_str(),
                baseline.c_str(), ratio, goal.c_str(), verdict.c_str());
    std::fflush(stdout);
}

long residentKiB()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        throw std::runtime_error("cannot read the process's memory counters");
    return static_cast<long>(counters.WorkingSetSize / 1024);
#else
    // The second field of statm is resident pages; with 4096-byte pages each counts 4 KiB.
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages))
        throw std::runtime_error("cannot read /proc/self/statm");
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
#endif
}

// On Windows, sums the busy heap blocks including their overhead; elsewhere the resident size
// stands in.
long heldKiB()
{
#ifdef _WIN32
    // The first call with no buffer returns the number of heaps; the vector is then cut to what
    // the second call fills.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(DWORD(heaps.size()), heaps.data()));
    unsigned long long bytes = 0;
    for (HANDLE heap : heaps) {
        HeapLock(heap);
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData + entry.cbOverhead;
        HeapUnlock(heap);
    }
    return static_cast<long>(bytes / 1024);
#else
    return residentKiB();
#endif
}

// Finds "name value" pairs. The first match wins, and a name given as the last argument is
// ignored, having no value after it.
std::string option(int argc, char **argv, const std::string &name, const std::string &fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name)
            return argv[i + 1];
    return fallback;
}

} // namespace sumwick::support
