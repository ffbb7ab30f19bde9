// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sumwick::support {

// The sample at fraction `q` of the sorted samples by nearest rank: 0.5 is the median.
double quantile(std::vector<double> samples, double q);

// The least-squares slope through (x, y) samples: the growth per repetition of a figure
// sampled along a run, which no two samples alone give where the figure moves in steps.
double slope(const std::vector<std::pair<double, double>> &samples);

// `value` with `decimals` places and its unit: "12.3 ms".
std::string withUnit(double value, int decimals, const std::string &unit);

// "met" or "MISSED", for the last column of the table.
std::string verdict(bool met);

// One row of the figures table, in Markdown so that it can go into the README as it is.
void printRow(const std::string &figure, const std::string &measured, const std::string &baseline,
              double ratio, const std::string &goal, const std::string &verdict);

// The resident memory of this process now, in KiB.
long residentKiB();

// The memory this process's own allocations hold now, in KiB: for a leak to show in. On
// Windows that is the bytes in use in the process's heaps, not the working set: under
// Wine the working set also carries the stacks of Wine's pool threads, found used or
// fresh as they come and go, about 1 MiB a time. Elsewhere it is resident memory.
long heldKiB();

// The word after `name` on the command line, or `fallback`.
std::string option(int argc, char **argv, const std::string &name, const std::string &fallback);

} // namespace sumwick::support
