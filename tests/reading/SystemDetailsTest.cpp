// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModernDocuments.h"
#include "ResultDocuments.h"
#include "TestSupport.h"
#include "ZipWriter.h"
#include "app/MemoryDocument.h"
#include "app/mAppReadMark.h"
#include "reading/SystemDetails.h"
#include "reading/XmlDom.h"
#include "reading/mUnZip.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The value of one line, or "(none)" when the section or the line is not there.
QString Value(const SystemDetailList& details, const QString& section, const QString& name) {
    // Both a missing line and an empty value come back as "(none)", so one expectation covers a
    // line being left out either way.
    const QString value = SystemDetails::Value(details, section, name);
    return value.isEmpty() ? QStringLiteral("(none)") : value;
}

// EXPECT rather than ASSERT: gtest's ASSERT macros need a function returning void, and this helper
// returns the gathered list.
SystemDetailList DetailsOf(const QString& systemInfoBody) {
    XmlDocument document;
    EXPECT_TRUE(document.LoadBytes(("<SystemInfo>" + systemInfoBody + "</SystemInfo>").toUtf8()));
    return SystemDetails::Gather(document);
}

// One parameterised case: the SystemInfo body, and the section and line whose value is compared.
struct DetailCase {
    const char* name;
    QString systemInfo;  // the elements inside <SystemInfo>
    QString section;
    QString line;
    QString expected;  // "(none)": the line is left out
};

class DetailLines : public testing::TestWithParam<DetailCase> {};

// Each case gathers its own document, so the cases share nothing.
TEST_P(DetailLines, TakeTheValueFromItsSource) {
    const DetailCase& c = GetParam();
    EXPECT_EQ(Value(DetailsOf(c.systemInfo), c.section, c.line), c.expected);
}

// Specification wins over the short Processor_Name when both exist. Clocks round to the nearest
// MHz: load 1's 5725.4 gives "5725 MHz", and Max_Freq 5725.6 gives the plain "Highest clock" "5726
// MHz". Each load's thread count names its line: "1 thread", "32 threads".
const QString Processor =
    "<CPUID_Info><Processors><Processor><Processor_Name>Quasar 9</Processor_Name>"
    "<Processor_Specification>Northwind(R) Quasar(TM) 9 7950X</Processor_Specification>"
    "<Processor_Code_Name>Meridian</Processor_Code_Name><Processor_Package>Socket NW5</Processor_Package>"
    "<Core_Count>16</Core_Count><Thread_Count>32</Thread_Count></Processor></Processors>"
    "<Loads><Load><Thread_Count>1</Thread_Count><Highest_Freq>5725.4</Highest_Freq></Load>"
    "<Load><Thread_Count>32</Thread_Count><Highest_Freq>5140</Highest_Freq></Load><Max_Freq>5725.6</Max_Freq>"
    "</Loads></CPUID_Info>";
// MEM_SIZE 12288 is shown as "12 GB", followed by type and bus width. The driver line puts
// DRIVER_NAME_NICE first and DRIVER_VER in parentheses.
const QString Card =
    "<GPUZ_Info><GPUs><GPU><CARD_NAME>TG-9070 Ti</CARD_NAME><MEM_SIZE>12288</MEM_SIZE><MEM_TYPE>GDDR6X</MEM_TYPE>"
    "<MEM_BUS_WIDTH>192</MEM_BUS_WIDTH><CLOCK_GPU>2310</CLOCK_GPU><DRIVER_VER>32.0.15.6094</DRIVER_VER>"
    "<DRIVER_NAME_NICE>Tailspin 560.94</DRIVER_NAME_NICE><DRIVER_DATE>2026-08-14</DRIVER_DATE></GPU></GPUs></GPUZ_Info>"
    // DXGI's memory is capped at 3 GB: never the card's.
    "<DirectX_Info><DXGI><Adapter><DedicatedVideoMemory>3221225472</DedicatedVideoMemory></Adapter></DXGI>"
    "</DirectX_Info>"
    // The direct query may name the processor's graphics.
    "<Direct_Query_Info><GPU>Northwind Quasar Integrated</GPU></Direct_Query_Info>";

// The memory timings of the processor-ID scan; each argument is an element's text, or null for
// none.
QString MemoryTimings(const char* cas, const char* rasToCas, const char* precharge, const char* active,
                      const char* commandRate = nullptr) {
    // Only non-null timings become elements, always in this order; a null makes that element
    // absent rather than empty.
    QString body;
    // "22.000000" is shown as 22 and a half cycle such as 2.5 is kept. Command_Rate 2 becomes ",
    // 2T", and -1 adds nothing. The Timings line needs all four of the first values, while CAS
    // latency alone still shows.
    for (const auto& [name, text] :
         {std::pair{"CAS_Latency", cas}, std::pair{"RAS_To_CAS_Delay", rasToCas}, std::pair{"RAS_Precharge", precharge},
          std::pair{"TRAS", active}, std::pair{"Command_Rate", commandRate}})
        if (text) body += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), QLatin1String(text));
    return "<CPUID_Info><Memory>" + body + "</Memory></CPUID_Info>";
}

// One drive with its capacity as the storage table writes it: mantissa, base and exponent.
QString DriveOf(const char* mantissa, const char* base = "10", const char* exponent = "9") {
    // The capacity in bytes is mantissa × base^exponent; with the default 10^9 the mantissa reads
    // as decimal gigabytes.
    return QStringLiteral(
               "<Storage_Devices><Storage_Device><Model>NV2</Model><Drive_Type>SSD</Drive_Type>"
               "<Capacity><DoubleValue base=\"%1\" exp=\"%2\">%3</DoubleValue></Capacity>"
               "</Storage_Device></Storage_Devices>")
        .arg(QLatin1String(base), QLatin1String(exponent), QLatin1String(mantissa));
}

// The storage table says "SCSI" for both drives; the disk table's Plug and Play ids tell NVMe
// from the rest, matched by device id whatever the order.
const QString ScsiDrives =
    "<Storage_Devices><Storage_Device><Device_ID>\\\\.\\PHYSICALDRIVE0</Device_ID><Model>NV2</Model>"
    "<Interface_Type>SCSI</Interface_Type></Storage_Device><Storage_Device><Device_ID>\\\\.\\PHYSICALDRIVE1"
    "</Device_ID><Model>Array 5</Model><Interface_Type>SCSI</Interface_Type></Storage_Device></Storage_Devices>"
    "<WMI_Info><Win32DiskDrives><Win32DiskDrive><DeviceID>\\\\.\\PHYSICALDRIVE1</DeviceID><PNPDeviceID>"
    "SCSI\\DISK&amp;VEN_FABRIKAM&amp;PROD_ARRAY_5\\4&amp;0&amp;0&amp;000100</PNPDeviceID></Win32DiskDrive>"
    "<Win32DiskDrive><DeviceID>\\\\.\\PHYSICALDRIVE0</DeviceID><PNPDeviceID>SCSI\\DISK&amp;VEN_NVME&amp;"
    "PROD_CONTOSO_NV2\\5&amp;0&amp;0&amp;000000</PNPDeviceID></Win32DiskDrive></Win32DiskDrives></WMI_Info>";

// One card with these elements besides its name.
QString CardWith(const QString& elements) {
    // Most bus cases give only the bus elements. "x16 4.0 @ x16 4.0" runs at its full link, so it
    // is shown once as "PCIe 4.0 x16". "x16 5.0 @ x8 1.1" adds the present link in parentheses,
    // and any other form, like "AGP 8x", stays as written.
    return "<GPUZ_Info><GPUs><GPU><CARD_NAME>TG-9070</CARD_NAME>" + elements + "</GPU></GPUs></GPUZ_Info>";
}

// Dates are rewritten as year-month-day. 12/17/2021 is read month first, and 27/09/2023 day first
// since 27 cannot be a month. A two-digit 99 becomes 1999, and dots mean day first. 02/30/2025 is
// no real date and "Sep 2023" no known form, so both stay as written.
QString BiosDated(const QString& date) {
    return "<CPUID_Info><Motherboard><BIOS_Date>" + date + "</BIOS_Date></Motherboard></CPUID_Info>";
}

// One card gives an unnumbered "Card" line, and several give "Card N: …" lines. Modules come from
// the SPD table, not the slot table. Drive sizes use the decimal label rounded down with the
// binary size after it: 2^41 bytes is "2.1 TB (2 TiB)", and 499.9999999999 × 10^9 still reads "500
// GB". A 10.0.22631 build names Windows 11 while 19045 stays 10. Zero or empty card values leave
// their line out.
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
        DetailCase{"BoostClock", CardWith("<CLOCK_GPU>1920</CLOCK_GPU><CLOCK_GPU_BOOST>2505</CLOCK_GPU_BOOST>"),
                   "Graphics", "Boost clock", "2505 MHz"},
        DetailCase{"NoBoostClockWithoutBoost", CardWith("<CLOCK_GPU_BOOST>0</CLOCK_GPU_BOOST>"), "Graphics",
                   "Boost clock", "(none)"},
        DetailCase{"AbsurdBoostClockLeftOut", CardWith("<CLOCK_GPU_BOOST>1e30</CLOCK_GPU_BOOST>"), "Graphics",
                   "Boost clock", "(none)"},
        DetailCase{"BusAtItsFullLink",
                   CardWith("<BUS_INTERFACE_NAME>PCI-Express</BUS_INTERFACE_NAME><BUS_INTERFACE_NAME_AND_SPEED>"
                            "PCIe x16 4.0 @ x16 4.0</BUS_INTERFACE_NAME_AND_SPEED>"),
                   "Graphics", "Bus", "PCIe 4.0 x16"},
        DetailCase{"BusWithTheSlowerLinkOfTheMoment",
                   CardWith("<BUS_INTERFACE_NAME_AND_SPEED>PCIe x16 5.0 @ x8 1.1</BUS_INTERFACE_NAME_AND_SPEED>"),
                   "Graphics", "Bus", "PCIe 5.0 x16 (now at 1.1 x8)"},
        DetailCase{"BusOfAnotherFormAsItIs",
                   CardWith("<BUS_INTERFACE_NAME_AND_SPEED>AGP 8x</BUS_INTERFACE_NAME_AND_SPEED>"), "Graphics", "Bus",
                   "AGP 8x"},
        DetailCase{"BusByItsNameWithoutSpeed", CardWith("<BUS_INTERFACE_NAME>PCI-Express</BUS_INTERFACE_NAME>"),
                   "Graphics", "Bus", "PCI-Express"},
        DetailCase{"ResizableBar", CardWith("<RESIZABLE_BAR>Enabled</RESIZABLE_BAR>"), "Graphics", "Resizable BAR",
                   "Enabled"},
        DetailCase{"DriverDateMonthFirstWithDashes", CardWith("<DRIVER_DATE>9-5-2024</DRIVER_DATE>"), "Graphics",
                   "Driver date", "2024-09-05"},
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
        DetailCase{"TimingsTogether", MemoryTimings("22.000000", "22", "22", "52", "2"), "Memory", "Timings",
                   "22-22-22-52, 2T"},
        DetailCase{"TimingsWithoutAKnownCommandRate", MemoryTimings("36.000000", "38", "38", "86", "-1"), "Memory",
                   "Timings", "36-38-38-86"},
        DetailCase{"CasLatencyAloneAsAWholeNumber", MemoryTimings("22.000000", "22", nullptr, "52"), "Memory",
                   "CAS latency", "22"},
        DetailCase{"NoTimingsWithOneMissing", MemoryTimings("22.000000", "22", nullptr, "52"), "Memory", "Timings",
                   "(none)"},
        DetailCase{"HalfCycleCasLatency", MemoryTimings("2.5", "3", "3", "8", "1"), "Memory", "Timings",
                   "2.5-3-3-8, 1T"},
        DetailCase{"AbsurdCasLatencyLeftOut", MemoryTimings("1e30", "22", "22", "52", "2"), "Memory", "CAS latency",
                   "(none)"},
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
                   "NVMe</Interface_Type><Capacity><DoubleValue base=\"10\" exp=\"9\">512.110190592</DoubleValue>"
                   "</Capacity></Storage_Device></Storage_Devices>",
                   "Drives", "Drive 1", "NV2: SSD, NVMe, 512 GB (477 GiB)"},
        DetailCase{
            "DriveSizeFromTheDirectQuery",
            "<Storage_Devices><Storage_Device><Model>NV2</Model></Storage_Device></Storage_Devices>"
            "<Direct_Query_Info><Storage><Drive><Size>1099511627776</Size></Drive></Storage></Direct_Query_Info>",
            "Drives", "Drive 1", "NV2: 1 TB (1 TiB)"},
        DetailCase{"NvmeBehindTheScsiDriver", ScsiDrives, "Drives", "Drive 1", "NV2: NVMe"},
        DetailCase{"ScsiStaysScsi", ScsiDrives, "Drives", "Drive 2", "Array 5: SCSI"},
        // Labelled in decimal units, rounded down; the binary size after it.
        DetailCase{"DriveOfOneTerabyteInPowersOfSixteen", DriveOf("14.554858692", "16", "9"), "Drives", "Drive 1",
                   "NV2: SSD, 1 TB (932 GiB)"},
        DetailCase{"DriveOfTwoBinaryTerabytesLabelledTwo", DriveOf("2048.40728064"), "Drives", "Drive 1",
                   "NV2: SSD, 2 TB (1.86 TiB)"},
        DetailCase{"DriveOfExactlyTwoTebibytes", DriveOf("2", "2", "40"), "Drives", "Drive 1",
                   "NV2: SSD, 2.1 TB (2 TiB)"},
        DetailCase{"SmallDriveWithADecimal", DriveOf("14.40246528"), "Drives", "Drive 1",
                   "NV2: SSD, 14.4 GB (13.4 GiB)"},
        DetailCase{"DriveAHairShortOfItsRoundSize", DriveOf("499.9999999999"), "Drives", "Drive 1",
                   "NV2: SSD, 500 GB (466 GiB)"},
        DetailCase{"AbsurdDriveSizeLeftOut", DriveOf("1", "10", "30"), "Drives", "Drive 1", "NV2: SSD"},
        DetailCase{"BiosDateMonthFirst", BiosDated("12/17/2021"), "Mainboard and BIOS", "BIOS date", "2021-12-17"},
        DetailCase{"BiosDateWithATwoDigitYear", BiosDated("06/09/99"), "Mainboard and BIOS", "BIOS date", "1999-06-09"},
        DetailCase{"BiosDateDayFirstWhenItCannotBeAMonth", BiosDated("27/09/2023"), "Mainboard and BIOS", "BIOS date",
                   "2023-09-27"},
        DetailCase{"BiosDateWithDotsDayFirst", BiosDated("09.06.2025"), "Mainboard and BIOS", "BIOS date",
                   "2025-06-09"},
        DetailCase{"BiosDateYearFirst", BiosDated("2025/6/9"), "Mainboard and BIOS", "BIOS date", "2025-06-09"},
        DetailCase{"BiosDateNotRealAsItIs", BiosDated("02/30/2025"), "Mainboard and BIOS", "BIOS date", "02/30/2025"},
        DetailCase{"BiosDateOfAnotherFormAsItIs", BiosDated("Sep 2023"), "Mainboard and BIOS", "BIOS date", "Sep 2023"},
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

// The file is read in parts; the disk table, deep in the management tables, is one of them.
TEST(SystemDetails, NvmeIsFoundInTheFileAsRead) {
    // SI.xml also carries a setup-API device list naming an NVMe vendor id. Drive 2 staying SCSI
    // shows that list does not mark every drive.
    const ResultArchive archive(
        "nvme.3dmark-result",
        {{"Arielle.xml", resultgen::TimeSpyArielleXml().toUtf8()},
         {"Result.xml", resultgen::TimeSpyResultXml().toUtf8()},
         {"SI.xml", ("<SystemInfo><SetupApi_Info><Devices><Device><DeviceID>SCSI\\DISK&amp;VEN_NVME</DeviceID>"
                     "</Device></Devices></SetupApi_Info>" +
                     ScsiDrives + "</SystemInfo>")
                        .toUtf8()}});
    // The details are gathered as a part of LoadResultFile, not by a separate call.
    MemoryDocument document;
    ASSERT_TRUE(mAppReadMark::LoadResultFile(archive.path(), document));
    // PHYSICALDRIVE0 comes second in the disk table yet is still matched by its device id to the
    // NVMe Plug and Play id.
    EXPECT_EQ(Value(document.details(), "Drives", "Drive 1"), "NV2: NVMe");
    EXPECT_EQ(Value(document.details(), "Drives", "Drive 2"), "Array 5: SCSI");
}

// An empty SystemInfo element and a never-loaded document both give no sections, for the current
// and the classic gatherers alike.
TEST(SystemDetails, AnEmptySystemInformationHasNoSections) {
    EXPECT_TRUE(DetailsOf("").empty());
    XmlDocument none;
    EXPECT_TRUE(SystemDetails::Gather(none).empty());
    EXPECT_TRUE(SystemDetails::GatherClassic(none).empty());
}

// The run's lines come from the record's name/value pairs.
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
    // The tests are passed in and shown joined with ", ".
    SystemDetails::AddRun(details, record, {"Time Spy", "Time Spy - loop 1"});
    // Times keep their own offset and drop the "T" and any fraction of a second.
    EXPECT_EQ(Value(details, "Run", "Started"), "2026-07-01 23:58:30 -07:00");
    EXPECT_EQ(Value(details, "Run", "Finished"), "2026-07-02 01:02:03 -07:00");
    // 23:58:30 to 01:02:03.250 the next day is 1 h 3 min 33.25 s, shown as "1 h 3 min 33 s".
    EXPECT_EQ(Value(details, "Run", "Duration"), "1 h 3 min 33 s");
    // Only the version's first word is kept: "2.29.8294 s64" gives "2.29.8294".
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
    // "Z" is shown as "+00:00".
    EXPECT_EQ(Value(oddDetails, "Run", "Started"), "2026-07-02 10:00:00 +00:00");
    EXPECT_EQ(Value(oddDetails, "Run", "Duration"), "(none)");
}

// The classic gatherer reads the older system-information layout: a clock line, unnamed modules by
// size, a chipset and a service pack.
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
    // The classic details have no run section, so no Test line.
    EXPECT_EQ(Value(details, "Run", "Test"), "(none)");
}

// Comparing runs and the library gather the graphics cards and the run alone: what they take
// (the driver, the run's date, preset and resolution) is what all the details say.
TEST(SystemDetails, TheDriverAndTheRunAloneAreWhatAllTheDetailsSay) {
    // Every result file of the four extensions in both folders is listed.
    QStringList files;
    for (const QString& folder : {QStringLiteral(EXAMPLES_DIR), QStringLiteral(REAL_FILES_DIR)})
        for (const QFileInfo& file :
             QDir(folder).entryInfoList({"*.3dr", "*.pcr", "*.3dmark-result", "*.3dmark-11-result"}, QDir::Files))
            files << file.filePath();
    // At least seven files must be found, so a wrong or empty folder cannot let the loop pass with
    // nothing read.
    ASSERT_GE(files.size(), 7);
    for (const QString& file : files) {
        SystemDetailList taken[2];
        // Each file is loaded twice into fresh documents: slot 0 holds all details, slot 1 only
        // the driver and the run.
        for (const DetailsWanted wanted : {DetailsWanted::All, DetailsWanted::DriverAndRun}) {
            MemoryDocument document;
            document.setWantedDetails(wanted);
            ASSERT_TRUE(mAppReadMark::LoadResultFile(file, document)) << file.toStdString();
            taken[wanted == DetailsWanted::All ? 0 : 1] = document.details();
        }
        // The driver text must be the same whether the cards were gathered alone or with
        // everything else.
        EXPECT_EQ(SystemDetails::DriverText(taken[1]), SystemDetails::DriverText(taken[0])) << file.toStdString();
        for (const char* line : {"Started", "Preset", "Resolution"})
            EXPECT_EQ(Value(taken[1], "Run", line), Value(taken[0], "Run", line)) << file.toStdString() << line;
        // The older files' few details come whole; a newer file's are cut to the two sections.
        if (file.endsWith(QLatin1String("-result"))) {
            // A name ending "-result" marks the newer archives, whose cut details may hold at most
            // the two sections; the older kinds are not checked for size.
            EXPECT_LE(taken[1].size(), 2u) << file.toStdString();
        }
    }
}

TEST(SystemDetails, PlainTextAndRows) {
    const SystemDetailList details{{"Processor", {{"Name", "Quasar"}, {"Socket", "NW5"}}}, {"Run", {{"Test", "X"}}}};
    // A section's title goes on its own line, each line is indented two spaces as "name: value", a
    // blank line falls between sections, and the text ends in a newline.
    EXPECT_EQ(SystemDetails::PlainText(details), "Processor\n  Name: Quasar\n  Socket: NW5\n\nRun\n  Test: X\n");
    MemoryDocument rows;
    // A heading row per section, with the prefix, then one row per line: Processor, Name, Socket,
    // Run and Test, five rows in all.
    SystemDetails::WriteRows(details, rows, "System Details: ");
    ASSERT_EQ(rows.rowCount(), 5);
    EXPECT_EQ(rows.rowName(0), "System Details: Processor");
    // Row 1 is Name, a line row rather than a heading.
    EXPECT_EQ(rows.rowKind(1), RowKind::Result);
    EXPECT_EQ(rows.rowCell(2, RowText::Value), "NW5");
    // Row 4 is Run's Test line.
    EXPECT_EQ(rows.rowValue(4), "X");
}

// The details come with the file, in the same reading: every kind that has system information.
// Every number of a current file's SI.xml made absurd (1e30, and every power 10^400): the file
// still opens, and no detail shows an overflowed number; the lines that cannot be are left out.
TEST(SystemDetails, AbsurdNumbersNeverStopTheFileOrShowOverflowedValues) {
    // The rewritten archives are written here and removed with the directory.
    QTemporaryDir dir;
    QStringList files{QStringLiteral(EXAMPLES_DIR "/contoso-timespy.3dmark-result"),
                      QStringLiteral(EXAMPLES_DIR "/northwind-stress.3dmark-result")};
    for (const QFileInfo& real : QDir(QStringLiteral(REAL_FILES_DIR)).entryInfoList({"*.3dmark-result"}, QDir::Files))
        files << real.filePath();
    // Element text made only of digits, with or without a decimal part, is replaced by 1e30.
    static const QRegularExpression number(QStringLiteral(">(\\d+(\\.\\d+)?)<"));
    // Every exp attribute becomes 400, so each DoubleValue's power becomes 10^400 (with base 10),
    // beyond what a double holds.
    static const QRegularExpression power(QStringLiteral("exp=\"[^\"]*\""));
    qsizetype made = 0;  // numbers made absurd, in all
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        std::vector<resultgen::ZipMember> members;
        // The archive is copied member by member; only SI.xml is changed.
        for (const QString& name : mUnZip::MemberNames(file)) {
            QByteArray bytes;
            ASSERT_TRUE(mUnZip::ReadMember(file, name, mUnZip::MaxOtherMemberBytes, bytes).ok());
            if (name == QLatin1String("SI.xml")) {
                // The encoding is taken from the bytes, UTF-8 if none is found, and written back
                // with a byte-order mark, so the reader decodes the altered text as it did the
                // original.
                const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
                QString text = QStringDecoder(encoding)(bytes);
                text.replace(number, QStringLiteral(">1e30<")).replace(power, QStringLiteral("exp=\"400\""));
                made += text.count(QStringLiteral(">1e30<"));
                bytes = QStringEncoder(encoding, QStringConverter::Flag::WriteBom)(text);
            }
            members.push_back({name, bytes});
        }
        const QString absurd = dir.filePath(QFileInfo(file).fileName());
        // An empty return from WriteZip is taken as success.
        ASSERT_TRUE(resultgen::WriteZip(absurd, members).isEmpty());
        MemoryDocument document;
        ASSERT_TRUE(mAppReadMark::LoadResultFile(absurd, document));
        // Rows are still there, so the absurd numbers did not stop the file from opening.
        EXPECT_GT(document.rowCount(), 0);
        // An overflowed number would show as a long negative integer (six or more digits after a
        // minus), "inf", "nan" or an exponent such as "e+30".
        static const QRegularExpression overflowed(QStringLiteral("-\\d{6,}|\\binf\\b|\\bnan\\b|e\\+\\d"),
                                                   QRegularExpression::CaseInsensitiveOption);
        for (const DetailSection& section : document.details())
            for (const DetailLine& line : section.lines)
                EXPECT_FALSE(overflowed.match(line.value).hasMatch())
                    << section.title.toStdString() << ": " << line.name.toStdString() << " = "
                    << line.value.toStdString();
    }
}

// One example file per kind and line, read with the default wanted details. The 3DMark 11 file and
// the two classic files show details also come with the older kinds.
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
        // The same reading that loads the file fills the details.
        ASSERT_TRUE(mAppReadMark::LoadResultFile(QStringLiteral(EXAMPLES_DIR "/") + kind.file, document)) << kind.file;
        EXPECT_EQ(Value(document.details(), kind.section, kind.line), kind.value) << kind.file;
    }
}

}  // namespace
