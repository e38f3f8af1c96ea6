// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/SystemDetails.h"

#include "reading/ModernSummaryRules.h"
#include "reading/NumberReading.h"
#include "reading/SummaryRules.h"
#include "reading/XmlPaths.h"
#include "system/mFileObj.h"

#include <QDateTime>

#include <cmath>

namespace SystemDetails {
namespace {

using namespace XmlPaths;

// The lines of a section under its title, as plain text writes them.
const QString Indent = QStringLiteral("  ");

// A section written line by line; lines without a value are left out, and so is a section
// without lines.
class Section {
public:
    explicit Section(const QString& title) { m_section.title = title; }
    void Add(const QString& name, const QString& value) {
        if (!value.trimmed().isEmpty()) m_section.lines.push_back({name, value.trimmed()});
    }
    void AddTo(SystemDetailList& details) {
        if (!m_section.lines.empty()) details.push_back(std::move(m_section));
    }

private:
    DetailSection m_section;
};

double Number(const QString& text) { return NumberReading::ReadNumber(text); }

// "5050 MHz" from "5050.3"; empty for no number or none above zero.
QString Megahertz(const QString& text) {
    const double value = Number(text);
    return value > 0 ? QStringLiteral("%1 MHz").arg(std::llround(value)) : QString();
}

// A size in megabytes as the byte-size text; empty for none above zero.
QString Megabytes(const QString& text) {
    return Number(text) > 0 ? ModernSummaryRules::MegabytesText(text) : QString();
}

// A size written as a DoubleValue (mantissa, base and exponent) under the element.
QString DoubleValueSize(const XmlNode& element) {
    const XmlNode value = Child(element, "DoubleValue");
    return value.IsNone() || Number(value.Text()) <= 0 ? QString() : SummaryRules::SizeText(value);
}

QString Joined(const QStringList& parts, const QString& separator = QStringLiteral(", ")) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty()) kept << part.trimmed();
    return kept.join(separator);
}

QString Plural(double count, const char* one, const char* many) {
    if (count <= 0) return {};
    return QStringLiteral("%1 %2").arg(std::llround(count)).arg(QLatin1String(count == 1 ? one : many));
}

// ---- Current system information ----

void Processor(const XmlDocument& info, SystemDetailList& details) {
    Section section(QStringLiteral("Processor"));
    const std::vector<XmlNode> processors = All(info, "Processor", {"Processors", "CPUID_Info"});
    for (const XmlNode& processor : processors) {
        QString name = ChildText(processor, "Processor_Specification");
        if (name.trimmed().isEmpty()) name = ChildText(processor, "Processor_Name");
        section.Add(QStringLiteral("Name"), name);
        section.Add(QStringLiteral("Code name"), ChildText(processor, "Processor_Code_Name"));
        section.Add(QStringLiteral("Socket"), ChildText(processor, "Processor_Package"));
        double threads = Number(ChildText(processor, "Thread_Count"));
        if (threads <= 0) threads = Number(TextOf(First(info, "Logical_Processors", {"CPU_Info"})));
        section.Add(QStringLiteral("Cores and threads"),
                    Joined({Plural(Number(ChildText(processor, "Core_Count")), "core", "cores"),
                            Plural(threads, "thread", "threads")}));
    }
    if (processors.empty()) section.Add(QStringLiteral("Name"), TextOf(First(info, "CPU", {"Direct_Query_Info"})));
    // The highest clock seen with each number of busy threads.
    for (const XmlNode& load : All(info, "Load", {"Loads", "CPUID_Info"})) {
        const double threads = Number(ChildText(load, "Thread_Count"));
        if (threads > 0)
            section.Add(QStringLiteral("Highest clock, %1").arg(Plural(threads, "thread", "threads")),
                        Megahertz(ChildText(load, "Highest_Freq")));
    }
    section.Add(QStringLiteral("Highest clock"), Megahertz(TextOf(First(info, "Max_Freq", {"Loads", "CPUID_Info"}))));
    section.AddTo(details);
}

void Graphics(const XmlDocument& info, SystemDetailList& details) {
    Section section(QStringLiteral("Graphics"));
    std::vector<XmlNode> cards;
    for (const XmlNode& gpu : All(info, "GPU", {"GPUs", "GPUZ_Info"}))
        if (!ChildText(gpu, "CARD_NAME").trimmed().isEmpty()) cards.push_back(gpu);
    int number = 0;
    for (const XmlNode& gpu : cards) {
        // With several cards, each line says whose it is.
        const QString card = cards.size() > 1 ? QStringLiteral("Card %1").arg(++number) : QStringLiteral("Card");
        const QString prefix = cards.size() > 1 ? card + QStringLiteral(": ") : QString();
        section.Add(card, ChildText(gpu, "CARD_NAME"));
        section.Add(prefix + QStringLiteral("GPU"), ChildText(gpu, "GPU_NAME"));
        section.Add(prefix + QStringLiteral("Made by"), ChildText(gpu, "SUBVENDOR_NAME"));
        const double bus = Number(ChildText(gpu, "MEM_BUS_WIDTH"));
        section.Add(
            prefix + QStringLiteral("Memory"),
            Joined({Joined({Megabytes(ChildText(gpu, "MEM_SIZE")), ChildText(gpu, "MEM_TYPE")}, QStringLiteral(" ")),
                    bus > 0 ? QStringLiteral("%1-bit").arg(std::llround(bus)) : QString()}));
        section.Add(prefix + QStringLiteral("GPU clock"), Megahertz(ChildText(gpu, "CLOCK_GPU")));
        section.Add(prefix + QStringLiteral("Memory clock"), Megahertz(ChildText(gpu, "CLOCK_MEM")));
        const QString nice = ChildText(gpu, "DRIVER_NAME_NICE").trimmed();
        const QString version = ChildText(gpu, "DRIVER_VER").trimmed();
        section.Add(prefix + QStringLiteral("Driver"), nice.isEmpty() ? version
                                                       : version.isEmpty()
                                                           ? nice
                                                           : nice + QStringLiteral(" (") + version + u')');
        section.Add(prefix + QStringLiteral("Driver date"), ChildText(gpu, "DRIVER_DATE"));
        section.Add(prefix + QStringLiteral("BIOS"), ChildText(gpu, "BIOS_VER"));
    }
    if (cards.empty()) {
        // Without GPU-Z, the desktop's adapter; its memory from the processor-ID scan (DXGI's is capped).
        const QString card = TextOf(First(info, "Primary_Device", {"DirectDraw_Info"})).trimmed();
        section.Add(QStringLiteral("Card"), card);
        for (const XmlNode& adapter : info.ElementsByName("Display_Adapter"))
            if (HasAncestor(adapter, "CPUID_Info") && ChildText(adapter, "Name").trimmed() == card && !card.isEmpty())
                section.Add(QStringLiteral("Memory"), Megabytes(ChildText(adapter, "Memory_Size")));
        section.Add(QStringLiteral("Driver"), TextOf(First(info, "Driver_Version", {"DirectDraw_Info"})));
    }
    section.AddTo(details);
}

void Memory(const XmlDocument& info, SystemDetailList& details) {
    Section section(QStringLiteral("Memory"));
    QString total = Megabytes(TextOf(First(info, "Memory", {"Direct_Query_Info"})));
    if (total.isEmpty()) total = DoubleValueSize(First(info, "Capacity", {"Memory_Info"}));
    section.Add(QStringLiteral("Total"), total);
    const XmlNode memory = First(info, "Memory", {"CPUID_Info"});
    const double channels = Number(ChildText(memory, "Number_Of_Channels"));
    if (channels > 0) section.Add(QStringLiteral("Channels"), QString::number(std::llround(channels)));
    // The clock is half the data rate.
    const double clock = Number(ChildText(memory, "Clock_Frequency"));
    if (clock > 0)
        section.Add(QStringLiteral("Clock"),
                    QStringLiteral("%1 MHz (%2 MT/s)").arg(std::llround(clock)).arg(2 * std::llround(clock)));
    section.Add(QStringLiteral("CAS latency"), ChildText(memory, "CAS_Latency"));
    // The modules as their SPD chips say: the slot table's sizes are wrong in current files.
    const std::vector<XmlNode> modules = All(info, "SPD_Module", {"SPD_Modules", "SPD_Info", "CPUID_Info"});
    int number = 0;
    for (const XmlNode& module : modules)
        section.Add(
            QStringLiteral("Module %1").arg(++number),
            Joined({Joined({ChildText(module, "Manufacturer"), ChildText(module, "Part_Number")}, QStringLiteral(" ")),
                    Megabytes(ChildText(module, "Module_Size")), ChildText(module, "Module_Specification")}));
    section.AddTo(details);
}

void Mainboard(const XmlDocument& info, SystemDetailList& details) {
    Section section(QStringLiteral("Mainboard and BIOS"));
    const XmlNode board = info.SelectSingleNode("Motherboard_Info");
    const XmlNode scanned = First(info, "Motherboard", {"CPUID_Info"});
    // A virtual machine leaves the board's maker empty; the processor-ID scan still names one.
    QString maker = ChildText(board, "Manufacturer");
    if (maker.trimmed().isEmpty()) maker = ChildText(scanned, "System_Manufacturer");
    QString model = ChildText(board, "Model");
    if (model.trimmed().isEmpty()) model = ChildText(scanned, "System_Product_Name");
    section.Add(QStringLiteral("Made by"), maker);
    section.Add(QStringLiteral("Model"), model);
    section.Add(QStringLiteral("BIOS"),
                Joined({ChildText(scanned, "BIOS_Vendor"), ChildText(scanned, "BIOS_Version")}, QStringLiteral(" ")));
    section.Add(QStringLiteral("BIOS date"), ChildText(scanned, "BIOS_Date"));
    section.AddTo(details);
}

void Drives(const XmlDocument& info, SystemDetailList& details) {
    Section section(QStringLiteral("Drives"));
    const std::vector<XmlNode> sizes = All(info, "Size", {"Drive", "Storage", "Direct_Query_Info"});
    int number = 0;
    for (const XmlNode& drive : All(info, "Storage_Device", {"Storage_Devices"})) {
        QString size = DoubleValueSize(Child(drive, "Capacity"));
        // The size in bytes of the direct query, drive by drive in the same order.
        if (size.isEmpty() && std::size_t(number) < sizes.size() && Number(sizes[number].Text()) > 0)
            size = mFileObj::FormatByteSize(NumberReading::ToByteCount(Number(sizes[number].Text())));
        section.Add(QStringLiteral("Drive %1").arg(++number),
                    Joined({ChildText(drive, "Model"),
                            Joined({ChildText(drive, "Drive_Type"), ChildText(drive, "Interface_Type"), size})},
                           QStringLiteral(": ")));
    }
    section.AddTo(details);
}

QString VersionNumber(const XmlNode& info) {
    const XmlNode version = Child(info, "Version");
    const QString number = ChildText(version, "Number");
    return (number.isEmpty() ? TextOf(version) : number).trimmed();
}

void OperatingSystem(const XmlDocument& info, SystemDetailList& details, bool classic) {
    Section section(QStringLiteral("Operating system"));
    const XmlNode system = info.SelectSingleNode("Operating_System_Info");
    const QString version = VersionNumber(system);
    const QString name = ChildText(system, "Name").trimmed();
    section.Add(QStringLiteral("Name"), classic || name.isEmpty() ? name
                                                                  : ModernSummaryRules::CorrectedWindowsName(
                                                                        name + QStringLiteral(" (") + version + u')')
                                                                        .section(QStringLiteral(" ("), 0, 0));
    section.Add(QStringLiteral("Version"), version);
    section.Add(QStringLiteral("Build"), version.section(u'.', 2, 2));
    const XmlNode environment = Child(system, "Windows_Environment");
    section.Add(QStringLiteral("Service pack"), ChildText(environment, "Service_Pack"));
    section.Add(QStringLiteral("Architecture"), ChildText(environment, "Architecture"));
    section.Add(QStringLiteral("Language"), ChildText(system, "Language"));
    section.AddTo(details);
}

void Displays(const XmlDocument& info, SystemDetailList& details) {
    // DXGI's outputs: the monitor table's sizes are wrong in current files.
    Section section(QStringLiteral("Display"));
    int number = 0;
    for (const XmlNode& output : All(info, "Output", {"Adapter", "DXGI", "DirectX_Info"})) {
        const double width = Number(ChildText(output, "PhysicalWidth"));
        const double height = Number(ChildText(output, "PhysicalHeight"));
        const double scale = Number(ChildText(output, "ScalePercentage"));
        section.Add(QStringLiteral("Display %1").arg(++number),
                    Joined({width > 0 && height > 0
                                ? QStringLiteral("%1 x %2").arg(std::llround(width)).arg(std::llround(height))
                                : QString(),
                            scale > 0 ? QStringLiteral("scale %1 %").arg(std::llround(scale)) : QString()}));
    }
    section.AddTo(details);
}

// ---- The run ----

QString InfoValue(const XmlDocument& record, const char* key) {
    for (const XmlNode& info : All(record, "info", {"application_info"}))
        if (ChildText(info, "name").trimmed() == QLatin1String(key)) return ChildText(info, "value").trimmed();
    return {};
}

// "2024-05-01 20:13:05 +02:00": the clock of the run's place, with its offset.
QString LocalTime(const QString& iso) {
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!time.isValid()) return iso;
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString Duration(const QString& startIso, const QString& finishIso) {
    const QDateTime start = QDateTime::fromString(startIso, Qt::ISODateWithMs);
    const QDateTime finish = QDateTime::fromString(finishIso, Qt::ISODateWithMs);
    if (!start.isValid() || !finish.isValid() || finish < start) return {};
    const qint64 seconds = start.secsTo(finish);
    if (seconds < 60) return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600) return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1 h %2 min %3 s").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60);
}

}  // namespace

void AddRun(SystemDetailList& details, const XmlDocument& record, const QStringList& tests) {
    Section section(QStringLiteral("Run"));
    const QString start = InfoValue(record, "benchmark_start_time");
    const QString finish = InfoValue(record, "benchmark_finish_time");
    section.Add(QStringLiteral("Started"), start.isEmpty() ? QString() : LocalTime(start));
    section.Add(QStringLiteral("Finished"), finish.isEmpty() ? QString() : LocalTime(finish));
    section.Add(QStringLiteral("Duration"), Duration(start, finish));
    section.Add(QStringLiteral("Benchmark"), ModernSummaryRules::ApplicationText(record));
    section.Add(QStringLiteral("Edition"), InfoValue(record, "application_edition"));
    section.Add(tests.size() > 1 ? QStringLiteral("Tests") : QStringLiteral("Test"), tests.join(QStringLiteral(", ")));
    section.AddTo(details);
}

const std::vector<std::string_view>& Sources() {
    static const std::vector<std::string_view> sources{"Storage_Devices", "DirectX_Info", "CPU_Info"};
    return sources;
}

SystemDetailList Gather(const XmlDocument& systemInfo) {
    SystemDetailList details;
    Processor(systemInfo, details);
    Graphics(systemInfo, details);
    Memory(systemInfo, details);
    Mainboard(systemInfo, details);
    Drives(systemInfo, details);
    OperatingSystem(systemInfo, details, false);
    Displays(systemInfo, details);
    return details;
}

SystemDetailList GatherClassic(const XmlDocument& systemInfo) {
    SystemDetailList details;
    const XmlNode cpu = systemInfo.SelectSingleNode("Central_Processing_Unit");
    Section processor(QStringLiteral("Processor"));
    processor.Add(QStringLiteral("Name"), ChildText(cpu, "Family"));
    processor.Add(QStringLiteral("Made by"), ChildText(cpu, "Manufacturer"));
    const XmlNode clock = Child(Child(cpu, "Clock_Speed"), "DoubleValue");
    if (!clock.IsNone()) {
        const double hertz = NumberReading::ScaledValue(Number(clock.Text()), Number(clock.Attribute("base").Text()),
                                                        Number(clock.Attribute("exp").Text()));
        if (hertz > 0) processor.Add(QStringLiteral("Clock"), QStringLiteral("%1 MHz").arg(std::llround(hertz / 1e6)));
    }
    processor.AddTo(details);

    Section graphics(QStringLiteral("Graphics"));
    const XmlNode directDraw = systemInfo.SelectSingleNode("DirectDraw_Info");
    graphics.Add(QStringLiteral("Card"), ChildText(directDraw, "Primary_Device"));
    graphics.Add(QStringLiteral("Memory"), DoubleValueSize(Child(directDraw, "Total_Local_Video_Memory")));
    graphics.Add(QStringLiteral("Driver"), ChildText(directDraw, "Driver_Version"));
    graphics.AddTo(details);

    Section memory(QStringLiteral("Memory"));
    const XmlNode memoryInfo = systemInfo.SelectSingleNode("Memory_Info");
    memory.Add(QStringLiteral("Total"), DoubleValueSize(Child(memoryInfo, "Total_Physical_Memory")));
    int number = 0;
    for (const XmlNode& module : memoryInfo.IsNone() ? std::vector<XmlNode>{} : memoryInfo.ChildNodes())
        if (module.LocalName() == QLatin1String("Module"))
            memory.Add(QStringLiteral("Module %1").arg(++number), DoubleValueSize(Child(module, "Size")));
    memory.AddTo(details);

    Section board(QStringLiteral("Mainboard and BIOS"));
    const XmlNode boardInfo = systemInfo.SelectSingleNode("Motherboard_Info");
    board.Add(QStringLiteral("Made by"), ChildText(boardInfo, "Manufacturer"));
    board.Add(QStringLiteral("Model"), ChildText(boardInfo, "Model"));
    board.Add(QStringLiteral("Chipset"), ChildText(boardInfo, "Chipset"));
    board.Add(QStringLiteral("BIOS"), ChildText(boardInfo, "BIOS_Version"));
    board.AddTo(details);

    OperatingSystem(systemInfo, details, true);
    return details;
}

QString Value(const SystemDetailList& details, const QString& section, const QString& name) {
    for (const DetailSection& s : details)
        if (s.title == section)
            for (const DetailLine& line : s.lines)
                if (line.name == name) return line.value;
    return {};
}

QString DriverText(const SystemDetailList& details) {
    const QString one = Value(details, QStringLiteral("Graphics"), QStringLiteral("Driver"));
    return one.isEmpty() ? Value(details, QStringLiteral("Graphics"), QStringLiteral("Card 1: Driver")) : one;
}

QString LineText(const DetailLine& line) { return line.name + QStringLiteral(": ") + line.value; }

QString PlainText(const SystemDetailList& details) {
    QString text;
    for (const DetailSection& section : details) {
        if (!text.isEmpty()) text += u'\n';
        text += section.title + u'\n';
        for (const DetailLine& line : section.lines) text += Indent + LineText(line) + u'\n';
    }
    return text;
}

void WriteRows(const SystemDetailList& details, RowWriter& rows, const QString& groupPrefix) {
    for (const DetailSection& section : details) {
        rows.appendRow(RowKind::Group, groupPrefix + section.title);
        for (const DetailLine& line : section.lines) {
            const int row = rows.appendRow(RowKind::Result, line.name);
            rows.setRowCell(row, 1, line.value);
            rows.setRowValue(row, line.value);
        }
    }
}

}  // namespace SystemDetails
