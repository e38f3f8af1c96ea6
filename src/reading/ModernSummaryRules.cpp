// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ModernSummaryRules.h"

#include "reading/NumberReading.h"
#include "reading/ReadError.h"
#include "reading/SummaryRules.h"
#include "reading/XmlPaths.h"
#include "system/mFileObj.h"

#include <QRegularExpression>

namespace ModernSummaryRules {
namespace {

using namespace XmlPaths;

// Runs one line's rule; a line that cannot be read stays empty.
template <typename Rule>
void Line(DocumentView& view, SummaryLine line, Rule&& rule) {
    QString text;
    // Only a ReadError is caught here, so an unreadable source empties its own line and the later
    // lines still run; any other exception passes on to the caller.
    try {
        text = rule().trimmed();
    } catch (const ReadError&) {
        text.clear();
    }
    // The line is set on both paths, so after a failed rule it gets an empty text rather than
    // keeping what it held before.
    view.setSummaryText(line, text);
}

QString ModelText(const XmlDocument& document) {
    const QString maker = TextOf(First(document, "Manufacturer", {"Motherboard_Info"}));
    const QString model = TextOf(First(document, "Model", {"Motherboard_Info"}));
    // Either motherboard field having text is enough; joining with a space and trimming leaves a
    // lone maker or model without a stray space. Only when both are blank does the CPUID
    // motherboard's system manufacturer and product name stand in.
    if (!maker.trimmed().isEmpty() || !model.trimmed().isEmpty()) return (maker + u' ' + model).trimmed();
    return (TextOf(First(document, "System_Manufacturer", {"Motherboard", "CPUID_Info"})) + u' ' +
            TextOf(First(document, "System_Product_Name", {"Motherboard", "CPUID_Info"})))
        .trimmed();
}

QString ProcessorText(const XmlDocument& document) {
    // The direct query's processor text is preferred. The CPUID specification is the fallback and
    // is returned untrimmed, since Line trims every result.
    QString direct = TextOf(First(document, "CPU", {"Direct_Query_Info"})).trimmed();
    if (!direct.isEmpty()) return direct;
    return TextOf(First(document, "Processor_Specification", {"Processor", "Processors", "CPUID_Info"}));
}

QString MemoryText(const XmlDocument& document) {
    const QString direct = TextOf(First(document, "Memory", {"Direct_Query_Info"})).trimmed();
    // The direct query gives megabytes as text. For example, "16384" becomes the byte-size text of
    // 16384 × 1048576 bytes.
    if (!direct.isEmpty()) return MegabytesText(direct);
    // The capacity node is handed to SizeText whole, so its own reading of the node decides the
    // text. No capacity element gives an empty line.
    const XmlNode capacity = First(document, "DoubleValue", {"Capacity", "Memory_Info"});
    return capacity.IsNone() ? QString() : SummaryRules::SizeText(capacity);
}

QString GraphicText(const XmlDocument& document) {
    return TextOf(First(document, "Primary_Device", {"DirectDraw_Info"}));
}

QString VideoMemoryText(const XmlDocument& document, const QString& graphic) {
    // Without a graphics name there is nothing to match a card against, so the Video Memory line
    // stays empty.
    if (graphic.isEmpty()) return {};
    for (const XmlNode& gpu : document.ElementsByName("GPU")) {
        // A card matches only by its exact trimmed name. The first match whose MEM_SIZE reads
        // above zero wins; a size of 0 or an unreadable one moves on to the next card, and then to
        // the CPUID display adapters.
        if (!HasParents(gpu, {"GPUs", "GPUZ_Info"}) || ChildText(gpu, "CARD_NAME").trimmed() != graphic) continue;
        const QString size = ChildText(gpu, "MEM_SIZE");
        if (NumberReading::ReadNumber(size) > 0) return MegabytesText(size);
    }
    for (const XmlNode& adapter : document.ElementsByName("Display_Adapter")) {
        if (!HasParents(adapter, {"Display_Adapters"}) || !HasAncestor(adapter, "CPUID_Info") ||
            ChildText(adapter, "Name").trimmed() != graphic)
            continue;
        const QString size = ChildText(adapter, "Memory_Size").trimmed();
        // Here any non-empty size is taken as it stands, with no check that it reads as a positive
        // number.
        if (!size.isEmpty()) return MegabytesText(size);
    }
    return {};
}

}  // namespace

QString MegabytesText(const QString& text) {
    const double megabytes = NumberReading::ReadNumber(text);
    // 1048576 is the number of bytes in a megabyte (1024 × 1024). For example, "16384" gives
    // 17179869184 bytes before ToByteCount and FormatByteSize turn it into text.
    return mFileObj::FormatByteSize(NumberReading::ToByteCount(megabytes * 1048576.0));
}

const std::vector<std::string_view>& ModernSummarySources() {
    // The list is static, so it is built once and the returned reference stays valid for the whole
    // run.
    static const std::vector<std::string_view> sources{"Motherboard_Info",     "Direct_Query_Info", "Memory_Info",
                                                       "DirectDraw_Info",      "GPUZ_Info",         "CPUID_Info",
                                                       "Operating_System_Info"};
    return sources;
}

QString CorrectedWindowsName(const QString& operatingSystem) {
    // Only the first "(a.b.c" group is read, and only its third number is compared. For example,
    // "(10.0.22631)" has build 22631, which is 22000 or more, so the name is changed;
    // "(10.0.19045)" is left alone.
    static const QRegularExpression build(QStringLiteral("\\((\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = build.match(operatingSystem);
    if (!match.hasMatch() || match.captured(3).toLongLong() < 22000) return operatingSystem;
    // The copy is needed because replace changes the string it is called on.
    QString text = operatingSystem;
    // The word boundaries keep a longer number such as "Windows 100" from matching.
    static const QRegularExpression windows10(QStringLiteral("\\bWindows 10\\b"));
    return text.replace(windows10, QStringLiteral("Windows 11"));
}

void ApplyModernSummaryRules(const XmlDocument& systemInfo, DocumentView& view) {
    Line(view, SummaryLine::Model, [&] { return ModelText(systemInfo); });
    Line(view, SummaryLine::Processor, [&] { return ProcessorText(systemInfo); });
    Line(view, SummaryLine::Memory, [&] { return MemoryText(systemInfo); });
    // The Graphic rule stores the name it returns, and the VRAM rule reads it, so these two calls
    // must stay in this order. If GraphicText throws, the name stays empty and so does Video
    // Memory.
    QString graphic;
    Line(view, SummaryLine::Graphic, [&] { return graphic = GraphicText(systemInfo).trimmed(); });
    Line(view, SummaryLine::VRAM, [&] { return VideoMemoryText(systemInfo, graphic); });
    Line(view, SummaryLine::OS, [&] {
        const XmlNode info = systemInfo.SelectSingleNode("Operating_System_Info");
        return info.IsNone() ? QString() : CorrectedWindowsName(SummaryRules::OperatingSystemText(info));
    });
}

QString ApplicationText(const XmlDocument& runRecord) {
    QString name, version;
    for (const XmlNode& info : runRecord.ElementsByName("info")) {
        if (!HasParents(info, {"application_info"})) continue;
        const QString key = ChildText(info, "name").trimmed();
        // For each key, only the first pair counts; later duplicates are ignored.
        if (key == QLatin1String("application_name") && name.isEmpty())
            name = ChildText(info, "value").trimmed();
        else if (key == QLatin1String("application_version") && version.isEmpty())
            version = ChildText(info, "value").trimmed().section(u' ', 0, 0, QString::SectionSkipEmpty);
    }
    // A name without a version comes back alone. A version without a name gives an empty text,
    // since the name is what is returned.
    if (name.isEmpty() || version.isEmpty()) return name;
    return name + u' ' + version;
}

}  // namespace ModernSummaryRules
