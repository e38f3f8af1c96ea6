// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

// Several runs side by side: a column a file (or a set of files), rows matched by group and
// name, each numeric cell's difference to a baseline column, coloured by the row's sense.
namespace Compare {

constexpr double None = std::numeric_limits<double>::quiet_NaN();

// Whether a larger value is the better one.
enum class Sense { Unknown, HigherIsBetter, LowerIsBetter };
// Scores, frame rates, bandwidths and stability: higher; times, access times and temperatures:
// lower; anything else (clocks, loads, counts): unknown.
Sense SenseOf(const QString& name, const QString& unit);

enum class LineKind { Summary, Result, Monitoring };

// One file, as read: its summary lines, result lines and monitoring statistics.
struct Run {
    QString path;
    QString failure;  // why it could not be read; empty when it was
    struct Line {
        LineKind kind = LineKind::Result;
        QString group, name, unit;
        QString text;         // as shown
        double value = None;  // the number, when the value is one
    };
    std::vector<Line> lines;
};

// The summary rows a run gives: the seven lines, then the run's date, the graphics driver, and the
// preset and resolution it was made with.
QStringList SummaryNames();

struct Column {
    QString title;      // the file's name, or the set's
    QStringList paths;  // its files
    QString date;       // the run's, for a single file that has one
};

struct Cell {
    std::vector<double> values;  // of the column's files that have the row (numbers only)
    QStringList texts;           // as shown, of the files that have the row
    double mean = None, minimum = None, maximum = None;
    bool present() const { return !texts.isEmpty(); }
    // max - min: how far the set's runs lie apart; None for a single value or none.
    double spread() const;
    // The mean as text with `decimals` digits, or the text shown when it is not a number (the
    // texts of a set joined with " / " when they differ).
    QString Text(int decimals) const;
};

// Whether a difference means something in percent: not for temperatures, whose zero is not
// "none" (60 °C is not twice 30 °C); their differences are given in their unit.
bool OnRatioScale(const QString& name, const QString& unit);

struct Row {
    LineKind kind = LineKind::Result;
    QString group, name, unit;
    Sense sense = Sense::Unknown;
    bool ratioScale = true;   // differences in percent; else in the unit
    int decimals = 0;         // as the files show the value
    std::vector<Cell> cells;  // one a column
};

struct Table {
    std::vector<Column> columns;
    std::vector<Row> rows;
    QStringList failures;  // "<file>: <reason>" of each file that could not be read
    int baseline = 0;

    // The difference of a cell's mean to the baseline's, in percent (in the row's unit where the
    // row is not on a ratio scale); None where either has no number, the baseline is zero (for
    // percent), or the column is the baseline.
    double Difference(const Row& row, int column) const;
    // The unit of Difference: "%" or the row's unit.
    static QString DifferenceUnit(const Row& row);
    // How far a difference must go to say something: the baseline set's spread (max - min, in
    // the difference's unit), at least 1 % (or 1 unit where not in percent).
    double Threshold(const Row& row) const;
    // +1 better, -1 worse, 0 within the threshold or no sense.
    int Verdict(const Row& row, int column) const;
    // How strongly a verdict speaks, 0 (none) to 1: from 1/3 at the threshold to 1 at five times it.
    double Strength(const Row& row, int column) const;
};

enum class Sets { None, Folder };

// Which runs go together: setOf[i] is the set of run i (an index into titles, the sets' names),
// -1 (or no entry) for a column of its own. A set's column shows its runs' mean.
struct Grouping {
    std::vector<int> setOf;
    QStringList titles;
};
// A set a folder, named after it.
Grouping FolderSets(const std::vector<Run>& runs);

// The table of the runs read; failed runs are listed, not compared. With Sets::Folder the files
// of one folder make one column (named after the folder) showing their mean.
Table Build(const std::vector<Run>& runs, Sets sets = Sets::None);
Table Build(const std::vector<Run>& runs, const Grouping& grouping);

}  // namespace Compare
