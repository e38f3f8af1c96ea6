// SPDX-License-Identifier: GPL-3.0-or-later
// Many files in one call of tallyview-report, each against its floor in the same run: a C
// program that inflates each archive's SI.xml, Result.xml and Arielle.xml with libzip and runs
// expat over them with no handlers (xml_floor), the least any conforming reader does.
// - 1,000 small files, 250 copies of each bundled example of the four kinds, as
//   --format=csv --jobs=1: processor time (user and system), per file;
// - 10,000 small .3dr files as --format=csv: processor time, per file;
// - 26 current files of real size (a 4 MB SI.xml each) as --format=csv: wall time, on all cores;
// - --monitoring and --compare over the current ones: processor time against plain --format=csv.
//
//   many_files_bench [REPEATS]      (default 5)
#include "ModernDocuments.h"
#include "Processes.h"
#include "ResultFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// Copies of each example, `copies` of each, in the folder.
QStringList CopiesOfExamples(const QTemporaryDir& dir, int copies) {
    const QStringList examples{QStringLiteral("contoso-vantage.3dr"), QStringLiteral("contoso-vantage.pcr"),
                               QStringLiteral("contoso-timespy.3dmark-result"),
                               QStringLiteral("fabrikam-desktop.3dmark-11-result")};
    QStringList files;
    for (int i = 0; i < copies; ++i)
        for (const QString& example : examples) {
            files << dir.filePath(QStringLiteral("copy%1-").arg(i) + example);
            if (!QFile::copy(QStringLiteral(EXAMPLES_DIR "/") + example, files.last())) {
                std::fprintf(stderr, "%s cannot be copied\n", qPrintable(example));
                std::exit(1);
            }
        }
    return files;
}

void PrintRatio(const char* what, const PairedRuns& runs, int count, double goal) {
    std::printf(
        "  %s, processor time per file: tallyview-report %.3f ms, floor %.3f ms, ratio %.2f (goal: at most %.1f)\n",
        what, runs.first.cpuSeconds * 1e3 / count, runs.second.cpuSeconds * 1e3 / count,
        runs.first.cpuSeconds / runs.second.cpuSeconds, goal);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QStringList csv{QStringLiteral("--format=csv")};
    const auto report = [](const QStringList& arguments) { return RunProgram(REPORT_TOOL, arguments); };
    const auto floor = [](const QStringList& files) { return RunProgram(XML_FLOOR, files); };

    std::printf(
        "Many files in one call, against a C program that inflates SI.xml, Result.xml and Arielle.xml\n"
        "with libzip and parses them with expat, no handlers (best of %d)\n",
        repeats);
    const QStringList mixed = CopiesOfExamples(dir, 250);
    const QStringList oneJob = csv + QStringList{QStringLiteral("--jobs=1")};
    report(oneJob + mixed);  // warm-up: page cache
    PrintRatio("1,000 small files of the four kinds, one job",
               BestOfPairs(
                   repeats, [&] { return report(oneJob + mixed); }, [&] { return floor(mixed); }),
               1000, 2.5);

    const QStringList small = WriteResultFiles(dir, QStringLiteral("small%1.3dr"), 10000, SmallResultMembers());
    report(csv + small);
    PrintRatio("10,000 small .3dr files",
               BestOfPairs(
                   repeats, [&] { return report(csv + small); }, [&] { return floor(small); }),
               10000, 5);

    const QByteArray bigSystemInfo = resultgen::ModernSystemInfoXml({}, 4 * 1024 * 1024).toUtf8();
    const QStringList current = WriteResultFiles(dir, QStringLiteral("real%1.3dmark-result"), 26,
                                                 {{"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()},
                                                  {"Result.xml", resultgen::TimeSpyResultXml().toUtf8()},
                                                  {"SI.xml", bigSystemInfo}});
    report(csv + current);
    const PairedRuns real = BestOfPairs(
        repeats, [&] { return report(csv + current); }, [&] { return floor(current); });
    std::printf(
        "  26 current files of %.1f MB SI.xml, wall time: tallyview-report %.1f ms on %d cores, floor %.1f "
        "ms (one core), ratio %.2f; processor time ratio %.2f (goal: at most 1.2)\n",
        bigSystemInfo.size() / 1048576.0, real.first.seconds * 1e3, QThread::idealThreadCount(),
        real.second.seconds * 1e3, real.first.seconds / real.second.seconds,
        real.first.cpuSeconds / real.second.cpuSeconds);

    // Monitoring and comparing read no document twice: against the plain CSV of the same files.
    for (const char* option : {"--monitoring", "--compare"}) {
        const QStringList more = csv + QStringList{QString::fromLatin1(option)} + current;
        const PairedRuns runs = BestOfPairs(
            repeats, [&] { return report(more); }, [&] { return report(csv + current); });
        std::printf(
            "  %s over the 26 current files: processor time %.1f ms, plain --format=csv %.1f ms, ratio "
            "%.2f (goal: at most 1.1)\n",
            option, runs.first.cpuSeconds * 1e3, runs.second.cpuSeconds * 1e3,
            runs.first.cpuSeconds / runs.second.cpuSeconds);
    }
    return 0;
}
