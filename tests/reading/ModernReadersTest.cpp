// SPDX-License-Identifier: GPL-3.0-or-later
// The newer result files: summary rules and their fallbacks, the row rules of current 3DMark
// and of 3DMark 11, and whole archives generated in code.
#include "ModernDocuments.h"
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "reading/ModernResultRows.h"
#include "reading/ModernSummaryRules.h"
#include "reading/ResultReaders.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace testing_support;
using namespace resultgen;

namespace {

// ---- Summary ----

struct SummaryCase {
    const char* name;
    QString systemInfo;
    SummaryLine line;
    QString expected;
};
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

QString Si(const QString& body) { return "<SystemInfo>" + body + "</SystemInfo>"; }
ModernMachine Machine(void (*change)(ModernMachine&)) {
    ModernMachine machine;
    change(machine);
    return machine;
}

class ModernSummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(ModernSummary, TakesTheFirstSourceThatGivesAText) {
    XmlDocument document;
    document.LoadBytes(GetParam().systemInfo.toUtf8());
    MemoryDocument view;
    ModernSummaryRules::ApplyModernSummaryRules(document, view);
    EXPECT_EQ(view.summaryText(GetParam().line), GetParam().expected);
}

const QString Cpuid =
    "<CPUID_Info><Motherboard><System_Manufacturer>Fabrikam</System_Manufacturer>"
    "<System_Product_Name>Tower 5</System_Product_Name></Motherboard>"
    "<Processors><Processor><Processor_Specification> Quasar 5 3600 </Processor_Specification></Processor></Processors>"
    "<Devices><Display_Adapters><Display_Adapter><Name>TG-1</Name><Memory_Size>8192</Memory_Size></Display_Adapter>"
    "</Display_Adapters></Devices></CPUID_Info>";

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
    ASSERT_TRUE(record.LoadBytes(TimeSpyArielleXml().toUtf8()));
    EXPECT_EQ(ModernSummaryRules::ApplicationText(record), "3DMark 2.29.8294");
    ASSERT_TRUE(record.LoadBytes(ThreeDMark11ResultXml().toUtf8()));
    EXPECT_EQ(ModernSummaryRules::ApplicationText(record), "3DMark 11 1.0.132.0");
    ASSERT_TRUE(record.LoadBytes("<x/>"));
    EXPECT_EQ(ModernSummaryRules::ApplicationText(record), "");
}

// ---- Rows of current 3DMark ----

// One text per row: "#" for a blue header, then text, then value|unit|status of a line.
QStringList Rows(const MemoryDocument& view) {
    QStringList out;
    for (int row = 0; row < view.rowCount(); ++row) {
        if (view.rowForeColor(row) == OleColors::Blue) {
            out << "#" + view.rowText(row);
            continue;
        }
        out << view.rowText(row).mid(3) + "|" + view.rowCell(row, 1) + "|" + view.rowCell(row, 2) + "|" +
                   view.rowCell(row, 3);
    }
    return out;
}

struct RowsCase {
    const char* name;
    QString results;
    QString record;  // Arielle.xml; empty: none
    QStringList expected;
};
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class ModernRows : public testing::TestWithParam<RowsCase> {};

TEST_P(ModernRows, FollowTheRulesOfThePage) {
    XmlDocument results, record;
    results.LoadBytes(GetParam().results.toUtf8());
    if (!GetParam().record.isEmpty()) {
        ASSERT_TRUE(record.LoadBytes(GetParam().record.toUtf8()));
    }
    MemoryDocument view;
    ModernResultRows::BuildModernRows(results, record, view);
    EXPECT_EQ(Rows(view), GetParam().expected);
}

const QString TimeSpyExtreme = ModernResultXml({{"TimeSpyExtremeGraphicsScore", "8047"},
                                                {"TimeSpyExtreme3DMarkScore", "8335"},
                                                {"TimeSpyExtremeCPUScore", "10465"}},
                                               {{"TimeSpyExtremeGraphicsScoreForPass", "8047"},
                                                {"TimeSpyExtremeCpuSection0", "33.4"},
                                                {"TimeSpyExtremeGraphicsTest2", "47.47"},
                                                {"TimeSpyExtremeGraphicsTest1", "50.83"}});

INSTANTIATE_TEST_SUITE_P(
    Rules, ModernRows,
    testing::Values(
        // The worked example: the run's metrics, then the pass's without ForPass, by the name table.
        RowsCase{"worked_example_without_a_run_record",
                 TimeSpyExtreme,
                 {},
                 {"#Time Spy Extreme", "3DMark score|8,335||OK", "Graphics score|8,047||OK", "CPU score|10,465||OK",
                  "Graphics test 1|50.83|FPS|OK", "Graphics test 2|47.47|FPS|OK", "CPU test|33.4|ms|OK"}},
        RowsCase{"run_record_gives_units_and_status",
                 TimeSpyResultXml(),
                 ArielleXml("2.29.8294 s64", {{0, "TimeSpyGraphicsTest1", "115.02", "fps", "0", true},
                                              {0, "TimeSpyGraphicsTest2", "99.87", "fps", "2", true},
                                              {0, "TimeSpyCpuSection2", "44.04", "fps", "0", true}}),
                 {"#Time Spy", "3DMark score|16,622||N/A", "Graphics score|17,504||N/A", "CPU score|13,107||N/A",
                  "Graphics test 1|115.02|FPS|OK", "Graphics test 2|99.87|FPS|N/A", "CPU test|44.04|FPS|OK"}},
        RowsCase{"prefix_cut_back_to_a_new_word",
                 ModernResultXml({{"TimeSpyCPUScore", "9000"}}, {{"TimeSpyCpuSection2", "30"}}),
                 {},
                 {"#Time Spy", "CPU score|9,000||OK", "CPU test|30.00|FPS|OK"}},
        RowsCase{"group_names_polished",
                 ModernResultXml({{"SteelNomadDx123DMarkScore", "4100"}}, {{"SteelNomadDx12Fps", "41.0"}}),
                 {},
                 {"#Steel Nomad DX12", "3DMark score|4,100||OK", "Average frame rate|41.00|FPS|OK"}},
        RowsCase{"stress_test_names",
                 ModernResultXml({{"PortRoyalStressTestStability", "98.84"},
                                  {"PortRoyalStressTestBestScore", "8421"},
                                  {"PortRoyalStressTestWorstScore", "8323"},
                                  {"PortRoyalStressTestPassed", "true"},
                                  {"PortRoyalStressTestTestLoopsDone", "20"}},
                                 {}),
                 {},
                 {"#Port Royal Stress Test", "Frame rate stability|98.8|%|OK", "Best loop score|8,421||OK",
                  "Worst loop score|8,323||OK", "Passed|true||OK", "Loops done|20||OK"}},
        RowsCase{"cpu_profile_threads",
                 ModernResultXml({{"CpuProfileUnlimitedThreadsScore", "12000"},
                                  {"CpuProfileSingleThreadScore", "1100"},
                                  {"CpuProfile8ThreadsScore", "8000"},
                                  {"CpuProfile8ThreadsSection0", "44.55"}},
                                 {}),
                 {},
                 {"#CPU Profile", "1 thread score|1,100||OK", "8 threads score|8,000||OK", "8 threads time|44.6|ms|OK",
                  "Max threads score|12,000||OK"}},
        RowsCase{"storage_traces",
                 ModernResultXml({{"StorageScore", "3500"},
                                  {"StorageQuickLoadBandwidth", "2450.5"},
                                  {"StorageQuickLoadAverageAccessTime", "45.6"}},
                                 {}),
                 {},
                 {"#Storage", "Storage score|3,500||OK", "Quick Load bandwidth|2,450.50|MB/s|OK",
                  "Quick Load average access time|46|\u00B5s|OK"}},
        RowsCase{
            "unknown_metrics_last_in_their_order",
            ModernResultXml(
                {{"SpeedWayNewMetricB", "1.5"}, {"SpeedWay3DMarkScore", "5000"}, {"SpeedWayNewMetricA", "n/a"}}, {}),
            {},
            {"#Speed Way", "3DMark score|5,000||OK", "New Metric B|2||OK", "New Metric A|n/a||OK"}},
        RowsCase{"loops_of_a_stress_test_from_the_run_record",
                 ModernResultXml({{"SpeedWayStressTestStability", "99.1"}}, {}),
                 ArielleXml("2.29", {{0, "SpeedWayStressTestScore", "5010", ""},
                                     {0, "SpeedWayStressTestFps", "50.1", "fps", "0", true},
                                     {1, "SpeedWayStressTestScore", "4990", "", "1"},
                                     {1, "SpeedWayStressTestFps", "49.9", "fps", "0", true}}),
                 {"#Speed Way Stress Test", "Frame rate stability|99.1|%|N/A", "#Speed Way Stress Test - loop 1",
                  "Score|5,010||OK", "Average frame rate|50.10|FPS|OK", "#Speed Way Stress Test - loop 2",
                  "Score|4,990||N/A", "Average frame rate|49.90|FPS|OK"}},
        RowsCase{"no_metrics_no_rows", ModernResultXml({}, {}), {}, {}},
        RowsCase{"not_well_formed_no_rows", "<benchmark><results>", {}, {}}),
    testing_support::CaseName());

TEST(ModernValues, HaveTheDecimalsOfTheirUnit) {
    using ModernResultRows::MetricValueText;
    EXPECT_EQ(MetricValueText("8335", ""), "8,335");
    EXPECT_EQ(MetricValueText("24.5", "MB/s"), "24.50");
    EXPECT_EQ(MetricValueText("98.84", "%"), "98.8");
    EXPECT_EQ(MetricValueText("45.6", "\u00B5s"), "46");
    EXPECT_EQ(MetricValueText("P12018", ""), "P12,018");
    EXPECT_EQ(MetricValueText(" true ", ""), "true");
    EXPECT_EQ(MetricValueText("1e400", ""), "1e400");
    EXPECT_EQ(ModernResultRows::SplitWords("CPUScoreTest1"), "CPU Score Test 1");
    EXPECT_EQ(ModernResultRows::SplitWords("3DMarkScore"), "3DMark Score");
}

// ---- 3DMark 11 ----

TEST(ThreeDMark11Rows, OneGroupWithThePresetScoresThenTests) {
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
        ASSERT_EQ(rows.size(), 11) << preset.score.toStdString();
        EXPECT_EQ(rows[0], "#" + preset.group);
        EXPECT_EQ(rows[1], "3DMark score|" + ModernResultRows::MetricValueText(preset.score, "") + "||OK");
        EXPECT_EQ(rows.mid(2, 3),
                  (QStringList{"Graphics score|13,474||OK", "Physics score|10,697||OK", "Combined score|8,290||OK"}));
        EXPECT_EQ(rows[5], "Graphics test 1|61.30|FPS|OK");
        EXPECT_EQ(rows[8], "Graphics test 4|37.42|FPS|OK");
        EXPECT_EQ(rows.mid(9), (QStringList{"Physics test|33.96|FPS|OK", "Combined test|26.07|FPS|OK"}));
    }
    XmlDocument failed;
    ASSERT_TRUE(failed.LoadBytes(ThreeDMark11ResultXml()
                                     .replace("<status>ok</status>", "<status>FAILED</status>")
                                     .replace("<status code=\"0\"/><primary_result unit=\"FPS\">33.96",
                                              "<status code=\"5\"/><primary_result unit=\"FPS\">33.96")
                                     .toUtf8()));
    MemoryDocument view;
    ModernResultRows::Build3DMark11Rows(failed, view);
    EXPECT_EQ(Rows(view)[2], "Graphics score|13,474||N/A");
    EXPECT_EQ(Rows(view)[9], "Physics test|33.96|FPS|N/A");
}

// ---- Whole files ----

class ModernArchives : public testing::Test {
protected:
    bool Read(const QString& path) {
        m_state = DocumentState{};
        m_state.DocumentPath = path;
        const QString extension = QFileInfo(path).suffix().toLower();
        return extension == "3dmark-11-result" ? ResultReaders::Read3DMark11Result(m_state, m_view)
                                               : ResultReaders::ReadModern3DMarkResult(m_state, m_view);
    }
    RecordingPrompts m_prompts;
    DocumentState m_state;
    MemoryDocument m_view;
};

TEST_F(ModernArchives, ReadTheWholeTimeSpyFile) {
    const ResultArchive archive("run1.3dmark-result", {{"Arielle.xml", TimeSpyArielleXml().toUtf8()},
                                                       {"Result.xml", TimeSpyResultXml().toUtf8()},
                                                       {"SI.xml", ModernSystemInfoXml().toUtf8()}});
    ASSERT_TRUE(Read(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark 2.29.8294");
    EXPECT_EQ(m_view.summaryText(SummaryLine::Model), "Contoso Z790 Vantage-ITX/ax");
    EXPECT_EQ(Rows(m_view).first(), "#Time Spy");
    EXPECT_EQ(Rows(m_view).last(), "CPU test|44.04|FPS|OK");
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(m_state.ExtractFolder));
}

TEST_F(ModernArchives, SystemInformationTurnedOffLeavesItsLinesEmpty) {
    const ResultArchive archive("run1.3dmark-result", {{"Arielle.xml", TimeSpyArielleXml().toUtf8()},
                                                       {"Result.xml", TimeSpyResultXml().toUtf8()},
                                                       {"SI.xml", "<SystemInfo></SystemInfo>"}});
    ASSERT_TRUE(Read(archive.path()));
    for (const SummaryLine line : {SummaryLine::Model, SummaryLine::Processor, SummaryLine::Memory,
                                   SummaryLine::Graphic, SummaryLine::VRAM, SummaryLine::OS})
        EXPECT_EQ(m_view.summaryText(line), "");
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark 2.29.8294");
    EXPECT_EQ(m_view.rowCount(), 7);
}

TEST_F(ModernArchives, WithoutUsableResultsTheSummaryShowsAndTheListStaysEmpty) {
    for (const QByteArray& results :
         {QByteArray(), QByteArray("<benchmark><results>"), ModernResultXml({}, {}).toUtf8()}) {
        std::vector<ZipMember> members{{"SI.xml", ModernSystemInfoXml().toUtf8()},
                                       {"Arielle.xml", TimeSpyArielleXml().toUtf8()}};
        if (!results.isNull()) members.push_back({"Result.xml", results});
        const ResultArchive archive("run1.3dmark-result", members);
        m_view.clearRows();
        ASSERT_TRUE(Read(archive.path())) << results.toStdString();
        EXPECT_EQ(m_view.rowCount(), 0);
        EXPECT_EQ(m_view.summaryText(SummaryLine::Graphic), "Tailspin Graphics TG-9070 Ti");
    }
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(ModernArchives, WithoutARunRecordUnitsComeFromTheNameTable) {
    const ResultArchive archive("run1.3dmark-result", {{"Result.xml", TimeSpyResultXml().toUtf8()},
                                                       {"SI.xml", ModernSystemInfoXml().toUtf8()}});
    ASSERT_TRUE(Read(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "");
    EXPECT_EQ(Rows(m_view).mid(4),
              (QStringList{"Graphics test 1|115.02|FPS|OK", "Graphics test 2|99.87|FPS|OK", "CPU test|44.04|FPS|OK"}));
}

TEST_F(ModernArchives, Read3DMark11Files) {
    const ResultArchive archive("run1.3dmark-11-result", {{"Result.xml", ThreeDMark11ResultXml().toUtf8()},
                                                          {"SI.xml", ModernSystemInfoXml().toUtf8()}});
    ASSERT_TRUE(Read(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark 11 1.0.132.0");
    EXPECT_EQ(Rows(m_view).first(), "#3DMark 11 Performance");
    EXPECT_EQ(m_view.rowCount(), 11);
}

}  // namespace
