// SPDX-License-Identifier: GPL-3.0-or-later
// The monitoring of a run, against the goals, in one run on the offscreen platform:
//   - reading and preparing the monitoring of a file of the largest real size (1,235 samples,
//     some 60 series, a 4 MB SI.xml): at most 20 ms;
//   - the window showing its charts after the command: at most 150 ms; a redraw while zooming:
//     at most 16 ms;
//   - a run of 100,000 samples: the window in at most 1 s, zooming within 16 ms.
// Each line prints the time, the goal and their ratio (above 1: the goal is missed).
//
//   QT_QPA_PLATFORM=offscreen monitoring_bench
#include "BestTime.h"
#include "ModernDocuments.h"
#include "MonitoringDocuments.h"
#include "ZipWriter.h"
#include "charts/MonitoringCharts.h"
#include "reading/Monitoring.h"
#include "ui/frmMonitoring.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void Print(const char* what, double ms, double goal) {
    std::printf("  %-58s %9.2f ms  goal %7.1f ms  ratio %5.2f\n", what, ms, goal, ms / goal);
}

// Shows the window and waits for its first paint.
void ShowAndPaint(frmMonitoring& view) {
    view.show();
    view.grab();
}

// A zoom step and the redraw it takes.
double ZoomRedraw(frmMonitoring& view) {
    MonitoringCharts* charts = view.Charts();
    const double from = charts->RangeFrom(), to = charts->RangeTo();
    std::vector<double> times, preparing;
    for (int step = 0; step < 20; ++step) {
        const double middle = from + (to - from) * (0.3 + 0.02 * step);
        const double half = (to - from) * (0.5 - 0.02 * step);
        QElapsedTimer timer;
        timer.start();
        charts->SetRange(middle - half, middle + half);
        const double prepared = timer.nsecsElapsed() / 1e6;
        charts->grab();
        times.push_back(timer.nsecsElapsed() / 1e6);
        preparing.push_back(prepared);
    }
    std::sort(times.begin(), times.end());
    std::sort(preparing.begin(), preparing.end());
    std::printf("  (of which reducing the points and laying out: %.2f ms)\n", preparing[preparing.size() / 2]);
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    resultgen::MonitoredRun run = resultgen::StressTestRun();
    run.cores = 20;
    run.coreTemperatures = 20;
    run.drives = 3;
    const QByteArray csv = resultgen::MonitoringCsv(run);
    const QString path = dir.filePath("largest.3dmark-result");
    resultgen::WriteZip(path, {{"Arielle.xml", resultgen::SteelNomadStressTestArielleXml().toUtf8()},
                               {"Result.xml", resultgen::SteelNomadStressTestResultXml().toUtf8()},
                               {"SI.xml", resultgen::ModernSystemInfoXml({}, 4 << 20).toUtf8()},
                               {"Monitoring.csv", csv}});
    const Monitoring::Data data = Monitoring::Read(path);
    std::printf("Monitoring of a file of the largest real size: %zu samples, %zu series (%lld KB CSV)\n",
                data.times.size(), data.series.size(), static_cast<long long>(csv.size() / 1024));
    Print("read and prepare (Monitoring::Read), best of 20", BestTime(20, [&] { Monitoring::Read(path); }), 20);
    Print("window shows the charts after the command, best of 5",
          BestTime(5,
                   [&] {
                       frmMonitoring view;
                       view.resize(1000, 760);
                       view.ShowFile(path);
                       ShowAndPaint(view);
                   }),
          150);
    {
        frmMonitoring view;
        view.resize(1000, 760);
        view.ShowFile(path);
        ShowAndPaint(view);
        Print("redraw while zooming (median of 20 steps)", ZoomRedraw(view), 16);
    }

    resultgen::MonitoredRun longRun = run;
    longRun.samples = 100000;
    Monitoring::Sources sources;
    sources.csv = resultgen::MonitoringCsv(longRun);
    std::printf("\nA generated run of 100,000 samples, %lld MB CSV\n",
                static_cast<long long>(sources.csv.size() >> 20));
    double parsed = 1e12;  // the fastest repetition's, as the whole
    Print("read and show the window, best of 3",
          BestTime(3,
                   [&] {
                       QElapsedTimer timer;
                       timer.start();
                       Monitoring::Data big = Monitoring::Parse(sources);
                       parsed = std::min(parsed, timer.nsecsElapsed() / 1e6);
                       frmMonitoring view;
                       view.resize(1000, 760);
                       view.ShowData(std::move(big), "long");
                       ShowAndPaint(view);
                   }),
          1000);
    std::printf("  (of which reading the CSV, the fastest repetition: %.0f ms)\n", parsed);
    frmMonitoring view;
    view.resize(1000, 760);
    view.ShowData(Monitoring::Parse(sources), "long");
    ShowAndPaint(view);
    Print("redraw while zooming (median of 20 steps)", ZoomRedraw(view), 16);
    std::printf("  points drawn at the whole run: %lld\n", static_cast<long long>(view.Charts()->PointCount()));
    return 0;
}
