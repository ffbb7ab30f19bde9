// Start-up time to the first paint and peak memory of Sumwick against an empty window,
// on the platform QT_QPA_PLATFORM names.
#include "bench/figures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

using namespace sumwick::bench;
using Clock = std::chrono::steady_clock;

namespace {

struct Finished
{
    Clock::time_point spawned;
    std::string output; // stdout and stderr as they came
};

Finished runToEnd(const std::vector<std::string> &command)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);

    Finished finished{Clock::now(), {}};
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + command[0]);
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        finished.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command[0] + " failed:\n" + finished.output);
    return finished;
}

// The number that follows `key` in `output`.
long long numberAfter(const std::string &output, const std::string &key)
{
    const std::size_t at = output.find(key);
    if (at == std::string::npos)
        throw std::runtime_error("no \"" + key + "\" in:\n" + output);
    return std::stoll(output.substr(at + key.size()));
}

double startupMs(const std::string &launcher)
{
    const Finished run = runToEnd({launcher});
    const auto painted =
        Clock::time_point(std::chrono::nanoseconds(numberAfter(run.output, "first-paint-ns ")));
    return std::chrono::duration<double, std::milli>(painted - run.spawned).count();
}

double peakMemoryMiB(const std::string &launcher)
{
    const Finished run = runToEnd({"/usr/bin/time", "-v", launcher});
    return static_cast<double>(numberAfter(run.output, "Maximum resident set size (kbytes): ")) /
           1024.0;
}

struct Medians
{
    double sumwick;
    double baseline;
};

// Runs alternate between the two programs so that both meet the same passing load.
Medians medians(int runs, double (*measure)(const std::string &), const std::string &sumwick,
                const std::string &baseline)
{
    std::vector<double> ofSumwick, ofBaseline;
    for (int run = 0; run < runs; ++run) {
        ofSumwick.push_back(measure(sumwick));
        ofBaseline.push_back(measure(baseline));
    }
    return {quantile(ofSumwick, 0.5), quantile(ofBaseline, 0.5)};
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = std::stoi(option(argc, argv, "--runs", "21"));
    const int memoryRuns = std::stoi(option(argc, argv, "--memory-runs", "5"));
    const std::string sumwick = option(argc, argv, "--sumwick", "");
    const std::string baseline = option(argc, argv, "--baseline", "");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (sumwick.empty() || baseline.empty() || !platform) {
        std::fprintf(stderr,
                     "usage: QT_QPA_PLATFORM=... %s [--runs N] [--memory-runs N] "
                     "--sumwick LAUNCHER --baseline LAUNCHER\n",
                     argv[0]);
        return 2;
    }
    try {
        // Loads both programs into the page cache, so that no run pays for the disk.
        startupMs(sumwick);
        startupMs(baseline);

        const auto printRatio = [&](const std::string &figure, int count, const Medians &m,
                                    const char *unit, double goal, const char *goalText) {
            printRow(figure + ", " + platform + ", median of " + std::to_string(count),
                     withUnit(m.sumwick, 1, unit), withUnit(m.baseline, 1, unit),
                     m.sumwick / m.baseline, goalText, verdict(m.sumwick <= goal * m.baseline));
        };
        printRatio("start-up to first paint", runs, medians(runs, startupMs, sumwick, baseline),
                   "ms", 1.3, "ratio ≤ 1.3");
        printRatio("peak memory (max RSS)", memoryRuns,
                   medians(memoryRuns, peakMemoryMiB, sumwick, baseline), "MiB", 1.15,
                   "ratio ≤ 1.15");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
