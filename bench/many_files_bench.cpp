// SPDX-License-Identifier: GPL-3.0-or-later
// Many files in one call of tallyview-report, each against its floor in the same run: a C
// program that opens each archive with libzip and inflates every member (zip_loop).
// - 1,000 and 10,000 small .3dr files as --format=csv: processor time (user and system), per file;
// - 26 current files of real size (a 4 MB SI.xml each) as --format=csv: wall time, on all cores.
//
//   many_files_bench [REPEATS]      (default 5)
#include "ModernDocuments.h"
#include "Processes.h"
#include "ResultFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QStringList csv{QStringLiteral("--format=csv")};

    std::printf("Many files in one call, against a C loop inflating every member with libzip (best of %d)\n", repeats);
    for (const int count : {1000, 10000}) {
        const QStringList files = WriteResultFiles(dir, QStringLiteral("small%1-") + QString::number(count) + ".3dr",
                                                   count, SmallResultMembers());
        RunProgram(REPORT_TOOL, csv + files);  // warm-up: page cache
        const PairedRuns runs = BestOfPairs(
            repeats, [&] { return RunProgram(REPORT_TOOL, csv + files); }, [&] { return RunProgram(ZIP_LOOP, files); });
        std::printf(
            "  %5d small files, processor time per file: tallyview-report %.3f ms, floor %.3f ms, "
            "ratio %.2f (goal: at most 5)\n",
            count, runs.first.cpuSeconds * 1e3 / count, runs.second.cpuSeconds * 1e3 / count,
            runs.first.cpuSeconds / runs.second.cpuSeconds);
    }

    const QByteArray bigSystemInfo = resultgen::ModernSystemInfoXml({}, 4 * 1024 * 1024).toUtf8();
    const QStringList files = WriteResultFiles(dir, QStringLiteral("real%1.3dmark-result"), 26,
                                               {{"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()},
                                                {"Result.xml", resultgen::TimeSpyResultXml().toUtf8()},
                                                {"SI.xml", bigSystemInfo}});
    RunProgram(REPORT_TOOL, csv + files);
    const PairedRuns runs = BestOfPairs(
        repeats, [&] { return RunProgram(REPORT_TOOL, csv + files); }, [&] { return RunProgram(ZIP_LOOP, files); });
    std::printf(
        "  26 current files of %.1f MB SI.xml, wall time: tallyview-report %.1f ms on %d cores, floor %.1f "
        "ms, ratio %.2f (goal: at most 1.4)\n",
        bigSystemInfo.size() / 1048576.0, runs.first.seconds * 1e3, QThread::idealThreadCount(),
        runs.second.seconds * 1e3, runs.first.seconds / runs.second.seconds);
    return 0;
}
