// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mAppWriteData.h"

#include "output/mAppWriteMark.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace mAppWriteData {
namespace {

QString PlainValue(const ShownDocument& document, int row) {
    const QString plain = document.rowValue(row);
    return plain.isEmpty() ? document.rowCell(row, 1) : plain;
}

}  // namespace

Format FormatOfFile(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".csv"))) return Format::Csv;
    if (lower.endsWith(QLatin1String(".json"))) return Format::Json;
    return Format::Text;
}

QString CsvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n')) return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray CsvHeader() {
    return "file,application,system model,processor,physical memory,graphic,video memory,"
           "operating system,group,name,value,unit,status,preset\r\n";
}

QByteArray CsvRows(const ShownDocument& document, const QString& file) {
    // The same summary on every row of the file: file, application, then the six others.
    QString summary = CsvField(file) + u',' + CsvField(document.summaryText(SummaryLine::App));
    for (const SummaryLine line : {SummaryLine::Model, SummaryLine::Processor, SummaryLine::Memory,
                                   SummaryLine::Graphic, SummaryLine::VRAM, SummaryLine::OS})
        summary += u',' + CsvField(document.summaryText(line));
    QString out;
    QString group;
    const int rows = document.rowCount();
    for (int row = 0; row < rows; ++row) {
        if (document.rowKind(row) == RowKind::Group) {
            group = document.rowName(row);
            continue;
        }
        out += summary;
        const PresetValue value = SplitPreset(PlainValue(document, row));
        for (const QString& field : {group, document.rowName(row), value.number, document.rowCell(row, 2),
                                     document.rowCell(row, 3), value.preset})
            out += u',' + CsvField(field);
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

QJsonObject JsonObject(const ShownDocument& document, const QString& file) {
    QJsonObject summary;
    for (const SummaryLine line : SummaryLines) summary.insert(SummaryCaption(line), document.summaryText(line));
    QJsonArray groups;
    QJsonObject group;
    QJsonArray rows;
    bool open = false;
    const auto close = [&] {
        if (!open) return;
        group.insert(QStringLiteral("rows"), rows);
        groups.append(group);
        group = {};
        rows = {};
        open = false;
    };
    const int count = document.rowCount();
    for (int row = 0; row < count; ++row) {
        if (document.rowKind(row) == RowKind::Group) {
            close();
            group.insert(QStringLiteral("name"), document.rowName(row));
            open = true;
            continue;
        }
        if (!open) {  // lines before any group header
            group.insert(QStringLiteral("name"), QString());
            open = true;
        }
        const PresetValue plain = SplitPreset(document.rowValue(row));
        bool number = false;
        const double value = QLocale::c().toDouble(plain.number, &number);
        QJsonObject line;
        line.insert(QStringLiteral("name"), document.rowName(row));
        line.insert(QStringLiteral("value"), number && qIsFinite(value) ? QJsonValue(value) : QJsonValue());
        if (!plain.preset.isEmpty()) line.insert(QStringLiteral("preset"), plain.preset);
        line.insert(QStringLiteral("text"), document.rowCell(row, 1));
        line.insert(QStringLiteral("unit"), document.rowCell(row, 2));
        line.insert(QStringLiteral("status"), document.rowCell(row, 3));
        rows.append(line);
    }
    close();
    QJsonObject object;
    object.insert(QStringLiteral("file"), file);
    object.insert(QStringLiteral("summary"), summary);
    object.insert(QStringLiteral("groups"), groups);
    if (const QStringList warnings = document.warnings(); !warnings.isEmpty())
        object.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(warnings));
    return object;
}

QJsonObject DetailsJson(const SystemDetailList& details) {
    QJsonArray sections;
    for (const DetailSection& section : details) {
        QJsonArray lines;
        for (const DetailLine& line : section.lines)
            lines.append(QJsonObject{{QStringLiteral("name"), line.name}, {QStringLiteral("value"), line.value}});
        sections.append(QJsonObject{{QStringLiteral("name"), section.title}, {QStringLiteral("lines"), lines}});
    }
    return QJsonObject{{QStringLiteral("sections"), sections}};
}

QJsonObject JsonError(const QString& file, const QString& messages) {
    QJsonObject object;
    object.insert(QStringLiteral("file"), file);
    object.insert(QStringLiteral("error"), messages);
    return object;
}

QByteArray JsonText(const QJsonObject& object) {
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    while (text.endsWith('\n')) text.chop(1);
    // Indented one level, as an element of the array.
    return "    " + text.replace("\n", "\n    ");
}

QByteArray DocumentBytes(const ShownDocument& document, const QString& file, Format format) {
    switch (format) {
        case Format::Csv: return CsvHeader() + CsvRows(document, file);
        case Format::Json: return "[\n" + JsonText(JsonObject(document, file)) + "\n]\n";
        case Format::Text: break;
    }
    return mAppWriteMark::EncodeReport(mAppWriteMark::BuildReport(document, QDateTime::currentDateTime()));
}

}  // namespace mAppWriteData
