// SPDX-License-Identifier: GPL-3.0-or-later
// The library's speed and size, each against its floor or goal in the same run:
// - indexing 10,000 small files (copies of the bundled examples) with tallyview-report --library
//   add, against tallyview-report --format=csv over the same files, both on all cores: wall time;
//   the same for 1,000 current files of real size (a 4 MB SI.xml and a run's monitoring each);
// - a rescan of 100,000 unchanged files (identity checks only, no file opened): seconds, and the
//   memory it took;
// - with 100,000 runs in the database (30 values each): its size, a query, the regressions of
//   all runs, the trend of 10,000 runs, and the library window (offscreen): its first paint, and
//   a keystroke of its search and a click on a column's header with every run read.
//
//   library_bench [REPEATS]      (default 3)
#include "BestTime.h"
#include "ModernDocuments.h"
#include "MonitoringDocuments.h"
#include "Processes.h"
#include "ZipWriter.h"
#include "library/LibraryIndexer.h"
#include "library/LibraryQuery.h"
#include "library/LibraryStore.h"
#include "library/Regressions.h"
#include "ui/frmLibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// `count` runs of made-up history: a run a day, four cards, a driver change every 500 runs.
void Seed(LibraryStore& store, const QString& folder, int count) {
    const QString cards[] = {"Tailspin TG-4070", "Tailspin TG-4080", "Contoso 8800", "Northwind Arc 770"};
    std::vector<Library::Run> batch;
    for (int i = 0; i < count; ++i) {
        Library::Run run;
        run.path = QStringLiteral("%1/run%2.3dmark-result").arg(folder).arg(i, 6, 10, QChar(u'0'));
        run.identity = Library::IdentityOf(run.path);
        if (!run.identity.exists()) run.identity = {1000, i, quint64(i)};
        run.hash = QString::number(i);
        run.benchmark = i % 10 == 0 ? QStringLiteral("Time Spy") : QStringLiteral("Benchmark %1").arg(i % 10);
        run.preset = QStringLiteral("Default");
        run.scoreName = QStringLiteral("3DMark score");
        run.score = 16000 + (i * 37) % 500;
        run.gpu = cards[i % 4];
        run.driver = QStringLiteral("Driver %1").arg(560 + i / 500);
        run.cpu = QStringLiteral("Northwind Quasar 9 7950X");
        run.memory = QStringLiteral("32 GB");
        run.os = QStringLiteral("Windows 11 Pro (10.0.22631) 64-bit");
        run.date = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 3600).toString(Qt::ISODate);
        run.dateShown = run.date;
        for (int l = 0; l < 30; ++l)
            run.lines.push_back({Compare::LineKind::Result,
                                 run.benchmark,
                                 QStringLiteral("Value %1").arg(l),
                                 {},
                                 QString::number(l),
                                 double(i % 1000 + l)});
        batch.push_back(std::move(run));
        if (batch.size() == 5000 || i + 1 == count) {
            QString error;
            if (!store.Put(batch, &error)) {
                std::fprintf(stderr, "the runs cannot be written: %s\n", qPrintable(error));
                std::exit(1);
            }
            batch.clear();
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;

    // 10,000 small files: 2,500 copies of each example of the four kinds.
    const QString small = dir.filePath(QStringLiteral("small"));
    QDir().mkpath(small);
    QStringList files;
    const QStringList examples{QStringLiteral("contoso-vantage.3dr"), QStringLiteral("contoso-vantage.pcr"),
                               QStringLiteral("contoso-timespy.3dmark-result"),
                               QStringLiteral("fabrikam-desktop.3dmark-11-result")};
    for (int i = 0; i < 2500; ++i)
        for (const QString& example : examples) {
            files << small + QStringLiteral("/copy%1-").arg(i) + example;
            if (!QFile::copy(QStringLiteral(EXAMPLES_DIR "/") + example, files.last())) return 1;
        }
    // The folder indexed into a new database, against the CSV of its files.
    const QString database = dir.filePath(QStringLiteral("index.sqlite"));
    const auto indexAgainstCsv = [&](int times, const QString& folder, const QStringList& inside) {
        return BestOfPairs(
            times,
            [&] {
                for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(database + QLatin1String(suffix));
                return RunProgram(REPORT_TOOL, {QStringLiteral("--library"), QStringLiteral("--db"), database,
                                                QStringLiteral("add"), folder});
            },
            [&] { return RunProgram(REPORT_TOOL, QStringList{QStringLiteral("--format=csv")} + inside); });
    };
    const PairedRuns indexing = indexAgainstCsv(repeats, small, files);
    std::printf(
        "Indexing 10,000 small files, on all cores: --library add %.2f s, --format=csv %.2f s, ratio %.2f "
        "(goal: at most 1.3)\n",
        indexing.first.seconds, indexing.second.seconds, indexing.first.seconds / indexing.second.seconds);

    // 1,000 current files of real size: copies of one, written once.
    const QString real = dir.filePath(QStringLiteral("real"));
    QDir().mkpath(real);
    QStringList realFiles{real + QStringLiteral("/real0000.3dmark-result")};
    const QString written = resultgen::WriteZip(
        realFiles.first(), {{"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()},
                            {"Result.xml", resultgen::TimeSpyResultXml().toUtf8()},
                            {"SI.xml", resultgen::ModernSystemInfoXml({}, 4 * 1024 * 1024).toUtf8()},
                            {"Monitoring.csv", resultgen::MonitoringCsv(resultgen::TimeSpyRun())}});
    if (!written.isEmpty()) return 1;
    for (int i = 1; i < 1000; ++i) {
        realFiles << real + QStringLiteral("/real%1.3dmark-result").arg(i, 4, 10, QChar(u'0'));
        if (!QFile::copy(realFiles.first(), realFiles.last())) return 1;
    }
    // Long runs each: the best of two.
    const PairedRuns realIndexing = indexAgainstCsv(std::min(repeats, 2), real, realFiles);
    std::printf(
        "Indexing 1,000 current files of real size (4 MB SI.xml), on all cores: --library add %.2f s, --format=csv "
        "%.2f s, ratio %.2f (goal: at most 1.3)\n",
        realIndexing.first.seconds, realIndexing.second.seconds,
        realIndexing.first.seconds / realIndexing.second.seconds);
    for (const QString& file : realFiles) QFile::remove(file);

    // 100,000 unchanged files: links to the small ones, known to the library by their identity.
    const QString many = dir.filePath(QStringLiteral("many"));
    QDir().mkpath(many);
    for (int i = 0; i < 100000; ++i) {
        const QByteArray link =
            QFile::encodeName(QStringLiteral("%1/run%2.3dmark-result").arg(many).arg(i, 6, 10, QChar(u'0')));
        // Ten names each for the 10,000 copies: a file takes a limited number of links.
        if (::link(QFile::encodeName(files[i % files.size()]).constData(), link.constData()) != 0) {
            std::perror("link");
            return 1;
        }
    }
    QString error;
    std::unique_ptr<LibraryStore> store =
        LibraryStore::Open(dir.filePath(QStringLiteral("many.sqlite")), nullptr, &error);
    if (!store) return 1;
    Seed(*store, many, 100000);
    const long before = PeakKiB();
    LibraryIndexer::Outcome outcome;
    const double rescan = BestTime(repeats, [&] { outcome = LibraryIndexer::Index(*store, {many}); });
    std::printf("A rescan of 100,000 unchanged files: %.2f s (goal: at most 2 s), %d opened, memory +%ld MB\n",
                rescan / 1000, outcome.read, (PeakKiB() - before) / 1024);

    std::printf(
        "With 100,000 runs of 30 values: the database %.0f MB (goal: at most 200 MB)\n",
        double(QFileInfo(store->path()).size() + QFileInfo(store->path() + QStringLiteral("-wal")).size()) / 1e6);
    // Each measured in turn: the regressions need every run read first.
    std::vector<Library::Run> all;
    const double readAll = BestTime(repeats, [&] { all = store->Find(QString()); });
    const double word = BestTime(repeats, [&] { store->Find(QStringLiteral("4070")); });
    const double fields = BestTime(repeats, [&] { store->Find(QStringLiteral("gpu:4070 score:>16200")); });
    const double judged = BestTime(repeats, [&] { Regressions::JudgeRuns(all); });
    std::printf(
        "  every run read: %.0f ms; a query of the database (the command line's --filter) for a word (4070): %.0f "
        "ms, for fields (gpu:4070 score:>16200): %.0f ms; the regressions of all: %.0f ms\n",
        readAll, word, fields, judged);
    std::printf("  the trend of the 10,000 Time Spy runs: %.0f ms (goal: at most 100 ms)\n",
                BestTime(repeats, [&] { store->Trend(QStringLiteral("Time Spy"), QString()); }));
    const QString path = store->path();
    store.reset();
    // The window: its first paint (the first rows, read at once), then with every run read (on a
    // thread of its own) a keystroke of the search and a click on a column's header.
    double paint = 1e12, whole = 1e12, search = 1e12, sort = 1e12, sortFiles = 1e12;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        frmLibrary window(nullptr, path);
        window.show();
        window.Table()->viewport()->repaint();
        QCoreApplication::processEvents();
        paint = std::min(paint, timer.nsecsElapsed() / 1e6);
        while (window.Loading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        whole = std::min(whole, timer.nsecsElapsed() / 1e6);
        search = std::min(search, BestTime(1, [&] {
                              window.Model()->SetFilter(LibraryQuery::Parse(QStringLiteral("tg-4070 driver:57")));
                              window.Table()->viewport()->repaint();
                          }));
        window.Model()->SetFilter(LibraryQuery::Parse(QString()));
        sort = std::min(sort, BestTime(1, [&] {
                            // As a click on the header does: sorted once.
                            window.Table()->horizontalHeader()->setSortIndicator(LibraryModel::Gpu, Qt::AscendingOrder);
                            window.Table()->viewport()->repaint();
                        }));
        sortFiles =
            std::min(sortFiles, BestTime(1, [&] {
                         window.Table()->horizontalHeader()->setSortIndicator(LibraryModel::File, Qt::DescendingOrder);
                         window.Table()->viewport()->repaint();
                     }));
    }
    std::printf(
        "  the library window with 100,000 runs: first paint %.0f ms (goal: at most 300 ms), every run shown after "
        "%.0f ms; a search %.0f ms, a sort by card %.0f ms, by file %.0f ms (goal: at most 50 ms each)\n",
        paint, whole, search, sort, sortFiles);
    return 0;
}
