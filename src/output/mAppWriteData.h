// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Results for spreadsheets and scripts: CSV (RFC 4180) and JSON of what the window shows, for
// any number of files.
namespace mAppWriteData {

enum class Format { Text, Csv, Json };

// The format a file name asks for by its extension (any letter case): ".csv", ".json", else text.
Format FormatOfFile(const QString& path);

// One CSV field: quoted (its quotes doubled) when it holds a comma, a quote, a CR or an LF.
QString CsvField(const QString& text);

// The header row: file, application, system model, processor, physical memory, graphic, video
// memory, operating system, group, name, value, unit, status. UTF-8, CR LF.
QByteArray CsvHeader();

// One row per result line of the document shown (group header rows name the group of the lines
// under them): the summary, the group, the name without its three leading blanks, the plain value
// (RowWriter::setRowValue; the shown text when there is none), the unit and the status.
QByteArray CsvRows(const ShownDocument& document, const QString& file);

// {"file", "summary": {the seven lines by name}, "groups": [{"name", "rows": [{"name", "value"
// (a number, or null when the value is not one), "text" (as shown), "unit", "status"}]}]}.
QJsonObject JsonObject(const ShownDocument& document, const QString& file);
// The system details: {"sections": [{"name", "lines": [{"name", "value"}]}]}.
QJsonObject DetailsJson(const SystemDetailList& details);

// {"file", "error": the messages, one per line}.
QJsonObject JsonError(const QString& file, const QString& messages);

// One object as it stands in the array the tool writes (indented one level, no line break at
// the end); strings inside never hold a raw line break, so the indentation is only layout.
QByteArray JsonText(const QJsonObject& object);

// The whole of one document in a format: CSV with its header, JSON as an array of one object;
// text as the report.
QByteArray DocumentBytes(const ShownDocument& document, const QString& file, Format format);

}  // namespace mAppWriteData
