// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/XmlDom.h"

#include <QString>
#include <QStringList>

// The results list of the newer result files: current 3DMark (`.3dmark-result`: Result.xml in
// the export layout, with Arielle.xml, the run record, for units, status codes and the loops
// of stress tests) and 3DMark 11 (`.3dmark-11-result`: Result.xml in the run-record layout).
// Rows are group headers (blue) and result lines (three blanks and the name; value, unit,
// "OK" or "N/A"), as for the older files.
namespace ModernResultRows {

// How a metric is shown: its name, unit and the place it takes among the others (known metrics
// first, in the order of the name table; unknown ones after, in document order).
struct MetricName {
    QString name;
    QString unit;
    int rank = 0;
    bool known = false;
};

// The name and unit of a metric from what follows the group's prefix ("GraphicsTest1"), with
// any "ForPass" already taken off; group is the group's shown name ("Storage" names its score).
MetricName NameOfMetric(const QString& remainder, const QString& group = {});

// The group of a run from all its metric names: the longest common prefix, cut back so that
// every name goes on with an upper-case letter or a digit, in words ("Time Spy Extreme").
// prefixLength receives the length of the prefix in the names.
QString GroupName(const QStringList& metricNames, qsizetype* prefixLength = nullptr);

// A name in words, split where the letter case changes ("CPUScore" -> "CPU Score").
QString SplitWords(const QString& name);

// A value text with the decimals 3DMark shows for its unit (none for scores and counts, two
// for FPS and MB/s, one for ms and %, none for µs) and the locale's grouping; a text that is
// not a number as it stands; leading letters kept ("P12018" -> "P12,018").
QString MetricValueText(const QString& text, const QString& unit);

// Appends the rows of a current 3DMark file. runRecord may be empty (no Arielle.xml): units then
// come from the name table and every status is "OK".
void BuildModernRows(const XmlDocument& results, const XmlDocument& runRecord, RowWriter& view);

// Appends the rows of a 3DMark 11 file.
void Build3DMark11Rows(const XmlDocument& results, RowWriter& view);

}  // namespace ModernResultRows
