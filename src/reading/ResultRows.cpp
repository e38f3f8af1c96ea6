#include "ResultRows.h"

#include "NumberReading.h"
#include "mNumberFormat.h"

namespace mAppReadMark {
namespace {

const QString MainResults = QStringLiteral("Main Test Results");

QString AfterFirstBlank(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.mid(blank + 1);
}

std::string_view AfterFirstBlank(std::string_view text) {
    const size_t blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

void AppendHeader(const QString& text, DocumentView& view) {
    const int row = view.appendRow(text);
    view.setRowForeColor(row, OleColors::Blue);
}

void Build3DMarkRows(const XmlDocument& document, DocumentView& view) {
    std::string current;
    for (const XmlNode& result : document.ElementsByName("Result")) {
        std::string key = result.ChildNode(3).TextUtf8();
        if (key != current) {
            current = std::move(key);
            const QString header =
                current.empty() ? MainResults : GroupHeaderText(QString::fromStdString(current));
            if (!header.isEmpty()) AppendHeader(header, view);
        }
        AppendResultLine(result, view);
    }
}

void BuildPCMarkRows(const XmlDocument& document, DocumentView& view) {
    QString current;
    QString latest;
    for (const XmlNode& result : document.ElementsByName("Result")) {
        // Only results directly under a PCMark element open a group; the others join it.
        if (result.Parent().LocalName().contains(QLatin1String("PCMark"))) {
            latest = result.ChildNode(3).Text() == QLatin1String("-1")
                         ? QStringLiteral("-1")
                         : result.ChildNode(0).Text();
        }
        if (latest != current) {
            current = latest;
            AppendHeader(GroupHeaderText(latest), view);
        }
        if (current == QLatin1String("-1") || result.ChildCount() < 5)
            AppendResultLine(result, view);
    }
}

}  // namespace

QString GroupHeaderText(const QString& key) {
    return key == QLatin1String("-1") ? MainResults : AfterFirstBlank(key);
}

void AppendResultLine(const XmlNode& result, DocumentView& view) {
    using namespace NumberReading;
    const std::string name = result.ChildNode(0).TextUtf8();
    const std::string_view test = AfterFirstBlank(std::string_view(name));
    QString text(3, u' ');
    text += QString::fromUtf8(test.data(), qsizetype(test.size()));
    const int row = view.appendRow(text);
    const XmlNode value = result.ChildNode(1);
    const double mantissa = ReadNumber(value.TextUtf8());
    const double base = ReadNumber(value.Attribute("base").Utf8());
    const double exponent = ReadNumber(value.Attribute("exp").Utf8());
    view.setRowCell(row, 1, mNumberFormat::FormatNumber(ScaledValue(mantissa, base, exponent), 1));
    view.setRowCell(row, 2, value.Attribute("unit").Text());
    view.setRowCell(row, 3, result.ChildNode(2).TextUtf8() == "0" ? QStringLiteral("OK")
                                                                  : QStringLiteral("N/A"));
}

void BuildResultRows(const XmlDocument& document, Benchmark benchmark, DocumentView& view) {
    if (benchmark == Benchmark::ThreeDMark)
        Build3DMarkRows(document, view);
    else
        BuildPCMarkRows(document, view);
}

}  // namespace mAppReadMark
