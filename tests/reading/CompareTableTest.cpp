// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "reading/CompareTable.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace testing_support;
using Compare::LineKind;
using RunFile = Compare::Run;
using Compare::Sense;

namespace {

// Tests how Compare::Build gathers parsed runs into a table: one column per run, or per set of
// runs when a Grouping or Compare::Sets::Folder is given, and rows matched by group and name
// across every column. Difference, Verdict, Strength and DifferenceUnit then judge each column
// against the column that table.baseline points at, and SenseOf decides whether higher or lower is
// better for a line. Runs are built in memory with Result and MakeRun, and FindRow and RowNames
// read the table back. Result makes a result line whose text is the value with two decimals in the
// C locale.
RunFile::Line Result(const QString& group, const QString& name, double value, const QString& unit = {}) {
    // The braced fields follow Line's order (kind, group, name, unit, text, value). The C locale
    // keeps the text the same on any test machine, and the double is passed alongside it for the
    // table's arithmetic.
    return {LineKind::Result, group, name, unit, QLocale::c().toString(value, 'f', 2), value};
}

// Only path and lines are set; failure keeps its default, so the run counts as read.
RunFile MakeRun(const QString& path, std::vector<RunFile::Line> lines) {
    RunFile run;
    run.path = path;
    run.lines = std::move(lines);
    return run;
}

// Scans in table order and returns the first row whose group and name both match, or nullptr when
// no column has that line.
const Compare::Row* FindRow(const Compare::Table& table, const QString& group, const QString& name) {
    for (const Compare::Row& row : table.rows)
        if (row.group == group && row.name == name) return &row;
    return nullptr;
}

// Summary rows are left out, so the list holds only result rows, each as "group/name" in table
// order.
QStringList RowNames(const Compare::Table& table) {
    QStringList names;
    for (const Compare::Row& row : table.rows)
        if (row.kind != LineKind::Summary) names << row.group + "/" + row.name;
    return names;
}

// Three loose runs with no grouping give one column per run, in the order the runs were passed.
TEST(CompareTable, MatchesRowsByGroupAndNameInTheFirstFilesOrder) {
    const Compare::Table table = Compare::Build({
        MakeRun("/runs/a.3dmark-result",
                {Result("Time Spy", "3DMark score", 100), Result("Time Spy", "CPU score", 50)}),
        // Lacks a row, has one more, and names its rows in another order.
        MakeRun("/runs/b.3dmark-result",
                {Result("Time Spy", "Graphics score", 70), Result("Time Spy", "3DMark score", 110)}),
        // Another benchmark: its group keeps its own rows, even where a name is the same.
        MakeRun("/runs/c.3dmark-result", {Result("Port Royal", "3DMark score", 9000)}),
    });
    ASSERT_EQ(table.columns.size(), 3u);
    // A column's title is the file name without its folders.
    EXPECT_EQ(table.columns[1].title, "b.3dmark-result");
    // The first file's rows come first in its own order. The second file adds "Graphics score"
    // after them, even though that file lists it first. "Port Royal/3DMark score" stays a row of
    // its own because its group differs.
    EXPECT_EQ(RowNames(table), (QStringList{"Time Spy/3DMark score", "Time Spy/CPU score", "Time Spy/Graphics score",
                                            "Port Royal/3DMark score"}));
    const Compare::Row* cpu = FindRow(table, "Time Spy", "CPU score");
    ASSERT_NE(cpu, nullptr);
    // Column 0 is the first file, which has the CPU score.
    EXPECT_TRUE(cpu->cells[0].present());
    EXPECT_FALSE(cpu->cells[1].present());  // empty where a file lacks the row
    const Compare::Row* portRoyal = FindRow(table, "Port Royal", "3DMark score");
    ASSERT_NE(portRoyal, nullptr);
    // The Port Royal row exists only in the third file, so column 0 is empty there.
    EXPECT_FALSE(portRoyal->cells[0].present());
    // A single run's mean is its one value.
    EXPECT_DOUBLE_EQ(portRoyal->cells[2].mean, 9000);
    EXPECT_TRUE(std::isnan(table.Difference(*portRoyal, 2)));  // the baseline has no value there
}

TEST(CompareTable, DifferencesToTheBaselineAndTheirVerdict) {
    // Two runs of one group. With no grouping, column 0 ("a") is the baseline by default.
    Compare::Table table = Compare::Build({
        MakeRun("a", {Result("G", "3DMark score", 200), Result("G", "GPU temperature, maximum", 80, "\u00B0C"),
                      Result("G", "GPU clock, average", 2000, "MHz")}),
        MakeRun("b", {Result("G", "3DMark score", 210), Result("G", "GPU temperature, maximum", 76, "\u00B0C"),
                      Result("G", "GPU clock, average", 2100, "MHz")}),
    });
    const Compare::Row& score = *FindRow(table, "G", "3DMark score");
    const Compare::Row& temperature = *FindRow(table, "G", "GPU temperature, maximum");
    const Compare::Row& clock = *FindRow(table, "G", "GPU clock, average");
    // Percent against the baseline: (210 - 200) / 200 × 100 = 5.
    EXPECT_DOUBLE_EQ(table.Difference(score, 1), 5.0);
    // A score is higher-is-better, and 5 % is past the neutral band, so the verdict is +1.
    EXPECT_EQ(table.Verdict(score, 1), 1);
    // Temperatures differ in degrees: 4 °C less, not "5 % less".
    EXPECT_DOUBLE_EQ(table.Difference(temperature, 1), -4.0);
    // For temperatures the difference is reported in the line's own unit; every other line in this
    // test is reported in percent.
    EXPECT_EQ(Compare::Table::DifferenceUnit(temperature), "\u00B0C");
    EXPECT_EQ(Compare::Table::DifferenceUnit(score), "%");
    EXPECT_EQ(table.Verdict(temperature, 1), 1);  // cooler is better
    EXPECT_EQ(table.Verdict(clock, 1), 0);        // no sense: no colour
    // The baseline column has no difference to itself, and NaN is returned instead of zero.
    EXPECT_TRUE(std::isnan(table.Difference(score, 0)));

    // Another baseline: the differences turn round.
    table.baseline = 1;
    // Now (200 - 210) / 210 × 100, about -4.76 %.
    EXPECT_NEAR(table.Difference(score, 0), -100.0 * 10 / 210, 1e-9);
    // The score is lower than the new baseline's, so the verdict is -1.
    EXPECT_EQ(table.Verdict(score, 0), -1);
    // Against column 1 the temperature is 4 degrees hotter (80 against 76), so the verdict is now
    // -1.
    EXPECT_EQ(table.Verdict(temperature, 0), -1);
}

// What a difference says: nothing inside the baseline's own spread (a set's max - min) or under
// 1 % (1 degree for temperatures) for a single run; past that, more the larger it is.
TEST(CompareTable, SmallDifferencesAreNeutralAndTheVerdictGrowsWithTheDifference) {
    // One case per line: the baseline set's runs, one compared value, and the verdict and Strength
    // expected for it.
    const struct {
        const char* name;
        std::vector<double> baseline;  // the baseline column's runs
        double other;                  // the compared column's value
        const char* unit;
        int verdict;
        // The expected Strength: 0 where the verdict is neutral and 1 at the far cases such as 10
        // % worse.
        double strength;
    } cases[] = {
        {"0.2 % worse, single runs", {10000}, 9980, "", 0, 0},
        {"0.9 % better", {10000}, 10090, "", 0, 0},
        {"3 % better", {10000}, 10300, "", 1, 1.0 / 3 + 2.0 / 4 * 2 / 3},
        {"10 % worse", {10000}, 9000, "", -1, 1},
        {"2 % inside a set spread of 4 %", {9800, 10000, 10200}, 10200, "", 0, 0},
        {"6 % past a set spread of 4 %", {9800, 10000, 10200}, 10600, "", 1, 1.0 / 3 + 0.5 / 4 * 2 / 3},
        {"0.8 degrees cooler", {70}, 69.2, "\u00B0C", 0, 0},
        {"5 degrees hotter", {70}, 75, "\u00B0C", -1, 1},
    };
    for (const auto& c : cases) {
        // The unit picks the line name, so SenseOf sees a temperature (lower is better) or a score
        // (higher is better).
        const bool temperature = QString(c.unit) == "\u00B0C";
        const QString name = temperature ? "GPU temperature, maximum" : "3DMark score";
        std::vector<Compare::Run> runs;
        // All baseline runs go into set 0, titled "base". For {9800, 10000, 10200} the mean is
        // 10000 and the spread is 400, which is 4 %.
        Compare::Grouping grouping;
        grouping.titles << "base";
        for (std::size_t i = 0; i < c.baseline.size(); ++i) {
            runs.push_back(MakeRun(QString("base/%1").arg(i), {Result("G", name, c.baseline[i], c.unit)}));
            grouping.setOf.push_back(0);
        }
        // The compared run gets no setOf entry, and the test expects it as column 1.
        runs.push_back(MakeRun("other", {Result("G", name, c.other, c.unit)}));
        const Compare::Table table = Compare::Build(runs, grouping);
        const Compare::Row& row = *FindRow(table, "G", name);
        // Column 1 is judged against column 0, the default baseline. The case name is streamed in
        // so that a failure says which case broke.
        EXPECT_EQ(table.Verdict(row, 1), c.verdict) << c.name;
        EXPECT_NEAR(table.Strength(row, 1), c.strength, 1e-9) << c.name;
    }
}

// One parameter set: the test's name for CaseName, the line's name and unit, and the Sense
// expected.
struct SenseCase {
    const char* name;
    QString line;
    QString unit;
    Sense sense;
};
class RowSense : public testing::TestWithParam<SenseCase> {};
TEST_P(RowSense, FollowsTheKindOfValue) {
    // SenseOf decides from both the name and the unit. "%" alone is not enough: stability is
    // higher-is-better, while load stays Unknown.
    EXPECT_EQ(Compare::SenseOf(GetParam().line, GetParam().unit), GetParam().sense);
}
// Scores, frame rates, bandwidth and stability are higher-is-better. Times in s, ms or us and
// temperatures are lower-is-better. Clock, load and plain counts such as loops get Unknown, and
// Unknown lines get no verdict colour.
INSTANTIATE_TEST_SUITE_P(
    CompareTable, RowSense,
    testing::Values(SenseCase{"Score", "Graphics score", "", Sense::HigherIsBetter},
                    SenseCase{"FrameRate", "Graphics test 1", "FPS", Sense::HigherIsBetter},
                    SenseCase{"MonitoredFrameRate", "Frame rate, average", "FPS", Sense::HigherIsBetter},
                    SenseCase{"Bandwidth", "Average bandwidth", "MB/s", Sense::HigherIsBetter},
                    SenseCase{"Stability", "Frame rate stability", "%", Sense::HigherIsBetter},
                    SenseCase{"Time", "Loading time", "s", Sense::LowerIsBetter},
                    SenseCase{"AccessTime", "Average access time", "us", Sense::LowerIsBetter},
                    SenseCase{"Milliseconds", "Frame time", "ms", Sense::LowerIsBetter},
                    SenseCase{"Temperature", "CPU temperature, maximum", "\u00B0C", Sense::LowerIsBetter},
                    SenseCase{"Clock", "GPU clock, average", "MHz", Sense::Unknown},
                    SenseCase{"Load", "GPU load, average", "%", Sense::Unknown},
                    SenseCase{"Loops", "Loops done", "", Sense::Unknown}),
    CaseName());

// Twelve runs kept as four sets of three, one folder each: four columns of means.
TEST(CompareTable, SetsByFolderShowTheirMeansAndSpreads) {
    std::vector<RunFile> runs;
    const char* folders[] = {"stock", "other-card", "full-fan", "undervolted"};
    // Three runs per folder, in the same order as folders.
    const double scores[4][3] = {
        {16600, 16650, 16580}, {18000, 18100, 17900}, {16700, 16700, 16760}, {16400, 16450, 16350}};
    for (int f = 0; f < 4; ++f)
        for (int r = 0; r < 3; ++r)
            runs.push_back(MakeRun(QStringLiteral("/runs/%1/run%2.3dmark-result").arg(folders[f]).arg(r + 1),
                                   {Result("Time Spy", "3DMark score", scores[f][r])}));
    // A run that failed to read, placed in the stock folder.
    runs.push_back(MakeRun("/runs/stock/broken.3dmark-result", {}));
    runs.back().failure = "The file is not a ZIP archive.";
    const Compare::Table table = Compare::Build(runs, Compare::Sets::Folder);
    // The failed run adds no column: four folders give four columns in the order their runs came.
    ASSERT_EQ(table.columns.size(), 4u);
    EXPECT_EQ(table.columns[0].title, "stock");
    // The stock column lists only its three good runs; the broken file in that folder is not among
    // them.
    EXPECT_EQ(table.columns[0].paths.size(), 3);
    EXPECT_EQ(table.columns[3].title, "undervolted");
    // Each failure is reported as the file name, a colon, and the run's failure text.
    EXPECT_EQ(table.failures, QStringList{"broken.3dmark-result: The file is not a ZIP archive."});
    const Compare::Row& score = *FindRow(table, "Time Spy", "3DMark score");
    // By hand: (16600 + 16650 + 16580) / 3 = 16610; spread 16650 - 16580 = 70.
    EXPECT_DOUBLE_EQ(score.cells[0].mean, 16610);
    EXPECT_DOUBLE_EQ(score.cells[0].minimum, 16580);
    EXPECT_DOUBLE_EQ(score.cells[0].maximum, 16650);
    EXPECT_DOUBLE_EQ(score.cells[0].spread(), 70);
    EXPECT_DOUBLE_EQ(score.cells[1].mean, 18000);
    // 18100 - 17900 = 200.
    EXPECT_DOUBLE_EQ(score.cells[1].spread(), 200);
    // (16700 + 16700 + 16760) / 3 = 16720.
    EXPECT_DOUBLE_EQ(score.cells[2].mean, 16720);
    // (16400 + 16450 + 16350) / 3 = 16400.
    EXPECT_DOUBLE_EQ(score.cells[3].mean, 16400);
    // Differences between the sets' means: (18000 - 16610) / 16610.
    EXPECT_NEAR(table.Difference(score, 1), 100.0 * 1390 / 16610, 1e-9);
    // 16400 - 16610 = -210 against the stock mean.
    EXPECT_NEAR(table.Difference(score, 3), -100.0 * 210 / 16610, 1e-9);
    // Text uses the default locale, and the expectation builds its string the same way, so the
    // test holds under any locale.
    EXPECT_EQ(score.cells[0].Text(0), QLocale().toString(16610.0, 'f', 0));
}

// Two folders of one name are told apart by the folder that holds each.
TEST(CompareTable, SetsOfFoldersOfOneNameSayWhichFolderHoldsThem) {
    // Two folders named "runs" under different parents, and one folder whose name is unique.
    const std::vector<RunFile> runs{MakeRun("/reviews/card-a/runs/1.3dmark-result", {Result("T", "S", 1)}),
                                    MakeRun("/reviews/card-b/runs/1.3dmark-result", {Result("T", "S", 2)}),
                                    MakeRun("/reviews/other/2.3dmark-result", {Result("T", "S", 3)})};
    const Compare::Table table = Compare::Build(runs, Compare::Sets::Folder);
    ASSERT_EQ(table.columns.size(), 3u);
    // Same-named folders get their parent folder in the title to tell them apart.
    EXPECT_EQ(table.columns[0].title, "card-a/runs");
    EXPECT_EQ(table.columns[1].title, "card-b/runs");
    // A folder name that is already unique keeps its name alone.
    EXPECT_EQ(table.columns[2].title, "other");
}

TEST(CompareTable, SummaryRowsComeFirstAndTheRunsDateHeadsItsColumn) {
    // Summary lines have no group and use Compare::None as their value, so they carry only text.
    RunFile first = MakeRun("/a/one.3dmark-result",
                            {{LineKind::Summary, {}, "Run date", {}, "2026-03-14 20:13:05 +01:00", Compare::None},
                             {LineKind::Summary, {}, "Graphics driver", {}, "560.94", Compare::None},
                             Result("G", "3DMark score", 1)});
    RunFile second = MakeRun("/a/two.3dr", {{LineKind::Summary, {}, "Graphics driver", {}, "6.14", Compare::None}});
    const Compare::Table table = Compare::Build({first, second});
    // The "Run date" summary line becomes its column's date.
    EXPECT_EQ(table.columns[0].date, "2026-03-14 20:13:05 +01:00");
    // A run without a date line leaves its column's date empty.
    EXPECT_EQ(table.columns[1].date, "");
    ASSERT_GE(table.rows.size(), 3u);
    // Summary rows come before result rows, in the order first met.
    EXPECT_EQ(table.rows[0].name, "Run date");
    EXPECT_EQ(table.rows[1].name, "Graphics driver");
    // The second file fills the driver row in its own column with the raw text.
    EXPECT_EQ(table.rows[1].cells[1].Text(0), "6.14");
    // The result row follows the two summary rows.
    EXPECT_EQ(table.rows[2].name, "3DMark score");
}

}  // namespace
