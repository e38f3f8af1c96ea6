// SPDX-License-Identifier: GPL-3.0-or-later
// The newer result files: summary rules and their fallbacks, the row rules of current 3DMark
// and of 3DMark 11, and whole archives generated in code.
#include "ModernDocuments.h"
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "output/mAppWriteMark.h"
#include "reading/MetricNames.h"
#include "reading/ModernResultRows.h"
#include "reading/ModernSummaryRules.h"
#include "reading/ResultReaders.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QDateTime>

#include <gtest/gtest.h>

using namespace testing_support;
using namespace resultgen;

namespace {

// ---- Summary ----

struct SummaryCase {
    // Tests the readers of the newer result archives. The summary rules fill the machine lines
    // from system-information XML. BuildModernRows turns a results XML, plus an optional run
    // record, into group and line rows named by MetricNames. Build3DMark11Rows and whole-archive
    // reading through ResultReaders are covered too, as is ReadByKind, which picks a reader by
    // what a file holds rather than by its extension. Inputs come from the resultgen generators
    // and are loaded into XmlDocument; output goes into a MemoryDocument, which Rows flattens into
    // one string per row.
    const char* name;
    // The whole SystemInfo XML text for one case.
    QString systemInfo;
    SummaryLine line;
    // Empty when the line must stay blank.
    QString expected;
};
// Gives gtest the case's name for failure output instead of a dump of its bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

// Wraps a body in the SystemInfo root, so a case writes only the sections it tests.
QString Si(const QString& body) { return "<SystemInfo>" + body + "</SystemInfo>"; }
// Starts from a default ModernMachine and applies one change, so a case varies a single field of
// the generated system information.
ModernMachine Machine(void (*change)(ModernMachine&)) {
    ModernMachine machine;
    change(machine);
    return machine;
}

class ModernSummary : public testing::TestWithParam<SummaryCase> {};

// The load result is not checked here, and every case goes through ApplyModernSummaryRules before
// one line is read.
TEST_P(ModernSummary, TakesTheFirstSourceThatGivesAText) {
    XmlDocument document;
    document.LoadBytes(GetParam().systemInfo.toUtf8());
    MemoryDocument view;
    ModernSummaryRules::ApplyModernSummaryRules(document, view);
    EXPECT_EQ(view.summaryText(GetParam().line), GetParam().expected);
}

// A CPUID fragment: board maker and product, a processor name padded with spaces, and one display
// adapter named TG-1 whose memory size is 8192.
const QString Cpuid =
    "<CPUID_Info><Motherboard><System_Manufacturer>Fabrikam</System_Manufacturer>"
    "<System_Product_Name>Tower 5</System_Product_Name></Motherboard>"
    "<Processors><Processor><Processor_Specification> Quasar 5 3600 </Processor_Specification></Processor></Processors>"
    "<Devices><Display_Adapters><Display_Adapter><Name>TG-1</Name><Memory_Size>8192</Memory_Size></Display_Adapter>"
    "</Display_Adapters></Devices></CPUID_Info>";

// A blank board maker falls back to CPUID's maker and product, and a maker alone is shown alone.
// An empty direct CPU falls back to CPUID's name, trimmed. Memory can come from the system's own
// count, 32511 × 2^20 bytes, shown rounded as 32 GB. Video memory is taken only for the adapter
// matching the primary device, and comes from CPUID when GPU-Z gives 0. Windows 10 at build 22000
// or later is shown as Windows 11. A size without base and exp leaves its line empty.
INSTANTIATE_TEST_SUITE_P(
    Rules, ModernSummary,
    testing::Values(
        SummaryCase{"model_from_the_motherboard", ModernSystemInfoXml(), SummaryLine::Model,
                    "Contoso Z790 Vantage-ITX/ax"},
        SummaryCase{"model_from_cpuid_when_the_board_is_blank",
                    Si("<Motherboard_Info><Manufacturer> </Manufacturer><Model/></Motherboard_Info>" + Cpuid),
                    SummaryLine::Model, "Fabrikam Tower 5"},
        SummaryCase{"model_maker_alone", Si("<Motherboard_Info><Manufacturer>Solo</Manufacturer></Motherboard_Info>"),
                    SummaryLine::Model, "Solo"},
        SummaryCase{"processor_direct", ModernSystemInfoXml(), SummaryLine::Processor,
                    "Northwind(R) Quasar(TM) 9 7950X"},
        SummaryCase{"processor_from_cpuid", Si("<Direct_Query_Info><CPU></CPU></Direct_Query_Info>" + Cpuid),
                    SummaryLine::Processor, "Quasar 5 3600"},
        SummaryCase{"memory_installed_wins", ModernSystemInfoXml(), SummaryLine::Memory, "32 GB"},
        SummaryCase{"memory_seen_by_the_system",
                    Si("<Memory_Info><Capacity><DoubleValue base=\"2\" exp=\"20\">32511</DoubleValue></Capacity>"
                       "</Memory_Info>"),
                    SummaryLine::Memory, "32 GB"},
        SummaryCase{"memory_none", Si(""), SummaryLine::Memory, ""},
        SummaryCase{"graphic", ModernSystemInfoXml(), SummaryLine::Graphic, "Tailspin Graphics TG-9070 Ti"},
        SummaryCase{"video_memory_of_the_matching_gpu", ModernSystemInfoXml(), SummaryLine::VRAM, "12 GB"},
        SummaryCase{
            "video_memory_from_cpuid_when_gpuz_says_0",
            Si("<DirectDraw_Info><Primary_Device>TG-1</Primary_Device></DirectDraw_Info>"
               "<GPUZ_Info><GPUs><GPU><CARD_NAME>TG-1</CARD_NAME><MEM_SIZE>0</MEM_SIZE></GPU></GPUs></GPUZ_Info>" +
               Cpuid),
            SummaryLine::VRAM, "8 GB"},
        SummaryCase{"video_memory_of_another_card_is_not_taken",
                    Si("<DirectDraw_Info><Primary_Device>TG-2</Primary_Device></DirectDraw_Info>" + Cpuid),
                    SummaryLine::VRAM, ""},
        SummaryCase{"windows_10_from_build_22000_is_windows_11", ModernSystemInfoXml(), SummaryLine::OS,
                    "Windows 11 Pro (10.0.22631) 64-bit"},
        SummaryCase{"windows_10_before_build_22000_stays",
                    ModernSystemInfoXml(Machine([](ModernMachine& m) { m.osVersion = "10.0.19045"; })), SummaryLine::OS,
                    "Windows 10 Pro (10.0.19045) 64-bit"},
        SummaryCase{"no_system_information_no_line", "<SystemInfo></SystemInfo>", SummaryLine::OS, ""},
        SummaryCase{"no_system_information_no_model", "<SystemInfo></SystemInfo>", SummaryLine::Model, ""},
        SummaryCase{"a_broken_size_leaves_the_line_empty",
                    Si("<Memory_Info><Capacity><DoubleValue>1</DoubleValue></Capacity></Memory_Info>"),
                    SummaryLine::Memory, ""}),
    testing_support::CaseName());

TEST(ModernSummary, TheApplicationComesFromTheRunRecord) {
    XmlDocument record;
    // One document is reloaded for each record, so each load is asserted before the text is read.
    ASSERT_TRUE(record.LoadBytes(TimeSpyArielleXml().toUtf8()));
    // The application name and version come from the run record.
    EXPECT_EQ(ModernSummaryRules::ApplicationText(record), "3DMark 2.29.8294");
    ASSERT_TRUE(record.LoadBytes(ThreeDMark11ResultXml().toUtf8()));
    // The same call also reads the older result file's record.
    EXPECT_EQ(ModernSummaryRules::ApplicationText(record), "3DMark 11 1.0.132.0");
    ASSERT_TRUE(record.LoadBytes("<x/>"));
    // An unknown root gives no application text.
    EXPECT_EQ(ModernSummaryRules::ApplicationText(record), "");
}

// ---- Rows of current 3DMark ----

// One text per row: "#" for a group header, then text, then value|unit|status of a line.
QStringList Rows(const MemoryDocument& view) {
    QStringList out;
    for (int row = 0; row < view.rowCount(); ++row) {
        // Group header rows are marked with "#", and their text is kept whole.
        if (view.rowKind(row) == RowKind::Group) {
            out << "#" + view.rowText(row);
            continue;
        }
        // mid(3) drops the first three characters of a line's text, which the expected strings
        // leave out. The value, unit and status cells follow, joined by "|".
        out << view.rowText(row).mid(3) + "|" + view.rowCell(row, RowText::Value) + "|" +
                   view.rowCell(row, RowText::Unit) + "|" + view.rowCell(row, RowText::Status);
    }
    return out;
}

struct RowsCase {
    const char* name;
    QString results;
    // Left empty in cases where no run record exists.
    QString record;  // Arielle.xml; empty: none
    QStringList expected;
};
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class ModernRows : public testing::TestWithParam<RowsCase> {};

TEST_P(ModernRows, FollowTheRulesOfThePage) {
    XmlDocument results, record;
    // Not asserted, so the malformed case can still run and expect no rows.
    results.LoadBytes(GetParam().results.toUtf8());
    // With no record given, an empty XmlDocument is passed, and every status becomes N/A.
    if (!GetParam().record.isEmpty()) {
        ASSERT_TRUE(record.LoadBytes(GetParam().record.toUtf8()));
    }
    MemoryDocument view;
    ModernResultRows::BuildModernRows(results, record, view);
    EXPECT_EQ(Rows(view), GetParam().expected);
}

// Run metrics, then pass metrics. The expected rows put the scores and tests in the name table's
// order, not the input's, and they omit the ForPass repeat of the graphics score.
const QString TimeSpyExtreme = ModernResultXml({{"TimeSpyExtremeGraphicsScore", "8047"},
                                                {"TimeSpyExtreme3DMarkScore", "8335"},
                                                {"TimeSpyExtremeCPUScore", "10465"}},
                                               {{"TimeSpyExtremeGraphicsScoreForPass", "8047"},
                                                {"TimeSpyExtremeCpuSection0", "33.4"},
                                                {"TimeSpyExtremeGraphicsTest2", "47.47"},
                                                {"TimeSpyExtremeGraphicsTest1", "50.83"}});

// Scores get thousands separators and FPS values two decimals. A failed pass shows "Failed (code
// N)" with status N/A. A shared prefix is cut back to a word start, the default preset is dropped
// from the group, and the API tag is shown as DX12. CPU Profile and storage names come from the
// table, with ForPass and Full repeats hidden. Unknown metrics come last, in input order, with
// their decimals as written. Stress-test loops become groups of their own. Empty or malformed
// results give no rows.
INSTANTIATE_TEST_SUITE_P(
    Rules, ModernRows,
    testing::Values(
        // The worked example: the run's metrics, then the pass's without ForPass, by the name
        // table. Without a run record nothing backs a status.
        RowsCase{"worked_example_without_a_run_record",
                 TimeSpyExtreme,
                 {},
                 {"#Time Spy Extreme", "3DMark score|8,335||N/A", "Graphics score|8,047||N/A", "CPU score|10,465||N/A",
                  "Graphics test 1|50.83|FPS|N/A", "Graphics test 2|47.47|FPS|N/A", "CPU test|33.4|ms|N/A"}},
        RowsCase{"run_record_gives_units_and_status",
                 TimeSpyResultXml(),
                 ArielleXml("2.29.8294 s64", {{0, "TimeSpyGraphicsTest1", "115.02", "fps", "0", true},
                                              {0, "TimeSpyGraphicsTest2", "99.87", "fps", "2", true},
                                              {0, "TimeSpyCpuSection2", "44.04", "fps", "0", true}}),
                 // A pass that failed shows its code, never what it measured.
                 {"#Time Spy", "3DMark score|16,622||N/A", "Graphics score|17,504||N/A", "CPU score|13,107||N/A",
                  "Graphics test 1|115.02|FPS|OK", "Graphics test 2|Failed (code 2)|FPS|N/A", "CPU test|44.04|FPS|OK"}},
        RowsCase{"prefix_cut_back_to_a_new_word",
                 ModernResultXml({{"TimeSpyCPUScore", "9000"}}, {{"TimeSpyCpuSection2", "30"}}),
                 ArielleXml("2.29", {{-1, "TimeSpyCPUScore", "9000", ""}}),
                 {"#Time Spy", "CPU score|9,000||OK", "CPU test|30.00|FPS|OK"}},
        RowsCase{"default_preset_not_shown",
                 ModernResultXml({{"PortRoyalPerformanceGraphicsScore", "9000"}},
                                 {{"PortRoyalPerformanceGraphicsTest", "41.7"}}),
                 ArielleXml("2.29", {{-1, "PortRoyalPerformanceGraphicsScore", "9000", ""}}),
                 {"#Port Royal", "Graphics score|9,000||OK", "Graphics test|41.70|FPS|OK"}},
        RowsCase{"group_names_polished",
                 ModernResultXml({{"SteelNomadDx123DMarkScore", "4100"}}, {{"SteelNomadDx12Fps", "41.0"}}),
                 ArielleXml("2.29", {}),
                 {"#Steel Nomad DX12", "3DMark score|4,100||N/A", "Average frame rate|41.00|FPS|N/A"}},
        RowsCase{
            "directx_raytracing_feature_test",
            ModernResultXml({{"DirectxRaytracingFtFpsPerformance", "50.84"}},
                            {{"DirectxRaytracingFtFpsPerformanceForPass", "50.84"},
                             {"DirectxRaytracingFtPerformanceGraphicsTest1", "50.84"}}),
            ArielleXml("2.29", {{-1, "DirectxRaytracingFtFpsPerformance", "50.84", "fps"}}),
            {"#DirectX Raytracing feature test", "Average frame rate|50.84|FPS|OK", "Graphics test 1|50.84|FPS|OK"}},
        RowsCase{
            "cpu_profile_threads",
            ModernResultXml({{"CpuProfileUnlimitedThreadsScore", "12000"},
                             {"CpuProfileSingleThreadScore", "1100"},
                             {"CpuProfile16ThreadScore", "8000"}},
                            {{"CpuProfileSection016Thread", "31.8"},
                             {"CpuProfileSection0UnlimitedThreads", "25.44"},
                             {"CpuProfileSection01Thread", "318.2"},
                             {"CpuProfile16ThreadForPass", "8000"}}),
            ArielleXml("2.29", {{-1, "CpuProfileSingleThreadScore", "1100", ""}}),
            {"#CPU Profile", "1 thread score|1,100||OK", "16 threads score|8,000||OK", "Max threads score|12,000||OK",
             "1 thread time|318.2|ms|OK", "16 threads time|31.8|ms|OK", "Max threads time|25.4|ms|OK"}},
        RowsCase{
            "storage_traces_and_full_repeats",
            ModernResultXml({{"StorageScore", "2118"},
                             {"StorageObsBandwidth", "1530.1"},
                             {"StorageBfBandwidth", "2450.5"},
                             {"StorageBfAverageAccessTime", "45.6"},
                             {"StorageBandwidthOverall", "350.25"},
                             {"StorageAverageAccessTimeOverall", "61"}},
                            {{"StorageFullBfBandwidth", "2450.5"}, {"StorageFullResult", "2119"}}),
            ArielleXml("2.29", {{-1, "StorageScore", "2118", ""}}),
            {"#Storage", "Storage score|2,118||OK", "Average bandwidth|350.25|MB/s|OK",
             "Average access time|61|\u00B5s|OK", "Battlefield V load bandwidth|2,450.50|MB/s|OK",
             "Battlefield V load average access time|46|\u00B5s|OK", "OBS video recording bandwidth|1,530.10|MB/s|OK"}},
        RowsCase{"unknown_metrics_last_in_their_order_with_their_decimals_and_record_unit",
                 ModernResultXml({{"SpeedWayNewMetricB", "1.5"},
                                  {"SpeedWay3DMarkScore", "5000"},
                                  {"SpeedWayNewMetricA", "n/a"},
                                  {"SpeedWayPeakPower", "231.25"}},
                                 {}),
                 ArielleXml("2.29", {{-1, "SpeedWayPeakPower", "231.25", "W"}}),
                 {"#Speed Way", "3DMark score|5,000||OK", "New Metric B|1.5||OK", "New Metric A|n/a||OK",
                  "Peak Power|231.25|W|OK"}},
        RowsCase{"loops_of_a_stress_test_from_the_run_record",
                 ModernResultXml({{"SpeedWayStressTestStability", "99.1"}}, {}),
                 ArielleXml("2.29", {{0, "SpeedWayStressTestScore", "5010", ""},
                                     {0, "SpeedWayStressTestFps", "50.1", "fps", "0", true},
                                     {1, "SpeedWayStressTestScore", "4990", "", "1"},
                                     {1, "SpeedWayStressTestFps", "49.9", "fps", "0", true}}),
                 {"#Speed Way Stress Test", "Frame rate stability|99.1|%|N/A", "#Speed Way Stress Test - loop 1",
                  "Score|5,010||OK", "Average frame rate|50.10|FPS|OK", "#Speed Way Stress Test - loop 2",
                  "Score|Failed (code 1)||N/A", "Average frame rate|49.90|FPS|OK"}},
        RowsCase{"no_metrics_no_rows", ModernResultXml({}, {}), {}, {}},
        RowsCase{"not_well_formed_no_rows", "<benchmark><results>", {}, {}}),
    testing_support::CaseName());

// The worked example of Steel Nomad's stress test: API tags and the loop records' own names.
TEST(ModernRows, TheStressTestWorkedExampleReportsAsThePageShows) {
    XmlDocument results, record;
    // Both documents must load, unlike the parameterised cases, since the test reads the full
    // report.
    ASSERT_TRUE(results.LoadBytes(SteelNomadStressTestResultXml().toUtf8()));
    ASSERT_TRUE(record.LoadBytes(SteelNomadStressTestArielleXml().toUtf8()));
    MemoryDocument view;
    ModernResultRows::BuildModernRows(results, record, view);
    // A fixed time and locale keep the encoded report the same on every run. The bytes are read as
    // UTF-8 to search them.
    const QString report = QString::fromUtf8(mAppWriteMark::EncodeReport(
        mAppWriteMark::BuildReport(view, QDateTime(QDate(2026, 12, 13), QTime(9, 0)), "en_US.UTF-8")));
    // Lines end in CRLF, names and values sit in fixed-width columns, and group titles are wrapped
    // in angle brackets.
    const QString expected = QStringLiteral(
        "  < Steel Nomad Stress Test >\r\n"
        "\r\n"
        "    Frame rate stability               98.8                %\r\n"
        "    Best loop score                    3,660               \r\n"
        "    Worst loop score                   3,615               \r\n"
        "    Stress test result                 Passed              \r\n"
        "    Loops done                         20                  \r\n"
        "    Graphics test                      36.61               FPS\r\n"
        "\r\n"
        "  < Steel Nomad Stress Test - loop 1 >\r\n"
        "\r\n"
        "    3DMark score                       3,660               \r\n"
        "    Graphics score                     3,660               \r\n"
        "    Graphics test                      36.61               FPS\r\n"
        "\r\n"
        "  < Steel Nomad Stress Test - loop 2 >\r\n");
    // Only this contiguous slice is checked, so the report's other lines are not pinned. The full
    // report is printed on failure.
    EXPECT_TRUE(report.contains(expected)) << report.toStdString();
    // The last of the 20 loops is present.
    EXPECT_TRUE(report.contains("  < Steel Nomad Stress Test - loop 20 >\r\n"));
    // 7 rows for the run's group (its header and six lines), plus 20 loops of 4 rows each (header,
    // two scores and the graphics test), which is 87.
    EXPECT_EQ(view.rowCount(), 7 + 20 * 4);
}

// Every metric name the page lists: its name, unit, decimals, and whether it is shown.
struct NameCase {
    const char* name;
    // A metric's name with its group prefix already removed.
    QString remainder;
    // The group given as context. Storage names depend on it: "Score" alone becomes "Storage
    // score".
    QString group;
    QString shown;  // empty: not shown
    QString unit;
    QString value;  // what a value text (the second field) is shown as
    // The raw value text. The pass and loop cases override it with "1", "0" or "20".
    QString text = QStringLiteral("12.345");
};

class MetricNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(MetricNameTable, NamesUnitsAndDecimalsAsThePageSays) {
    // The group is passed as a one-item list.
    const MetricNames::MetricName name = MetricNames::NameOfMetric(GetParam().remainder, {GetParam().group});
    // Hidden repeats are checked for hidden alone, and the name is printed if one slips through.
    if (GetParam().shown.isEmpty()) {
        EXPECT_TRUE(name.hidden) << name.name.toStdString();
        return;
    }
    EXPECT_FALSE(name.hidden);
    // Every name in the table is marked known, unlike the words-only fallback.
    EXPECT_TRUE(name.known);
    EXPECT_EQ(name.name, GetParam().shown);
    EXPECT_EQ(name.unit, GetParam().unit);
    // The decimals follow the unit: none for scores and µs, one for % and ms, two for FPS and
    // MB/s. So "12.345" becomes "12", "12.3" or "12.35". Pass flags map "1" to Passed and "0" to
    // Failed.
    EXPECT_EQ(MetricNames::ShownValue(GetParam().text, name.unit, name), GetParam().value);
}

// API tags such as Dx12 or DX are stripped whether they come first or last, and ForPass and Full
// repeats are hidden. The exported lower-case and underscore names map to the same shown names as
// the archive's.
INSTANTIATE_TEST_SUITE_P(
    Section3a, MetricNameTable,
    testing::Values(
        NameCase{"stability_api_tag_first", "Dx12Stability", "", "Frame rate stability", "%", "12.3"},
        NameCase{"stability_api_tag_last", "StabilityDX", "", "Frame rate stability", "%", "12.3"},
        NameCase{"best_loop_score", "Dx12BestScore", "", "Best loop score", "", "12"},
        NameCase{"worst_loop_score", "WorstScore", "", "Worst loop score", "", "12"},
        NameCase{"passed", "Dx12Passed", "", "Stress test result", "", "Passed", "1"},
        NameCase{"failed", "PassDX", "", "Stress test result", "", "Failed", "0"},
        NameCase{"loops_done", "Dx12TestLoopsDone", "", "Loops done", "", "20", "20"},
        NameCase{"loops_done_record", "LoopsDoneDX", "", "Loops done", "", "20", "20"},
        NameCase{"overall_score", "OverallScoreDX", "", "3DMark score", "", "12"},
        NameCase{"loop_test", "Gt1LoopDX", "", "Graphics test 1", "FPS", "12.35"},
        NameCase{"fps_performance", "FpsPerformance", "", "Average frame rate", "FPS", "12.35"},
        NameCase{"fps_p", "FpsP", "", "Average frame rate", "FPS", "12.35"},
        NameCase{"fps", "Fps", "", "Average frame rate", "FPS", "12.35"},
        NameCase{"performance_graphics_test", "PerformanceGraphicsTest1", "", "Graphics test 1", "FPS", "12.35"},
        NameCase{"one_thread_score", "SingleThreadScore", "", "1 thread score", "", "12"},
        NameCase{"n_threads_score", "16ThreadScore", "", "16 threads score", "", "12"},
        NameCase{"max_threads_score", "UnlimitedThreadsScore", "", "Max threads score", "", "12"},
        NameCase{"one_thread_time", "Section01Thread", "", "1 thread time", "ms", "12.3"},
        NameCase{"n_threads_time", "Section016Thread", "", "16 threads time", "ms", "12.3"},
        NameCase{"max_threads_time", "Section0UnlimitedThreads", "", "Max threads time", "ms", "12.3"},
        NameCase{"thread_repeat", "16ThreadForPass", "", "", "", ""},
        NameCase{"one_thread_repeat", "1ThreadForPass", "", "", "", ""},
        NameCase{"max_threads_repeat", "UnlimitedThreadsForPass", "", "", "", ""},
        NameCase{"trace_bandwidth", "CodBandwidth", "Storage", "Call of Duty Black Ops 4 load bandwidth", "MB/s",
                 "12.35"},
        NameCase{"trace_access_time", "TowiAverageAccessTime", "Storage",
                 "The Outer Worlds install average access time", "\u00B5s", "12"},
        NameCase{"trace_ow", "OwBandwidth", "Storage", "Overwatch load bandwidth", "MB/s", "12.35"},
        NameCase{"trace_tows", "TowsBandwidth", "Storage", "The Outer Worlds save bandwidth", "MB/s", "12.35"},
        NameCase{"trace_cs", "CsAverageAccessTime", "Storage", "CS:GO folder copy average access time", "\u00B5s",
                 "12"},
        NameCase{"bandwidth_overall", "BandwidthOverall", "Storage", "Average bandwidth", "MB/s", "12.35"},
        NameCase{"access_time_overall", "AverageAccessTimeOverall", "Storage", "Average access time", "\u00B5s", "12"},
        NameCase{"storage_score", "Score", "Storage", "Storage score", "", "12"},
        NameCase{"full_repeat", "FullBfBandwidth", "Storage", "", "", ""},
        NameCase{"full_result", "FullResult", "Storage", "", "", ""},
        NameCase{"export_lower_case_score", "graphicsscorep", "", "Graphics score", "", "12"},
        NameCase{"export_lower_case_test", "gt1p", "", "Graphics test 1", "FPS", "12.35"},
        NameCase{"export_3dmark11_score", "_3dmarkscore", "", "3DMark score", "", "12"},
        NameCase{"export_3dmark11_test", "graphicstest1_fps", "", "Graphics test 1", "FPS", "12.35"},
        NameCase{"export_3dmark11_demo", "demo_fps", "", "Demo", "FPS", "12.35"}),
    testing_support::CaseName());

// What no rule names keeps its words (numbers whole) and its decimals as written.
TEST(MetricNameTable, AMetricNoRuleKnowsKeepsItsWordsAndDecimals) {
    // Metrics outside the table, with the name and value expected for each.
    const struct {
        QString remainder, name, text, value;
    } cases[] = {
        {"Dx11NewThing", "New Thing", "1.50", "1.50"},
        {"Loop12Power", "Loop 12Power", "231.125", "231.125"},
        {"PeakTemperature", "Peak Temperature", "78", "78"},
        {"Frames", "Frames", "12345.6", "12,345.6"},
    };
    for (const auto& c : cases) {
        // Called with no group, so only the word fallback can name these.
        const MetricNames::MetricName name = MetricNames::NameOfMetric(c.remainder);
        // None of these is known, so names come from splitting words.
        EXPECT_FALSE(name.known);
        // The API tag is dropped ("Dx11NewThing" gives "New Thing"). A number stays whole and
        // keeps the word after it attached, as in "Loop 12Power".
        EXPECT_EQ(name.name, c.name);
        // Decimals stay as written, but thousands separators are added: "12345.6" becomes
        // "12,345.6".
        EXPECT_EQ(MetricNames::ShownValue(c.text, name.unit, name), c.value);
    }
}

// Group names by the prefix their metrics share.
TEST(MetricNameTable, GroupsByThePrefixTheirMetricsShare) {
    // Each group name comes from the prefix its metrics share, cut to whole words. The Performance
    // preset is dropped, while Extreme and Ultra stay. Custom becomes "(custom settings)", Dx12
    // becomes DX12, and lower-case exported names resolve to the same group.
    const std::pair<QStringList, QString> cases[] = {
        {{"TimeSpyPerformanceGraphicsScore", "TimeSpyPerformanceCPUScore"}, "Time Spy"},
        {{"TimeSpyExtremeGraphicsScore", "TimeSpyExtremeCPUScore"}, "Time Spy Extreme"},
        {{"FireStrikePerformanceGraphicsScore", "FireStrikePerformancePhysicsScore"}, "Fire Strike"},
        {{"FireStrikeExtremeGraphicsScore", "FireStrikeExtremePhysicsScore"}, "Fire Strike Extreme"},
        {{"FireStrikeUltraGraphicsScore", "FireStrikeUltraPhysicsScore"}, "Fire Strike Ultra"},
        {{"FireStrikeCustomGraphicsScore", "FireStrikeCustomPhysicsScore"}, "Fire Strike (custom settings)"},
        {{"PortRoyalPerformanceGraphicsScore", "PortRoyalPerformanceGraphicsTest"}, "Port Royal"},
        {{"SpeedWayPerformanceGraphicsScore", "SpeedWayPerformanceGraphicsTest"}, "Speed Way"},
        {{"SteelNomadDx12GraphicsScore", "SteelNomadDx12Fps"}, "Steel Nomad DX12"},
        {{"SteelNomadStressTestDx12Stability", "SteelNomadStressTestBestScore"}, "Steel Nomad Stress Test"},
        {{"CpuProfileSingleThreadScore", "CpuProfile16ThreadScore"}, "CPU Profile"},
        {{"DirectxRaytracingFtFpsPerformance", "DirectxRaytracingFtPerformanceGraphicsTest1"},
         "DirectX Raytracing feature test"},
        {{"StorageScore", "StorageBfBandwidth"}, "Storage"},
        {{"firestrikegraphicsscorep", "firestrikegt1p"}, "Fire Strike"},
        {{"NightRaidPerformanceGraphicsScore", "NightRaidPerformanceCPUScore"}, "Night Raid"},
    };
    for (const auto& [names, group] : cases)
        EXPECT_EQ(MetricNames::GroupName(names), group) << names.first().toStdString();
}

TEST(ModernValues, HaveTheDecimalsOfTheirUnit) {
    using MetricNames::MetricValueText;
    // No unit: a whole number with thousands separators.
    EXPECT_EQ(MetricValueText("8335", ""), "8,335");
    EXPECT_EQ(MetricValueText("24.5", "MB/s"), "24.50");
    // Percent keeps one decimal, so 98.84 becomes 98.8.
    EXPECT_EQ(MetricValueText("98.84", "%"), "98.8");
    // Microseconds round to a whole number, so 45.6 becomes 46.
    EXPECT_EQ(MetricValueText("45.6", "\u00B5s"), "46");
    // A leading letter is kept, and the number after it still gets its separator.
    EXPECT_EQ(MetricValueText("P12018", ""), "P12,018");
    // Text that is not a number is only trimmed.
    EXPECT_EQ(MetricValueText(" true ", ""), "true");
    // A number past the double's range is left as written.
    EXPECT_EQ(MetricValueText("1e400", ""), "1e400");
    // The acronym and the trailing number are split off as separate words.
    EXPECT_EQ(MetricNames::SplitWords("CPUScoreTest1"), "CPU Score Test 1");
    // A word starting with digits is kept whole.
    EXPECT_EQ(MetricNames::SplitWords("3DMarkScore"), "3DMark Score");
}

// ---- 3DMark 11 ----

TEST(ThreeDMark11Rows, OneGroupWithThePresetScoresThenTests) {
    // The letter at the front of the overall score names the preset in the group title; a bare
    // number gives the plain group.
    const struct {
        QString score;
        QString group;
    } presets[] = {{"P12018", "3DMark 11 Performance"},
                   {"E9000", "3DMark 11 Entry"},
                   {"X4100", "3DMark 11 Extreme"},
                   {"12018", "3DMark 11"}};
    for (const auto& preset : presets) {
        XmlDocument results;
        ASSERT_TRUE(results.LoadBytes(ThreeDMark11ResultXml(preset.score).toUtf8()));
        MemoryDocument view;
        ModernResultRows::Build3DMark11Rows(results, view);
        const QStringList rows = Rows(view);
        // 11 rows: header, four scores, four graphics tests, physics test and combined test.
        ASSERT_EQ(rows.size(), 11) << preset.score.toStdString();
        EXPECT_EQ(rows[0], "#" + preset.group);
        // The score text is built the same way as the reader builds it, so the letter prefix
        // appears.
        EXPECT_EQ(rows[1], "3DMark score|" + MetricNames::MetricValueText(preset.score, "") + "||OK");
        EXPECT_EQ(rows.mid(2, 3),
                  (QStringList{"Graphics score|13,474||OK", "Physics score|10,697||OK", "Combined score|8,290||OK"}));
        EXPECT_EQ(rows[5], "Graphics test 1|61.30|FPS|OK");
        EXPECT_EQ(rows[8], "Graphics test 4|37.42|FPS|OK");
        EXPECT_EQ(rows.mid(9), (QStringList{"Physics test|33.96|FPS|OK", "Combined test|26.07|FPS|OK"}));
    }
    XmlDocument failed;
    // The overall status becomes FAILED, and only the physics test gets status code 5.
    ASSERT_TRUE(failed.LoadBytes(ThreeDMark11ResultXml()
                                     .replace("<status>ok</status>", "<status>FAILED</status>")
                                     .replace("<status code=\"0\"/><primary_result unit=\"FPS\">33.96",
                                              "<status code=\"5\"/><primary_result unit=\"FPS\">33.96")
                                     .toUtf8()));
    MemoryDocument view;
    ModernResultRows::Build3DMark11Rows(failed, view);
    // A failed run leaves its scores with status N/A but keeps their values.
    EXPECT_EQ(Rows(view)[2], "Graphics score|13,474||N/A");
    // A test with a non-zero code keeps its measured value and gets N/A, unlike the newer files,
    // which show "Failed (code N)".
    EXPECT_EQ(Rows(view)[9], "Physics test|33.96|FPS|N/A");
}

// ---- Whole files ----

class ModernArchives : public testing::Test {
protected:
    // Only the lower-case extension picks the reader here. Only m_state is reset per call, so
    // m_view keeps whatever an earlier read left in it.
    bool Read(const QString& path) {
        m_state = DocumentState{};
        m_state.DocumentPath = path;
        const QString extension = QFileInfo(path).suffix().toLower();
        return extension == "3dmark-11-result" ? ResultReaders::Read3DMark11Result(m_state, m_view)
                                               : ResultReaders::ReadModern3DMarkResult(m_state, m_view);
    }
    // Tests expect its messages to stay empty when nothing goes wrong.
    RecordingPrompts m_prompts;
    DocumentState m_state;
    MemoryDocument m_view;
};

TEST_F(ModernArchives, ReadTheWholeTimeSpyFile) {
    // An archive file holding the run record, the results and the system information as named
    // members.
    const ResultArchive archive("run1.3dmark-result", {{"Arielle.xml", TimeSpyArielleXml().toUtf8()},
                                                       {"Result.xml", TimeSpyResultXml().toUtf8()},
                                                       {"SI.xml", ModernSystemInfoXml().toUtf8()}});
    ASSERT_TRUE(Read(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark 2.29.8294");
    EXPECT_EQ(m_view.summaryText(SummaryLine::Model), "Contoso Z790 Vantage-ITX/ax");
    EXPECT_EQ(Rows(m_view).first(), "#Time Spy");
    // The last row is the CPU test, with its unit and status from the run record.
    EXPECT_EQ(Rows(m_view).last(), "CPU test|44.04|FPS|OK");
    EXPECT_TRUE(m_prompts.messages.empty());
}

// An empty SystemInfo blanks the machine lines but leaves the run record and results intact.
TEST_F(ModernArchives, SystemInformationTurnedOffLeavesItsLinesEmpty) {
    const ResultArchive archive("run1.3dmark-result", {{"Arielle.xml", TimeSpyArielleXml().toUtf8()},
                                                       {"Result.xml", TimeSpyResultXml().toUtf8()},
                                                       {"SI.xml", "<SystemInfo></SystemInfo>"}});
    ASSERT_TRUE(Read(archive.path()));
    for (const SummaryLine line : {SummaryLine::Model, SummaryLine::Processor, SummaryLine::Memory,
                                   SummaryLine::Graphic, SummaryLine::VRAM, SummaryLine::OS})
        EXPECT_EQ(m_view.summaryText(line), "");
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark 2.29.8294");
    // Header, three scores and three tests.
    EXPECT_EQ(m_view.rowCount(), 7);
}

TEST_F(ModernArchives, WithoutUsableResultsTheSummaryShowsAndTheListStaysEmpty) {
    // Three failing kinds of results: no Result.xml member, malformed XML, and XML without
    // metrics.
    for (const QByteArray& results :
         {QByteArray(), QByteArray("<benchmark><results>"), ModernResultXml({}, {}).toUtf8()}) {
        std::vector<ZipMember> members{{"SI.xml", ModernSystemInfoXml().toUtf8()},
                                       {"Arielle.xml", TimeSpyArielleXml().toUtf8()}};
        // A null QByteArray marks the case that leaves the member out, as opposed to an empty one.
        if (!results.isNull()) members.push_back({"Result.xml", results});
        const ResultArchive archive("run1.3dmark-result", members);
        // m_view is reused across iterations, and Read does not clear it, so earlier rows are
        // removed first.
        m_view.clearRows();
        // Reading still succeeds, and the summary is still filled.
        ASSERT_TRUE(Read(archive.path())) << results.toStdString();
        EXPECT_EQ(m_view.rowCount(), 0);
        EXPECT_EQ(m_view.summaryText(SummaryLine::Graphic), "Tailspin Graphics TG-9070 Ti");
    }
    EXPECT_TRUE(m_prompts.messages.empty());
}

// Units from the name table; no status, since nothing backs one.
TEST_F(ModernArchives, WithoutARunRecordUnitsComeFromTheNameTableAndNoStatusIsOk) {
    // No run record: the application line stays empty and every status is N/A.
    const ResultArchive archive("run1.3dmark-result", {{"Result.xml", TimeSpyResultXml().toUtf8()},
                                                       {"SI.xml", ModernSystemInfoXml().toUtf8()}});
    ASSERT_TRUE(Read(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "");
    // mid(4) skips the group header and the three scores.
    EXPECT_EQ(Rows(m_view).mid(4), (QStringList{"Graphics test 1|115.02|FPS|N/A", "Graphics test 2|99.87|FPS|N/A",
                                                "CPU test|44.04|FPS|N/A"}));
}

TEST_F(ModernArchives, Read3DMark11Files) {
    // The extension sends this file to Read3DMark11Result.
    const ResultArchive archive("run1.3dmark-11-result", {{"Result.xml", ThreeDMark11ResultXml().toUtf8()},
                                                          {"SI.xml", ModernSystemInfoXml().toUtf8()}});
    ASSERT_TRUE(Read(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark 11 1.0.132.0");
    EXPECT_EQ(Rows(m_view).first(), "#3DMark 11 Performance");
    // The same 11 rows that Build3DMark11Rows gives.
    EXPECT_EQ(m_view.rowCount(), 11);
}

}  // namespace

namespace {

// ---- What a file holds, whatever its name ----

struct Kinds {
    QString example;
    QString extension;  // its own
};
// One example file per kind, each with its own extension. EXAMPLES_DIR is a string literal joined
// to the file name.
const Kinds Examples[] = {{EXAMPLES_DIR "/contoso-vantage.3dr", "3dr"},
                          {EXAMPLES_DIR "/contoso-vantage.pcr", "pcr"},
                          {EXAMPLES_DIR "/contoso-timespy.3dmark-result", "3dmark-result"},
                          {EXAMPLES_DIR "/fabrikam-desktop.3dmark-11-result", "3dmark-11-result"}};

// Copies an example into a temporary folder under a new extension and reads it with ReadByKind.
// Returns the flattened rows, and the warnings too when asked for. The folder is removed when the
// function returns.
QStringList ReadAs(const QString& example, const QString& extension, QStringList* warnings = nullptr) {
    QTemporaryDir dir;
    const QString path = dir.filePath("renamed." + extension);
    QFile::copy(example, path);
    DocumentState state;
    state.DocumentPath = path;
    MemoryDocument view;
    RecordingPrompts prompts;
    EXPECT_TRUE(ResultReaders::ReadByKind(state, view)) << path.toStdString();
    if (warnings) *warnings = view.warnings();
    return Rows(view);
}

// Each kind renamed to each other extension opens as what it holds says; .3dr and .pcr, alike
// inside, keep their name's choice between themselves.
TEST(ResultKinds, ARenamedFileIsReadAsWhatItHolds) {
    // Each example is read under each of the four extensions, its own included.
    for (const Kinds& file : Examples) {
        const QStringList own = ReadAs(file.example, file.extension);
        ASSERT_FALSE(own.isEmpty());
        for (const Kinds& name : Examples) {
            QStringList warnings;
            const QStringList rows = ReadAs(file.example, name.extension, &warnings);
            // Both .3dr and .pcr are legacy kinds. Between those two, the file's name decides, so
            // their rows are not compared.
            const bool older = (file.extension == "3dr" || file.extension == "pcr") &&
                               (name.extension == "3dr" || name.extension == "pcr");
            if (older) continue;  // the name chooses between the two
            // Any other renaming must give the same rows as the file's own name.
            EXPECT_EQ(rows, own) << file.extension.toStdString() << " as " << name.extension.toStdString();
            // The right extension gives no warning; a wrong one gives exactly one, starting "Read
            // as a ".
            if (file.extension == name.extension) {
                EXPECT_TRUE(warnings.isEmpty());
            } else {
                ASSERT_EQ(warnings.size(), 1);
                EXPECT_TRUE(warnings.first().startsWith("Read as a ")) << warnings.first().toStdString();
            }
        }
    }
    // PCMark's results as .3dr: the 3DMark reader's groups, no warning.
    QStringList warnings;
    // The .pcr example read as .3dr gives different rows than read as .pcr.
    EXPECT_NE(ReadAs(Examples[1].example, "3dr", &warnings), ReadAs(Examples[1].example, "pcr"));
    // Since the two kinds are alike inside, the renaming is not warned about.
    EXPECT_TRUE(warnings.isEmpty());
}

// The plain .xml files the benchmark's command line exports, of each layout.
TEST(ResultKinds, ExportedResultsOpenWithTheirNames) {
    struct Case {
        const char* name;
        QString xml;
        QStringList expected;
    };
    // One case per exported layout. A custom run's 3DMark score of "0" is shown as N/A, the empty
    // "system_cpu" line is left out, and the demo gets a row. The letter on the older score still
    // names the Performance group.
    const Case cases[] = {
        {"current",
         ExportedResultXml({{"TimeSpyExtremeGraphicsScore", "8047"}, {"TimeSpyExtreme3DMarkScore", "8335"}},
                           {{"TimeSpyExtremeGraphicsTest1", "50.83"}}),
         {"#Time Spy Extreme", "3DMark score|8,335||N/A", "Graphics score|8,047||N/A",
          "Graphics test 1|50.83|FPS|N/A"}},
        {"lower_case",
         ExportedResultXml({{"firestrikegraphicsscorep", "24500"}, {"firestrikegt1p", "118.2"}}, {}),
         {"#Fire Strike", "Graphics score|24,500||N/A", "Graphics test 1|118.20|FPS|N/A"}},
        {"custom_run",
         ExportedResultXml({{"FireStrikeCustomGraphicsScore", "24500"}, {"FireStrikeCustom3DMarkScore", "0"}}, {}),
         {"#Fire Strike (custom settings)", "3DMark score|N/A||N/A", "Graphics score|24,500||N/A"}},
        {"3dmark11",
         ExportedResultXml({{"_3dmarkscore", "P12018"},
                            {"system_cpu", ""},
                            {"graphicstest1_fps", "61.3"},
                            {"physicstest_fps", "33.96"},
                            {"combinedtest_fps", "26.07"},
                            {"demo_fps", "45"}},
                           {}),
         {"#3DMark 11 Performance", "3DMark score|P12,018||N/A", "Graphics test 1|61.30|FPS|N/A",
          "Physics test|33.96|FPS|N/A", "Combined test|26.07|FPS|N/A", "Demo|45.00|FPS|N/A"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // Each case is written under a .xml name, so ReadByKind must tell result kinds apart by
        // content.
        const QString path = dir.filePath(QStringLiteral("%1.xml").arg(c.name));
        WriteFile(path, c.xml.toUtf8());
        DocumentState state;
        state.DocumentPath = path;
        MemoryDocument view;
        RecordingPrompts prompts;
        EXPECT_TRUE(ResultReaders::ReadByKind(state, view)) << c.name;
        EXPECT_EQ(Rows(view), c.expected) << c.name;
        // Exported files carry no system information, so the model line stays empty.
        EXPECT_EQ(view.summaryText(SummaryLine::Model), "");
        // Any messages shown are joined into the failure output.
        EXPECT_TRUE(prompts.messages.empty()) << prompts.texts().join(u'|').toStdString();
    }
    // Other XML is not a result.
    QTemporaryDir dir;
    WriteFile(dir.filePath("other.xml"), "<?xml version=\"1.0\"?><settings/>");
    DocumentState state;
    state.DocumentPath = dir.filePath("other.xml");
    MemoryDocument view;
    RecordingPrompts prompts;
    // A well-formed XML file with another root is refused, and one prompt names its root element.
    EXPECT_FALSE(ResultReaders::ReadByKind(state, view));
    EXPECT_EQ(prompts.texts(), QStringList{"The file is not an exported result: its root element is \"settings\"."});
}

}  // namespace
