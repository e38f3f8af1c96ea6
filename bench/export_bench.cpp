// SPDX-License-Identifier: GPL-3.0-or-later
// The 100,000-result file through tallyview-report in each format, against `unzip -p` of the
// same archive in the same run (paired runs, the best of each): the time ratio, and the peak
// memory of the whole process against the size of its Result.xml. Then the many-files form with
// copies of that file: its peak memory against the one file's, which stays near one document a
// core while the output of each file is written as soon as its turn comes.
//
//   export_bench [REPEATS]      (default 5)
#include "Processes.h"
#include "ResultDocuments.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.3dr"));
    const QByteArray results = resultgen::GeneratedResultXml(100000);
    const QString error = resultgen::WriteZip(
        path, {{"SI.xml",
                ("<?xml version=\"1.0\"?>\n" + resultgen::SystemInfoXml(QStringLiteral("3DMark06 1.1.0"))).toUtf8()},
               {"Result.xml", results}});
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double xmlBytes = double(results.size());
    std::printf("100,000 results (%.1f MB Result.xml), against unzip -p (best of %d paired runs)\n",
                xmlBytes / 1048576.0, repeats);
    std::printf("  %-22s %10s %10s %7s %12s %13s\n", "form", "ms", "floor ms", "ratio", "peak MB", "peak / XML");
    const std::vector<std::pair<const char*, QStringList>> forms{
        {"text (one file)", {path}},
        {"--format=text", {QStringLiteral("--format=text"), path}},
        {"--format=csv", {QStringLiteral("--format=csv"), path}},
        {"--format=json", {QStringLiteral("--format=json"), path}},
    };
    for (const auto& [name, arguments] : forms) {
        RunProgram(REPORT_TOOL, arguments);  // warm-up
        const PairedRuns runs = BestOfPairs(
            repeats, [&] { return RunProgram(REPORT_TOOL, arguments); },
            [&] {
                return RunProgram("unzip", {QStringLiteral("-p"), path});
            });
        std::printf("  %-22s %10.1f %10.1f %7.2f %12.1f %13.2f\n", name, runs.first.seconds * 1e3,
                    runs.second.seconds * 1e3, runs.first.seconds / runs.second.seconds, runs.first.peakKiB / 1024.0,
                    runs.first.peakKiB * 1024.0 / xmlBytes);
    }
    std::printf("  goals: text, csv and json each at most 3; peak / XML at most 2 in every form\n\n");

    // Eight copies on two threads: the documents being read, and the finished output waiting
    // for its turn, never all eight outputs.
    QStringList copies;
    for (int i = 0; i < 8; ++i) copies << path;
    std::printf("Many-files form, 8 copies, --jobs=2: peak MB against one copy's\n");
    for (const char* format : {"--format=csv", "--format=json", "--format=text"}) {
        const QStringList many = QStringList{QString::fromLatin1(format), QStringLiteral("--jobs=2")} + copies;
        const PairedRuns runs = BestOfPairs(
            1, [&] { return RunProgram(REPORT_TOOL, many); },
            [&] {
                return RunProgram(REPORT_TOOL, {QString::fromLatin1(format), path});
            });
        std::printf("  %-14s %8.1f MB, one copy %8.1f MB, ratio %.2f (output of eight: %.0f MB)\n", format,
                    runs.first.peakKiB / 1024.0, runs.second.peakKiB / 1024.0,
                    double(runs.first.peakKiB) / double(runs.second.peakKiB),
                    8.0 * double(RunProgram(REPORT_TOOL, {QString::fromLatin1(format), path}, {}, true).output.size()) /
                        1048576.0);
    }
    return 0;
}
