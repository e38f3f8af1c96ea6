// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, each against its floor in the same run (paired runs, the best of each):
// - tallyview-report on the bundled 2 KB .3dr example against an empty Qt Core program that
//   loads libzip at run time, as the tool must;
// - the viewer's first paint with that example against a window with one line of text's (which
//   sets up the fonts, as the viewer must), both on Qt's offscreen platform, the paint seen by a
//   probe loaded into each (first_paint_probe); and, for comparison, an empty QWidget window.
//
//   startup_bench [REPEATS]      (default 40)
#include "Processes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const QString example = QStringLiteral(EXAMPLES_DIR "/contoso-vantage.3dr");
    // The viewer keeps its recent files and settings: in a home of the run's own.
    QTemporaryDir home;
    const QList<QByteArray> environment{"HOME=" + home.path().toLocal8Bit(),
                                        "XDG_CONFIG_HOME=" + home.filePath("config").toLocal8Bit(),
                                        "XDG_DATA_HOME=" + home.filePath("data").toLocal8Bit(),
                                        "XDG_CACHE_HOME=" + home.filePath("cache").toLocal8Bit(),
                                        "XDG_RUNTIME_DIR=" + home.path().toLocal8Bit(),
                                        "QT_QPA_PLATFORM=offscreen"};

    const PairedRuns tool = BestOfPairs(
        repeats, [&] { return RunProgram(REPORT_TOOL, {example}, environment); },
        [&] {
            return RunProgram(EMPTY_CORE, {QStringLiteral("--dlopen"), QStringLiteral(ZIP_LIBRARY)}, environment);
        });
    std::printf("Start-up, best of %d paired runs\n", repeats);
    std::printf("  tallyview-report on %s: %6.2f ms\n", qPrintable(example.section(u'/', -1)),
                tool.first.seconds * 1e3);
    std::printf("  floor, an empty Qt Core program that loads libzip: %6.2f ms\n", tool.second.seconds * 1e3);
    const double toolRatio = tool.first.seconds / tool.second.seconds;
    std::printf("  ratio %.2f (goal: at most 1.15)\n\n", toolRatio);

    // The probe writes to the descriptor it is given; here it is /dev/null: the process ends at
    // the first paint, which is what is timed.
    QList<QByteArray> painting = environment;
    // The offscreen platform's notes on window hints are of no interest here.
    painting << "LD_PRELOAD=" FIRST_PAINT_PROBE << "FIRST_PAINT_FD=1"
             << "QT_LOGGING_RULES=default.warning=false";
    const PairedRuns viewer = BestOfPairs(
        repeats, [&] { return RunProgram(VIEWER, {example}, painting); },
        [&] { return RunProgram(EMPTY_WINDOW, {QStringLiteral("--text")}, painting); });
    std::printf("  the viewer's first paint with the example: %6.2f ms\n", viewer.first.seconds * 1e3);
    std::printf("  floor, a window with one line of text, its first paint: %6.2f ms\n", viewer.second.seconds * 1e3);
    std::printf("  ratio %.2f (goal: at most 1.5)\n", viewer.first.seconds / viewer.second.seconds);
    // What any window that shows text pays and the empty one does not: setting up the fonts.
    const PairedRuns text = BestOfPairs(
        repeats, [&] { return RunProgram(EMPTY_WINDOW, {QStringLiteral("--text")}, painting); },
        [&] { return RunProgram(EMPTY_WINDOW, {}, painting); });
    std::printf("  for comparison, an empty window's first paint: %6.2f ms (the text window %.2fx it)\n",
                text.second.seconds * 1e3, text.first.seconds / text.second.seconds);
    return 0;
}
