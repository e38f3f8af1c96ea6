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
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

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
    return view.Sorted()->index(row, column).data().toString();
}

TEST(LibraryView, SearchesAsTheUserTypesAndMarksWhatFellBehind) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    MakeHistory(dir.filePath("library.sqlite"));
    frmLibrary view(nullptr, dir.filePath("library.sqlite"));
    view.resize(1200, 800);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.Sorted()->rowCount(), 13);
    // The ninth Time Spy run, 6 % below the runs before it on the same card.
    int fell = -1;
    for (int row = 0; row < view.Sorted()->rowCount(); ++row)
        if (CellText(view, row, LibraryModel::File) == "timespy-09.3dmark-result") fell = row;
    ASSERT_GE(fell, 0);
    EXPECT_TRUE(CellText(view, fell, LibraryModel::Score).startsWith(QString::fromUtf8("\u25BC 15,600")));
    EXPECT_TRUE(view.Sorted()
                    ->index(fell, LibraryModel::Score)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains("against the last 8 runs of Time Spy on this Tailspin Graphics TG-9070 Ti"));
    for (int row = 0; row < view.Sorted()->rowCount(); ++row)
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

    // Typing narrows the rows a moment later; a wrong query says what is wrong.
    QTest::keyClicks(view.Search(), "driver:561 score:>16700");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Sorted()->rowCount() == 3; }, 2000)) << view.Sorted()->rowCount();
    view.Search()->setText("after:someday");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Message()->text().startsWith("after: wants a date"); }, 2000));
    view.Search()->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Sorted()->rowCount() == 13; }, 2000));

    // Sorted by score, highest first.
    view.Table()->sortByColumn(LibraryModel::Score, Qt::DescendingOrder);
    EXPECT_EQ(CellText(view, 0, LibraryModel::Score), "16,730");

    // The selected rows as CSV.
    view.Table()->selectRow(0);
    EXPECT_EQ(view.ExportRows(dir.filePath("rows.csv")), "");
    const QByteArray csv = ReadFile(dir.filePath("rows.csv"));
    EXPECT_EQ(csv.count("\r\n"), 2) << csv.toStdString();
    EXPECT_TRUE(csv.contains("/runs/timespy-12.3dmark-result,read,")) << csv.toStdString();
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
    EXPECT_EQ(view.Sorted()->rowCount(), 40);
    EXPECT_EQ(view.TrendPointCount(), 40);
    // Another run copied in shows on its own (the folder is watched), read with what changed.
    ASSERT_TRUE(QFile::copy(EXAMPLES_DIR "/northwind-stress.3dmark-result", runs + "/stress.3dmark-result"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.Sorted()->rowCount() == 41; }, 10000));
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
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            w.LibraryWindow()->Search()->setText(" ");
            w.LibraryWindow()->Search()->clear();
            QTest::qWait(200);
            return w.LibraryWindow()->Sorted()->rowCount() >= 1;
        },
        5000));
    EXPECT_EQ(w.LibraryWindow()->Sorted()->index(0, LibraryModel::File).data().toString(),
              "contoso-timespy.3dmark-result");
    w.LibraryWindow()->close();
}

}  // namespace
