// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Monitoring.csv as current 3DMark writes it, from a small model of a run: a sample a second on
// the run's clock, the benchmark's events between them, the columns in an order of their own.
// Every number is made up; the layout follows the files.
namespace resultgen {

struct MonitoredSet {
    QString name;     // the workload set, as the events name it ("TimeSpyGt1P")
    double seconds;   // from its beginning to the next
    double loading;   // the first seconds, without frames
    double fps;       // the frame rate while it renders; 0: no frames (a CPU part)
    int repeats = 1;  // a stress test runs its set again and again
};

struct MonitoredRun {
    std::vector<MonitoredSet> sets;
    int cores = 8;             // processor cores with a clock each
    int coreTemperatures = 1;  // 1 on some processors, one a core on others
    bool secondCard = true;    // the processor's graphics as card 1
    int drives = 2;
    double warming = 0.0;  // how much the card slows per repeat (0.01: 1 %)
    bool crlf = true;
    int samples = 0;          // more samples than the sets give, to make a large file
    bool cpuProfile = false;  // sets with an Init and a Deinit part around their Work, no frames
};

// The run of the bundled examples' Time Spy, and of their stress test.
MonitoredRun TimeSpyRun();
MonitoredRun StressTestRun();
MonitoredRun CpuProfileRun();

QByteArray MonitoringCsv(const MonitoredRun& run);

}  // namespace resultgen
