// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/CompareOutput.h"

#include "output/mAppWriteData.h"
#include "reading/ShownNames.h"
#include "system/mNumberFormat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace CompareOutput {

// The captions of the summary lines are shown in their translated form, under the same translation
// context as the window's. Every other name goes through ShownNames::Name.
QString ShownName(const QString& name) {
    for (const SummaryLine line : SummaryLines)
        if (name == SummaryCaption(line)) return QCoreApplication::translate("DocumentView", SummaryCaptionText(line));
    return ShownNames::Name(name);
}

namespace {

using Compare::Cell;
using Compare::Row;
using Compare::Table;
using mAppWriteData::CsvField;

bool HasNumber(double value) { return !std::isnan(value); }

// The value of a cell for machines: the plain number of the mean, or the text.
QString PlainValue(const Cell& cell) {
    // The plain number is used only when the mean exists and every text of the cell has a value. A
    // cell with texts that are not numbers gives Cell::Text(0) instead.
    return HasNumber(cell.mean) && cell.values.size() == std::size_t(cell.texts.size())
               ? mNumberFormat::PlainNumber(cell.mean)
               : cell.Text(0);
}

const char* SenseName(Compare::Sense sense) {
    switch (sense) {
        case Compare::Sense::HigherIsBetter: return "higher";
        case Compare::Sense::LowerIsBetter: return "lower";
        case Compare::Sense::Unknown: break;
    }
    return "unknown";
}

// Any kind that is neither summary nor monitoring is written as "result".
const char* KindName(Compare::LineKind kind) {
    switch (kind) {
        case Compare::LineKind::Summary: return "summary";
        case Compare::LineKind::Monitoring: return "monitoring";
        case Compare::LineKind::Result: break;
    }
    return "result";
}

// Rows without a number have no differences, nor a unit for them.
bool HasNumbers(const Row& row) {
    return std::any_of(row.cells.begin(), row.cells.end(), [](const Cell& cell) { return HasNumber(cell.mean); });
}

}  // namespace

// NaN gives no text. The sign comes from the number as shown with one decimal, not from the raw
// value: -0.04 formats as zero and is written with "+", while -2.36 gets "-".
QString DifferenceText(double difference, const QString& unit) {
    if (!HasNumber(difference)) return {};
    // The sign of what is shown: a difference that rounds to zero has none to give.
    const QString number = mNumberFormat::FormatNumber(std::abs(difference), 1);
    const bool negative = difference < 0 && number != mNumberFormat::FormatNumber(0.0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral("+")) + number + u' ' + unit;
}

QString DifferenceText(const Table& table, const Row& row, int column) {
    return DifferenceText(table.Difference(row, column), Table::DifferenceUnit(row));
}

// Each column gets its value field, and each column but the baseline also gets a difference field
// after it. The rows' fields line up with this header only when every row has one cell per column.
// Lines end in CRLF, and a row with no number leaves its difference unit empty.
QByteArray Csv(const Table& table) {
    QString out = QStringLiteral("group,name,unit,difference unit");
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        out += u',' + CsvField(table.columns[c].title);
        if (int(c) != table.baseline) out += u',' + CsvField(table.columns[c].title + QStringLiteral(" difference"));
    }
    out += QLatin1String("\r\n");
    for (const Row& row : table.rows) {
        out += CsvField(row.group) + u',' + CsvField(row.name) + u',' + CsvField(row.unit) + u',' +
               (HasNumbers(row) ? CsvField(Table::DifferenceUnit(row)) : QString());
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            out += u',' + CsvField(PlainValue(row.cells[c]));
            if (int(c) == table.baseline) continue;
            const double difference = table.Difference(row, int(c));
            // The difference is rounded to two decimals (3.14159 gives 3.14) and is left empty
            // where there is none.
            out += u',' +
                   (HasNumber(difference) ? mNumberFormat::PlainNumber(std::round(difference * 100) / 100) : QString());
        }
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

// A cell's keys are written only when they apply. Minimum, maximum and spread appear when the cell
// averages more than one value, and difference and verdict appear when the difference is a number.
// Group, unit and difference unit are likewise left out of a row that lacks them.
QJsonObject Json(const Table& table) {
    QJsonArray columns;
    for (const Compare::Column& column : table.columns) {
        QJsonObject object{{QStringLiteral("title"), column.title},
                           {QStringLiteral("files"), QJsonArray::fromStringList(column.paths)}};
        if (!column.date.isEmpty()) object.insert(QStringLiteral("date"), column.date);
        columns.append(object);
    }
    QJsonArray rows;
    for (const Row& row : table.rows) {
        QJsonArray cells;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const Cell& cell = row.cells[c];
            QJsonObject object;
            if (cell.present()) object.insert(QStringLiteral("text"), cell.Text(row.decimals));
            if (HasNumber(cell.mean)) object.insert(QStringLiteral("value"), cell.mean);
            if (cell.values.size() > 1) {
                object.insert(QStringLiteral("minimum"), cell.minimum);
                object.insert(QStringLiteral("maximum"), cell.maximum);
                object.insert(QStringLiteral("spread"), cell.spread());
            }
            const double difference = table.Difference(row, int(c));
            if (HasNumber(difference)) {
                object.insert(QStringLiteral("difference"), difference);
                object.insert(QStringLiteral("verdict"), table.Verdict(row, int(c)));
            }
            cells.append(object);
        }
        QJsonObject object{{QStringLiteral("kind"), QLatin1String(KindName(row.kind))},
                           {QStringLiteral("name"), row.name},
                           {QStringLiteral("sense"), QLatin1String(SenseName(row.sense))},
                           {QStringLiteral("cells"), cells}};
        if (!row.group.isEmpty()) object.insert(QStringLiteral("group"), row.group);
        if (!row.unit.isEmpty()) object.insert(QStringLiteral("unit"), row.unit);
        if (HasNumbers(row)) object.insert(QStringLiteral("difference_unit"), Table::DifferenceUnit(row));
        rows.append(object);
    }
    return QJsonObject{{QStringLiteral("columns"), columns},
                       {QStringLiteral("baseline"), table.baseline},
                       {QStringLiteral("failures"), QJsonArray::fromStringList(table.failures)},
                       {QStringLiteral("rows"), rows}};
}

QString Text(const Table& table) {
    // Each column as wide as its widest text, within bounds; longer texts are cut.
    constexpr int NameWidth = 40;
    constexpr int MinimumWidth = 14, MaximumWidth = 44;
    // A text of `width` characters or more is cut to width - 2 and ends in "~ ", so columns keep a
    // space between them. With width 14, a text of 14 characters shows 12 and "~ ".
    const auto pad = [](const QString& shown, int width) {
        const QString text = mAppWriteData::Printable(shown);
        return text.size() >= width ? text.left(width - 2) + QStringLiteral("~ ") : text.leftJustified(width);
    };
    const auto cellText = [&table](const Row& row, std::size_t c) {
        QString cell = row.cells[c].Text(row.decimals);
        const QString difference = DifferenceText(table, row, int(c));
        return difference.isEmpty() ? cell : cell + QStringLiteral(" (") + difference + u')';
    };
    std::vector<int> widths(table.columns.size(), MinimumWidth);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        // The 12 leaves room for what the header adds to a title: the count of runs and the
        // baseline's " *". Each width is then the widest text plus 2, held between 14 and 44. A
        // widest of 20 gives 22, and one of 50 gives 44, cut by pad.
        qsizetype widest = std::max(table.columns[c].title.size() + 12, table.columns[c].date.size());
        for (const Row& row : table.rows) widest = std::max(widest, cellText(row, c).size());
        widths[c] = int(std::clamp<qsizetype>(widest + 2, MinimumWidth, MaximumWidth));
    }
    // Lines lose the spaces that pad left at their end.
    const auto line = [](QString text) {
        while (text.endsWith(u' ')) text.chop(1);
        return text + u'\n';
    };
    QString out;
    for (const QString& failure : table.failures)
        //: %1 is a file's name and why it could not be read
        out += QCoreApplication::translate("CompareOutput", "Not compared: %1").arg(mAppWriteData::Printable(failure)) +
               u'\n';
    if (!table.failures.isEmpty()) out += u'\n';
    QString header = pad(QString(), NameWidth);
    QString dates = header;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const Compare::Column& column = table.columns[c];
        QString title = column.title;
        if (column.paths.size() > 1)
            //: a column of runs averaged: its title, then how many runs it holds (always two or more)
            title = QCoreApplication::translate("CompareOutput", "%1 (%2 runs)")
                        .arg(title, QString::number(column.paths.size()));
        if (int(c) == table.baseline) title += QStringLiteral(" *");
        header += pad(title, widths[c]);
        dates += pad(column.date, widths[c]);
    }
    out += line(header);
    // The line of dates is written only when at least one column has a date.
    if (!dates.trimmed().isEmpty()) out += line(dates);
    // The rule under the header spans the name column and every value column.
    out += QString(NameWidth + std::accumulate(widths.begin(), widths.end(), 0), u'-') + u'\n';
    QString group;
    for (const Row& row : table.rows) {
        // A group's heading is written each time the group changes, so rows of a group must be
        // next to each other or the heading repeats. Rows inside a group are indented by two
        // spaces.
        if (row.group != group) {
            group = row.group;
            out += u'\n' + mAppWriteData::Printable(ShownNames::Name(group)) + u'\n';
        }
        QString text = pad((group.isEmpty() ? QString() : QStringLiteral("  ")) + ShownName(row.name) +
                               (row.unit.isEmpty() ? QString() : QStringLiteral(" (") + row.unit + u')'),
                           NameWidth);
        // Each cell shows its text with the difference in parentheses, padded to its column's
        // width.
        for (std::size_t c = 0; c < row.cells.size(); ++c) text += pad(cellText(row, c), widths[c]);
        out += line(text);
    }
    //: the note under the table, after the "*" that marks the column the others are compared with
    out += QStringLiteral("\n* ") +
           QCoreApplication::translate("CompareOutput",
                                       "the baseline; the differences are in percent of it, those of "
                                       "temperatures in degrees.") +
           u'\n';
    return out;
}

}  // namespace CompareOutput
