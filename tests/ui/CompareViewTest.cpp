// SPDX-License-Identifier: GPL-3.0-or-later
// The compare window: its command, the table, the baseline, sets, copying and export.
#include "ModernDocuments.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "controls/SystemColors.h"
#include "controls/commandbar/CommandBar.h"
#include "output/CompareOutput.h"
#include "ui/frmCompare.h"
#include "ui/frmMain.h"
#include "ui/mAppMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// A Time Spy run with these scores, in a folder of the set it belongs to.
QString TimeSpyRun(const QTemporaryDir& dir, const QString& name, int overall, int graphics, int cpu, double test1) {
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteArchive(path,
                 {{"Result.xml", resultgen::ModernResultXml({{"TimeSpyGraphicsScore", QString::number(graphics)},
                                                             {"TimeSpy3DMarkScore", QString::number(overall)},
                                                             {"TimeSpyCPUScore", QString::number(cpu)}},
                                                            {{"TimeSpyGraphicsTest1", QString::number(test1, 'f', 2)}})
                                     .toUtf8()},
                  {"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()},
                  {"SI.xml", resultgen::ModernSystemInfoXml().toUtf8()}});
    return path;
}

// Twelve runs: four sets of three.
QStringList TwelveRuns(const QTemporaryDir& dir) {
    const struct {
        const char* folder;
        int overall[3];
    } sets[] = {{"stock", {16600, 16650, 16580}},
                {"other-card", {18000, 18100, 17900}},
                {"full-fan", {16700, 16700, 16760}},
                {"undervolted", {16400, 16450, 16350}}};
    QStringList paths;
    for (const auto& set : sets)
        for (int r = 0; r < 3; ++r)
            paths << TimeSpyRun(dir, QStringLiteral("%1/run%2.3dmark-result").arg(set.folder).arg(r + 1),
                                set.overall[r], set.overall[r] + 900, 13100 - r * 10, 115.0 + r);
    return paths;
}

int LineOf(const QTableWidget* grid, const QString& name) {
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->verticalHeaderItem(row) && grid->verticalHeaderItem(row)->text().trimmed() == name) return row;
    return -1;
}

TEST(CompareView, ShowsRunsSideBySideWithTheirDifferences) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    const QString a = TimeSpyRun(dir, "a.3dmark-result", 16000, 17000, 13000, 100);
    const QString b = TimeSpyRun(dir, "b.3dmark-result", 17000, 16000, 13000, 120);
    WriteFile(dir.filePath("broken.3dmark-result"), "not a zip");
    frmCompare view;
    view.ShowFiles({a, dir.filePath("broken.3dmark-result"), b});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(view.Failures()->isVisible());
    EXPECT_TRUE(view.Failures()->text().contains("broken.3dmark-result: ")) << view.Failures()->text().toStdString();
    QTableWidget* grid = view.Grid();
    ASSERT_EQ(grid->columnCount(), 2);
    // The header: the file's name and the run's date, each broken to the column's width.
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text().remove(QRegularExpression("\\s")),
              "a.3dmark-result2026-03-1420:13:05+01:00baseline");
    // Tall enough for every line of it.
    EXPECT_GE(grid->horizontalHeader()->height(),
              (grid->horizontalHeaderItem(0)->text().count(u'\n') + 1) * grid->fontMetrics().lineSpacing());
    EXPECT_TRUE(grid->horizontalHeaderItem(1)->toolTip().contains(b));

    const int score = LineOf(grid, "3DMark score");
    const int graphics = LineOf(grid, "Graphics score");
    ASSERT_GE(score, 0);
    EXPECT_EQ(grid->item(score, 1)->text(), "17,000  +6.3 %");
    // Better green, worse red: a different colour each, both apart from the text's.
    const QColor better = grid->item(score, 1)->foreground().color();
    const QColor worse = grid->item(graphics, 1)->foreground().color();
    EXPECT_GT(better.green(), better.red());
    EXPECT_GT(worse.red(), worse.green());
    EXPECT_FALSE(grid->item(score, 0)->foreground().style() != Qt::NoBrush);  // the baseline has no colour
    // Equal CPU scores: no colour.
    EXPECT_EQ(grid->item(LineOf(grid, "CPU score"), 1)->foreground().style(), Qt::NoBrush);
    EXPECT_FALSE(SaveScreenshot(&view, "compare").isEmpty());

    // A click on b's header makes it the baseline.
    const int x = grid->horizontalHeader()->sectionViewportPosition(1) + 10;
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(view.Table().baseline, 1);
    EXPECT_EQ(grid->item(score, 0)->text(), "16,000  -5.9 %");

    // Ctrl+C: the selected cells with their columns' titles and rows' names, a value and its
    // difference in cells of their own.
    grid->clearSelection();
    grid->item(score, 0)->setSelected(true);
    grid->item(score, 1)->setSelected(true);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "\ta.3dmark-result\ta.3dmark-result difference\tb.3dmark-result\n"
              "3DMark score\t16,000\t-5.9 %\t17,000\n");
    EXPECT_EQ(view.ExportName(), "timespy-runs.csv");

    // Export writes what the report tool writes.
    const QString csv = dir.filePath("out.csv");
    EXPECT_EQ(view.Export(csv), "");
    EXPECT_EQ(ReadFile(csv), CompareOutput::Csv(view.Table()));
}

// The twelve runs of four set-ups read as four columns of means.
TEST(CompareView, SetsByFolderMakeFourColumnsOfMeans) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    frmCompare view;
    view.resize(1100, 640);
    view.ShowFiles(TwelveRuns(dir));
    EXPECT_EQ(view.Grid()->columnCount(), 12);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Twelve single runs: the number columns are narrow enough for most of them to show, and
    // the rows' names stay in view when the columns scroll.
    const int names = view.Grid()->verticalHeader()->width();
    EXPECT_GE(view.Grid()->viewport()->width() / view.Grid()->columnWidth(0), 7)
        << view.Grid()->columnWidth(0) << " of " << view.Grid()->viewport()->width();
    view.Grid()->scrollToItem(view.Grid()->item(LineOf(view.Grid(), "3DMark score"), 11));
    EXPECT_GT(view.Grid()->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(view.Grid()->verticalHeader()->isVisible());
    EXPECT_EQ(view.Grid()->verticalHeader()->width(), names);
    EXPECT_EQ(view.Grid()->verticalHeader()->mapTo(&view, QPoint(0, 0)).x(),
              view.Grid()->mapTo(&view, QPoint(0, 0)).x() + view.Grid()->frameWidth());
    EXPECT_FALSE(SaveScreenshot(&view, "compare-twelve").isEmpty());
    view.SetsByFolder()->setChecked(true);
    ASSERT_EQ(view.Grid()->columnCount(), 4);
    EXPECT_TRUE(view.Grid()->horizontalHeaderItem(0)->text().startsWith("stock\n(3 runs)"));
    const int score = LineOf(view.Grid(), "3DMark score");
    // (16600 + 16650 + 16580) / 3 = 16610; (18000 - 16610) / 16610 = +8.4 %.
    EXPECT_EQ(view.Grid()->item(score, 0)->text(), "16,610");
    EXPECT_EQ(view.Grid()->item(score, 1)->text(), "18,000  +8.4 %");
    EXPECT_TRUE(view.Grid()->item(score, 0)->toolTip().contains("Minimum 16,580\nMaximum 16,650\nSpread 70"))
        << view.Grid()->item(score, 0)->toolTip().toStdString();
    EXPECT_FALSE(SaveScreenshot(&view, "compare-sets").isEmpty());

    const QPalette dark = DarkPalette();
    view.setPalette(dark);
    view.SetBaseline(0);  // filled again with the dark palette's colours
    const QColor better = view.Grid()->item(score, 1)->foreground().color();
    EXPECT_GE(SystemColors::Contrast(better, dark.color(QPalette::Base)), 4.5) << better.name().toStdString();
    EXPECT_GT(better.green(), better.red());
    EXPECT_FALSE(SaveScreenshot(&view, "compare-sets-dark").isEmpty());
}

// Columns the user puts together under a name make a set, as a folder does.
TEST(CompareView, ColumnsPutTogetherMakeANamedSet) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    frmCompare view;
    const QStringList twelve = TwelveRuns(dir);
    view.ShowFiles({twelve[0], twelve[1], twelve[2], twelve[3]});
    ASSERT_EQ(view.Table().columns.size(), 4u);
    view.AddToSet(0, "before");
    view.AddToSet(1, "before");
    view.AddToSet(1, "before");
    ASSERT_EQ(view.Table().columns.size(), 2u);
    EXPECT_EQ(view.Table().columns[0].title, "before");
    EXPECT_EQ(view.Table().columns[0].paths.size(), 3);
    const int score = LineOf(view.Grid(), "3DMark score");
    EXPECT_EQ(view.Grid()->item(score, 0)->text(), "16,610");
    EXPECT_TRUE(view.Grid()->horizontalHeaderItem(0)->text().startsWith("before\n(3 runs)"));
    view.RemoveFromSet(0);
    EXPECT_EQ(view.Table().columns.size(), 4u);
}

// The keyboard: the table has it first, Tab goes on to the window's buttons and comes back.
TEST(CompareView, TheTableTakesTheKeysFirstAndTabGoesRound) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    frmCompare view;
    view.ShowFiles({TimeSpyRun(dir, "a.3dmark-result", 16000, 17000, 13000, 100)});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_EQ(QApplication::focusWidget(), view.Grid());
    QSet<QWidget*> visited;
    for (int i = 0; i < 8 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(visited.contains(view.Grid()));
    EXPECT_TRUE(visited.contains(view.SetsByFolder()));
    EXPECT_GE(visited.size(), 5);  // the table, the box and the four buttons, in turn
}

// Runs added in the window: files each a column, a folder's files one set named after it.
TEST(CompareView, FilesAndFoldersAreAddedInTheWindow) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    frmCompare view;
    const QStringList twelve = TwelveRuns(dir);
    view.ShowFiles({twelve[0]});
    view.AddFiles({twelve[1], twelve[0]});  // the one shown is not added twice
    ASSERT_EQ(view.Table().columns.size(), 2u);
    WriteFile(dir.filePath("other-card/notes.txt"), "not a result");
    EXPECT_EQ(view.AddFolder(dir.filePath("other-card")), 3);
    ASSERT_EQ(view.Table().columns.size(), 3u);
    EXPECT_EQ(view.Table().columns[2].title, "other-card");
    EXPECT_EQ(view.Table().columns[2].paths.size(), 3);
    EXPECT_EQ(view.AddFolder(dir.filePath("other-card")), 3);  // again: the same runs, the set they are in
    EXPECT_EQ(view.Table().columns.size(), 3u);

    QTemporaryDir empty;
    EXPECT_EQ(view.AddFolder(empty.path()), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "No result files were found in " + empty.path() + ".");
    EXPECT_EQ(view.Table().columns.size(), 3u);
}

TEST(CompareCommand, OpensTheChosenFilesAndTheCommandLineForm) {
    QTemporaryDir dir;
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    const QString a = TimeSpyRun(dir, "a.3dmark-result", 16000, 17000, 13000, 100);
    const QString b = TimeSpyRun(dir, "b.3dmark-result", 17000, 16000, 13000, 120);
    mAppMain::StartUpResult started = mAppMain::StartUp({});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    cButton command = w.MainBar[0]->Buttons().Item("FILE_COMPARE");
    EXPECT_EQ(command.ShortcutKey(), 'O');
    prompts.dialogAnswers = {a + QChar(0) + b};
    w.ButtonClick(0, command);
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].kind, Prompts::FileDialogRequest::Kind::OpenMany);
    ASSERT_NE(w.CompareWindow(), nullptr);
    EXPECT_EQ(w.CompareWindow()->Table().columns.size(), 2u);
    w.CompareWindow()->close();
    started.window.reset();  // one main window at a time

    mAppMain::StartUpResult fromCommandLine = mAppMain::StartUp({"--compare", a, b, a});
    ASSERT_TRUE(fromCommandLine.window);
    ASSERT_NE(fromCommandLine.window->CompareWindow(), nullptr);
    EXPECT_EQ(fromCommandLine.window->CompareWindow()->Table().columns.size(), 3u);
}

}  // namespace
