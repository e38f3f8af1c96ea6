// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultDocuments.h"

#include <QStringList>

namespace resultgen {

// The multi-argument arg substitutes %1..%8 in one pass, so a % in any value is not expanded
// again. extraChildren goes just before the closing tag and must bring its own indentation and
// trailing newline.
QString ResultElement(const ResultSpec& s, const QString& extraChildren) {
    return QStringLiteral(
               "  <Result>\n"
               "    <Name>%1</Name>\n"
               "    <Value base=\"%2\" exp=\"%3\" unit=\"%4\">%5</Value>\n"
               "    <Status>%6</Status>\n"
               "    <Group>%7</Group>\n%8"
               "  </Result>\n")
        .arg(s.name, s.base, s.exp, s.unit, s.mantissa, s.status, s.group, extraChildren);
}

// %1 is the whole name and %2 its first space-separated word, so "PCMark05 Pro" lists
// "PCMark05.exe" as a running process. A name without spaces is used whole.
QString SystemInfoXml(const QString& benchmarkName) {
    // Real system-information files wrap many values in CDATA sections; so does this one.
    return QStringLiteral(
               "<SystemInfo version=\"3.2\">\n"
               "  <Motherboard_Info>\n"
               "    <Chipset><![CDATA[Fabrikam FX-9 Express]]></Chipset>\n"
               "    <Manufacturer>Contoso Computers</Manufacturer>\n"
               "    <Model>Vantage 7700 Workstation</Model>\n"
               "    <BIOS_Version><![CDATA[CC-7700 1.04]]></BIOS_Version>\n"
               "  </Motherboard_Info>\n"
               "  <!-- collected by the benchmark's system-information module -->\n"
               "  <Central_Processing_Unit>\n"
               "    <Manufacturer>Northwind Semiconductor</Manufacturer>\n"
               "    <Family><![CDATA[Northwind Quasar X2 4800+]]></Family>\n"
               "    <Clock_Speed><DoubleValue base=\"10\" exp=\"6\">2412</DoubleValue></Clock_Speed>\n"
               "    <Cache><Family>Level 2</Family><Size>1024</Size></Cache>\n"
               "  </Central_Processing_Unit>\n"
               "  <Memory_Info>\n"
               "    <Total_Physical_Memory><DoubleValue base=\"2\" "
               "exp=\"20\">2048</DoubleValue></Total_Physical_Memory>\n"
               "    <Module><Size><DoubleValue base=\"2\" exp=\"20\">1024</DoubleValue></Size></Module>\n"
               "    <Module><Size><DoubleValue base=\"2\" exp=\"20\">1024</DoubleValue></Size></Module>\n"
               "  </Memory_Info>\n"
               "  <Display_Info>\n"
               "    <DirectDraw_Info>\n"
               "      <Primary_Device>Tailspin Graphics TG-7900 GT</Primary_Device>\n"
               "      <Driver_Version><![CDATA[6.14.10.9147]]></Driver_Version>\n"
               "      <Total_Local_Video_Memory><DoubleValue base=\"2\" "
               "exp=\"20\">256</DoubleValue></Total_Local_Video_Memory>\n"
               "    </DirectDraw_Info>\n"
               "  </Display_Info>\n"
               "  <Operating_System_Info>\n"
               "    <Name>Windows XP Professional</Name>\n"
               "    <Version><Number>5.1.2600</Number></Version>\n"
               "    <Windows_Environment><Build>2600</Build><Service_Pack>Service Pack "
               "2</Service_Pack></Windows_Environment>\n"
               "    <Language>English (United States)</Language>\n"
               "  </Operating_System_Info>\n"
               "  <Running_Processes>\n"
               "    <Application><Name>%2.exe</Name></Application>\n"
               "    <Application><Name>explorer.exe</Name></Application>\n"
               "  </Running_Processes>\n"
               "  <Benchmark_Info>\n"
               "    <Application><Name>%1</Name><Build>1.1.0</Build></Application>\n"
               "  </Benchmark_Info>\n"
               "</SystemInfo>\n")
        .arg(benchmarkName, benchmarkName.section(u' ', 0, 0));
}

QString ThreeDMarkResultXml() {
    // The scores come first with three fields, leaving the rest at ResultSpec's defaults. The
    // tests add further fields and a group label such as "G1 Graphics Tests", and the last test
    // carries status "2" and a zero value.
    const QList<ResultSpec> results = {
        {"Score 3DMark Score", "6183", "3DMarks"},
        {"Score SM2.0 Score", "2514", "Marks"},
        {"Score HDR/SM3.0 Score", "2678", "Marks"},
        {"Score CPU Score", "1902", "CPUMarks"},
        {"GT1 Harbour Flight", "21437", "FPS", "-3", "0", "G1 Graphics Tests"},
        {"GT2 Ice Caves", "19503", "FPS", "-3", "0", "G1 Graphics Tests"},
        {"HDR1 Storm Ridge", "25911", "FPS", "-3", "0", "G1 Graphics Tests"},
        {"HDR2 Desert Glass", "27642", "FPS", "-3", "0", "G1 Graphics Tests"},
        {"CPU1 Orchard Chase", "6127", "FPS", "-3", "0", "G2 CPU Tests"},
        {"CPU2 Night Market", "9588", "FPS", "-3", "0", "G2 CPU Tests"},
        {"FR1 Fill Rate - Single-Texturing", "74315", "MTexels/s", "-1", "0", "G3 Feature Tests"},
        {"FR2 Fill Rate - Multi-Texturing", "110482", "MTexels/s", "-1", "0", "G3 Feature Tests"},
        {"PS1 Pixel Shader", "3312", "FPS", "-2", "0", "G3 Feature Tests"},
        {"VS1 Vertex Shader - Simple", "0", "MVertices/s", "0", "2", "G3 Feature Tests"},
    };
    // The declaration names UTF-8; Utf16LE can re-encode the text, and then the declaration no
    // longer matches the bytes.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Benchmark_Results>\n");
    for (const ResultSpec& r : results) xml += ResultElement(r);
    return xml + QStringLiteral("</Benchmark_Results>\n");
}

QString PCMarkResultXml() {
    // The Subtests block is passed to ResultElement as extraChildren, so the tests nest inside
    // their suite's Result. The inner Result elements keep ResultElement's fixed two-space indent.
    auto subtests = [](const QList<ResultSpec>& tests) {
        QString inner = QStringLiteral("    <Subtests>\n");
        for (const ResultSpec& t : tests) inner += ResultElement(t);
        return inner + QStringLiteral("    </Subtests>\n");
    };
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Result_Document>\n<PCMark05_Results>\n");
    // The overall score has no subtests and uses the struct's defaults for the fields not given.
    xml += ResultElement({"Score PCMark Score", "4821", "PCMarks"});
    xml += ResultElement({"Suite CPU Suite", "4410", "Marks", "0", "0", "1"},
                         subtests({{"Test File Compression", "512", "MB/s", "-2", "0", "1"},
                                   {"Test File Encryption", "3184", "MB/s", "-2", "0", "1"},
                                   {"Test Audio Conversion", "20875", "KB/s", "-1", "0", "1"},
                                   {"Test Image Decompression", "1783", "MPixels/s", "-2", "0", "1"}}));
    xml += ResultElement({"Suite Memory Suite", "3976", "Marks", "0", "0", "2"},
                         subtests({{"Test Memory Read - 16 MB", "41235", "MB/s", "-1", "0", "2"},
                                   {"Test Memory Write - 16 MB", "23310", "MB/s", "-1", "0", "2"},
                                   {"Test Memory Latency - Random 16 MB", "836", "MAccesses/s", "-1", "0", "2"}}));
    xml += ResultElement({"Suite Graphics Suite", "5133", "Marks", "0", "0", "3"},
                         subtests({{"Test Transparent Windows", "6421", "Windows/s", "-1", "0", "3"},
                                   {"Test 3D - Pixel Shader", "1372", "FPS", "-1", "0", "3"},
                                   {"Test Web Page Rendering", "0", "Pages/s", "0", "1", "3"}}));
    xml += ResultElement({"Suite HDD Suite", "5562", "Marks", "0", "0", "4"},
                         subtests({{"Test XP Startup", "8734", "MB/s", "-3", "0", "4"},
                                   {"Test Application Loading", "6219", "MB/s", "-3", "0", "4"},
                                   {"Test General Usage", "5190", "MB/s", "-3", "0", "4"}}));
    return xml + QStringLiteral("</PCMark05_Results>\n</Result_Document>\n");
}

// Built as bytes with no QString step, so large counts stay cheap. About 200 bytes are reserved
// per result.
QByteArray GeneratedResultXml(int count) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Benchmark_Results>\n";
    xml.reserve(count * 200 + 100);
    for (int i = 0; i < count; ++i) {
        const int group = i / 10;
        xml += "  <Result><Name>T";
        xml += QByteArray::number(i);
        xml += " Generated Test ";
        xml += QByteArray::number(i);
        xml += "</Name><Value base=\"10\" exp=\"-2\" unit=\"FPS\">";
        // Values range from 100000 to 999999; for example, i = 1 gives 107919, and the multiplier
        // spreads consecutive tests apart.
        xml += QByteArray::number(100000 + (i * 7919) % 900000);
        xml += "</Value><Status>";
        // Every thirteenth result, starting with the first, gets status 1.
        xml += (i % 13 == 0) ? "1" : "0";
        xml += "</Status><Group>";
        // Results 0–9 have group "-1", results 10–19 have "G1 Group 1", and so on.
        xml += group == 0 ? QByteArray("-1") : "G" + QByteArray::number(group) + " Group " + QByteArray::number(group);
        xml += "</Group></Result>\n";
    }
    return xml + "</Benchmark_Results>\n";
}

// The output starts with the FF FE byte-order mark, then each UTF-16 code unit is written low byte
// first. Characters outside the BMP come out as their two surrogate units, and no terminator is
// added.
QByteArray Utf16LE(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

}  // namespace resultgen
