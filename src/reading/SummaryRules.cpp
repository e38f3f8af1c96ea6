// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/SummaryRules.h"

#include "reading/NumberReading.h"
#include "system/mFileObj.h"

namespace SummaryRules {
namespace {

// Writes the text of the first element named `name` whose parent is `parent`.
void FirstUnder(const XmlDocument& document, const char* name, const QString& parent, SummaryLine line,
                DocumentView& view) {
    // Scans matches in document order and writes only the first whose parent's local name equals
    // parent; with no such match the line is left as it was.
    for (const XmlNode& element : document.ElementsByName(name)) {
        if (element.Parent().LocalName() == parent) {
            view.setSummaryText(line, element.Text());
            return;
        }
    }
}

}  // namespace

QString OperatingSystemText(const XmlNode& info) {
    // The first child's text opens the line and is required.
    QString text = info.ChildNode(0).Text();
    for (const XmlNode& child : info.ChildNodes()) {
        const QString name = child.LocalName();
        if (name == QLatin1String("Version")) {
            // First child "Windows 10" and a Version child whose first child is "10.0.19045" give
            // "Windows 10 (10.0.19045)".
            text += QStringLiteral(" (") + child.ChildNode(0).Text() + u')';
        } else if (name == QLatin1String("Windows_Environment")) {
            // With two or more children it takes the second one's text, otherwise the element's
            // own text.
            text += u' ' + (child.ChildCount() >= 2 ? child.ChildNode(1).Text() : child.Text());
        }
    }
    return text;
}

QString SizeText(const XmlNode& doubleValue) {
    using namespace NumberReading;
    const double mantissa = ReadNumber(doubleValue.Text());
    const double base = ReadNumber(doubleValue.Attribute("base").Text());
    const double exponent = ReadNumber(doubleValue.Attribute("exp").Text());
    // The value is mantissa × base ^ exp: text 16, base 2, exp 30 gives 17179869184 bytes.
    return mFileObj::FormatByteSize(ToByteCount(ScaledValue(mantissa, base, exponent)));
}

void ApplySummaryRules(const XmlDocument& document, const QString& benchmarkWord, DocumentView& view) {
    // System model: the second and third child of the motherboard information.
    const XmlNode board = document.SelectSingleNode("Motherboard_Info");
    // This line is written first, so a missing child here throws before any summary line has a
    // text.
    view.setSummaryText(SummaryLine::Model, board.ChildNode(1).Text() + u' ' + board.ChildNode(2).Text());

    FirstUnder(document, "Family", QStringLiteral("Central_Processing_Unit"), SummaryLine::Processor, view);

    // Every match is written, so the last one in the document is the one that stays.
    for (const XmlNode& value : document.ElementsByName("DoubleValue")) {
        const QString parent = value.Parent().LocalName();
        // Both tests stand apart, so one loop serves the Memory and VRAM lines.
        if (parent == QLatin1String("Total_Physical_Memory")) view.setSummaryText(SummaryLine::Memory, SizeText(value));
        if (parent == QLatin1String("Total_Local_Video_Memory"))
            view.setSummaryText(SummaryLine::VRAM, SizeText(value));
    }

    FirstUnder(document, "Primary_Device", QStringLiteral("DirectDraw_Info"), SummaryLine::Graphic, view);

    view.setSummaryText(SummaryLine::OS, OperatingSystemText(document.SelectSingleNode("Operating_System_Info")));

    // Only Name elements directly under Application count.
    for (const XmlNode& name : document.ElementsByName("Name")) {
        if (!name.Parent().IsNamed("Application")) continue;
        const QString text = name.Text();
        // The word must appear and ".exe" must not, so "3DMark.exe" is passed over for "3DMark
        // Vantage"; with no match the App line keeps its text.
        if (text.contains(benchmarkWord, Qt::CaseInsensitive) &&
            !text.contains(QLatin1String(".exe"), Qt::CaseInsensitive)) {
            view.setSummaryText(SummaryLine::App, text);
            return;
        }
    }
}

}  // namespace SummaryRules
