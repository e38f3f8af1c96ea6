// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer on a big document, on Qt's offscreen platform: the time from Open until the window
// shows the list of a generated file of 100,000 results, against the headless read-and-report
// of the same file in the same run; the memory of the process before, with the document shown,
// and after Close.
//
//   viewer_bench [RESULTS]      (default 100000)
#include "ResultDocuments.h"
#include "ZipWriter.h"
#include "app/MemoryDocument.h"
#include "app/mAppCommon.h"
#include "app/mAppReadMark.h"
#include "output/mAppWriteMark.h"
#include "ui/DialogPrompts.h"
#include "ui/frmMain.h"
#include "ui/mAppCommandBar.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A figure of /proc/self/status in MB: VmRSS, all resident memory; RssAnon, the part that is
// the process's own (its heap and mappings), not pages of the libraries and fonts it maps.
double StatusMB(const QByteArray& field = "VmRSS:") {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
double ResidentMB() { return StatusMB(); }
double OwnMB() { return StatusMB("RssAnon:"); }

double ReadAndReport(const QString& path) {
    const auto start = Clock::now();
    MemoryDocument document;
    if (!mAppReadMark::LoadResultFile(path, document)) std::abort();
    mAppWriteMark::WriteEncodedReport(document, QDateTime::currentDateTime(), [](const QByteArray&) { return true; });
    return Since(start);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.3dr"));
    double xmlMB = 0;
    {
        const QByteArray results = resultgen::GeneratedResultXml(count);
        xmlMB = results.size() / 1048576.0;
        const QByteArray systemInfo =
            ("<?xml version=\"1.0\"?>\n" + resultgen::SystemInfoXml(QStringLiteral("3DMark06 1.1.0"))).toUtf8();
        if (!resultgen::WriteZip(path,
                                 {{QStringLiteral("SI.xml"), systemInfo}, {QStringLiteral("Result.xml"), results}})
                 .isEmpty())
            return 1;
    }
    DialogPrompts prompts;
    const Prompts::ScopedService installed(prompts);

    double headless = 1e300;
    for (int i = 0; i < 3; ++i) headless = std::min(headless, ReadAndReport(path));

    frmMain window;
    window.resize(800, 600);
    window.show();
    QApplication::processEvents();
    const double before = ResidentMB(), ownBefore = OwnMB();

    double shown = 1e300, peak = 0, ownPeak = 0, closed = 0;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        if (!mAppCommon::OpenResultFile(path, false, window, [&](bool on) { window.PublishDocument(on); })) return 1;
        QApplication::processEvents();  // laid out and painted
        window.grab();
        shown = std::min(shown, Since(start));
        peak = std::max(peak, ResidentMB());
        ownPeak = std::max(ownPeak, OwnMB());
        window.CloseDocument();
        QApplication::processEvents();
        closed = ResidentMB();
    }

    std::printf("Viewer, %d results (%.1f MB Result.xml), offscreen, best of 3\n", count, xmlMB);
    std::printf("  headless read and report:      %8.1f ms\n", headless * 1e3);
    std::printf("  window shows the list:         %8.1f ms   (%.2fx the headless time; goal: at most 2)\n", shown * 1e3,
                shown / headless);
    std::printf("  RSS before opening:            %8.1f MB\n", before);
    std::printf("  RSS with the document shown:   %8.1f MB   (%.2fx the XML; %.2fx counting only what it adds)\n", peak,
                peak / xmlMB, (peak - before) / xmlMB);
    std::printf(
        "  of it the process's own:       %8.1f MB   (%.2fx the XML; %.2fx counting only what it adds;\n"
        "                                              the rest are pages of the libraries and fonts)\n",
        ownPeak, ownPeak / xmlMB, (ownPeak - ownBefore) / xmlMB);
    std::printf("  RSS after Close:               %8.1f MB   (%+.1f MB from before; goal: within 20)\n", closed,
                closed - before);
    return 0;
}
