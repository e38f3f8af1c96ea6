// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/CompareTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A comparison of runs as CSV, JSON or fixed-column text.
namespace CompareOutput {

// A line's or a group's name as a window or the text shows it: the summary's captions and the
// names this program made in the window's language. CSV and JSON keep the English.
QString ShownName(const QString& name);

// The difference to the baseline as shown: "+1.2 %", "-0.4 %", "-5.2 °C"; empty for none.
QString DifferenceText(double difference, const QString& unit = QStringLiteral("%"));
// A cell's difference to the baseline as shown, in the row's difference unit.
QString DifferenceText(const Compare::Table& table, const Compare::Row& row, int column);

// RFC 4180, UTF-8: "group,name,unit,difference unit" ("%", or the unit for temperatures), then for
// each column its value (a set's mean) and, but for the baseline, "<title> difference". The
// failures are not rows: they go to the caller.
QByteArray Csv(const Compare::Table& table);

// {"columns": [{"title", "files", "date"}], "baseline", "failures", "rows": [{"kind", "group",
// "name", "unit", "sense", "cells": [{"text", "value", "minimum", "maximum", "spread",
// "difference", "verdict"}], "difference_unit"}]}; what a cell has not is left out.
QJsonObject Json(const Compare::Table& table);

// Fixed columns: the line's name, then each column's value with its difference.
QString Text(const Compare::Table& table);

}  // namespace CompareOutput
