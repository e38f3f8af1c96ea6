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

// Appends the rows of a current 3DMark file, named as MetricNames says. runRecord may be empty
// (no Arielle.xml): units then come from the name table and every status is "N/A", since
// nothing backs it.
void BuildModernRows(const XmlDocument& results, const XmlDocument& runRecord, RowWriter& view);

// Appends the rows of an exported result (root "benchmark", the layout of Result.xml): named
// as in a current file, letter case aside (3DMark 11's exports as "3DMark 11" and its preset);
// no run record backs a status.
void BuildExportedRows(const XmlDocument& results, RowWriter& view);

// Appends the rows of a 3DMark 11 file.
void Build3DMark11Rows(const XmlDocument& results, RowWriter& view);

}  // namespace ModernResultRows
