// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing runs, against the goals, in one run on the offscreen platform:
//   - 100 current files of real size (a 4 MB SI.xml each): the compare window shows its table in
//     at most 2 times what tallyview-report --format=json takes over the same files on all cores
//     (the floor, measured here), with at most 2 MB of memory a file (the process's peak, less that
//     of the same window with no file);
//   - 1,000 small files (the .3dr example): the table in at most 2 s.
// Each line prints the figure, its floor or goal and their ratio (above 1.00: the goal is missed).
//
//   QT_QPA_PLATFORM=offscreen compare_bench
#include "ModernDocuments.h"
#include "ZipWriter.h"
#include "ui/frmCompare.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
    double wallMs = 0;
    double reportedMs = 0;  // what the child printed, when it prints a time
    double peakMb = 0;
};

// Runs a program with its arguments, standard output to a file; its time and peak memory.
ChildRun Spawn(const std::vector<std::string>& arguments, const std::string& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    ChildRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = timer.nsecsElapsed() / 1e6;
    run.peakMb = usage.ru_maxrss / 1024.0;
    posix_spawn_file_actions_destroy(&actions);
    QFile printed(QString::fromStdString(output));
    if (printed.open(QIODevice::ReadOnly)) run.reportedMs = printed.readAll().trimmed().toDouble();
    return run;
}

ChildRun Best(int repeats, const std::vector<std::string>& arguments, const std::string& output) {
    ChildRun best;
    best.wallMs = best.reportedMs = 1e12;
    for (int i = 0; i < repeats; ++i) {
        const ChildRun run = Spawn(arguments, output);
        best.wallMs = std::min(best.wallMs, run.wallMs);
        best.reportedMs = std::min(best.reportedMs, run.reportedMs);
        best.peakMb = std::max(best.peakMb, run.peakMb);
    }
    return best;
}

// The child: the compare window with the files given, its table read and painted; prints the
// milliseconds that took.
int Window(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList paths;
    for (int i = 2; i < argc; ++i) paths << QString::fromLocal8Bit(argv[i]);
    QElapsedTimer timer;
    timer.start();
    frmCompare view;
    if (!paths.isEmpty()) view.ShowFiles(paths);
    view.show();
    view.grab();
    std::printf("%.3f\n", timer.nsecsElapsed() / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc >= 2 && std::string(argv[1]) == "--window") return Window(argc, argv);
    QCoreApplication app(argc, argv);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    QTemporaryDir dir;
    const std::string out = dir.filePath("out").toStdString();

    // 100 current files of real size, each a run of its own.
    const QByteArray systemInfo = resultgen::ModernSystemInfoXml({}, 4 << 20).toUtf8();
    std::vector<std::string> files;
    for (int i = 0; i < 100; ++i) {
        const QString path = dir.filePath(QStringLiteral("run%1.3dmark-result").arg(i, 3, 10, QChar(u'0')));
        resultgen::WriteZip(path, {{"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()},
                                   {"Result.xml", resultgen::TimeSpyResultXml().toUtf8()},
                                   {"SI.xml", systemInfo}});
        files.push_back(path.toStdString());
    }
    std::vector<std::string> report{REPORT_TOOL, "--format=json"};
    report.insert(report.end(), files.begin(), files.end());
    std::vector<std::string> window{self, "--window"};
    std::vector<std::string> full = window;
    full.insert(full.end(), files.begin(), files.end());

    std::printf("Comparing runs\n");
    const ChildRun floor = Best(3, report, out);
    const ChildRun empty = Best(3, window, out);
    const ChildRun shown = Best(3, full, out);
    std::printf("  %-58s %9.1f ms  floor %8.1f ms  ratio %5.2f  (goal 2.00)\n",
                "100 real-size files: the window's table", shown.reportedMs, floor.wallMs,
                shown.reportedMs / floor.wallMs);
    const double perFile = (shown.peakMb - empty.peakMb) / 100.0;
    std::printf("  %-58s %9.2f MB  goal %9.2f MB  ratio %5.2f\n", "memory a file (peak, less the empty window's)",
                perFile, 2.0, perFile / 2.0);

    // 1,000 small files.
    std::vector<std::string> small = window;
    for (int i = 0; i < 1000; ++i) {
        const QString path = dir.filePath(QStringLiteral("small%1.3dr").arg(i, 4, 10, QChar(u'0')));
        QFile::copy(QStringLiteral(EXAMPLES_DIR "/contoso-vantage.3dr"), path);
        small.push_back(path.toStdString());
    }
    const ChildRun many = Best(3, small, out);
    std::printf("  %-58s %9.1f ms  goal %8.1f ms  ratio %5.2f\n", "1,000 small files: the window's table",
                many.reportedMs, 2000.0, many.reportedMs / 2000.0);
    return 0;
}
