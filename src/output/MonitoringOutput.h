// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/Monitoring.h"

#include <QByteArray>
#include <QJsonObject>

// The monitoring of a run for the report, CSV and JSON: the statistics of each test window (from
// the monitoring data, never the tests' own results), and the series themselves for spreadsheets.
namespace MonitoringOutput {

// The statistics as rows: a group a window ("Graphics test 1"), a line a statistic
// ("Frame rate, average", the value in the locale's format, its unit); a stress test's after
// them. `groupPrefix` goes before each group's name ("Monitoring: " in CSV). Nothing when the
// data has no statistics.
void WriteStatisticRows(const Monitoring::Data& data, RowWriter& rows, const QString& groupPrefix = {});

// A stress test's loops in one sentence: "Stress test: best loop 1: score 3,660 (61.02 FPS
// measured), worst loop 12: …, frame rate stability 98.8 %"; empty when the run is no stress test.
QString StressSummary(const Monitoring::StressStatistics& stress);

// {"windows": [{"name", "frameRate": {"average", "minimum", "maximum"}, "gpuTemperature":
// {"average", "maximum"}, "gpuClock": {"average"}, "gpuLoad": {"average"}, "cpuTemperature":
// {"maximum"}, "cpuClock": {"average"}, "cpuLoad": {"average"}}], "stress": {...}}, values that
// the data does not give left out; {"problem": text} when there is nothing.
QJsonObject JsonObject(const Monitoring::Data& data);

// The cleaned series as CSV (UTF-8, ',' separated, CR LF): time in seconds, the window there, and
// one column a series, its label, device and unit in the header ("GPU temperature (Tailspin
// Graphics TG-9070 Ti) [°C]"); empty where a sample has no value.
QByteArray SeriesCsv(const Monitoring::Data& data);

// The Storage benchmark's records as CSV (UTF-8, CR LF): a row a record, its member first.
QByteArray StorageCsv(const Monitoring::StorageRecords& records);

}  // namespace MonitoringOutput
