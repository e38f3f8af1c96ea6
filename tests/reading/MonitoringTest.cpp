// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModernDocuments.h"
#include "MonitoringDocuments.h"
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "reading/Monitoring.h"
#include "reading/ResultKinds.h"
#include "reading/ResultReaders.h"

#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace testing_support;
using namespace resultgen;

namespace {

using Monitoring::HasValue;

// Fills only the CSV, system info and run record of a Sources value and hands it to
// Monitoring::Parse, so every other source stays default-constructed; the empty defaults let a
// test parse a bare CSV with no device names and no loop scores.
Monitoring::Data ParseCsv(const QByteArray& csv, const QByteArray& systemInfo = {}, const QByteArray& runRecord = {}) {
    Monitoring::Sources sources;
    sources.csv = csv;
    sources.systemInfo = systemInfo;
    sources.runRecord = runRecord;
    return Monitoring::Parse(sources);
}

// ---- Columns ----

struct ColumnCase {
    const char* name;
    QString column;
    QString label;
    QString unit;
    Monitoring::Kind kind;
    QString device;
};

class MonitoringColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(MonitoringColumns, AreSeriesWithTheirUnitsAndDevices) {
    // One header with the time column, the event column and the column under test, then one row:
    // time 0.0, an empty event cell and 1.5. Time and events never become series, so exactly one
    // series must come out, holding the single value 1.5.
    const QByteArray csv = "BM/RunTimeSeconds:E;BM/Events:E;" + GetParam().column.toUtf8() + "\r\n0.0;;1.5\r\n";
    // The system info supplies the device names the cases expect, such as the card behind a GPUZ
    // slot or the drive behind a storage index.
    const Monitoring::Data data = ParseCsv(csv, ModernSystemInfoXml().toUtf8());
    // The problem text is streamed so a failed parse shows its reason rather than only a wrong
    // count.
    ASSERT_EQ(data.series.size(), 1u) << data.problem.toStdString();
    const Monitoring::Series& s = data.series.front();
    EXPECT_EQ(s.column, GetParam().column);
    EXPECT_EQ(s.label, GetParam().label);
    EXPECT_EQ(s.unit, GetParam().unit);
    // Both kinds are cast to int before comparing, so a failure prints two numbers.
    EXPECT_EQ(int(s.kind), int(GetParam().kind));
    EXPECT_EQ(s.deviceName, GetParam().device);
    EXPECT_EQ(s.values, std::vector<double>{1.5});
}

using K = Monitoring::Kind;
// The cases pin how a column name maps to a series. The slot after the card index ("0/0", "0/3")
// leaves a GPU label unchanged. The first index picks the card: 1 gives the second card. A storage
// index picks the drive, and the text after it becomes the label. A core index appears in the
// label ("Core 3 clock"). An unknown quantity becomes Other, with no unit or device, and its name
// split at the capital ("Board Voltage").
INSTANTIATE_TEST_SUITE_P(
    Page, MonitoringColumns,
    testing::Values(
        ColumnCase{"frame_rate", "BM/FramesPerSecond:E", "Frame rate", "FPS", K::FrameRate, ""},
        ColumnCase{"loop_average", "BM/FramesPerSecondAvgPerLoop:", "Frame rate, loop average", "FPS", K::FrameRate,
                   ""},
        ColumnCase{"core_clock", "CPUID/ProcessorCoreClockFrequency/0/3:", "Core 3 clock", "MHz", K::Clock,
                   "Processor"},
        ColumnCase{"core_temperature", "CPUID/ProcessorCoreTemperature/0/0:", "Core 0 temperature", "\u00B0C",
                   K::Temperature, "Processor"},
        ColumnCase{"cpu_load", "CPUID/AllProcessorsUtilization:", "CPU load", "%", K::Load, "Processor"},
        ColumnCase{"cpu_power_as_reported", "CPUID/AllProcessorsPowerConsumption:", "CPU power (as reported)", "W",
                   K::Power, "Processor"},
        ColumnCase{"gpu_clock_of_the_first_card", "GPUZ/GpuCoreClock/0/0:", "GPU clock", "MHz", K::Clock,
                   "Tailspin Graphics TG-9070 Ti"},
        ColumnCase{"gpu_temperature_any_slot", "GPUZ/GpuTemperature/0/3:", "GPU temperature", "\u00B0C", K::Temperature,
                   "Tailspin Graphics TG-9070 Ti"},
        ColumnCase{"second_card", "GPUZ/GpuLoad/1/11:", "GPU load", "%", K::Load, "Northwind Quasar Integrated"},
        ColumnCase{"fan_rpm", "GPUZ/VgaFanSpeedRPM/0/6:", "Fan speed", "rpm", K::Fan, "Tailspin Graphics TG-9070 Ti"},
        ColumnCase{"video_memory", "GPUZ/DedicatedMemoryUsed/0/8:", "Video memory used", "MB", K::Memory,
                   "Tailspin Graphics TG-9070 Ti"},
        ColumnCase{"drive_temperature", "CPUID/StorageTemperature/4/Assembly:", "Assembly temperature", "\u00B0C",
                   K::Temperature, "Contoso NV2 2TB"},
        ColumnCase{"drive_read_rate", "CPUID/StorageBandwidth/5/Read Rate:", "Read Rate", "MB/s", K::Storage,
                   "Fabrikam SATA 1TB"},
        ColumnCase{"unknown_quantity", "CPUID/BoardVoltage/0/1:", "Board Voltage", "", K::Other, ""}),
    testing_support::CaseName());

// What is no measurement is no series.
TEST(MonitoringColumns, TimestampsAndSettingsAreNoSeries) {
    // The time column is not first here; it is found by its header name. Tick counts, counters and
    // SetupAPI/NVAPI settings carry numbers, yet none of them may become a series.
    const Monitoring::Data data = ParseCsv(
        "BM/Events:E;CPUID/TickCount:;CPUID/QPFCounter:;SetupAPI/Setting/Tessellation:;BM/RunTimeSeconds:E;"
        "NVAPI/Setting/Preferred refresh rate:\r\n;1000;5;-1;0.0;1\r\n");
    EXPECT_TRUE(data.series.empty());
    // The one row still counts as a sample at 0.0, although every other column was dropped.
    EXPECT_EQ(data.times, std::vector<double>{0.0});
}

// ---- Text ----

TEST(MonitoringText, EmptyCellsInfinityNegativeTimesAndLineEnds) {
    // Rows in order: two before zero, the 0.004 row with an empty event cell, a sample at 0.5, an
    // "Infinity" row that carries an end event, and a last sample. The expected times keep the
    // negative times and 0.004 but leave out the Infinity row, so five times come from six rows.
    const QByteArray crlf =
        "BM/RunTimeSeconds:E;BM/FramesPerSecond:E;BM/Events:E;GPUZ/GpuTemperature/0/2:\r\n"
        "-1.500000;;;40.000000\r\n"
        "-0.500000;;;\r\n"
        "0.004000;;;\r\n"  // an event row needs its text: this one is a sample of nothing
        "0.500000;60.250000;;41.500000\r\n"
        "Infinity;;EndWorkloadWork:S:S:1:0;\r\n"
        "1.500000;61.000000;;\r\n";
    const Monitoring::Data withCrLf = ParseCsv(crlf);
    ASSERT_TRUE(withCrLf.problem.isEmpty()) << withCrLf.problem.toStdString();
    EXPECT_EQ(withCrLf.times, (std::vector<double>{-1.5, -0.5, 0.004, 0.5, 1.5}));
    // Find is given only part of the column name "BM/FramesPerSecond:E".
    const Monitoring::Series* fps = withCrLf.Find("FramesPerSecond");
    ASSERT_NE(fps, nullptr);
    // Index 0 is the -1.5 row, whose frame rate cell is empty, and index 3 is the 0.5 row. An
    // empty cell must read as "no value", never as zero.
    EXPECT_FALSE(HasValue(fps->values[0]));
    EXPECT_EQ(fps->values[3], 60.25);
    EXPECT_FALSE(HasValue(withCrLf.Find("GpuTemperature")->values[1]));
    // LF alone reads the same; so does another order of the columns.
    const Monitoring::Data withLf = ParseCsv(QByteArray(crlf).replace("\r\n", "\n"));
    EXPECT_EQ(withLf.times, withCrLf.times);
    EXPECT_EQ(withLf.series.size(), withCrLf.series.size());
    // The same samples with the columns reversed and without the Infinity row. Index 4 (time 1.5)
    // and index 3 (time 0.5) must still find 61.0 and 41.5, so values follow the header names and
    // not the column positions.
    const QByteArray reordered =
        "GPUZ/GpuTemperature/0/2:;BM/Events:E;BM/FramesPerSecond:E;BM/RunTimeSeconds:E\n"
        "40.000000;;;-1.500000\n;;;-0.500000\n;;;0.004000\n41.500000;;60.250000;0.500000\n;;61.000000;1.500000\n";
    const Monitoring::Data other = ParseCsv(reordered);
    EXPECT_EQ(other.times, withCrLf.times);
    EXPECT_EQ(other.Find("FramesPerSecond")->values[4], 61.0);
    EXPECT_EQ(other.Find("GpuTemperature")->values[3], 41.5);
}

TEST(MonitoringText, WhatCannotBeReadSaysWhy) {
    // The three failures, in the order a reader meets them: no data at all, a header without the
    // time column, and a header with no rows below it.
    EXPECT_EQ(ParseCsv({}).problem, "The file has no monitoring data (Monitoring.csv).");
    EXPECT_EQ(ParseCsv("GPUZ/GpuLoad/0/7:\r\n5\r\n").problem,
              "Monitoring.csv has no time column (BM/RunTimeSeconds:E).");
    EXPECT_EQ(ParseCsv("BM/RunTimeSeconds:E;BM/Events:E\r\n").problem, "Monitoring.csv holds no samples.");
    // A cut line is passed over.
    const Monitoring::Data cut = ParseCsv("BM/RunTimeSeconds:E;GPUZ/GpuLoad/0/7:\r\n0.0;5\r\n1.0\r\n");
    EXPECT_EQ(cut.times, std::vector<double>{0.0});
}

// ---- Events and windows ----

QByteArray Events(const std::vector<std::pair<double, QByteArray>>& events, double last, bool fpsFrom = 0) {
    // Builds a CSV with a sample row each second from -1 to last, with event rows mixed in by
    // time. Each event is written just before the first whole-second sample at or after it. An
    // event at 0.004 therefore lands between the samples 0.0 and 1.0. Events past last are
    // appended after the final sample.
    QByteArray csv = "BM/RunTimeSeconds:E;BM/Events:E;BM/FramesPerSecond:E\r\n";
    size_t next = 0;
    // Stepping a double by 1 stays exact for these small whole numbers, so "t <= last" reaches
    // last itself.
    for (double t = -1; t <= last; t += 1) {
        while (next < events.size() && events[next].first <= t) {
            csv += QByteArray::number(events[next].first, 'f', 6) + ";" + events[next].second + ";\r\n";
            ++next;
        }
        // With fpsFrom set, samples from time 0 on carry a frame rate of 50; otherwise the frame
        // rate cell stays empty.
        csv += QByteArray::number(t, 'f', 6) + ";;" + (fpsFrom && t >= 0 ? QByteArray("50.0") : QByteArray()) + "\r\n";
    }
    for (; next < events.size(); ++next)
        csv += QByteArray::number(events[next].first, 'f', 6) + ";" + events[next].second + ";\r\n";
    return csv;
}

TEST(MonitoringWindows, NormalTestsRunFromOneBeginningToTheNext) {
    // Each Begin closes the window before it. Demo runs 0.004 to 20, test 1 runs 20 to 60, test 2
    // runs 60 to 95, and the CPU test runs 95 to the End mark at 120. Workload names become
    // readable names, and windows outside a stress test have loop -1.
    const Monitoring::Data data = ParseCsv(Events({{0.004, "BeginWorkloadWork:TimeSpyDemoP:TimeSpyDemoP:0:0"},
                                                   {20.0, "BeginWorkloadWork:TimeSpyGt1P:TimeSpyGt1P:0:0"},
                                                   {60.0, "BeginWorkloadWork:TimeSpyGt2P:TimeSpyGt2P:1:0"},
                                                   {95.0, "BeginWorkloadWork:TimeSpyCpuP:TimeSpyCpuP:2:0"},
                                                   {120.0, "EndWorkloadWork:TimeSpyCpuP:TimeSpyCpuP:3:0"}},
                                                  125));
    ASSERT_EQ(data.windows.size(), 4u);
    QStringList names;
    for (const auto& w : data.windows) names << w.name;
    EXPECT_EQ(names, (QStringList{"Demo", "Graphics test 1", "Graphics test 2", "CPU test"}));
    EXPECT_TRUE(data.windows[0].demo);
    EXPECT_EQ(data.windows[1].start, 20.0);
    EXPECT_EQ(data.windows[1].end, 60.0);
    EXPECT_EQ(data.windows[3].end, 120.0);
    EXPECT_EQ(data.windows[1].loop, -1);
    // Graphics workloads like these make the run a GPU test rather than a stress test.
    EXPECT_EQ(int(data.run), int(Monitoring::RunKind::GpuTest));
    // The demo is left out of the statistics.
    EXPECT_EQ(Monitoring::Statistics(data).size(), 3u);
}

TEST(MonitoringWindows, CpuProfileWorksBetweenItsInitAndDeinit) {
    // Each profile has Init, Work and Deinit marks. The expected window runs from
    // BeginWorkloadWork to EndWorkloadWork (2.0 to 12.5), not from Init at 0.0 to Deinit at 13.0.
    // "CpuProfileMaxThreads" and "CpuProfile16Threads" become "Max threads" and "16 threads".
    const Monitoring::Data data = ParseCsv(Events({{0.0, "BeginWorkloadInit:CpuProfileMaxThreads:w:0:0"},
                                                   {2.0, "BeginWorkloadWork:CpuProfileMaxThreads:w:0:0"},
                                                   {12.5, "EndWorkloadWork:CpuProfileMaxThreads:w:0:0"},
                                                   {13.0, "EndWorkloadDeinit:CpuProfileMaxThreads:w:0:0"},
                                                   {14.0, "BeginWorkloadInit:CpuProfile16Threads:w:0:0"},
                                                   {16.0, "BeginWorkloadWork:CpuProfile16Threads:w:0:0"},
                                                   {30.25, "EndWorkloadWork:CpuProfile16Threads:w:0:0"},
                                                   {31.0, "EndWorkloadDeinit:CpuProfile16Threads:w:0:0"}},
                                                  32));
    ASSERT_EQ(data.windows.size(), 2u);
    EXPECT_EQ(data.windows[0].name, "Max threads");
    EXPECT_EQ(data.windows[0].start, 2.0);
    EXPECT_EQ(data.windows[0].end, 12.5);
    EXPECT_EQ(data.windows[1].name, "16 threads");
    EXPECT_EQ(data.windows[1].end, 30.25);
}

TEST(MonitoringWindows, AStressTestsRepeatedBeginningsAreItsLoops) {
    // A generated stress test run of 20 loops, each starting with its own Begin mark. The windows
    // must carry their loop index 0 to 19 and a name counted from 1.
    MonitoredRun run = StressTestRun();
    const Monitoring::Data data = ParseCsv(MonitoringCsv(run), ModernSystemInfoXml().toUtf8());
    ASSERT_EQ(data.windows.size(), 20u);
    for (int loop = 0; loop < 20; ++loop) {
        EXPECT_EQ(data.windows[size_t(loop)].loop, loop);
        EXPECT_EQ(data.windows[size_t(loop)].name, QStringLiteral("Loop %1").arg(loop + 1));
    }
    EXPECT_EQ(int(data.run), int(Monitoring::RunKind::StressTest));
    // Frames from the end of the loading part of each loop.
    EXPECT_NEAR(data.windows[0].renderStart - data.windows[0].start, 14, 1.0);
    // Without loop scores the measured frame rates judge: the card warms, loop by loop.
    const Monitoring::StressStatistics stress = Monitoring::Stress(data);
    ASSERT_TRUE(stress.present);
    EXPECT_FALSE(stress.fromScores);
    const std::vector<Monitoring::WindowStatistics> windows = Monitoring::Statistics(data);
    ASSERT_EQ(windows.size(), 20u);
    // Best and worst frame rates must bound every loop's average and be reached by the loops they
    // name. The generated run warms up, so the best falls in the first ten loops and the worst in
    // the last ten.
    for (const Monitoring::WindowStatistics& loop : windows) {
        EXPECT_LE(loop.fpsAverage, stress.bestFps) << loop.window.toStdString();
        EXPECT_GE(loop.fpsAverage, stress.worstFps) << loop.window.toStdString();
    }
    EXPECT_DOUBLE_EQ(windows[size_t(stress.bestLoop)].fpsAverage, stress.bestFps);
    EXPECT_DOUBLE_EQ(windows[size_t(stress.worstLoop)].fpsAverage, stress.worstFps);
    EXPECT_LT(stress.bestLoop, 10);
    EXPECT_GE(stress.worstLoop, 10);
    // Stability is worst over best in percent; for example 45 FPS worst against 50 best gives 90.
    EXPECT_DOUBLE_EQ(stress.stability, stress.worstFps / stress.bestFps * 100);
    EXPECT_GT(stress.temperatureRise, 5);
}

// The run record's loop scores judge the loops, as the results list does; the frame rates shown
// beside them are those the statistics measure in the same loops.
TEST(MonitoringWindows, AStressTestsLoopsAreJudgedByTheirScores) {
    // Every loop scores 3640 except loop 3 (3660) and loop 7 (3615), so with scores present those
    // two loops must be chosen whatever their frame rates.
    std::vector<Recorded> scores;
    for (int loop = 0; loop < 20; ++loop)
        scores.push_back({loop, QStringLiteral("SteelNomadStressTestOverallScoreDXForPass"),
                          loop == 3   ? QStringLiteral("3660.0")
                          : loop == 7 ? QStringLiteral("3615.0")
                                      : QStringLiteral("3640.0"),
                          QString()});
    const Monitoring::Data data = ParseCsv(MonitoringCsv(StressTestRun()), ModernSystemInfoXml().toUtf8(),
                                           ArielleXml(QStringLiteral("2.29.8294 s64"), scores).toUtf8());
    const Monitoring::StressStatistics stress = Monitoring::Stress(data);
    ASSERT_TRUE(stress.fromScores);
    EXPECT_EQ(stress.bestLoop, 3);
    EXPECT_EQ(stress.worstLoop, 7);
    EXPECT_EQ(stress.bestScore, 3660);
    EXPECT_EQ(stress.worstScore, 3615);
    // 3615 / 3660 * 100 is about 98.77.
    EXPECT_DOUBLE_EQ(stress.stability, 3615.0 / 3660.0 * 100);
    const std::vector<Monitoring::WindowStatistics> windows = Monitoring::Statistics(data);
    ASSERT_EQ(windows.size(), 20u);
    EXPECT_EQ(windows[3].window, "Loop 4");
    // The frame rates reported for best and worst are those the statistics measure in loops 3 and
    // 7, not a frame rate search of their own.
    EXPECT_EQ(stress.bestFps, windows[3].fpsAverage);
    EXPECT_EQ(stress.worstFps, windows[7].fpsAverage);
}

// ---- Statistics ----

// A window of four rendering samples, each statistic against the hand-computed value.
TEST(MonitoringStatistics, AreTakenOverTheRenderingPartOnly) {
    // Counted rows are 1.5, 2.5 and 4.5. The 0.5 row has no frame rate yet, 3.5 carries the -1
    // mark, and 5.5 comes after the last frame. This gives FPS (100+110+90)/3 = 100, GPU
    // temperature (60+62+64)/3 = 62 and clock 2700. CPU clock per sample is the mean of the cores
    // present: 5100, 5200, then 4900 with core 1 empty. Counting the loading row would pull the
    // GPU temperature down to 54.
    const QByteArray csv =
        "BM/RunTimeSeconds:E;BM/Events:E;BM/FramesPerSecond:E;GPUZ/GpuTemperature/0/2:;GPUZ/GpuCoreClock/0/0:;"
        "GPUZ/GpuLoad/0/7:;CPUID/ProcessorCoreTemperature/0/0:;CPUID/ProcessorCoreTemperature/0/1:;"
        "CPUID/ProcessorCoreClockFrequency/0/0:;CPUID/ProcessorCoreClockFrequency/0/1:;CPUID/"
        "AllProcessorsUtilization:\r\n"
        "0.0;BeginWorkloadWork:TimeSpyGt1P:a:0:0;;;;;;;;;\r\n"
        "0.5;;;30;200;2;40;45;4000;4200;5\r\n"  // loading: not counted
        "1.5;;100;60;2700;97;60;70;5000;5200;30\r\n"
        "2.5;;110;62;2710;99;61;72;5100;5300;40\r\n"
        "3.5;;-1.0;;;;;;;;\r\n"  // a loop boundary mark: never counted
        "4.5;;90;64;2690;98;;80;4900;;35\r\n"
        "5.5;;;40;300;5;45;50;4100;4100;8\r\n"  // after the frames: not counted
        "6.0;EndWorkloadWork:TimeSpyGt1P:a:1:0;;;;;;;;;\r\n";
    const Monitoring::Data data = ParseCsv(csv);
    const std::vector<Monitoring::WindowStatistics> stats = Monitoring::Statistics(data);
    ASSERT_EQ(stats.size(), 1u);
    const Monitoring::WindowStatistics& s = stats.front();
    EXPECT_EQ(s.window, "Graphics test 1");
    EXPECT_DOUBLE_EQ(s.fpsAverage, 100.0);
    EXPECT_DOUBLE_EQ(s.fpsMinimum, 90.0);
    EXPECT_DOUBLE_EQ(s.fpsMaximum, 110.0);
    EXPECT_DOUBLE_EQ(s.gpuTemperatureAverage, 62.0);
    EXPECT_DOUBLE_EQ(s.gpuTemperatureMaximum, 64.0);
    EXPECT_DOUBLE_EQ(s.gpuClockAverage, 2700.0);
    EXPECT_DOUBLE_EQ(s.gpuLoadAverage, 98.0);
    EXPECT_DOUBLE_EQ(s.cpuTemperatureMaximum, 80.0);                      // the hottest core, any sample
    EXPECT_DOUBLE_EQ(s.cpuClockAverage, (5100.0 + 5200.0 + 4900.0) / 3);  // cores averaged, then samples
    EXPECT_DOUBLE_EQ(s.cpuLoadAverage, 35.0);
}

// A header of absurdly many columns, or more values than any run records, is refused with its
// reason before the cells are split; a header of many empty columns costs no series.
TEST(MonitoringText, AbsurdSizesAreRefusedWithTheirReason) {
    // 20,000 separators make 20,001 columns against a cap of 10,000. Expected texts are built with
    // QLocale, so digit grouping in any locale still matches.
    const Monitoring::Data wide = ParseCsv(QByteArray(20000, ';') + "\r\n1;2\r\n");
    EXPECT_TRUE(wide.series.empty());
    EXPECT_TRUE(wide.problem.startsWith("Monitoring.csv has ")) << wide.problem.toStdString();
    EXPECT_TRUE(
        wide.problem.endsWith(" columns, more than the " + QLocale().toString(10000) + " a run may record; not read."))
        << wide.problem.toStdString();
    EXPECT_TRUE(wide.problem.contains(QLocale().toString(20001))) << wide.problem.toStdString();

    // 2,000 series of 10,001 samples: past 20 million values.
    QByteArray header = "BM/RunTimeSeconds:E";
    QByteArray row = "1";
    for (int c = 0; c < 2000; ++c) {
        header += ";GPUZ/GpuLoad/" + QByteArray::number(c) + "/7:";
        row += ";5";
    }
    QByteArray many = header + "\r\n";
    for (int r = 0; r < 10001; ++r) many += row + "\r\n";
    const Monitoring::Data deep = ParseCsv(many);
    EXPECT_TRUE(deep.series.empty());
    EXPECT_TRUE(deep.times.empty());
    EXPECT_EQ(deep.problem, "Monitoring.csv holds more than " + QLocale().toString(20000000) + " values; not read.");
}

// A run marks a handful of tests; thousands of marks are refused with their reason, up to the
// cap each sample still finds its test.
TEST(MonitoringWindows, AbsurdlyManyTestsAreRefused) {
    // Builds tests that each have a Begin mark at t.0 and one sample at t.5 with 60 FPS. 1,001
    // tests go one past the cap of 1,000, and 1,000 sit exactly on it.
    const auto marked = [](int tests) {
        QByteArray csv = "BM/RunTimeSeconds:E;BM/Events:E;BM/FramesPerSecond:E\r\n";
        for (int t = 0; t < tests; ++t) {
            csv += QByteArray::number(t) + ".0;BeginWorkloadWork:Set" + QByteArray::number(t) + "P:a:0:0;\r\n";
            csv += QByteArray::number(t) + ".5;;60\r\n";
        }
        return ParseCsv(csv);
    };
    const Monitoring::Data many = marked(1001);
    EXPECT_TRUE(many.series.empty());
    EXPECT_TRUE(many.windows.empty());
    EXPECT_EQ(many.problem, "Monitoring.csv marks " + QLocale().toString(1001) + " tests, more than the " +
                                QLocale().toString(1000) + " a run may have; not read.");
    const Monitoring::Data most = marked(1000);
    ASSERT_TRUE(most.problem.isEmpty()) << most.problem.toStdString();
    ASSERT_EQ(most.windows.size(), 1000u);
    // The first, second, a middle and the last window are probed at half a second after their
    // Begin. Each probe must return the address of that very window in data.windows.
    for (const int t : {0, 1, 500, 999}) {
        const Monitoring::Window* window = most.WindowAt(t + 0.5);
        ASSERT_NE(window, nullptr) << t;
        EXPECT_EQ(window, &most.windows[size_t(t)]) << t;
    }
    // Time -1 lies before the first Begin at 0.0, so no window holds it.
    EXPECT_EQ(most.WindowAt(-1), nullptr);
}

// Values near the largest number do not overflow the averages into nothing.
TEST(MonitoringStatistics, HugeValuesStillHaveAnAverage) {
    // 1e308 + 1e308 exceeds the largest double and would add up to infinity. The expected frame
    // rate average, (1e308 + 1e308 + 100) / 3 ≈ 0.667e308, can only come out if the mean is formed
    // without that plain sum.
    const QByteArray csv =
        "BM/RunTimeSeconds:E;BM/Events:E;BM/FramesPerSecond:E;"
        "CPUID/ProcessorCoreClockFrequency/0/0:;CPUID/ProcessorCoreClockFrequency/0/1:\r\n"
        "0.0;BeginWorkloadWork:TimeSpyGt1P:a:0:0;;;\r\n"
        "1.0;;1e308;1e308;1e308\r\n"
        "2.0;;1e308;100;100\r\n"
        "3.0;;100;100;100\r\n"
        "4.0;EndWorkloadWork:TimeSpyGt1P:a:1:0;;;\r\n";
    const Monitoring::Data data = ParseCsv(csv);
    const std::vector<Monitoring::WindowStatistics> stats = Monitoring::Statistics(data);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_NEAR(stats[0].fpsAverage / 1e308, 2.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(stats[0].fpsMaximum, 1e308);
    EXPECT_TRUE(HasValue(stats[0].cpuClockAverage));
    // The derived series of per-sample core clock means is found by its label among the series
    // marked derived.
    const Monitoring::Series* clock = nullptr;
    for (const Monitoring::Series& series : data.series)
        if (series.derived && series.label == "CPU clock (average)") clock = &series;
    ASSERT_NE(clock, nullptr);
    // The sample at 1.0 is looked up in data.times, and that position indexes the derived series,
    // which shares those times. Two cores at 1e308 must average to 1e308, not to infinity.
    const auto first = std::find(data.times.begin(), data.times.end(), 1.0);
    ASSERT_NE(first, data.times.end());
    EXPECT_DOUBLE_EQ(clock->values[size_t(first - data.times.begin())], 1e308);  // two cores at 1e308
}

TEST(MonitoringDefaults, FollowTheKindOfRun) {
    // DefaultSeries gives indices into data.series in display order. A GPU test shows frame rate,
    // GPU temperature, core 0 temperature, GPU clock and load. A stress test shows both frame rate
    // series, GPU temperature and GPU clock, but no CPU series.
    const Monitoring::Data gpu = ParseCsv(MonitoringCsv(TimeSpyRun()), ModernSystemInfoXml().toUtf8());
    QStringList shown;
    for (const int i : Monitoring::DefaultSeries(gpu))
        shown << gpu.series[size_t(i)].label + " / " + gpu.series[size_t(i)].deviceName;
    EXPECT_EQ(shown, (QStringList{"Frame rate / ", "GPU temperature / Tailspin Graphics TG-9070 Ti",
                                  "Core 0 temperature / Processor", "GPU clock / Tailspin Graphics TG-9070 Ti",
                                  "GPU load / Tailspin Graphics TG-9070 Ti"}));
    const Monitoring::Data stress = ParseCsv(MonitoringCsv(StressTestRun()), ModernSystemInfoXml().toUtf8());
    shown.clear();
    for (const int i : Monitoring::DefaultSeries(stress)) shown << stress.series[size_t(i)].label;
    EXPECT_EQ(shown, (QStringList{"Frame rate", "Frame rate, loop average", "GPU temperature", "GPU clock"}));
}

// ---- From the file ----

TEST(MonitoringFile, IsReadWhenAskedAndNeverStopsTheResults) {
    const QString runRecord = TimeSpyArielleXml();
    struct Case {
        const char* name;
        // A null QByteArray leaves the archive without the member, while the empty and broken
        // cases still have one.
        QByteArray csv;  // null: no member
        QString problem;
    };
    const Case cases[] = {
        {"good", MonitoringCsv(TimeSpyRun()), {}},
        {"missing", QByteArray(), "The file has no monitoring data (Monitoring.csv)."},
        {"broken", "no header we know\r\n1;2;3\r\n", "Monitoring.csv has no time column (BM/RunTimeSeconds:E)."},
        {"oversized", QByteArray((64 << 20) + 1, ';'),
         "Monitoring.csv would unpack to 64.0 MB, more than the 64 MB it may have in a result file."},
    };
    for (const Case& c : cases) {
        std::vector<resultgen::ZipMember> members = {{"Arielle.xml", runRecord.toUtf8()},
                                                     {"Result.xml", TimeSpyResultXml().toUtf8()},
                                                     {"SI.xml", ModernSystemInfoXml().toUtf8()}};
        // The other three members are always present, so the results can be read in every case.
        if (!c.csv.isNull()) members.push_back({"Monitoring.csv", c.csv});
        const ResultArchive archive("run1.3dmark-result", members);
        const Monitoring::Data data = Monitoring::Read(archive.path());
        EXPECT_EQ(data.problem, c.problem) << c.name;
        // A problem always means no series, and no problem means at least one series.
        EXPECT_EQ(data.series.empty(), !c.problem.isEmpty()) << c.name;
        // The results show whatever the monitoring is.
        DocumentState state;
        state.DocumentPath = archive.path();
        MemoryDocument view;
        RecordingPrompts prompts;
        // Reading the results must succeed and fill more than three rows whatever state the
        // monitoring data is in.
        EXPECT_TRUE(ResultReaders::ReadByKind(state, view)) << c.name;
        EXPECT_GT(view.rowCount(), 3) << c.name;
        // Neither read, nor a look at the kind alone, leaves the file open.
        EXPECT_EQ(ResultKinds::KindToRead(archive.path()), ResultKinds::Kind::Current3DMark);
        // Both the monitoring read and the kind check must leave no descriptor open on the
        // archive.
        EXPECT_EQ(OpenDescriptorsOf(archive.path()), 0) << c.name;
    }
    // After every case the temporary folder must be empty again.
    EXPECT_TRUE(FolderEntries(TempFolder()).isEmpty());
}

TEST(MonitoringFile, OlderKindsHaveNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run1.3dr");
    // An older .3dr archive holds only system info and results; Read refuses it by its kind, not
    // because Monitoring.csv is absent.
    WriteArchive(path, {{"SI.xml", FullSystemInfo().toUtf8()}, {"Result.xml", Results("").toUtf8()}});
    EXPECT_EQ(Monitoring::Read(path).problem,
              "Only current 3DMark result files (.3dmark-result) hold monitoring data.");
}

TEST(MonitoringFile, TheStorageBenchmarkGivesItsTableOfTraces) {
    // The example storage run must yield seven traces, first and last in a fixed order.
    const Monitoring::Data data = Monitoring::Read(EXAMPLES_DIR "/contoso-storage.3dmark-result");
    EXPECT_TRUE(data.problem.isEmpty()) << data.problem.toStdString();
    EXPECT_EQ(int(data.run), int(Monitoring::RunKind::Storage));
    ASSERT_EQ(data.storage.size(), 7u);
    const Monitoring::StorageTrace& first = data.storage.front();
    EXPECT_EQ(first.name, "Battlefield V load");
    // The scored bandwidth and access time of the run record, the percentiles of the "full"
    // phase's reads and writes over all passes; never the "statistics" phase's.
    EXPECT_EQ(first.values, (std::vector<double>{1741.8612, 46, 31, 72, 101, 180, 1210}));
    EXPECT_EQ(data.storage.back().name, "CS:GO folder copy");
}

// Without a run record or the aggregated rows, the members' own values serve: a row a filter
// before a column a filter, the "full" phase only.
TEST(MonitoringFile, StorageValuesComeFromTheScoredPhaseOfAnyLayout) {
    // Three storage members. The trace metrics file has a statistics row and a full row for bf,
    // plus a full row for zz with only bandwidth and access time. The metrics file has a column
    // "filter", a bf trace row under "all", and aggregated "rw" rows for bf and all_traces. bf
    // must take the aggregated rw values, not 700, not the statistics phase's 1..7 and not the
    // statistics file's 372.153. all_traces adds no trace, so two remain.
    Monitoring::Sources sources;
    sources.storage = {
        {"storage_trace_metrics.csv",
         "phase,tag,type,trace,pass,rw_bw,rw_aat,rw_at50,rw_at90,rw_at95,rw_at99,rw_at9999\r\n"
         "statistics,s,trace,bf,1,1,2,3,4,5,6,7\r\n"
         "full,f,trace,bf,1,700,90,40,50,60,70,80\r\n"
         "full,f,trace,zz,1,5,6,,,,,\r\n"},
        {"storage_metrics_2.csv",
         "phase,tag,type,trace,pass,filter,bw,aat,at50,at90,at95,at99,at9999\r\n"
         "full,f,trace,bf,1,all,1,1,1,1,1,1,1\r\n"
         "full,f,aggregated,bf,3,rw,727,107,74,228,260,351,5536\r\n"
         "full,f,aggregated,all_traces,3,rw,9,9,9,9,9,9,9\r\n"},
        {"storage_trace_statistics.csv", "short_name,long_name,bandwidth,average_access\r\nbf,x,372.153,164.374\r\n"},
    };
    const Monitoring::Data data = Monitoring::Parse(sources);
    ASSERT_EQ(data.storage.size(), 2u);
    EXPECT_EQ(data.storage[0].values, (std::vector<double>{727, 107, 74, 228, 260, 351, 5536}));
    EXPECT_EQ(data.storage[1].name, "zz");
    EXPECT_EQ(data.storage[1].values[0], 5);
    // zz's percentile cells are empty, so its values from index 2 on have no value rather than
    // zero.
    EXPECT_FALSE(HasValue(data.storage[1].values[2]));
}

}  // namespace
