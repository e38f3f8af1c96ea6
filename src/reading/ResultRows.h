// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/XmlDom.h"

#include <string>

namespace ResultRows {

enum class Benchmark { ThreeDMark, PCMark };

// The header text of a group key: "Main Test Results" for "-1", else the part after the first
// blank (the whole key when it has none).
QString GroupHeaderText(const QString& key);

// A group heading: its name in blue.
void AppendGroupHeader(const QString& name, RowWriter& view);

// Appends the result line of a Result element: three blanks and the test name, then the value
// with one decimal, the unit and "OK" or "N/A", each written the moment it is known. Throws
// ReadError when a child node or attribute is missing or the value is not a real number.
void AppendResultLine(const XmlNode& result, RowWriter& view);

// Appends group header rows and result lines, grouped by the rules of the benchmark that wrote
// the results, for documents handed in one after the other: the grouping goes on from one to
// the next, as if they were one document.
class ResultRowBuilder {
public:
    ResultRowBuilder(Benchmark benchmark, RowWriter& view) : m_benchmark(benchmark), m_view(view) {}
    // Every Result element of the document, in document order.
    void Add(const XmlDocument& document);

private:
    void AddResult(const XmlNode& result);

    Benchmark m_benchmark;
    RowWriter& m_view;
    std::string m_currentKey;  // 3DMark: the current group key, as UTF-8
    QString m_current;         // PCMark: the current group key
    QString m_latest;          // PCMark: the latest group key found
};

// Appends the group header rows and result lines of a results document.
void BuildResultRows(const XmlDocument& document, Benchmark benchmark, RowWriter& view);

// Reads a results document (its bytes, and its name for the errors it may tell), a Result
// element at a time, and appends its rows once the whole document proved well-formed: a
// malformed document gives no rows. Answers how many rows were appended (group headers
// included), or -1 when the document is not well-formed. An error in a row throws ReadError after
// the rows before it, and what was written of that row, were appended.
int ReadResultRows(const QByteArray& bytes, const QString& name, Benchmark benchmark, RowWriter& view);
// The same from an open device of that size (a member read a piece at a time), never held whole.
int ReadResultRows(QIODevice& device, qint64 size, const QString& name, Benchmark benchmark, RowWriter& view);

}  // namespace ResultRows
