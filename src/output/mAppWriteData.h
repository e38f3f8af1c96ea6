// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

// Results for spreadsheets and scripts: CSV (RFC 4180) and JSON of what the window shows, for
// any number of files.
namespace mAppWriteData {

enum class Format { Text, Csv, Json };

// The format a file name asks for by its extension (any letter case): ".csv", ".json", else text.
Format FormatOfFile(const QString& path);

// A text as a terminal may be given it: control characters (C0, DEL, C1) and the characters
// that reorder text (bidi embeddings, overrides and isolates) written as escapes ("\x1B",
// "\n", "\u202E"), so that no name from a file can move the cursor, clear the screen, start a
// line of its own or turn text around. Other text as it is.
bool IsPrintable(QStringView text);  // whether Printable leaves it as it is
QString Printable(const QString& text);

// One CSV field: quoted (its quotes doubled) when it holds a comma, a quote, a CR or an LF.
QString CsvField(const QString& text);

// The header row: file, application, system model, processor, physical memory, graphic, video
// memory, operating system, group, name, value, unit, status. UTF-8, CR LF.
QByteArray CsvHeader();

// Where output goes a piece at a time (pieces of some 64 KB); answers false to stop it.
using ByteSink = std::function<bool(const QByteArray& piece)>;

// One row per result line of the document shown (group header rows name the group of the lines
// under them): the summary, the group, the name without its three leading blanks, the plain value
// (RowWriter::setRowValue; the shown text when there is none), the unit and the status. Written a
// piece at a time, never held whole; answers false when the sink refused a piece.
bool WriteCsvRows(const ShownDocument& document, const QString& file, const ByteSink& sink);
QByteArray CsvRows(const ShownDocument& document, const QString& file);

// {"file", "summary": {the seven lines by name}, "groups": [{"name", "rows": [{"name", "value"
// (a number, or null when the value is not one), "preset", "text" (as shown), "unit",
// "status"}]}], "warnings"}, with the keys of `more` beside them ("details", "monitoring"), as
// JsonText lays out one object: the groups written a piece at a time as they are made, never
// held whole. Answers false when the sink refused a piece.
bool WriteJson(const ShownDocument& document, const QString& file, const QJsonObject& more, const ByteSink& sink);
// The system details: {"sections": [{"name", "lines": [{"name", "value"}]}]}.
QJsonObject DetailsJson(const SystemDetailList& details);

// {"file", "error": the messages, one per line}.
QJsonObject JsonError(const QString& file, const QString& messages);

// One object as it stands in the array the tool writes (indented one level, no line break at
// the end); strings inside never hold a raw line break, so the indentation is only layout.
QByteArray JsonText(const QJsonObject& object);

// The text of one JSON string, quoted, as QJsonDocument writes it.
QByteArray JsonString(const QString& text);
// The text of one JSON number as QJsonDocument writes it: an integer within 2^53 without a
// fraction, else the shortest text that reads back the same; null when not finite.
QByteArray JsonNumber(double value);
// The JSON number of a row's plain value text ("-12.50"): JsonNumber of the number it reads as,
// null when it reads as none.
QByteArray JsonNumberOfPlain(QByteArrayView plain);

// The whole of one document in a format: CSV with its header, JSON as an array of one object;
// text as the report. Written a piece at a time; false when the sink refused a piece.
bool WriteDocument(const ShownDocument& document, const QString& file, Format format, const ByteSink& sink);
QByteArray DocumentBytes(const ShownDocument& document, const QString& file, Format format);

}  // namespace mAppWriteData
