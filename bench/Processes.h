// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// One run of a program as a process of its own: its wall time, its processor time (user and
// system, its children's included) and its peak resident memory.
struct ProcessRun {
    double seconds = 1e300;
    double cpuSeconds = 1e300;
    long peakKiB = 0;
    QByteArray output;  // standard output, when asked for
};

// Runs a program with its standard output to /dev/null (or kept, with keepOutput) and the
// environment extended by `environment` ("NAME=value"); aborts when it fails. The figures come
// from run_measured, a small process between, so that this one's memory is not counted.
inline ProcessRun RunProgram(const QByteArray& program, const QStringList& arguments,
                             const QList<QByteArray>& environment = {}, bool keepOutput = false) {
    std::vector<QByteArray> bytes{QByteArray(RUN_MEASURED), program};
    for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    int outputFds[2] = {-1, -1};
    int figureFds[2] = {-1, -1};
    if ((keepOutput && pipe(outputFds) != 0) || pipe(figureFds) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        if (keepOutput) {
            dup2(outputFds[1], 1);
            close(outputFds[0]);
        } else {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
        }
        dup2(figureFds[1], 3);
        for (const QByteArray& variable : environment) putenv(const_cast<char*>(variable.constData()));
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(figureFds[1]);
    ProcessRun run;
    if (keepOutput) {
        close(outputFds[1]);
        char buffer[65536];
        for (ssize_t n; (n = read(outputFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
        close(outputFds[0]);
    }
    QByteArray figures;
    char buffer[256];
    for (ssize_t n; (n = read(figureFds[0], buffer, sizeof buffer)) > 0;) figures.append(buffer, n);
    close(figureFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const QList<QByteArray> parts = figures.trimmed().split(' ');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || parts.size() != 4 || parts[3] != "0") {
        std::fprintf(stderr, "%s failed\n", program.constData());
        std::abort();
    }
    run.seconds = parts[0].toDouble();
    run.cpuSeconds = parts[1].toDouble();
    run.peakKiB = parts[2].toLong();
    return run;
}

// The best of each figure over paired runs of two programs, taken in turn so that a busy
// machine slows both alike.
struct PairedRuns {
    ProcessRun first, second;
};
template <typename First, typename Second>
PairedRuns BestOfPairs(int repeats, First first, Second second) {
    PairedRuns best;
    for (int i = 0; i < repeats; ++i) {
        const ProcessRun a = first();
        const ProcessRun b = second();
        best.first.seconds = std::min(best.first.seconds, a.seconds);
        best.first.cpuSeconds = std::min(best.first.cpuSeconds, a.cpuSeconds);
        best.first.peakKiB = std::max(best.first.peakKiB, a.peakKiB);
        best.second.seconds = std::min(best.second.seconds, b.seconds);
        best.second.cpuSeconds = std::min(best.second.cpuSeconds, b.cpuSeconds);
        best.second.peakKiB = std::max(best.second.peakKiB, b.peakKiB);
    }
    return best;
}
