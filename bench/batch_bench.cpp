// SPDX-License-Identifier: GPL-3.0-or-later
// Reads 1,000 generated result files (each the size of the bundled examples) with
// tallyview-report: once as 1,000 single calls, once in one --format=csv call on all cores, and
// once in one call with --jobs=1; prints the times and their ratios, all measured in one run.
//
//   batch_bench [FILES]        (default 1000)
#include "ResultFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

bool Run(const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral(REPORT_TOOL), arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    QTemporaryDir dir;
    const QStringList files = WriteResultFiles(dir, QStringLiteral("run%1.3dr"), count, SmallResultMembers());
    Run({files.first()});  // warm-up: page cache, the program's libraries

    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files)
        if (!Run({file})) return 1;
    const double single = timer.nsecsElapsed() / 1e9;

    timer.restart();
    if (!Run(QStringList{QStringLiteral("--format=csv")} + files)) return 1;
    const double batch = timer.nsecsElapsed() / 1e9;

    timer.restart();
    if (!Run(QStringList{QStringLiteral("--format=csv"), QStringLiteral("--jobs=1")} + files)) return 1;
    const double oneCore = timer.nsecsElapsed() / 1e9;

    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("%d result files of the examples' size, %u cores\n", count, cores);
    std::printf("  %d single calls:                %8.2f s\n", count, single);
    std::printf("  one --format=csv call:           %8.2f s   (%.1fx faster than single calls)\n", batch,
                single / batch);
    std::printf("  one call, --jobs=1:              %8.2f s   (all cores give %.2fx of one core's speed; %u cores)\n",
                oneCore, oneCore / batch, cores);
    return 0;
}
