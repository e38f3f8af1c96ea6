// SPDX-License-Identifier: GPL-3.0-or-later
// Result files that people made with the benchmarks on their own machines: the shapes our own
// examples do not have. Every expected value below was read off the file's own XML or CSV.
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "app/mAppReadMark.h"
#include "reading/Monitoring.h"
#include "reading/ResultKinds.h"
#include "reading/SystemDetails.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ResultKinds::Kind;

// Joins the folder and the file name. REAL_FILES_DIR must be a string literal, because it is
// pasted next to "/" at compile time. For "Storage.3dmark-result" the path is that folder, a
// slash, then the name.
QString RealFile(const char* name) { return QStringLiteral(REAL_FILES_DIR "/") + QLatin1String(name); }

// GTEST_SKIP returns from the test body, so this macro must come first in a test. Every check
// after it runs only when the real-files folder is a directory.
#define SKIP_WITHOUT_REAL_FILES() \
    if (!QFileInfo(QStringLiteral(REAL_FILES_DIR)).isDir()) GTEST_SKIP() << "skipped: no real files"

// One expected line of the machine and run details, found by its section and its line name as
// SystemDetails::Value takes them.
struct Detail {
    QString section, line, value;
};

// One real file and what reading it must give. A case checks only the summary lines, rows and
// details it lists, so a file may hold many more.
struct RealCase {
    const char* name;
    const char* file;
    Kind kind;
    // Each summary line with its exact text. An empty text asks for a blank line, as in the case
    // whose SI.xml is empty.
    std::vector<std::pair<SummaryLine, QString>> summary;
    std::vector<std::pair<QString, QString>> rows;  // result rows, name and value, in this order
    std::vector<Detail> details;                    // details lines, the run's settings among them
};
// GoogleTest calls this to print a parameter, so a failing case is shown by its name rather than
// by the bytes of the struct.
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

class RealFiles : public testing::TestWithParam<RealCase> {};

// In order, the test checks: the kind guessed from the path, a load with no warnings, the summary,
// the listed rows, that no row name is blank, the listed details, and that the details' text holds
// none of the listed strings.
TEST_P(RealFiles, AreReadAsWhatTheyAre) {
    SKIP_WITHOUT_REAL_FILES();
    const RealCase& c = GetParam();
    const QString path = RealFile(c.file);
    EXPECT_EQ(int(ResultKinds::KindToRead(path)), int(c.kind));
    MemoryDocument document;
    // An ASSERT ends the case on a failed load, because every later check reads the document. The
    // warnings, one per line, say why.
    ASSERT_TRUE(mAppReadMark::LoadResultFile(path, document)) << document.warnings().join(u'\n').toStdString();
    // Read as the kind the name says: nothing to warn of.
    EXPECT_TRUE(document.warnings().isEmpty()) << document.warnings().join(u'\n').toStdString();
    for (const auto& [line, text] : c.summary) EXPECT_EQ(document.summaryText(line), text) << int(line);

    // The rows asked for, in their order, each with a name.
    int row = 0;
    // row is not reset between names, so each name is searched for from the row where the previous
    // one was found. Rows between listed names are allowed, but listed names must come in the
    // file's order, and a name listed twice matches the same row.
    for (const auto& [name, value] : c.rows) {
        while (row < document.rowCount() && document.rowName(row) != name) ++row;
        // row reaching rowCount means the name is absent or comes before the previous one. The
        // case stops here rather than read a row that does not exist.
        ASSERT_LT(row, document.rowCount()) << "no row " << name.toStdString() << " (in this order)";
        EXPECT_EQ(document.rowCell(row, RowText::Value), value) << name.toStdString();
    }
    // This runs over every row, listed or not. Trimming makes a name of only blanks fail too.
    for (int r = 0; r < document.rowCount(); ++r) EXPECT_FALSE(document.rowName(r).trimmed().isEmpty()) << r;

    for (const Detail& d : c.details)
        EXPECT_EQ(SystemDetails::Value(document.details(), d.section, d.line), d.value)
            << d.section.toStdString() << " / " << d.line.toStdString();
    // Never a path, a key or an account.
    const QString all = SystemDetails::PlainText(document.details());
    // "C:\\" is a drive path and "\\\\" the two backslashes that begin a network path. The other
    // three are setting names that must never reach the details.
    for (const char* secret : {"C:\\", "\\\\", "upgrade_key", "install_id", "password"})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
}

const QString Rtx4070 = QStringLiteral("NVIDIA GeForce RTX 4070");
const QString Windows11 = QStringLiteral("Windows 11 Pro (10.0.22631) 64-bit");
// The validity text expected when a file records none, as in the first case and the storage case.
const QString Validity = QStringLiteral("not recorded in the file");

// Eight cases, one per real file; the first reads as Kind::ThreeDMark11 and the other seven as
// Kind::Current3DMark. An empty expected detail means SystemDetails::Value must give empty text
// for that line, as for the storage run's resolution. The last case expects the CPU test's own
// resolution in parentheses after the run's, because that test's settings differ.
INSTANTIATE_TEST_SUITE_P(
    Eight, RealFiles,
    testing::Values(
        RealCase{"ThreeDMark11",
                 "3dmark11-default.3dmark-11-result",
                 Kind::ThreeDMark11,
                 {{SummaryLine::Graphic, "AMD Radeon RX 6500M"}, {SummaryLine::App, "3DMark 11 1.0.132.0"}},
                 {{"3DMark score", "P12,018"},
                  {"Graphics score", "12,040"},
                  {"Physics score", "14,487"},
                  {"Combined score", "9,468"},
                  {"Graphics test 1", "52.94"},
                  {"Combined test", "44.04"}},
                 {{"Drives", "Drive 1", "Micron_3400_MTFDKBA512TFH: SSD, NVMe, 512 GB (477 GiB)"},
                  {"Run", "Preset", "Performance"},
                  {"Run", "Resolution", "1280 × 720"},
                  {"Run", "V-sync", "Off"},
                  {"Run", "Window", "Full screen"},
                  {"Run", "Edition", "Developer Edition"},
                  {"Run", "Validity", Validity}}},
        RealCase{"CpuProfile",
                 "CPU-Profile.3dmark-result",
                 Kind::Current3DMark,
                 {{SummaryLine::Processor, "Intel(R) Core(TM) i7-14700KF"},
                  {SummaryLine::Graphic, Rtx4070},
                  {SummaryLine::OS, Windows11}},
                 {{"1 thread score", "1,151"}, {"16 threads score", "11,007"}, {"Max threads score", "13,795"}},
                 {{"Memory", "Timings", "22-22-22-52, 2T"},
                  {"Graphics", "Boost clock", "2505 MHz"},
                  {"Graphics", "Bus", "PCIe 4.0 x16"},
                  {"Graphics", "Resizable BAR", "Enabled"},
                  {"Graphics", "Driver date", "2024-09-05"},
                  {"Mainboard and BIOS", "BIOS date", "2023-09-27"},
                  {"Drives", "Drive 1", "ADATA LEGEND 800: SSD, NVMe, 1 TB (932 GiB)"},
                  {"Run", "Preset", "Performance"},
                  {"Run", "Threads, Max threads", "28"},
                  {"Run", "Threads, 16 threads", "16"},
                  {"Run", "Threads, 1 thread", "1"},
                  {"Run", "Edition", "Advanced Edition"}}},
        RealCase{"RaytracingFeatureTest",
                 "DirectX-Raytracing-feature-test.3dmark-result",
                 Kind::Current3DMark,
                 {{SummaryLine::Graphic, Rtx4070}},
                 {{"Average frame rate", "50.84"}, {"Graphics test 1", "50.84"}},
                 {{"Run", "Resolution", "2560 × 1440"}, {"Run", "Window", "Full screen"}}},
        // SI.xml is empty: the results stay, the summary is blank, no machine details.
        RealCase{"FireStrikeCustomWithAnEmptySystemInfo",
                 "FireStrikeCustom-empty-si.3dmark-result",
                 Kind::Current3DMark,
                 {{SummaryLine::Processor, ""}, {SummaryLine::App, "3DMark 2.22.7334"}},
                 {{"3DMark score", "N/A"}, {"Graphics score", "3,109"}, {"Combined score", "1,472"}},
                 {{"Processor", "Name", ""},
                  {"Run", "Preset", "Custom"},
                  {"Run", "Custom settings", "scores are not comparable with default runs"},
                  {"Run", "Resolution", "3840 × 2160"},
                  {"Run", "Window", "Windowed"},
                  {"Run", "Edition", "Professional Edition"}}},
        RealCase{"SpeedWay",
                 "Speed-Way.3dmark-result",
                 Kind::Current3DMark,
                 {{SummaryLine::Graphic, Rtx4070}, {SummaryLine::VRAM, "12 GB"}},
                 {{"3DMark score", "4,335"}, {"Graphics score", "4,335"}, {"Graphics test", "43.35"}},
                 {{"Run", "Resolution", "2560 × 1440"},
                  {"Run", "V-sync", "Off"},
                  {"Run", "Display on the tested card", "Yes"},
                  {"Run", "Preset", ""}}},
        RealCase{"SteelNomadStressTest",
                 "Steel-Nomad-Stress-Test.3dmark-result",
                 Kind::Current3DMark,
                 {{SummaryLine::Graphic, Rtx4070}},
                 {{"Frame rate stability", "98.8"}, {"Best loop score", "3,660"}, {"Worst loop score", "3,615"}},
                 {{"Run", "Graphics API", "DirectX 12"}, {"Run", "Loops", "20"}, {"Run", "Window", "Full screen"}}},
        RealCase{"Storage",
                 "Storage.3dmark-result",
                 Kind::Current3DMark,
                 {{SummaryLine::Model, "ASRock H670M-ITX/ax"}},
                 {{"Storage score", "2,118"},
                  {"Average bandwidth", "372.54"},
                  {"Battlefield V load bandwidth", "727.40"},
                  {"CS:GO folder copy bandwidth", "1,432.99"}},
                 {{"Run", "Validity", Validity}, {"Run", "Resolution", ""}}},
        // Settings per test: the processor test renders at 1920 × 1080 whatever the screen.
        RealCase{
            "TimeSpyOnAChineseWindows",
            "timespy-rx9070.3dmark-result",
            Kind::Current3DMark,
            {{SummaryLine::Graphic, "AMD Radeon RX 9070"}, {SummaryLine::OS, "Windows 11 Pro (10.0.26100) 64-bit"}},
            {{"3DMark score", "23,565"},
             {"Graphics score", "25,786"},
             {"CPU score", "15,838"},
             {"Graphics test 1", "171.04"},
             {"CPU test", "53.21"}},
            {{"Memory", "Timings", "36-38-38-86"},
             {"Drives", "Drive 2", "GXF-S-2TB-2280-PRO: SSD, NVMe, 2 TB (1.86 TiB)"},
             {"Run", "Resolution", "2560 × 1440 (CPU test: 1920 × 1080)"},
             {"Run", "Preset", "Performance"}}}),
    testing_support::CaseName());

// The monitoring of each file: its tests by the names the results list gives them.
TEST(RealFilesMonitoring, NamesEachTestAsTheResultsDo) {
    SKIP_WITHOUT_REAL_FILES();
    // Each file with the windows Statistics must give, in order. The processor profile has six
    // windows, though its case above checks only three result rows.
    const std::pair<const char*, QStringList> cases[] = {
        {"CPU-Profile.3dmark-result", {"Max threads", "16 threads", "8 threads", "4 threads", "2 threads", "1 thread"}},
        {"Speed-Way.3dmark-result", {"Graphics test 1"}},
        {"timespy-rx9070.3dmark-result", {"Graphics test 1", "Graphics test 2", "CPU test"}},
    };
    for (const auto& [file, names] : cases) {
        const Monitoring::Data data = Monitoring::Read(RealFile(file));
        QStringList windows;
        for (const Monitoring::WindowStatistics& w : Monitoring::Statistics(data)) windows << w.window;
        // The whole list is compared, so an extra, lost or reordered window fails.
        EXPECT_EQ(windows, names) << file;
    }
}

// SI.xml and Arielle.xml are parsed once: the devices and the run record's results the
// document's read keeps give the series the names, and the loops and storage traces the scores, a
// read of the members themselves gives, for every current file, real or our own.
TEST(RealFilesMonitoring, TheDevicesOfTheDocumentsReadNameTheSeriesAsSIxmlDoes) {
    // Every result file from both the real-files folder and the examples folder. QDir gives an
    // empty list for a folder that does not exist, so without real files the examples alone are
    // checked.
    QStringList files;
    for (const QString& folder : {QStringLiteral(REAL_FILES_DIR), QStringLiteral(EXAMPLES_DIR)})
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.3dmark-result"}, QDir::Files))
            files << file.filePath();
    ASSERT_FALSE(files.isEmpty());
    // named counts series whose device name does not begin with "Graphics card ". loopsOrScores
    // counts loop scores and storage traces over all files.
    int named = 0, loopsOrScores = 0;
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        MemoryDocument document;
        ASSERT_TRUE(mAppReadMark::LoadResultFile(path, document));
        ASSERT_NE(document.devices(), nullptr);
        // The load must have read the run record as well as the devices.
        EXPECT_TRUE(document.devices()->runRecordRead);
        // own parses the file's members itself. kept is given the devices the document's load
        // already read, and every field compared below must be the same from both.
        const Monitoring::Data own = Monitoring::Read(path);
        const Monitoring::Data kept = Monitoring::Read(path, document.devices());
        EXPECT_EQ(kept.problem, own.problem);
        EXPECT_EQ(kept.loopScores, own.loopScores);
        ASSERT_EQ(kept.storage.size(), own.storage.size());
        for (size_t i = 0; i < own.storage.size(); ++i) {
            EXPECT_EQ(kept.storage[i].trace, own.storage[i].trace);
            for (size_t v = 0; v < own.storage[i].values.size(); ++v) {
                // NaN never equals itself, so a value matches when both are equal or both are NaN.
                EXPECT_TRUE(kept.storage[i].values[v] == own.storage[i].values[v] ||
                            (std::isnan(kept.storage[i].values[v]) && std::isnan(own.storage[i].values[v])));
            }
        }
        loopsOrScores += int(own.loopScores.size() + own.storage.size());
        // The counts must match before the loop indexes kept by own's indices.
        ASSERT_EQ(own.series.size(), kept.series.size());
        for (size_t i = 0; i < own.series.size(); ++i) {
            EXPECT_EQ(kept.series[i].deviceName, own.series[i].deviceName) << own.series[i].column.toStdString();
            named += own.series[i].deviceName.startsWith("Graphics card ") ? 0 : 1;
        }
    }
    EXPECT_GT(named, 0) << "some series are named by a device";
    // Loop scores and storage traces are required only when the real-files folder exists. The
    // examples alone need not contain either.
    if (QDir(QStringLiteral(REAL_FILES_DIR)).exists()) {
        EXPECT_GT(loopsOrScores, 0) << "the stress test and Storage";
    }
}

// Speed Way's frame rate between its test's beginning and end: 60 samples.
TEST(RealFilesMonitoring, StatisticsAreThoseOfTheSamplesInTheTest) {
    SKIP_WITHOUT_REAL_FILES();
    // The figures come from the samples inside the one test window, not from the results list. The
    // results row shows 43.35, while the sample average is 43.31321165.
    const std::vector<Monitoring::WindowStatistics> windows =
        Monitoring::Statistics(Monitoring::Read(RealFile("Speed-Way.3dmark-result")));
    // One window: the "Graphics test 1" that the earlier monitoring test names for this file.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NEAR(windows[0].fpsAverage, 43.31321165, 1e-6);
    EXPECT_NEAR(windows[0].fpsMinimum, 39.757507, 1e-6);
    EXPECT_NEAR(windows[0].fpsMaximum, 47.952121, 1e-6);
}

// Each trace from the member that holds it, the same figures as the results list.
TEST(RealFilesMonitoring, TheStorageTableHasEachTraceWithItsUnits) {
    SKIP_WITHOUT_REAL_FILES();
    const Monitoring::Data data = Monitoring::Read(RealFile("Storage.3dmark-result"));
    ASSERT_EQ(data.storage.size(), 7u);
    const auto& bf = data.storage.front();
    EXPECT_EQ(bf.name, "Battlefield V load");
    // 0.005 is half of the last shown decimal, so any value that rounds to 727.40 at two decimals
    // passes.
    EXPECT_NEAR(bf.values[0], 727.40, 0.005);  // MB/s, shown with two decimals
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the latency must read as
    // exactly 107.
    EXPECT_DOUBLE_EQ(bf.values[1], 107);       // µs
    const auto& obs = data.storage[3];
    EXPECT_EQ(obs.name, "OBS video recording");
    EXPECT_NEAR(obs.values[0], 153.42, 0.005);
    EXPECT_DOUBLE_EQ(obs.values[1], 60);
    // Every figure of every trace, including the five traces not checked by name, must stay below
    // a million.
    for (const auto& trace : data.storage)
        for (const double value : trace.values) EXPECT_LT(value, 1e6) << trace.name.toStdString();
}

// Best, worst and stability from the loop scores of the run record, as the results list has them.
TEST(RealFilesMonitoring, TheStressSummaryAgreesWithTheResults) {
    SKIP_WITHOUT_REAL_FILES();
    const Monitoring::StressStatistics stress =
        Monitoring::Stress(Monitoring::Read(RealFile("Steel-Nomad-Stress-Test.3dmark-result")));
    // fromScores says the summary came from the run record's loop scores. The ASSERT stops the
    // test otherwise.
    ASSERT_TRUE(stress.fromScores);
    // Loops count from zero: the best is the first loop and the worst the fourth.
    EXPECT_EQ(stress.bestLoop, 0);
    EXPECT_EQ(stress.worstLoop, 3);
    EXPECT_EQ(stress.bestScore, 3660);
    EXPECT_EQ(stress.worstScore, 3615);
    // For reference, 3615 / 3660 × 100 is 98.77, within 0.05 of the 98.8 the results list shows.
    EXPECT_NEAR(stress.stability, 98.8, 0.05);
}

}  // namespace
