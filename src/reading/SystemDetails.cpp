// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/SystemDetails.h"

#include "reading/ModernSummaryRules.h"
#include "reading/NumberReading.h"
#include "reading/RunSettings.h"
#include "reading/XmlPaths.h"
#include "system/mFileObj.h"
#include "system/mNumberFormat.h"

#include <QDateTime>
#include <QRegularExpression>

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

// The number of a text when it is above zero and no more than limit, else 0: a value beyond
// anything a machine has is a fault of the file, and its line is left out.
double Bounded(const QString& text, double limit) {
    const double value = Number(text);
    return value > 0 && value <= limit ? value : 0;
}

// Beyond any clock, count or size in megabytes a machine has (and within what a byte count holds).
constexpr double Largest = 1e8;
// Beyond any drive: 100 PB.
constexpr double LargestDrive = 1e17;

// "5050 MHz" from "5050.3"; empty for no number or none above zero.
QString Megahertz(const QString& text) {
    const double value = Bounded(text, Largest);
    return value > 0 ? QStringLiteral("%1 MHz").arg(std::llround(value)) : QString();
}

// A size in megabytes as the byte-size text; empty for none above zero.
QString Megabytes(const QString& text) {
    return Bounded(text, Largest) > 0 ? ModernSummaryRules::MegabytesText(text) : QString();
}

// The bytes of a DoubleValue (mantissa, base and exponent) under the element; 0 for none, or
// for one not above zero or above limit.
double DoubleValueBytes(const XmlNode& element, double limit) {
    const XmlNode value = Child(element, "DoubleValue");
    if (value.IsNone()) return 0;
    const double bytes =
        Number(value.Text()) * std::pow(Number(value.Attribute("base").Text()), Number(value.Attribute("exp").Text()));
    return std::isfinite(bytes) && bytes > 0 && bytes <= limit ? bytes : 0;
}

// A size written as a DoubleValue under the element, as the byte-size text.
QString DoubleValueSize(const XmlNode& element) {
    const double bytes = DoubleValueBytes(element, Largest * 1048576.0);
    return bytes > 0 ? mFileObj::FormatByteSize(NumberReading::ToByteCount(bytes)) : QString();
}

// value / 10^decimals, with the zeros at its end dropped: "2" for 20 with one decimal.
QString Figures(qint64 value, int decimals) {
    while (decimals > 0 && value % 10 == 0) {
        value /= 10;
        --decimals;
    }
    return mNumberFormat::FormatNumber(double(value) / std::pow(10.0, decimals), decimals);
}

// "2 TB (1.86 TiB)": the size as drives are labelled, in decimal units rounded down (a label
// never claims more than the drive holds) to three figures below a terabyte and two from one;
// then the binary size that the operating system shows, to three figures.
QString DriveSize(double bytes) {
    if (!(bytes >= 1 && bytes <= LargestDrive)) return {};
    static const char* const decimalUnits[] = {"bytes", "kB", "MB", "GB", "TB", "PB"};
    static const char* const binaryUnits[] = {"bytes", "KiB", "MiB", "GiB", "TiB", "PiB"};
    // A size read as a mantissa and a power may fall a hair short of the round figure it is.
    const qint64 whole = qint64(bytes * (1 + 1e-9));
    const int digits = int(QString::number(whole).size());
    const int unit = std::min((digits - 1) / 3, 5);
    const int dropped = std::max(0, digits - (unit >= 4 ? 2 : 3));
    qint64 kept = whole;
    for (int i = 0; i < dropped; ++i) kept /= 10;
    // Dropped digits beyond the unit's point (a label in the hundreds of petabytes) come back as zeros.
    int decimals = 3 * unit - dropped;
    for (; decimals < 0; ++decimals) kept *= 10;
    const QString labelled = Figures(kept, decimals) + u' ' + QLatin1String(decimalUnits[unit]);

    // Up a unit before the rounding could show 1000.
    double binary = bytes;
    int binaryUnit = 0;
    for (; binary >= 999.5 && binaryUnit < 5; ++binaryUnit) binary /= 1024;
    const int places = binaryUnit == 0 || binary >= 99.95 ? 0 : binary >= 9.995 ? 1 : 2;
    const QString shown =
        Figures(std::llround(binary * std::pow(10.0, places)), places) + u' ' + QLatin1String(binaryUnits[binaryUnit]);
    return labelled + QStringLiteral(" (") + shown + u')';
}

// "2021-12-17" from a date written month first ("12/17/2021", "9-5-2024", "12/17/21": firmware
// and drivers write them so; day first when the first number cannot be a month), day first with
// dots ("17.12.2021"), or year first ("2021/12/17"). Other text, or no real date, as it is.
QString IsoDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,4})([-/.])(\\d{1,2})\\2(\\d{1,4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) return text;
    const int first = match.captured(1).toInt();
    const int second = match.captured(3).toInt();
    const int last = match.captured(4).toInt();
    const qsizetype firstDigits = match.capturedLength(1);
    const qsizetype lastDigits = match.capturedLength(4);
    QDate date;
    if (firstDigits == 4 && lastDigits <= 2) {
        date = QDate(first, second, last);
    } else if (firstDigits <= 2 && (lastDigits == 4 || lastDigits == 2)) {
        // Two-digit years are of firmware from 1980 on.
        const int year = lastDigits == 4 ? last : last >= 80 ? 1900 + last : 2000 + last;
        const bool dayFirst = match.captured(2) == QLatin1String(".") || first > 12;
        date = dayFirst ? QDate(year, second, first) : QDate(year, first, second);
    }
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : text;
}

QString Joined(const QStringList& parts, const QString& separator = QStringLiteral(", ")) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty()) kept << part.trimmed();
    return kept.join(separator);
}

QString Plural(double count, const char* one, const char* many) {
    if (count <= 0 || count > Largest) return {};
    return QStringLiteral("%1 %2").arg(std::llround(count)).arg(QLatin1String(count == 1 ? one : many));
}

// ---- Current system information ----

// "PCIe 4.0 x16" from "PCIe x16 4.0 @ x16 4.0" (what the card can, @ the link it had), with the
// link when it differs: cards slow it down while idle. Other text as it is.
QString BusText(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^PCIe x(\\d+) ([\\d.]+)(?: @ x(\\d+) ([\\d.]+))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) return text;
    QString bus = QStringLiteral("PCIe %1 x%2").arg(match.captured(2), match.captured(1));
    if (match.hasCaptured(3) && (match.captured(3) != match.captured(1) || match.captured(4) != match.captured(2)))
        bus += QStringLiteral(" (now at %1 x%2)").arg(match.captured(4), match.captured(3));
    return bus;
}

// A count of memory clock cycles: "22" from "22.000000", "2.5" for a half cycle; empty for none.
QString Cycles(const QString& text) {
    const double cycles = Bounded(text, 1000);
    if (cycles <= 0) return {};
    return cycles == std::round(cycles) ? QString::number(std::llround(cycles))
                                        : mNumberFormat::FormatNumber(cycles, 1);
}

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
        const double bus = Bounded(ChildText(gpu, "MEM_BUS_WIDTH"), Largest);
        section.Add(
            prefix + QStringLiteral("Memory"),
            Joined({Joined({Megabytes(ChildText(gpu, "MEM_SIZE")), ChildText(gpu, "MEM_TYPE")}, QStringLiteral(" ")),
                    bus > 0 ? QStringLiteral("%1-bit").arg(std::llround(bus)) : QString()}));
        section.Add(prefix + QStringLiteral("GPU clock"), Megahertz(ChildText(gpu, "CLOCK_GPU")));
        section.Add(prefix + QStringLiteral("Boost clock"), Megahertz(ChildText(gpu, "CLOCK_GPU_BOOST")));
        section.Add(prefix + QStringLiteral("Memory clock"), Megahertz(ChildText(gpu, "CLOCK_MEM")));
        const QString nice = ChildText(gpu, "DRIVER_NAME_NICE").trimmed();
        const QString version = ChildText(gpu, "DRIVER_VER").trimmed();
        section.Add(prefix + QStringLiteral("Driver"), nice.isEmpty() ? version
                                                       : version.isEmpty()
                                                           ? nice
                                                           : nice + QStringLiteral(" (") + version + u')');
        section.Add(prefix + QStringLiteral("Driver date"), IsoDate(ChildText(gpu, "DRIVER_DATE")));
        section.Add(prefix + QStringLiteral("BIOS"), ChildText(gpu, "BIOS_VER"));
        QString link = BusText(ChildText(gpu, "BUS_INTERFACE_NAME_AND_SPEED"));
        if (link.trimmed().isEmpty()) link = ChildText(gpu, "BUS_INTERFACE_NAME");
        section.Add(prefix + QStringLiteral("Bus"), link);
        section.Add(prefix + QStringLiteral("Resizable BAR"), ChildText(gpu, "RESIZABLE_BAR"));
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
    const double channels = Bounded(ChildText(memory, "Number_Of_Channels"), Largest);
    if (channels > 0) section.Add(QStringLiteral("Channels"), QString::number(std::llround(channels)));
    // The clock is half the data rate.
    const double clock = Bounded(ChildText(memory, "Clock_Frequency"), Largest);
    if (clock > 0)
        section.Add(QStringLiteral("Clock"),
                    QStringLiteral("%1 MHz (%2 MT/s)").arg(std::llround(clock)).arg(2 * std::llround(clock)));
    // "22-22-22-52, 2T": CAS, RAS to CAS, RAS precharge and RAS active time, then the command
    // rate; the CAS latency alone when the others are not all known.
    const QStringList timings{Cycles(ChildText(memory, "CAS_Latency")), Cycles(ChildText(memory, "RAS_To_CAS_Delay")),
                              Cycles(ChildText(memory, "RAS_Precharge")), Cycles(ChildText(memory, "TRAS"))};
    if (timings.contains(QString())) {
        section.Add(QStringLiteral("CAS latency"), timings.front());
    } else {
        // An unknown command rate is written -1.
        const double rate = Bounded(ChildText(memory, "Command_Rate"), 10);
        section.Add(QStringLiteral("Timings"),
                    timings.join(u'-') + (rate > 0 ? QStringLiteral(", %1T").arg(std::llround(rate)) : QString()));
    }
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
    section.Add(QStringLiteral("BIOS date"), IsoDate(ChildText(scanned, "BIOS_Date")));
    section.AddTo(details);
}

// NVMe drives say "SCSI", the bus of the driver they go through; their Plug and Play id, in the
// management table of the disks (matched by device id), names NVMe.
QString Interface(const XmlNode& drive, const std::vector<XmlNode>& disks) {
    QStringList seen{ChildText(drive, "Interface_Type"), ChildText(drive, "Device_Bus_Type")};
    const QString id = ChildText(drive, "Device_ID").trimmed();
    for (const XmlNode& disk : disks)
        if (!id.isEmpty() && ChildText(disk, "DeviceID").trimmed().compare(id, Qt::CaseInsensitive) == 0)
            seen << ChildText(disk, "PNPDeviceID");
    for (const QString& text : seen)
        if (text.contains(QLatin1String("NVMe"), Qt::CaseInsensitive)) return QStringLiteral("NVMe");
    return seen.front();
}

void Drives(const XmlDocument& info, SystemDetailList& details) {
    Section section(QStringLiteral("Drives"));
    const std::vector<XmlNode> sizes = All(info, "Size", {"Drive", "Storage", "Direct_Query_Info"});
    const std::vector<XmlNode> disks = All(info, "Win32DiskDrive", {"Win32DiskDrives"});
    int number = 0;
    for (const XmlNode& drive : All(info, "Storage_Device", {"Storage_Devices"})) {
        double bytes = DoubleValueBytes(Child(drive, "Capacity"), LargestDrive);
        // The size in bytes of the direct query, drive by drive in the same order.
        if (bytes <= 0 && std::size_t(number) < sizes.size()) bytes = Bounded(sizes[number].Text(), LargestDrive);
        section.Add(QStringLiteral("Drive %1").arg(++number),
                    Joined({ChildText(drive, "Model"),
                            Joined({ChildText(drive, "Drive_Type"), Interface(drive, disks), DriveSize(bytes)})},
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
        const double width = Bounded(ChildText(output, "PhysicalWidth"), Largest);
        const double height = Bounded(ChildText(output, "PhysicalHeight"), Largest);
        const double scale = Bounded(ChildText(output, "ScalePercentage"), Largest);
        section.Add(QStringLiteral("Display %1").arg(++number),
                    Joined({width > 0 && height > 0
                                ? QStringLiteral("%1 x %2").arg(std::llround(width)).arg(std::llround(height))
                                : QString(),
                            scale > 0 ? QStringLiteral("scale %1 %").arg(std::llround(scale)) : QString()}));
    }
    section.AddTo(details);
}

// ---- The run ----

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
    const QString start = RunSettings::InfoValue(record, "benchmark_start_time");
    const QString finish = RunSettings::InfoValue(record, "benchmark_finish_time");
    section.Add(QStringLiteral("Started"), start.isEmpty() ? QString() : LocalTime(start));
    section.Add(QStringLiteral("Finished"), finish.isEmpty() ? QString() : LocalTime(finish));
    section.Add(QStringLiteral("Duration"), Duration(start, finish));
    section.Add(QStringLiteral("Benchmark"), ModernSummaryRules::ApplicationText(record));
    const QString edition = RunSettings::InfoValue(record, "application_edition");
    section.Add(QStringLiteral("Edition"), edition);
    section.Add(tests.size() > 1 ? QStringLiteral("Tests") : QStringLiteral("Test"), tests.join(QStringLiteral(", ")));
    for (const DetailLine& line : RunSettings::Lines(record))
        if (line.name != QLatin1String("Edition") || edition.isEmpty()) section.Add(line.name, line.value);
    section.AddTo(details);
}

const std::vector<std::string_view>& Sources() {
    // The disks of the management tables alone: the rest of them is most of the file.
    static const std::vector<std::string_view> sources{"Storage_Devices", "DirectX_Info", "CPU_Info",
                                                       "Win32DiskDrives"};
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

SystemDetailList GatherGraphics(const XmlDocument& systemInfo) {
    SystemDetailList details;
    Graphics(systemInfo, details);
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
        if (hertz > 0 && hertz <= Largest * 1e6)
            processor.Add(QStringLiteral("Clock"), QStringLiteral("%1 MHz").arg(std::llround(hertz / 1e6)));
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
        if (module.IsNamed("Module"))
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
            rows.setRowCell(row, RowText::Value, line.value);
            rows.setRowValue(row, line.value);
        }
    }
}

}  // namespace SystemDetails
