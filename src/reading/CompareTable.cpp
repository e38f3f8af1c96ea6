// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/CompareTable.h"
#include "system/mNumberFormat.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Compare {
namespace {

bool HasNumber(double value) { return !std::isnan(value); }

// The digits after the point of a value as shown ("115.02" → 2), at most 3.
int DecimalsOf(const QString& text) {
    // Uses the current locale's decimal point, the same one the shown values were formatted with.
    // Text without a point counts as 0 decimals.
    const qsizetype point = text.lastIndexOf(QLocale().decimalPoint());
    if (point < 0) return 0;
    qsizetype digits = 0;
    while (point + 1 + digits < text.size() && text.at(point + 1 + digits).isDigit()) ++digits;
    return int(std::min<qsizetype>(digits, 3));
}

// Computes mean, minimum and maximum from the numeric values only. A cell with no numbers keeps
// None in all three.
void Finish(Cell& cell) {
    if (cell.values.empty()) return;
    double sum = 0;
    cell.minimum = cell.maximum = cell.values.front();
    for (const double value : cell.values) {
        sum += value;
        cell.minimum = std::min(cell.minimum, value);
        cell.maximum = std::max(cell.maximum, value);
    }
    cell.mean = sum / double(cell.values.size());
}

QString Key(const Run::Line& line) {
    // Rows match on kind, group and name together. The separator character keeps those parts from
    // running into each other.
    return QString::number(int(line.kind)) + u'\x1f' + line.group + u'\x1f' + line.name;
}

}  // namespace

Sense SenseOf(const QString& name, const QString& unit) {
    const QString n = name.toLower();
    const QString u = unit.trimmed().toLower();
    // Order matters here: temperature is tested first, so any temperature is lower-is-better
    // whatever its unit. Units ending in "b/s" cover rates such as "MB/s" and "GB/s".
    if (n.contains(QLatin1String("temperature"))) return Sense::LowerIsBetter;
    if (n.contains(QLatin1String("score")) || n.contains(QLatin1String("frame rate")) || u == QLatin1String("fps") ||
        n.contains(QLatin1String("stability")) || u.endsWith(QLatin1String("b/s")))
        return Sense::HigherIsBetter;
    // Time units and names ending in " time" are tested only after the higher-is-better checks, so
    // a name containing "score" wins over a unit of "ms".
    if (u == QLatin1String("ms") || u == QLatin1String("us") || u == QString::fromUtf8("µs") ||
        u == QLatin1String("s") || n.contains(QLatin1String("access time")) || n.endsWith(QLatin1String(" time")))
        return Sense::LowerIsBetter;
    return Sense::Unknown;
}

bool OnRatioScale(const QString& name, const QString& unit) {
    // The name check here ignores case, as the lowered comparison in SenseOf does.
    return !name.contains(QLatin1String("temperature"), Qt::CaseInsensitive) && !unit.contains(QChar(0xb0));
}

QStringList SummaryNames() {
    QStringList names;
    for (const SummaryLine line : SummaryLines) names << SummaryCaption(line);
    names << QStringLiteral("Run date") << QStringLiteral("Graphics driver") << QStringLiteral("Preset")
          << QStringLiteral("Resolution");
    return names;
}

double Cell::spread() const { return values.size() < 2 ? None : maximum - minimum; }

QString Cell::Text(int decimals) const {
    // The mean is shown only for a set where every text had a number and there are at least two. A
    // single run shows its own text, so "115.02" stays as written.
    if (HasNumber(mean) && values.size() == std::size_t(texts.size()) && values.size() > 1)
        return mNumberFormat::FormatNumber(mean, decimals);
    QStringList distinct = texts;
    distinct.removeDuplicates();
    return distinct.join(QStringLiteral(" / "));
}

double Table::Difference(const Row& row, int column) const {
    // Returns None when the column is the baseline or when either index is outside the row's
    // cells.
    if (column == baseline || baseline < 0 || std::size_t(baseline) >= row.cells.size() ||
        std::size_t(column) >= row.cells.size())
        return None;
    const double base = row.cells[baseline].mean;
    const double value = row.cells[column].mean;
    if (!HasNumber(base) || !HasNumber(value)) return None;
    // Off the ratio scale, the difference is in the unit: 60 against a baseline of 65 gives -5. On
    // it, 210 against 200 gives +5 %.
    if (!row.ratioScale) return value - base;
    if (base == 0) return None;
    return (value - base) / std::abs(base) * 100.0;
}

QString Table::DifferenceUnit(const Row& row) {
    return row.ratioScale || row.unit.isEmpty() ? QStringLiteral("%") : row.unit;
}

double Table::Threshold(const Row& row) const {
    double threshold = 1.0;
    if (baseline >= 0 && std::size_t(baseline) < row.cells.size()) {
        const Cell& base = row.cells[baseline];
        const double spread = base.spread();
        if (HasNumber(spread))
            threshold = std::max(threshold,
                                 row.ratioScale ? (base.mean != 0 ? spread / std::abs(base.mean) * 100 : 0) : spread);
    }
    return threshold;
}

int Table::Verdict(const Row& row, int column) const {
    const double difference = Difference(row, column);
    // A difference exactly at the threshold still counts as no verdict.
    if (!HasNumber(difference) || row.sense == Sense::Unknown || std::abs(difference) <= Threshold(row)) return 0;
    const bool higher = difference > 0;
    // The sign of the difference is compared with the row's sense. A difference of +5 on a
    // lower-is-better row gives -1.
    return (row.sense == Sense::HigherIsBetter) == higher ? 1 : -1;
}

double Table::Strength(const Row& row, int column) const {
    if (Verdict(row, column) == 0) return 0;
    const double times = std::abs(Difference(row, column)) / Threshold(row);  // above 1
    // Grows linearly from 1/3 at the threshold. Twice the threshold gives 1/3 + 1/6 = 0.5, and
    // five times or more gives 1.
    return std::min(1.0, 1.0 / 3 + (times - 1) / 4 * 2 / 3);
}

Grouping FolderSets(const std::vector<Run>& runs) {
    Grouping grouping;
    QHash<QString, int> folders;
    QStringList paths;
    for (const Run& run : runs) {
        const QString folder = QFileInfo(run.path).absolutePath();
        auto found = folders.constFind(folder);
        if (found == folders.constEnd()) {
            // The set index is the folder's position in titles, so runs in one folder share an
            // index in first-seen order.
            found = folders.insert(folder, int(grouping.titles.size()));
            grouping.titles << QFileInfo(folder).fileName();
            paths << folder;
        }
        grouping.setOf.push_back(*found);
    }
    // Folders of one name ("a/runs", "b/runs") say which folder holds them.
    QHash<QString, int> named;
    for (const QString& title : grouping.titles) ++named[title];
    for (qsizetype i = 0; i < grouping.titles.size(); ++i)
        if (named.value(grouping.titles[i]) > 1)
            grouping.titles[i] = QFileInfo(QFileInfo(paths[i]).absolutePath()).fileName() + u'/' + grouping.titles[i];
    return grouping;
}

Table Build(const std::vector<Run>& runs, Sets sets) {
    // An empty Grouping has no setOf entries, so every run gets a column of its own.
    return Build(runs, sets == Sets::Folder ? FolderSets(runs) : Grouping{});
}

Table Build(const std::vector<Run>& runs, const Grouping& grouping) {
    Table table;
    // The columns, and which column each run read goes into.
    std::vector<int> columnOf(runs.size(), -1);
    QHash<int, int> columnOfSet;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        // A failed run keeps columnOf at -1 and is skipped when rows are filled.
        if (!run.failure.isEmpty()) {
            table.failures << QFileInfo(run.path).fileName() + QStringLiteral(": ") + run.failure;
            continue;
        }
        const int set = i < grouping.setOf.size() ? grouping.setOf[i] : -1;
        if (set >= 0) {
            const auto found = columnOfSet.constFind(set);
            if (found != columnOfSet.constEnd()) {
                columnOf[i] = *found;
                table.columns[*found].paths << run.path;
                // A set's column shows no date once a second run joins it.
                table.columns[*found].date.clear();
                continue;
            }
            columnOfSet.insert(set, int(table.columns.size()));
        }
        columnOf[i] = int(table.columns.size());
        Column column{set >= 0 ? grouping.titles.value(set) : QFileInfo(run.path).fileName(), {run.path}, {}};
        for (const Run::Line& line : run.lines)
            if (line.kind == LineKind::Summary && line.name == QLatin1String("Run date")) column.date = line.text;
        table.columns.push_back(column);
    }

    // Files of one name from several folders say which folder they come from.
    QHash<QString, int> titles;
    for (const Column& column : table.columns) ++titles[column.title];
    // Set columns are skipped here, since FolderSets has already told apart sets with the same
    // folder name.
    for (Column& column : table.columns)
        if (column.paths.size() == 1 && titles.value(column.title) > 1)
            column.title = QFileInfo(QFileInfo(column.paths.first()).absolutePath()).fileName() + u'/' + column.title;

    // The rows: the summary's in its order, then every other line by group and name, in the
    // order of the first run that has it.
    QHash<QString, int> rowOf;
    // Must run after every column exists: a new row sizes its cells to the current number of
    // columns.
    const auto rowFor = [&](const Run::Line& line) {
        const QString key = Key(line);
        const auto found = rowOf.constFind(key);
        if (found != rowOf.constEnd()) return *found;
        Row row;
        row.kind = line.kind;
        row.group = line.group;
        row.name = line.name;
        row.unit = line.unit;
        // Summary rows never get a sense, so they never get a verdict.
        row.sense = line.kind == LineKind::Summary ? Sense::Unknown : SenseOf(line.name, line.unit);
        row.ratioScale = OnRatioScale(line.name, line.unit);
        row.cells.resize(table.columns.size());
        rowOf.insert(key, int(table.rows.size()));
        table.rows.push_back(std::move(row));
        return int(table.rows.size()) - 1;
    };
    // Creating the summary rows first fixes their order ahead of any row a run brings.
    for (const QString& name : SummaryNames()) rowFor({LineKind::Summary, {}, name, {}, {}, None});
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (columnOf[i] < 0) continue;
        for (const Run::Line& line : runs[i].lines) {
            Row& row = table.rows[rowFor(line)];
            Cell& cell = row.cells[columnOf[i]];
            cell.texts << line.text;
            if (HasNumber(line.value)) cell.values.push_back(line.value);
            // A row created without a unit, such as a summary row, takes the first unit a run
            // gives, and its scale is decided again from that unit.
            if (row.unit.isEmpty()) {
                row.unit = line.unit;
                row.ratioScale = OnRatioScale(row.name, row.unit);
            }
            row.decimals = std::max(row.decimals, DecimalsOf(line.text));
        }
    }
    for (Row& row : table.rows)
        for (Cell& cell : row.cells) Finish(cell);
    // Summary lines no run has are left out.
    table.rows.erase(std::remove_if(table.rows.begin(), table.rows.end(),
                                    [](const Row& row) {
                                        return std::none_of(row.cells.begin(), row.cells.end(),
                                                            [](const Cell& cell) { return cell.present(); });
                                    }),
                     table.rows.end());
    return table;
}

}  // namespace Compare
