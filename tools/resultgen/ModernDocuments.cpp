// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModernDocuments.h"

namespace resultgen {

// Fills %1 to %8 from the machine, in order: board maker, board model, CPU, memory, GPU, GPU
// memory, OS name and OS version. Placeholders that occur several times, such as %5 for the GPU,
// are all replaced. Lines end in CRLF. The root stays open until the end, so padding can go inside
// it.
QString ModernSystemInfoXml(const ModernMachine& m, int padTo) {
    QString xml =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<SystemInfo version=\"5.71.1214\">\r\n"
            "  <Motherboard_Info>\r\n"
            "    <Manufacturer>%1</Manufacturer>\r\n"
            "    <Model>%2</Model>\r\n"
            "    <BIOS><Vendor>Contoso BIOS Works</Vendor><Version>7.10</Version></BIOS>\r\n"
            "  </Motherboard_Info>\r\n"
            "  <Direct_Query_Info>\r\n"
            "    <CPU>%3</CPU>\r\n"
            "    <Memory>%4</Memory>\r\n"
            "  </Direct_Query_Info>\r\n"
            "  <Memory_Info>\r\n"
            "    <Capacity><DoubleValue base=\"2\" exp=\"20\">32511</DoubleValue></Capacity>\r\n"
            "    <Module><Capacity><DoubleValue base=\"2\" exp=\"20\">16384</DoubleValue></Capacity></Module>\r\n"
            "  </Memory_Info>\r\n"
            "  <Display_Info>\r\n"
            "    <DirectDraw_Info>\r\n"
            "      <Primary_Device>%5</Primary_Device>\r\n"
            "      <Driver_Version>32.0.15.6094</Driver_Version>\r\n"
            "    </DirectDraw_Info>\r\n"
            "  </Display_Info>\r\n"
            "  <GPUZ_Info>\r\n"
            "    <GPUs>\r\n"
            "      <GPU><CARD_NAME>%5</CARD_NAME><GPU_NAME>TG104</GPU_NAME><SUBVENDOR_NAME>Tailspin</SUBVENDOR_NAME>"
            "<MEM_SIZE>%6</MEM_SIZE><MEM_TYPE>GDDR6X</MEM_TYPE><MEM_BUS_WIDTH>192</MEM_BUS_WIDTH>"
            "<CLOCK_GPU>2310</CLOCK_GPU><CLOCK_MEM>1313</CLOCK_MEM><DRIVER_VER>32.0.15.6094</DRIVER_VER>"
            "<DRIVER_NAME_NICE>Tailspin 560.94</DRIVER_NAME_NICE><DRIVER_DATE>2026-08-14</DRIVER_DATE>"
            "<BIOS_VER>95.04.5E.00.8C</BIOS_VER></GPU>\r\n"
            "      <GPU><CARD_NAME>Northwind Quasar Integrated</CARD_NAME><MEM_SIZE>0</MEM_SIZE></GPU>\r\n"
            "    </GPUs>\r\n"
            "  </GPUZ_Info>\r\n"
            "  <CPUID_Info>\r\n"
            "    <Motherboard>\r\n"
            "      <System_Manufacturer>%1</System_Manufacturer>\r\n"
            "      <System_Product_Name>%2</System_Product_Name>\r\n"
            "      <BIOS_Vendor>Contoso BIOS Works</BIOS_Vendor><BIOS_Version>7.10</BIOS_Version>"
            "<BIOS_Date>2026-05-02</BIOS_Date>\r\n"
            "    </Motherboard>\r\n"
            "    "
            "<Processors><Processor><Processor_Specification>%3</Processor_Specification>"
            "<Processor_Code_Name>Meridian</Processor_Code_Name><Processor_Package>Socket NW5</Processor_Package>"
            "<Core_Count>16</Core_Count><Thread_Count>32</Thread_Count></Processor></Processors>\r\n"
            "    <Loads><Load><Thread_Count>1</Thread_Count><Highest_Freq>5725.4</Highest_Freq></Load>"
            "<Load><Thread_Count>32</Thread_Count><Highest_Freq>5140</Highest_Freq></Load>"
            "<Max_Freq>5725.4</Max_Freq></Loads>\r\n"
            "    <Memory><Clock_Frequency>2999.7</Clock_Frequency><CAS_Latency>30</CAS_Latency>"
            "<Number_Of_Channels>2</Number_Of_Channels></Memory>\r\n"
            "    <SPD_Info><SPD_Modules>"
            "<SPD_Module><Manufacturer>Fabrikam</Manufacturer><Part_Number>FB5-6000C30-16G</Part_Number>"
            "<Module_Size>16384</Module_Size><Module_Specification>DDR5-6000</Module_Specification></SPD_Module>"
            "<SPD_Module><Manufacturer>Fabrikam</Manufacturer><Part_Number>FB5-6000C30-16G</Part_Number>"
            "<Module_Size>16384</Module_Size><Module_Specification>DDR5-6000</Module_Specification></SPD_Module>"
            "</SPD_Modules></SPD_Info>\r\n"
            "    <Devices><Display_Adapters><Display_Adapter><Name>%5</Name><Memory_Size>%6</Memory_Size>"
            "</Display_Adapter></Display_Adapters>\r\n"
            "      <Device><Name>%2</Name><Class>Mainboard</Class></Device>\r\n"
            "      <Device><Name>%3</Name><Class>Processor</Class></Device>\r\n"
            "      <Device><Name>DDR5 memory</Name><Class>Memory</Class></Device>\r\n"
            "      <Device><Name>%5</Name><Class>Display adapter</Class></Device>\r\n"
            "      <Device><Name>Contoso NV2 2TB</Name><Class>Drive</Class></Device>\r\n"
            "      <Device><Name>Fabrikam SATA 1TB</Name><Class>Drive</Class></Device>\r\n"
            "    </Devices>\r\n"
            "  </CPUID_Info>\r\n"
            "  <Storage_Devices>\r\n"
            "    <Storage_Device><Model>Contoso NV2 2TB</Model><Drive_Type>SSD</Drive_Type>"
            "<Interface_Type>NVMe</Interface_Type><Capacity><DoubleValue base=\"10\" exp=\"9\">2000.4"
            "</DoubleValue></Capacity></Storage_Device>\r\n"
            "    <Storage_Device><Model>Fabrikam SATA 1TB</Model><Drive_Type>HDD</Drive_Type>"
            "<Interface_Type>SATA</Interface_Type><Capacity><DoubleValue base=\"10\" exp=\"9\">1000.2"
            "</DoubleValue></Capacity></Storage_Device>\r\n"
            "  </Storage_Devices>\r\n"
            "  <DirectX_Info><DXGI><Adapter><Description>%5</Description>"
            "<DedicatedVideoMemory>3221225472</DedicatedVideoMemory>"
            "<Output><PhysicalWidth>2560</PhysicalWidth><PhysicalHeight>1440</PhysicalHeight>"
            "<ScalePercentage>125</ScalePercentage><DesktopCoordinates>0,0,2048,1152</DesktopCoordinates></Output>"
            "</Adapter></DXGI></DirectX_Info>\r\n"
            "  <Monitor_Info><Monitor><Max_Resolution>1600x1200</Max_Resolution></Monitor></Monitor_Info>\r\n"
            "  <Operating_System_Info>\r\n"
            "    <Name>%7</Name>\r\n"
            "    <Version><Number>%8</Number></Version>\r\n"
            "    <Windows_Environment><Build>%8</Build><Architecture>64-bit</Architecture></Windows_Environment>\r\n"
            "    <Language>English (United States)</Language>\r\n"
            "  </Operating_System_Info>\r\n")
            .arg(m.boardMaker, m.boardModel, m.cpu, m.memoryMB, m.gpu, m.gpuMemoryMB, m.osName, m.osVersion);
    // padTo is counted in QString characters, not bytes. With padTo zero or below, no
    // Installed_Software element is written at all.
    if (padTo > 0) {
        xml += QStringLiteral("  <Installed_Software>\r\n");
        // The length is checked before each append, so the text stops at the first entry that
        // reaches padTo. The closing tags come after that, so the result is a little longer than
        // padTo. Worked example, i = 23: the version becomes 6.3.23, %5 gives 6 and %6 gives 3.
        // The digit after "0" therefore stays within 1 to 9, and the two digits after "-1" within
        // 10 to 19.
        for (int i = 0; xml.size() < padTo; ++i)
            xml += QStringLiteral(
                       "    <Application><Name>Made-up Utility %1</Name><Publisher>Example Software "
                       "Group</Publisher><Version>%2.%3.%4</Version><Install_Date>2026-0%5-1%6</Install_Date>"
                       "</Application>\r\n")
                       .arg(i)
                       .arg(i % 17)
                       .arg(i % 5)
                       .arg(i % 1000)
                       .arg(1 + i % 9)
                       .arg(i % 10);
        // Closed even when the first check already met padTo, which leaves the element empty.
        xml += QStringLiteral("  </Installed_Software>\r\n");
    }
    // The root is closed last in both cases.
    return xml + QStringLiteral("</SystemInfo>\r\n");
}

// run goes into a result with passIndex -1 and pass into one with passIndex 0; that second result
// is left out when pass is empty. The name and description stay empty, and both results carry the
// same fixed benchmarkRunId.
QString ModernResultXml(const std::vector<Metric>& run, const std::vector<Metric>& pass) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<benchmark>\r\n  <results>\r\n");
    // Captures xml by reference and appends to it directly, so results appear in the order of the
    // calls below.
    const auto result = [&](int index, const std::vector<Metric>& metrics) {
        xml += QStringLiteral(
                   "    <result>\r\n      <name></name>\r\n      <description></description>\r\n"
                   "      <passIndex>%1</passIndex>\r\n"
                   "      <benchmarkRunId>6f1c2a3e-4b5d-4e6f-8a9b-0c1d2e3f4a5b</benchmarkRunId>\r\n")
                   .arg(index);
        // %1 appears twice and becomes both the opening and the closing tag:
        // {"StorageScore","2118"} gives <StorageScore>2118</StorageScore>. A metric name must
        // therefore be a valid element name.
        for (const Metric& metric : metrics)
            xml += QStringLiteral("      <%1>%2</%1>\r\n").arg(metric.name, metric.value);
        xml += QStringLiteral("    </result>\r\n");
    };
    result(-1, run);
    if (!pass.empty()) result(0, pass);
    return xml + QStringLiteral("  </results>\r\n</benchmark>\r\n");
}

// Walks results twice. Workload records go into the one set's workloads, and all other records
// into the top-level results; each group keeps its order. Only the version varies in
// application_info.
QString ArielleXml(const QString& applicationVersion, const std::vector<Recorded>& results) {
    QString xml = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<benchmark>\r\n"
                      "  <application_info>\r\n"
                      "    <info><name>application_name</name><value>3DMark</value></info>\r\n"
                      "    <info><name>application_version</name><value>%1</value></info>\r\n"
                      "    <info><name>application_edition</name><value>Professional</value></info>\r\n"
                      "    <info><name>benchmark_start_time</name><value>2026-03-14T20:13:05+01:00</value></info>\r\n"
                      "    <info><name>benchmark_finish_time</name><value>2026-03-14T20:17:41+01:00</value></info>\r\n"
                      "  </application_info>\r\n  <sets>\r\n    <set>\r\n      <workloads>\r\n")
                      .arg(applicationVersion);
    for (const Recorded& r : results) {
        if (!r.workload) continue;
        // The pass is an int, so its own arg() call fills %1 first. The four strings then fill %2
        // to %5; %2, the name, also serves as result_type.
        xml += QStringLiteral(
                   "        <workload><name>%2</name><results><result pass_index=\"%1\">"
                   "<primary_result result_type=\"%2\" unit=\"%4\">%3</primary_result>"
                   "<status code=\"%5\"/></result></results></workload>\r\n")
                   .arg(r.pass)
                   .arg(r.name, r.value, r.unit, r.code);
    }
    // Closes workloads, set and sets before the top-level results open. A run without workload
    // records therefore still has an empty workloads element.
    xml += QStringLiteral("      </workloads>\r\n    </set>\r\n  </sets>\r\n  <results>\r\n");
    for (const Recorded& r : results) {
        if (r.workload) continue;
        // Top-level results use a value element with a unit attribute; an empty unit gives
        // unit="".
        xml += QStringLiteral(
                   "    <result pass_index=\"%1\"><name>%2</name><value unit=\"%4\">%3</value>"
                   "<status code=\"%5\"/></result>\r\n")
                   .arg(r.pass)
                   .arg(r.name, r.value, r.unit, r.code);
    }
    return xml + QStringLiteral("  </results>\r\n</benchmark>\r\n");
}

// The run scores and the per-pass test figures repeat those in TimeSpyArielleXml, so both
// documents of the run agree.
QString TimeSpyResultXml() {
    return ModernResultXml(
        {{"TimeSpyGraphicsScore", "17504"}, {"TimeSpy3DMarkScore", "16622"}, {"TimeSpyCPUScore", "13107"}},
        {{"TimeSpyGraphicsScoreForPass", "17504"},
         {"TimeSpyCPUScoreForPass", "13107"},
         {"TimeSpyGraphicsTest1", "115.02"},
         {"TimeSpyGraphicsTest2", "99.87"},
         {"TimeSpyCpuSection2", "44.04"}});
}

QString TimeSpyArielleXml() {
    // Records with pass -1 become top-level scores. The pass 0 records marked as workloads become
    // workload entries in fps with status code "0".
    return ArielleXml(QStringLiteral("2.29.8294 s64"), {{-1, "TimeSpyOverallScoreX", "16622", ""},
                                                        {-1, "TimeSpyGraphicsScoreX", "17504", ""},
                                                        {-1, "TimeSpyCpuScoreX", "13107", ""},
                                                        {0, "TimeSpyGraphicsTest1", "115.02", "fps", "0", true},
                                                        {0, "TimeSpyGraphicsTest2", "99.87", "fps", "0", true},
                                                        {0, "TimeSpyCpuSection2", "44.04", "fps", "0", true}});
}

QString SteelNomadStressTestResultXml() {
    // Best 3660, worst 3615 and 20 loops match the loop scores that SteelNomadStressTestArielleXml
    // produces; the pass figure 36.61 matches loop 0 there.
    return ModernResultXml({{"SteelNomadStressTestDx12Stability", "98.8"},
                            {"SteelNomadStressTestDx12BestScore", "3660"},
                            {"SteelNomadStressTestDx12WorstScore", "3615"},
                            {"SteelNomadStressTestDx12Passed", "1"},
                            {"SteelNomadStressTestDx12TestLoopsDone", "20"}},
                           {{"SteelNomadStressTestDx12GraphicsTest", "36.61"}});
}

QString SteelNomadStressTestArielleXml() {
    std::vector<Recorded> records = {{-1, "SteelNomadStressTestStabilityDX", "98.8", "%"},
                                     {-1, "SteelNomadStressTestPassDX", "1", ""},
                                     {-1, "SteelNomadStressTestLoopsDoneDX", "20", ""}};
    // Twenty loops; the card warms and loses a little from the fourth on.
    for (int loop = 0; loop < 20; ++loop) {
        // Loops 0 to 2 score 3660, 3655 and 3650. After that the score is 3615 plus (loop·7) mod
        // 11, which ranges from 3615 to 3625: loop 3 gives 21 mod 11 = 10, so 3625, and loop 11
        // gives 77 mod 11 = 0, so 3615, the worst score.
        const int score = loop < 3 ? 3660 - loop * 5 : 3615 + (loop * 7) % 11;
        // The fps is the score divided by 100 with two decimals: 3625 gives "36.25". Loop 0 is
        // fixed at "36.61" to match the pass figure in the stress test's Result.xml, not the 36.60
        // this formula would give.
        const QString fps = loop == 0 ? QStringLiteral("36.61") : QString::number(score / 100.0, 'f', 2);
        // Each loop uses its index as the pass, with equal overall and graphics scores, and adds
        // one fps workload record.
        records.push_back({loop, "SteelNomadStressTestOverallScoreDX", QString::number(score), ""});
        records.push_back({loop, "SteelNomadStressTestGraphicsScoreDX", QString::number(score), ""});
        records.push_back({loop, "SteelNomadGt1LoopDX", fps, "fps", "0", true});
    }
    return ArielleXml(QStringLiteral("2.32.8454 s64"), records);
}

QString CpuProfileResultXml() {
    // Six run scores, one per thread count. The pass holds the section times plus ForPass copies
    // of two of those scores.
    return ModernResultXml({{"CpuProfileUnlimitedThreadsScore", "11872"},
                            {"CpuProfile16ThreadScore", "10214"},
                            {"CpuProfile8ThreadScore", "7620"},
                            {"CpuProfile4ThreadScore", "4311"},
                            {"CpuProfile2ThreadScore", "2240"},
                            {"CpuProfileSingleThreadScore", "1139"}},
                           {{"CpuProfileSection0UnlimitedThreads", "29.5"},
                            {"CpuProfileSection016Thread", "34.3"},
                            {"CpuProfileSection08Thread", "45.9"},
                            {"CpuProfileSection04Thread", "81.2"},
                            {"CpuProfileSection02Thread", "156.3"},
                            {"CpuProfileSection01Thread", "307.4"},
                            {"CpuProfile16ThreadForPass", "10214"},
                            {"CpuProfileUnlimitedThreadsForPass", "11872"}});
}

QString CpuProfileArielleXml() {
    // Only two scores and two section times, in milliseconds, are recorded here, fewer than
    // Result.xml carries.
    return ArielleXml(QStringLiteral("2.31.8385 s64"),
                      {{-1, "CpuProfileUnlimitedThreadsScore", "11872", ""},
                       {-1, "CpuProfileSingleThreadScore", "1139", ""},
                       {0, "CpuProfileSection0UnlimitedThreads", "29.5", "ms", "0", true},
                       {0, "CpuProfileSection01Thread", "307.4", "ms", "0", true}});
}

namespace {

// The seven traces of the Storage example: the scored bandwidth (as the run record keeps it, and
// as Result.xml rounds it), average access time and percentiles, all in the "full" phase.
const struct {
    // Used as it stands inside Result.xml and Arielle metric names, and in lower case in the CSV
    // tables.
    const char* code;
    // Four decimals, as the run record keeps it. StorageMembers parses it and rounds it to whole
    // MB/s.
    const char* bandwidth;
    // Must equal bandwidth rounded to two decimals: "1712.3962" becomes "1712.40".
    const char* shown;
    // A whole number. The Arielle record appends ".0", and the CSV tables scale it or offset it.
    int access;
    int percentiles[5];  // 50, 90, 95, 99, 99.99
} StorageTraces[] = {
    {"Bf", "1741.8612", "1741.86", 46, {31, 72, 101, 180, 1210}},
    {"Cod", "1033.3874", "1033.39", 74, {52, 121, 166, 302, 1980}},
    {"Ow", "632.5517", "632.55", 92, {61, 160, 221, 398, 2510}},
    {"Obs", "329.7149", "329.71", 23, {19, 33, 47, 88, 740}},
    {"Towi", "235.1207", "235.12", 99, {70, 171, 236, 431, 2870}},
    {"Tows", "1712.3962", "1712.40", 21, {15, 30, 42, 79, 602}},
    {"Cs", "498.2033", "498.20", 64, {44, 110, 152, 270, 1799}},
};

}  // namespace

// Seven traces give the run 3 + 14 = 17 metrics and the pass 1 + 7 = 8 metrics.
QString StorageResultXml() {
    std::vector<Metric> run = {
        {"StorageScore", "2118"}, {"StorageBandwidthOverall", "351.27"}, {"StorageAverageAccessTimeOverall", "58"}};
    std::vector<Metric> pass = {{"StorageFullResult", "2118"}};
    for (const auto& trace : StorageTraces) {
        // For "Bf" this gives the name StorageBfBandwidth with the value "1741.86".
        run.push_back({QStringLiteral("Storage%1Bandwidth").arg(QLatin1String(trace.code)), trace.shown});
        run.push_back({QStringLiteral("Storage%1AverageAccessTime").arg(QLatin1String(trace.code)),
                       QString::number(trace.access)});
        pass.push_back({QStringLiteral("StorageFull%1Bandwidth").arg(QLatin1String(trace.code)), trace.shown});
    }
    return ModernResultXml(run, pass);
}

// Every record has pass -1 and is not a workload, so this Arielle document has an empty workloads
// element and holds all figures in its results.
QString StorageArielleXml() {
    std::vector<Recorded> run = {{-1, "StorageScore", "2118", ""},
                                 {-1, "StorageBandwidthOverall", "351.27", "MB/s"},
                                 {-1, "StorageAverageAccessTimeOverall", "58", "us"}};
    for (const auto& trace : StorageTraces) {
        run.push_back({-1, QStringLiteral("Storage%1Bandwidth").arg(QLatin1String(trace.code)),
                       QLatin1String(trace.bandwidth), "MB/s"});
        run.push_back({-1, QStringLiteral("Storage%1AverageAccessTime").arg(QLatin1String(trace.code)),
                       QString::number(trace.access) + QStringLiteral(".0"), "us"});
    }
    return ArielleXml(QStringLiteral("2.30.8348 s64"), run);
}

// Three CSV tables with CRLF line ends, returned in the order they are to be written to the
// archive.
std::vector<std::pair<QString, QByteArray>> StorageMembers() {
    QByteArray statistics =
        "short_name,long_name,bytes_read,bytes_write,busy,access,bandwidth,average_access,max_queue_depth\r\n";
    QByteArray metrics =
        "phase,tag,type,trace,pass,all_count,all_bw,all_aat,rw_count,rw_bw,rw_aat,rw_at50,rw_at90,"
        "rw_at95,rw_at99,rw_at9999\r\n";
    QByteArray rows = "phase,tag,type,trace,pass,filter,count,bw,aat,at50,at90,at95,at99,at9999\r\n";
    for (const auto& trace : StorageTraces) {
        // "Bf" becomes "bf", which is both the trace column and part of the file name
        // "storage\bf.csv" (the doubled backslash in the source is one character).
        const QByteArray code = QByteArray(trace.code).toLower();
        // Adding 0.5 and truncating rounds to the nearest whole number for these positive values:
        // 1741.8612 gives 1742, and 1712.3962 gives 1712.
        const int bw = int(QByteArray(trace.bandwidth).toDouble() + 0.5);
        // The five percentiles joined by commas: for Bf this is "31,72,101,180,1210".
        const QByteArray at = QByteArray::number(trace.percentiles[0]) + ',' +
                              QByteArray::number(trace.percentiles[1]) + ',' +
                              QByteArray::number(trace.percentiles[2]) + ',' +
                              QByteArray::number(trace.percentiles[3]) + ',' + QByteArray::number(trace.percentiles[4]);
        // The "statistics" phase measures otherwise: half the bandwidth, twice the access times.
        statistics += code + ",storage\\" + code + ".csv,1000,100,4000,5000," + QByteArray::number(bw / 2) + ".25," +
                      QByteArray::number(trace.access * 2) + ".5,8\r\n";
        // The statistics phase carries the placeholder percentiles 1 to 5 instead of the trace's
        // own.
        metrics += "statistics,statistics_1,trace," + code + ",1,900," + QByteArray::number(bw / 2) + ',' +
                   QByteArray::number(trace.access * 2) + ",800," + QByteArray::number(bw / 2) + ',' +
                   QByteArray::number(trace.access * 2) + ",1,2,3,4,5\r\n";
        // In the full phase, only the rw columns hold the exact figures. For Bf: all_bw 1732,
        // all_aat 55, rw_bw 1742, rw_aat 46.
        metrics += "full,full_1,trace," + code + ",1,900," + QByteArray::number(bw - 10) + ',' +
                   QByteArray::number(trace.access + 9) + ",800," + QByteArray::number(bw) + ',' +
                   QByteArray::number(trace.access) + ',' + at + "\r\n";
        rows += "statistics,statistics_1,trace," + code + ",1,rw,800," + QByteArray::number(bw / 2) + ',' +
                QByteArray::number(trace.access * 2) + ",1,2,3,4,5\r\n";
        // Comparing through QByteArrayView compares contents, not pointers. Only the rw row gets
        // the exact bandwidth; all and read get 10 less.
        for (const char* filter : {"all", "rw", "read"})
            rows += "full,full,aggregated," + code + ",3," + filter + ",2400," +
                    QByteArray::number(filter == QByteArrayView("rw") ? bw : bw - 10) + ',' +
                    QByteArray::number(trace.access) + ',' + at + "\r\n";
    }
    // Written once, after the loop. 16800 = 7 × 2400 rows' counts, and 351 and 58 match the
    // overall 351.27 MB/s and 58 µs.
    rows += "full,full,aggregated,all_traces,3,rw,16800,351,58,40,100,150,300,2000\r\n";
    return {{QStringLiteral("storage_trace_statistics.csv"), statistics},
            {QStringLiteral("storage_trace_metrics.csv"), metrics},
            {QStringLiteral("storage_metrics_2.csv"), rows}};
}

// The exact text "  <results>\r\n" occurs once in ModernResultXml's output, so sourceId is
// inserted once, just before the results.
QString ExportedResultXml(const std::vector<Metric>& run, const std::vector<Metric>& pass) {
    QString xml = ModernResultXml(run, pass);
    return xml.replace(QStringLiteral("  <results>\r\n"),
                       QStringLiteral("  <sourceId>C:\\Users\\example\\Documents\\run.3dmark-result</sourceId>\r\n"
                                      "  <results>\r\n"));
}

// Written without line breaks. Each of the six sets holds one workload of the same name, because
// %1 fills both names. Only the overall score varies; the other three scores are fixed.
QString ThreeDMark11ResultXml(const QString& score) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><benchmark><application_info>"
        "<info><name>application_name</name><value>3DMark 11</value></info>"
        "<info><name>application_version</name><value>1.0.132.0 Advanced</value></info>"
        "</application_info><sets>");
    const struct {
        const char* name;
        const char* fps;
    } sets[] = {{"GraphicsTest1", "61.30"}, {"GraphicsTest2", "59.81"}, {"GraphicsTest3", "78.15"},
                {"GraphicsTest4", "37.42"}, {"PhysicsTest", "33.96"},   {"CombinedTest", "26.07"}};
    for (const auto& set : sets)
        xml += QStringLiteral(
                   "<set><name>%1</name><workloads><workload><name>%1</name><results>"
                   "<result repeat=\"1\"><status code=\"0\"/><primary_result unit=\"FPS\">%2"
                   "</primary_result></result></results></workload></workloads></set>")
                   .arg(QLatin1String(set.name), QLatin1String(set.fps));
    // score is the only placeholder left in this tail, so one single-argument arg() fills it. The
    // signature block is fixed text.
    xml += QStringLiteral(
               "</sets><results>"
               "<result><name>3DMarkScore</name><value unit=\"\">%1</value><status>OK</status></result>"
               "<result><name>GraphicsScore</name><value unit=\"\">13474</value><status>ok</status></result>"
               "<result><name>PhysicsScore</name><value unit=\"\">10697</value><status>OK</status></result>"
               "<result><name>CombinedScore</name><value unit=\"\">8290</value><status>OK</status></result>"
               "</results><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/>"
               "<SignatureValue>bWFkZSB1cCBmb3IgdGhlIGV4YW1wbGU=</SignatureValue></Signature></benchmark>")
               .arg(score);
    return xml;
}

}  // namespace resultgen
