// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Start-up time to the first paint and peak memory of Sumwick, in English and in a
// shipped language, against the floor for a window that shows text and against an empty
// window, on the platform QT_QPA_PLATFORM names.
#include "tests/support/figures.h"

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

// Declared here so that the child's environment can be built from this process's own.
extern char **environ;

using namespace sumwick::support;
using Clock = std::chrono::steady_clock;

namespace {

// What runToEnd returns: the moment just before the spawn, and everything the child wrote.
struct Finished
{
    Clock::time_point spawned;
    std::string output; // stdout and stderr as they came
};

// A program to start, and the desktop language it starts under.
struct Launch
{
    std::string launcher;
    std::string language;
};

Finished runToEnd(const std::vector<std::string> &command, const std::string &language)
{
    // The chosen LANGUAGE goes first and any inherited LANGUAGE is dropped, so the child sees only
    // the chosen language, whatever the caller's environment holds.
    std::vector<std::string> environment{"LANGUAGE=" + language};
    for (char **variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("LANGUAGE=", 0) != 0)
            environment.emplace_back(*variable);
    std::vector<char *> envp;
    // These pointers point into the strings in environment, so it must stay alive and unchanged
    // until posix_spawn has run.
    for (std::string &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the child; the dup2 copies onto stdout and
    // stderr survive exec, so both streams go into one pipe in the order they were written.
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

    // Taken just before posix_spawn, so the measured interval includes process creation, loading
    // and the child's whole start-up.
    Finished finished{Clock::now(), {}};
    pid_t pid = 0;
    // posix_spawn does no PATH search, so each launcher must be given as a path.
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to be closed, or the read loop below would never see end of file
    // after the child exits.
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + command[0]);
    }
    char buffer[4096];
    // Drains the pipe before waitpid, so a child with much output cannot block on a full pipe
    // while the parent waits for it.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        finished.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A non-zero exit or a death by signal counts as failure, and the child's output goes into the
    // message.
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
    // stoll skips leading white space and stops at the first non-digit, so "first-paint-ns 123\n"
    // gives 123; it throws when no number follows.
    return std::stoll(output.substr(at + key.size()));
}

double startupMs(const Launch &launch)
{
    const Finished run = runToEnd({launch.launcher}, launch.language);
    // The child's steady-clock reading can be set against this process's spawn time because both
    // come from the same monotonic clock, as firstpaint.h notes.
    const auto painted =
        Clock::time_point(std::chrono::nanoseconds(numberAfter(run.output, "first-paint-ns ")));
    // Example: spawned at 1 000 000 000 ns and painted at 1 180 000 000 ns gives 180 ms.
    return std::chrono::duration<double, std::milli>(painted - run.spawned).count();
}

double peakMemoryMiB(const Launch &launch)
{
    // /usr/bin/time -v writes its report to stderr, which runToEnd folds into the same output; the
    // figure is in kbytes, hence the division by 1024.
    const Finished run = runToEnd({"/usr/bin/time", "-v", launch.launcher}, launch.language);
    return static_cast<double>(numberAfter(run.output, "Maximum resident set size (kbytes): ")) /
           1024.0;
}

// The median of each program's runs. The runs take turns, so that every program meets
// the same passing load.
std::vector<double> medians(int runs, double (*measure)(const Launch &),
                            const std::vector<Launch> &launches)
{
    std::vector<std::vector<double>> samples(launches.size());
    // Runs interleave: with three runs and four launches, the order is 0,1,2,3,0,1,2,3,0,1,2,3.
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < launches.size(); ++i)
            samples[i].push_back(measure(launches[i]));
    std::vector<double> result;
    for (const std::vector<double> &ofOne : samples)
        result.push_back(quantile(ofOne, 0.5));
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = std::stoi(option(argc, argv, "--runs", "21"));
    const int memoryRuns = std::stoi(option(argc, argv, "--memory-runs", "5"));
    const std::string sumwick = option(argc, argv, "--sumwick", "");
    const std::string baseline = option(argc, argv, "--baseline", "");
    const std::string textFloor = option(argc, argv, "--text-floor", "");
    const std::string language = option(argc, argv, "--language", "de");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // QT_QPA_PLATFORM is required because the children inherit it and every row names it.
    if (sumwick.empty() || baseline.empty() || textFloor.empty() || !platform) {
        std::fprintf(stderr,
                     "usage: QT_QPA_PLATFORM=... %s [--runs N] [--memory-runs N] [--language L] "
                     "--sumwick LAUNCHER --baseline LAUNCHER --text-floor LAUNCHER\n",
                     argv[0]);
        return 2;
    }
    // Indexes into launches and into the medians, which keep the launches' order, so the
    // enumerators must stay in step with the list below.
    enum { english, translated, floor, empty };
    const std::vector<Launch> launches = {
        {sumwick, "en"}, {sumwick, language}, {textFloor, "en"}, {baseline, "en"}};
    try {
        // Loads the programs into the page cache, so that no run pays for the disk.
        for (const Launch &launch : launches)
            startupMs(launch);

        // Against the text floor in English and in the language, then against the empty window.
        const auto printFigure = [&](const std::string &figure, int count,
                                     const std::vector<double> &m, const char *unit, double goal,
                                     const std::string &goalText) {
            const std::string how =
                std::string(", ") + platform + ", median of " + std::to_string(count);
            // With hasGoal false, the goal and verdict columns get "-"; otherwise the row passes
            // when measured ≤ goal × base, e.g. 200 ms against a 180 ms floor passes at 1.15,
            // since 200 ≤ 207.
            const auto row = [&](const std::string &name, double measured, double base,
                                 bool hasGoal) {
                printRow(name, withUnit(measured, 1, unit), withUnit(base, 1, unit),
                         measured / base, hasGoal ? goalText : "-",
                         hasGoal ? verdict(measured <= goal * base) : "-");
            };
            row(figure + how, m[english], m[floor], true);
            row(figure + " in " + language + how, m[translated], m[floor], true);
            // The empty window gives a reference ratio only, with no goal or verdict.
            row(figure + how + ", against the empty window", m[english], m[empty], false);
        };
        printFigure("start-up to first paint", runs, medians(runs, startupMs, launches), "ms",
                    1.15, "ratio ≤ 1.15");
        // Medians over --memory-runs (five unless given), kept apart from the start-up runs
        // because each of these runs goes through /usr/bin/time.
        printFigure("peak memory (max RSS)", memoryRuns,
                    medians(memoryRuns, peakMemoryMiB, launches), "MiB", 1.12, "ratio ≤ 1.12");
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
