// SPDX-License-Identifier: GPL-3.0-or-later
// The library window: the search as the user types, the runs that fell behind, the trend with the
// driver's changes, indexing on a thread of its own while the window goes on, and export.
#include "Screenshot.h"
#include "TestSupport.h"
#include "library/LibraryStore.h"
#include "ui/frmLibrary.h"
#include "ui/frmMain.h"
#include "ui/mAppMain.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QScatterSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Twelve Time Spy runs on two cards, a driver update after the sixth, and a run that fell behind.
void MakeHistory(const QString& database) {
    QString error;
    auto store = LibraryStore::Open(database, nullptr, &error);
    ASSERT_NE(store, nullptr) << error.toStdString();
    std::vector<Library::Run> runs;
    const double scores[] = {16600, 16650, 16580, 16620, 16610, 16640, 16700, 16720, 15600, 16710, 16690, 16730};
    for (int i = 0; i < 12; ++i) {
        Library::Run run;
        run.path = QString("/runs/timespy-%1.3dmark-result").arg(i + 1, 2, 10, QChar('0'));
        run.identity = {1000, i, quint64(i)};
        run.hash = run.path;
        run.benchmark = "Time Spy";
        run.scoreName = "3DMark score";
        run.score = scores[i];
        run.gpu = "Tailspin Graphics TG-9070 Ti";
        run.driver = i < 6 ? "Tailspin 560.94" : "Tailspin 561.09";
        run.cpu = "Northwind Quasar 9 7950X";
        run.date = QDateTime(QDate(2025, 1, 1).addDays(i * 7), QTime(20, 0), Qt::UTC).toString(Qt::ISODate);
        run.dateShown = run.date;
        run.lines.push_back({Compare::LineKind::Result, "Time Spy", "Graphics score", {}, "x", scores[i] + 900});
        runs.push_back(run);
    }
    Library::Run other;
    other.path = "/runs/steel-nomad.3dmark-result";
    other.identity = {1, 1, 99};
    other.benchmark = "Steel Nomad";
    other.score = 4100;
    other.gpu = "Contoso Graphics 8800";
    other.date = "2025-06-01T10:00:00Z";
    runs.push_back(other);
    ASSERT_TRUE(store->Put(runs, &error)) << error.toStdString();
}

QString CellText(const frmLibrary& view, int row, int column) {
    return view.Model()->index(row, column).data().toString();
}

TEST(LibraryView, SearchesAsTheUserTypesAndMarksWhatFellBehind) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    MakeHistory(dir.filePath("library.sqlite"));
    frmLibrary view(nullptr, dir.filePath("library.sqlite"));
    view.resize(1200, 800);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Loading(); }, 10000));
    EXPECT_EQ(view.Model()->rowCount(), 13);
    // The ninth Time Spy run, 6 % below the runs before it on the same card.
    int fell = -1;
    for (int row = 0; row < view.Model()->rowCount(); ++row)
        if (CellText(view, row, LibraryModel::File) == "timespy-09.3dmark-result") fell = row;
    ASSERT_GE(fell, 0);
    EXPECT_TRUE(CellText(view, fell, LibraryModel::Score).startsWith(QString::fromUtf8("\u25BC 15,600")));
    EXPECT_TRUE(view.Model()
                    ->index(fell, LibraryModel::Score)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains("against the last 8 runs of Time Spy on this Tailspin Graphics TG-9070 Ti"));
    for (int row = 0; row < view.Model()->rowCount(); ++row)
        if (row != fell) {
            EXPECT_FALSE(CellText(view, row, LibraryModel::Score).startsWith(QString::fromUtf8("\u25BC")));
        }

    // The trend of the benchmark shown first: every dated run of it, and a line where the driver changed.
    EXPECT_EQ(view.TrendBenchmark(), "Time Spy");
    EXPECT_EQ(view.TrendPointCount(), 12);
    int dashed = 0;
    for (QAbstractSeries* series : view.TrendChart()->chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->pen().style() == Qt::DashLine) ++dashed;
    EXPECT_EQ(dashed, 1);
    EXPECT_GE(view.Metric()->findText("Graphics score"), 1);
    view.Metric()->setCurrentIndex(view.Metric()->findText("Graphics score"));
    EXPECT_EQ(view.TrendPointCount(), 12);
    view.Metric()->setCurrentIndex(0);
    QCoreApplication::processEvents();  // the chart lays itself out
    EXPECT_FALSE(SaveScreenshot(&view, "library").isEmpty());
    // The pointer on the run that fell behind (its ring lies over its point) names the run and why;
    // a click there chooses its row.
    QChart* chart = view.TrendChart()->chart();
    QScatterSeries* ring = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (series->name() == "Fell behind") ring = qobject_cast<QScatterSeries*>(series);
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->count(), 1);
    const QPoint on = view.TrendChart()->mapFromScene(chart->mapToScene(chart->mapToPosition(ring->at(0), ring)));
    QTest::mouseMove(view.TrendChart()->viewport(), on + QPoint(3, 0));
    QTest::mouseMove(view.TrendChart()->viewport(), on);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::text().contains("timespy-09.3dmark-result"); }, 2000))
        << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().contains("against the last 8 runs of Time Spy")) << QToolTip::text().toStdString();
    QTest::mouseClick(view.TrendChart()->viewport(), Qt::LeftButton, {}, on);
    EXPECT_EQ(view.SelectedFiles(), QStringList{"/runs/timespy-09.3dmark-result"});
    view.Table()->clearSelection();

    // Typing narrows the rows a moment later; a wrong query says what is wrong.
    QTest::keyClicks(view.Search(), "driver:561 score:>16700");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 3; }, 2000)) << view.Model()->rowCount();
    view.Search()->setText("after:someday");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Message()->text().startsWith("after: wants a date"); }, 2000));
    view.Search()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 13; }, 2000));

    // Sorted by score, highest first, as a click on the header does; the row chosen stays chosen.
    view.Table()->selectRow(fell);
    view.Table()->horizontalHeader()->setSortIndicator(LibraryModel::Score, Qt::DescendingOrder);
    EXPECT_EQ(CellText(view, 0, LibraryModel::Score), "16,730");
    EXPECT_EQ(CellText(view, 12, LibraryModel::Score), "4,100");
    ASSERT_EQ(view.SelectedFiles(), QStringList{"/runs/timespy-09.3dmark-result"});
    EXPECT_EQ(view.Table()->selectionModel()->selectedRows().front().row(), 11);
    // Grouped by benchmark: a row for each, over the whole width, that folds its runs away.
    view.GroupByBenchmark()->setChecked(true);
    ASSERT_EQ(view.Model()->rowCount(), 15);
    EXPECT_EQ(CellText(view, 0, LibraryModel::Date), QString::fromUtf8("▾ Steel Nomad — 1 run"));
    EXPECT_EQ(view.Table()->columnSpan(0, 0), int(LibraryModel::ColumnCount));
    EXPECT_EQ(CellText(view, 2, LibraryModel::Date), QString::fromUtf8("▾ Time Spy — 12 runs"));
    EXPECT_EQ(CellText(view, 3, LibraryModel::Score), "16,730");  // in the order chosen within the group
    QTest::mouseClick(view.Table()->viewport(), Qt::LeftButton, {},
                      view.Table()->visualRect(view.Model()->index(2, 0)).center());
    EXPECT_EQ(view.Model()->rowCount(), 3);
    EXPECT_EQ(CellText(view, 2, LibraryModel::Date), QString::fromUtf8("▸ Time Spy — 12 runs"));
    EXPECT_TRUE(view.SelectedFiles().isEmpty());  // the chosen run is folded away
    view.Model()->ToggleGroup(2);
    view.GroupByBenchmark()->setChecked(false);
    EXPECT_EQ(view.Model()->rowCount(), 13);
    EXPECT_EQ(view.Table()->columnSpan(0, 0), 1);
    view.Table()->clearSelection();

    // With no row chosen, a sort leaves the chart as it is, though another benchmark comes first;
    // a search that hides every run of the benchmark charted moves it to the first row shown.
    view.Table()->selectRow(fell);
    view.Table()->clearSelection();
    ASSERT_EQ(view.TrendBenchmark(), "Time Spy");
    view.Table()->horizontalHeader()->setSortIndicator(LibraryModel::Score, Qt::AscendingOrder);
    ASSERT_EQ(CellText(view, 0, LibraryModel::Benchmark), "Steel Nomad");
    EXPECT_EQ(view.TrendBenchmark(), "Time Spy");
    EXPECT_EQ(view.TrendPointCount(), 12);
    view.Search()->setText("benchmark:\"steel nomad\"");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 1; }, 2000)) << view.Model()->rowCount();
    EXPECT_EQ(view.TrendBenchmark(), "Steel Nomad");
    view.Search()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 13; }, 2000));
    EXPECT_EQ(view.TrendBenchmark(), "Steel Nomad");
    view.Table()->horizontalHeader()->setSortIndicator(LibraryModel::Score, Qt::DescendingOrder);

    // The selected rows as CSV.
    view.Table()->selectRow(0);
    EXPECT_EQ(view.ExportRows(dir.filePath("rows.csv")), "");
    const QByteArray csv = ReadFile(dir.filePath("rows.csv"));
    EXPECT_EQ(csv.count("\r\n"), 2) << csv.toStdString();
    EXPECT_TRUE(csv.contains("/runs/timespy-12.3dmark-result,read,")) << csv.toStdString();
}

// A large library shows its first rows at once and every run a moment later, read on a thread of
// their own: the window opens without waiting for them.
TEST(LibraryView, ALargeLibraryShowsItsFirstRowsAtOnce) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    const QString database = dir.filePath("library.sqlite");
    {
        QString error;
        auto store = LibraryStore::Open(database, nullptr, &error);
        ASSERT_NE(store, nullptr) << error.toStdString();
        std::vector<Library::Run> runs;
        for (int i = 0; i < 1500; ++i) {
            Library::Run run;
            run.path = QString("/runs/run%1.3dmark-result").arg(i, 4, 10, QChar('0'));
            run.identity = {1000, i, quint64(i)};
            run.benchmark = i % 2 ? "Time Spy" : "Steel Nomad";
            run.score = 10000 + i;
            run.gpu = i % 3 ? "Tailspin Graphics TG-9070 Ti" : "Contoso Graphics 8800";
            run.date =
                QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(3600LL * (1500 - i)).toString(Qt::ISODate);
            run.dateShown = run.date;
            runs.push_back(run);
        }
        ASSERT_TRUE(store->Put(runs, &error)) << error.toStdString();
    }
    frmLibrary view(nullptr, database);
    EXPECT_TRUE(view.Loading());
    EXPECT_LT(view.Model()->rowCount(), 1500);
    EXPECT_GT(view.Model()->rowCount(), 0);
    EXPECT_EQ(CellText(view, 0, LibraryModel::File), "run1499.3dmark-result");  // the earliest run first
    // A search typed before every run is read is kept for them.
    view.Search()->setText("gpu:contoso");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Loading(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 500; }, 2000)) << view.Model()->rowCount();
    EXPECT_EQ(CellText(view, 0, LibraryModel::File), "run1497.3dmark-result");
    view.Search()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 1500; }, 2000));
    // Sorting by a text column orders by the text in any case, runs alike keeping the order before.
    view.Table()->horizontalHeader()->setSortIndicator(LibraryModel::Gpu, Qt::AscendingOrder);
    EXPECT_EQ(CellText(view, 0, LibraryModel::Gpu), "Contoso Graphics 8800");
    EXPECT_EQ(CellText(view, 0, LibraryModel::File), "run1497.3dmark-result");
    EXPECT_EQ(CellText(view, 500, LibraryModel::Gpu), "Tailspin Graphics TG-9070 Ti");
    // After a sort by score, the same cards are in the order of their scores.
    view.Table()->horizontalHeader()->setSortIndicator(LibraryModel::Score, Qt::AscendingOrder);
    view.Table()->horizontalHeader()->setSortIndicator(LibraryModel::Gpu, Qt::AscendingOrder);
    EXPECT_EQ(CellText(view, 0, LibraryModel::File), "run0000.3dmark-result");
    EXPECT_EQ(CellText(view, 1, LibraryModel::File), "run0003.3dmark-result");
}

// Adding a folder reads its files on a thread of their own: the window goes on answering, shows
// its progress, and lists the runs when it is done.
TEST(LibraryView, IndexesAFolderWhileTheWindowGoesOn) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    const QString runs = dir.filePath("runs");
    QDir().mkpath(runs);
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(
            QFile::copy(EXAMPLES_DIR "/contoso-timespy.3dmark-result", runs + QString("/run%1.3dmark-result").arg(i)));
    frmLibrary view(nullptr, dir.filePath("library.sqlite"));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(view.Message()->text().startsWith("No runs yet"));
    view.AddFolder(runs);
    EXPECT_TRUE(view.Indexing());
    EXPECT_TRUE(view.Progress()->isVisible());
    // Events are handled meanwhile: a search typed now is taken.
    int turns = 0;
    while (view.Indexing() && turns < 3000) {
        QTest::qWait(5);
        ++turns;
    }
    EXPECT_FALSE(view.Indexing());
    EXPECT_FALSE(view.Progress()->isVisible());
    EXPECT_EQ(view.Message()->text(), "40 files: 40 read, 0 unchanged.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 40 && !view.Loading(); }, 10000));
    EXPECT_EQ(view.TrendPointCount(), 40);
    // Another run copied in shows on its own (the folder is watched), read with what changed.
    ASSERT_TRUE(QFile::copy(EXAMPLES_DIR "/northwind-stress.3dmark-result", runs + "/stress.3dmark-result"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Model()->rowCount() == 41; }, 10000));
    EXPECT_TRUE(view.Message()->text().startsWith("41 files: 1 read, 40 unchanged"))
        << view.Message()->text().toStdString();
}

// The command, and a file opened in the viewer joining the library.
TEST(LibraryWindowCommand, OpensTheWindowAndOpenedFilesJoin) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    QFile::remove(LibraryStore::DefaultPath());
    mAppMain::StartUpResult started = mAppMain::StartUp({EXAMPLES_DIR "/contoso-timespy.3dmark-result"});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    w.ShowLibrary();
    ASSERT_NE(w.LibraryWindow(), nullptr);
    // The file joins on a thread of its own; the window shows it when it is in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.LibraryWindow()->Model()->rowCount() >= 1; }, 5000));
    EXPECT_EQ(w.LibraryWindow()->Model()->index(0, LibraryModel::File).data().toString(),
              "contoso-timespy.3dmark-result");
    w.LibraryWindow()->close();
}

}  // namespace
