// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModernDocuments.h"
#include "ResultDocuments.h"
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "app/mAppReadMark.h"
#include "reading/SystemDetails.h"
#include "reading/XmlDom.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The value of one line, or "(none)" when the section or the line is not there.
QString Value(const SystemDetailList& details, const QString& section, const QString& name) {
    const QString value = SystemDetails::Value(details, section, name);
    return value.isEmpty() ? QStringLiteral("(none)") : value;
}

SystemDetailList DetailsOf(const QString& systemInfoBody) {
    XmlDocument document;
    EXPECT_TRUE(document.LoadBytes(("<SystemInfo>" + systemInfoBody + "</SystemInfo>").toUtf8()));
    return SystemDetails::Gather(document);
}

struct DetailCase {
    const char* name;
    QString systemInfo;  // the elements inside <SystemInfo>
    QString section;
    QString line;
    QString expected;  // "(none)": the line is left out
};

class DetailLines : public testing::TestWithParam<DetailCase> {};

TEST_P(DetailLines, TakeTheValueFromItsSource) {
    const DetailCase& c = GetParam();
    EXPECT_EQ(Value(DetailsOf(c.systemInfo), c.section, c.line), c.expected);
}

const QString Processor =
    "<CPUID_Info><Processors><Processor><Processor_Name>Quasar 9</Processor_Name>"
    "<Processor_Specification>Northwind(R) Quasar(TM) 9 7950X</Processor_Specification>"
    "<Processor_Code_Name>Meridian</Processor_Code_Name><Processor_Package>Socket NW5</Processor_Package>"
    "<Core_Count>16</Core_Count><Thread_Count>32</Thread_Count></Processor></Processors>"
    "<Loads><Load><Thread_Count>1</Thread_Count><Highest_Freq>5725.4</Highest_Freq></Load>"
    "<Load><Thread_Count>32</Thread_Count><Highest_Freq>5140</Highest_Freq></Load><Max_Freq>5725.6</Max_Freq>"
    "</Loads></CPUID_Info>";
const QString Card =
    "<GPUZ_Info><GPUs><GPU><CARD_NAME>TG-9070 Ti</CARD_NAME><MEM_SIZE>12288</MEM_SIZE><MEM_TYPE>GDDR6X</MEM_TYPE>"
    "<MEM_BUS_WIDTH>192</MEM_BUS_WIDTH><CLOCK_GPU>2310</CLOCK_GPU><DRIVER_VER>32.0.15.6094</DRIVER_VER>"
    "<DRIVER_NAME_NICE>Tailspin 560.94</DRIVER_NAME_NICE><DRIVER_DATE>2026-08-14</DRIVER_DATE></GPU></GPUs></GPUZ_Info>"
    // DXGI's memory is capped at 3 GB: never the card's.
    "<DirectX_Info><DXGI><Adapter><DedicatedVideoMemory>3221225472</DedicatedVideoMemory></Adapter></DXGI>"
    "</DirectX_Info>"
    // The direct query may name the processor's graphics.
    "<Direct_Query_Info><GPU>Northwind Quasar Integrated</GPU></Direct_Query_Info>";

INSTANTIATE_TEST_SUITE_P(
    SystemDetails, DetailLines,
    testing::Values(
        DetailCase{"ProcessorName", Processor, "Processor", "Name", "Northwind(R) Quasar(TM) 9 7950X"},
        DetailCase{"ProcessorShortNameWithoutSpecification",
                   "<CPUID_Info><Processors><Processor><Processor_Name>Quasar 9</Processor_Name></Processor>"
                   "</Processors></CPUID_Info>",
                   "Processor", "Name", "Quasar 9"},
        DetailCase{"ProcessorFromTheDirectQueryWithoutScan",
                   "<Direct_Query_Info><CPU>Quasar 7</CPU></Direct_Query_Info>", "Processor", "Name", "Quasar 7"},
        DetailCase{"CodeName", Processor, "Processor", "Code name", "Meridian"},
        DetailCase{"Socket", Processor, "Processor", "Socket", "Socket NW5"},
        DetailCase{"CoresAndThreads", Processor, "Processor", "Cores and threads", "16 cores, 32 threads"},
        DetailCase{"ThreadsFromTheLogicalProcessors",
                   "<CPUID_Info><Processors><Processor><Core_Count>1</Core_Count></Processor></Processors></CPUID_Info>"
                   "<CPU_Info><Logical_Processors>2</Logical_Processors></CPU_Info>",
                   "Processor", "Cores and threads", "1 core, 2 threads"},
        DetailCase{"ClockOfOneThread", Processor, "Processor", "Highest clock, 1 thread", "5725 MHz"},
        DetailCase{"ClockOfAllThreads", Processor, "Processor", "Highest clock, 32 threads", "5140 MHz"},
        DetailCase{"HighestClock", Processor, "Processor", "Highest clock", "5726 MHz"},
        DetailCase{"OneCardUnnumbered", Card, "Graphics", "Card", "TG-9070 Ti"},
        DetailCase{"CardMemoryFromGpuZNotDxgi", Card, "Graphics", "Memory", "12 GB GDDR6X, 192-bit"},
        DetailCase{"GpuClock", Card, "Graphics", "GPU clock", "2310 MHz"},
        DetailCase{"DriverNameAndVersion", Card, "Graphics", "Driver", "Tailspin 560.94 (32.0.15.6094)"},
        DetailCase{"DriverDate", Card, "Graphics", "Driver date", "2026-08-14"},
        DetailCase{"SeveralCardsEachNumbered",
                   "<GPUZ_Info><GPUs><GPU><CARD_NAME>A</CARD_NAME></GPU><GPU><CARD_NAME>B</CARD_NAME>"
                   "<DRIVER_VER>1.2</DRIVER_VER></GPU></GPUs></GPUZ_Info>",
                   "Graphics", "Card 2: Driver", "1.2"},
        DetailCase{
            "CardWithoutGpuZFromTheScan",
            "<Display_Info><DirectDraw_Info><Primary_Device>TG-1</Primary_Device></DirectDraw_Info></Display_Info>"
            "<CPUID_Info><Devices><Display_Adapters><Display_Adapter><Name>TG-1</Name>"
            "<Memory_Size>8192</Memory_Size></Display_Adapter></Display_Adapters></Devices></CPUID_Info>",
            "Graphics", "Memory", "8 GB"},
        DetailCase{"TotalMemoryInstalled", "<Direct_Query_Info><Memory>32768</Memory></Direct_Query_Info>", "Memory",
                   "Total", "32 GB"},
        DetailCase{"TotalMemoryFromTheSlotTableWithoutDirectQuery",
                   "<Memory_Info><Capacity><DoubleValue base=\"2\" exp=\"20\">16384</DoubleValue></Capacity>"
                   "</Memory_Info>",
                   "Memory", "Total", "16 GB"},
        DetailCase{"ModulesFromSpdNotTheSlotTable",
                   "<Memory_Info><Module><Capacity><DoubleValue base=\"2\" exp=\"20\">2048</DoubleValue></Capacity>"
                   "</Module></Memory_Info><CPUID_Info><SPD_Info><SPD_Modules><SPD_Module><Manufacturer>Fabrikam"
                   "</Manufacturer><Part_Number>FB5-16G</Part_Number><Module_Size>16384</Module_Size>"
                   "<Module_Specification>DDR4-3200</Module_Specification></SPD_Module></SPD_Modules></SPD_Info>"
                   "</CPUID_Info>",
                   "Memory", "Module 1", "Fabrikam FB5-16G, 16 GB, DDR4-3200"},
        DetailCase{"ClockWithTheDataRate",
                   "<CPUID_Info><Memory><Clock_Frequency>1599.8</Clock_Frequency><Number_Of_Channels>2"
                   "</Number_Of_Channels></Memory></CPUID_Info>",
                   "Memory", "Clock", "1600 MHz (3200 MT/s)"},
        DetailCase{"BoardMaker", "<Motherboard_Info><Manufacturer>Contoso</Manufacturer></Motherboard_Info>",
                   "Mainboard and BIOS", "Made by", "Contoso"},
        DetailCase{"VirtualMachineBoardFromTheScan",
                   "<Motherboard_Info><Manufacturer></Manufacturer><Model>Virtual</Model></Motherboard_Info>"
                   "<CPUID_Info><Motherboard><System_Manufacturer>Example Hypervisor</System_Manufacturer>"
                   "</Motherboard></CPUID_Info>",
                   "Mainboard and BIOS", "Made by", "Example Hypervisor"},
        DetailCase{"BiosFromTheScan",
                   "<Motherboard_Info><Version>2</Version><BIOS_Release_Date>x</BIOS_Release_Date></Motherboard_Info>"
                   "<CPUID_Info><Motherboard><BIOS_Vendor>Contoso BIOS</BIOS_Vendor><BIOS_Version>7.10</BIOS_Version>"
                   "<BIOS_Date>2026-05-02</BIOS_Date></Motherboard></CPUID_Info>",
                   "Mainboard and BIOS", "BIOS", "Contoso BIOS 7.10"},
        DetailCase{"Drive",
                   "<Storage_Devices><Storage_Device><Model>NV2</Model><Drive_Type>SSD</Drive_Type><Interface_Type>"
                   "NVMe</Interface_Type><Capacity><DoubleValue base=\"2\" exp=\"30\">512</DoubleValue></Capacity>"
                   "</Storage_Device></Storage_Devices>",
                   "Drives", "Drive 1", "NV2: SSD, NVMe, 512 GB"},
        DetailCase{
            "DriveSizeFromTheDirectQuery",
            "<Storage_Devices><Storage_Device><Model>NV2</Model></Storage_Device></Storage_Devices>"
            "<Direct_Query_Info><Storage><Drive><Size>1099511627776</Size></Drive></Storage></Direct_Query_Info>",
            "Drives", "Drive 1", "NV2: 1 TB"},
        DetailCase{"WindowsElevenByItsBuild",
                   "<Operating_System_Info><Name>Windows 10 Pro</Name><Version><Number>10.0.22631</Number></Version>"
                   "</Operating_System_Info>",
                   "Operating system", "Name", "Windows 11 Pro"},
        DetailCase{"WindowsTenStays",
                   "<Operating_System_Info><Name>Windows 10 Pro</Name><Version><Number>10.0.19045</Number></Version>"
                   "</Operating_System_Info>",
                   "Operating system", "Build", "19045"},
        DetailCase{"DisplayFromDxgiNotTheMonitorTable",
                   "<Monitor_Info><Monitor><Max_Resolution>1600x1200</Max_Resolution></Monitor></Monitor_Info>"
                   "<DirectX_Info><DXGI><Adapter><Output><PhysicalWidth>2560</PhysicalWidth><PhysicalHeight>1440"
                   "</PhysicalHeight><ScalePercentage>125</ScalePercentage></Output></Adapter></DXGI></DirectX_Info>",
                   "Display", "Display 1", "2560 x 1440, scale 125 %"},
        DetailCase{"EmptyValuesAreLeftOut",
                   "<GPUZ_Info><GPUs><GPU><CARD_NAME>A</CARD_NAME><MEM_SIZE>0</MEM_SIZE><CLOCK_GPU></CLOCK_GPU></GPU>"
                   "</GPUs></GPUZ_Info>",
                   "Graphics", "Memory", "(none)"}),
    CaseName());

TEST(SystemDetails, AnEmptySystemInformationHasNoSections) {
    EXPECT_TRUE(DetailsOf("").empty());
    XmlDocument none;
    EXPECT_TRUE(SystemDetails::Gather(none).empty());
    EXPECT_TRUE(SystemDetails::GatherClassic(none).empty());
}

TEST(SystemDetails, TheRunItsTimesAndTests) {
    XmlDocument record;
    ASSERT_TRUE(
        record.LoadBytes("<benchmark_run><application_info>"
                         "<info><name>application_name</name><value>3DMark</value></info>"
                         "<info><name>application_version</name><value>2.29.8294 s64</value></info>"
                         "<info><name>benchmark_start_time</name><value>2026-07-01T23:58:30-07:00</value></info>"
                         "<info><name>benchmark_finish_time</name><value>2026-07-02T01:02:03.250-07:00</value></info>"
                         "</application_info></benchmark_run>"));
    SystemDetailList details;
    SystemDetails::AddRun(details, record, {"Time Spy", "Time Spy - loop 1"});
    EXPECT_EQ(Value(details, "Run", "Started"), "2026-07-01 23:58:30 -07:00");
    EXPECT_EQ(Value(details, "Run", "Finished"), "2026-07-02 01:02:03 -07:00");
    EXPECT_EQ(Value(details, "Run", "Duration"), "1 h 3 min 33 s");
    EXPECT_EQ(Value(details, "Run", "Benchmark"), "3DMark 2.29.8294");
    EXPECT_EQ(Value(details, "Run", "Tests"), "Time Spy, Time Spy - loop 1");

    // A finish before the start gives no duration; no times, no lines for them.
    XmlDocument odd;
    ASSERT_TRUE(
        odd.LoadBytes("<r><application_info><info><name>benchmark_start_time</name><value>2026-07-02T10:00:00Z"
                      "</value></info><info><name>benchmark_finish_time</name><value>2026-07-02T09:00:00Z"
                      "</value></info></application_info></r>"));
    SystemDetailList oddDetails;
    SystemDetails::AddRun(oddDetails, odd, {});
    EXPECT_EQ(Value(oddDetails, "Run", "Started"), "2026-07-02 10:00:00 +00:00");
    EXPECT_EQ(Value(oddDetails, "Run", "Duration"), "(none)");
}

TEST(SystemDetails, TheClassicFilesShowWhatTheirSystemInformationHas) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(resultgen::SystemInfoXml("3DMark06").toUtf8()));
    const SystemDetailList details = SystemDetails::GatherClassic(document);
    EXPECT_EQ(Value(details, "Processor", "Name"), "Northwind Quasar X2 4800+");
    EXPECT_EQ(Value(details, "Processor", "Clock"), "2412 MHz");
    EXPECT_EQ(Value(details, "Graphics", "Memory"), "256 MB");
    EXPECT_EQ(Value(details, "Memory", "Module 2"), "1 GB");
    EXPECT_EQ(Value(details, "Mainboard and BIOS", "Chipset"), "Fabrikam FX-9 Express");
    EXPECT_EQ(Value(details, "Operating system", "Service pack"), "Service Pack 2");
    EXPECT_EQ(Value(details, "Run", "Test"), "(none)");
}

TEST(SystemDetails, PlainTextAndRows) {
    const SystemDetailList details{{"Processor", {{"Name", "Quasar"}, {"Socket", "NW5"}}}, {"Run", {{"Test", "X"}}}};
    EXPECT_EQ(SystemDetails::PlainText(details), "Processor\n  Name: Quasar\n  Socket: NW5\n\nRun\n  Test: X\n");
    MemoryDocument rows;
    SystemDetails::WriteRows(details, rows, "System Details: ");
    ASSERT_EQ(rows.rowCount(), 5);
    EXPECT_EQ(rows.rowName(0), "System Details: Processor");
    EXPECT_EQ(rows.rowKind(1), RowKind::Result);
    EXPECT_EQ(rows.rowCell(2, 1), "NW5");
    EXPECT_EQ(rows.rowValue(4), "X");
}

// The details come with the file, in the same reading: every kind that has system information.
TEST(SystemDetails, AreReadWithTheFile) {
    struct Kind {
        const char* file;
        const char* section;
        const char* line;
        const char* value;
    };
    for (const Kind& kind :
         {Kind{"contoso-timespy.3dmark-result", "Run", "Test", "Time Spy"},
          Kind{"contoso-timespy.3dmark-result", "Graphics", "Card 1: Driver", "Tailspin 560.94 (32.0.15.6094)"},
          Kind{"contoso-timespy.3dmark-result", "Run", "Duration", "4 min 36 s"},
          Kind{"fabrikam-desktop.3dmark-11-result", "Run", "Benchmark", "3DMark 11 1.0.132.0"},
          Kind{"contoso-vantage.3dr", "Graphics", "Card", "Tailspin Graphics TG-7900 GT"},
          Kind{"contoso-vantage.pcr", "Memory", "Total", "2 GB"}}) {
        MemoryDocument document;
        ASSERT_TRUE(mAppReadMark::LoadResultFile(QStringLiteral(EXAMPLES_DIR "/") + kind.file, document)) << kind.file;
        EXPECT_EQ(Value(document.details(), kind.section, kind.line), kind.value) << kind.file;
    }
}

}  // namespace
