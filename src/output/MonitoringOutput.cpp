// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/MonitoringOutput.h"

#include "output/mAppWriteData.h"
#include "system/mNumberFormat.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace MonitoringOutput {
namespace {

using Monitoring::HasValue;

using Monitoring::StatisticField;
using Monitoring::StatisticFields;

// The value goes in twice: in the locale's format with `decimals` places as the shown text, and as
// a plain number as the row's value, which other writers can read back. `unit` may be empty.
void AppendLine(RowWriter& rows, const QString& name, double value, int decimals, const QString& unit) {
    const int row = rows.appendRow(RowKind::Result, name);
    rows.setRowCell(row, RowText::Value, mNumberFormat::FormatNumber(value, decimals));
    rows.setRowValue(row, mNumberFormat::PlainNumber(value));
    rows.setRowCell(row, RowText::Unit, unit);
}

// A value that HasValue rejects becomes empty text, so a missing score or frame rate leaves a gap
// in the sentence instead of a number.
QString Number(double value, int decimals) {
    return HasValue(value) ? mNumberFormat::FormatNumber(value, decimals) : QString();
}

}  // namespace

QString StressSummary(const Monitoring::StressStatistics& stress) {
    if (!stress.present) return {};
    // Scores judge the loops as the results list does; the frame rates are the measured ones.
    // A loop's words go whole into the sentence: one text for each thing it can tell.
    const auto loop = [&](int index, double score, double fps) {
        // Loops are counted from zero in the statistics but shown from one: a bestLoop of 2 prints
        // "loop 3".
        const QString number = QString::number(index + 1);
        const bool measured = HasValue(fps);
        // The two flags choose one of four wordings: score and frame rate, score only, frame rate
        // only, or just the loop's number.
        if (stress.fromScores && measured)
            //: one loop of a stress test: its number, its score, then the frame rate measured in it
            return QCoreApplication::translate("MonitoringOutput", "loop %1: score %2 (%3 FPS measured)")
                .arg(number, Number(score, 0), Number(fps, 2));
        if (stress.fromScores)
            //: one loop of a stress test: its number, then its score
            return QCoreApplication::translate("MonitoringOutput", "loop %1: score %2").arg(number, Number(score, 0));
        if (measured)
            //: one loop of a stress test: its number, then the frame rate measured in it
            return QCoreApplication::translate("MonitoringOutput", "loop %1: %2 FPS measured")
                .arg(number, Number(fps, 2));
        //: one loop of a stress test of which nothing is known but its number
        return QCoreApplication::translate("MonitoringOutput", "loop %1: ").arg(number);
    };
    const QString best = loop(stress.bestLoop, stress.bestScore, stress.bestFps);
    const QString worst = loop(stress.worstLoop, stress.worstScore, stress.worstFps);
    // A temperature rise with a value adds the last clause. Without one, the shorter sentence ends
    // at the stability.
    if (HasValue(stress.temperatureRise))
        //: %1 and %2: the best and the worst loop ("loop 3: score 3,660"); %3 the stability; %4 the temperature's rise
        return QCoreApplication::translate("MonitoringOutput",
                                           "Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature "
                                           "%4 \u00B0"
                                           "C higher in the last loop")
            .arg(best, worst, Number(stress.stability, 1), Number(stress.temperatureRise, 1));
    //: %1 and %2: the best and the worst loop ("loop 3: score 3,660"); %3 the stability in percent
    return QCoreApplication::translate("MonitoringOutput", "Stress test: best %1, worst %2, frame rate stability %3 %")
        .arg(best, worst, Number(stress.stability, 1));
}

// Windows come first in the order Statistics gives them, then the storage traces, then the stress
// test. Each line follows the order of StatisticFields.
void WriteStatisticRows(const Monitoring::Data& data, RowWriter& rows, const QString& groupPrefix) {
    for (const Monitoring::WindowStatistics& s : Monitoring::Statistics(data)) {
        // A window's group row is written only when its first statistic with a value is reached,
        // so a window without any values leaves no empty group.
        bool opened = false;
        for (const StatisticField& statistic : StatisticFields) {
            // Each field holds a pointer to a member of WindowStatistics, and this reads that
            // member from the window.
            const double value = s.*statistic.value;
            if (!HasValue(value)) continue;
            if (!opened) rows.appendRow(RowKind::Group, groupPrefix + s.window);
            opened = true;
            AppendLine(rows, QString::fromLatin1(statistic.name), value, statistic.decimals,
                       QString::fromUtf8(statistic.unit));
        }
    }
    // The Storage benchmark: a group a trace.
    for (const Monitoring::StorageTrace& trace : data.storage) {
        // A trace's group is opened even when none of its values is set. trace.values and
        // StorageFields are indexed in parallel, so `f` picks both the value and its name,
        // decimals and unit.
        rows.appendRow(RowKind::Group, groupPrefix + trace.name);
        for (size_t f = 0; f < trace.values.size(); ++f)
            if (HasValue(trace.values[f]))
                AppendLine(rows, QString::fromLatin1(Monitoring::StorageFields[f].name), trace.values[f],
                           Monitoring::StorageFields[f].decimals, QString::fromUtf8(Monitoring::StorageFields[f].unit));
    }
    const Monitoring::StressStatistics stress = Monitoring::Stress(data);
    // The stress group needs a stability value as well as a stress test, the same condition
    // JsonObject uses. Without it, no stress rows are written.
    if (!stress.present || !HasValue(stress.stability)) return;
    rows.appendRow(RowKind::Group, groupPrefix + QStringLiteral("Stress test"));
    // Score lines come only from scores, with no decimals and no unit. The frame rate lines below
    // depend only on whether a rate was measured.
    if (stress.fromScores) {
        AppendLine(rows, QStringLiteral("Best loop score (loop %1)").arg(stress.bestLoop + 1), stress.bestScore, 0, {});
        AppendLine(rows, QStringLiteral("Worst loop score (loop %1)").arg(stress.worstLoop + 1), stress.worstScore, 0,
                   {});
    }
    if (HasValue(stress.bestFps))
        AppendLine(rows, QStringLiteral("Best loop (loop %1), measured frame rate").arg(stress.bestLoop + 1),
                   stress.bestFps, 2, QStringLiteral("FPS"));
    if (HasValue(stress.worstFps))
        AppendLine(rows, QStringLiteral("Worst loop (loop %1), measured frame rate").arg(stress.worstLoop + 1),
                   stress.worstFps, 2, QStringLiteral("FPS"));
    // No HasValue check is needed here: the early return above guarantees the stability has a
    // value.
    AppendLine(rows, QStringLiteral("Frame rate stability"), stress.stability, 1, QStringLiteral("%"));
    if (HasValue(stress.temperatureRise))
        AppendLine(rows, QStringLiteral("GPU temperature rise"), stress.temperatureRise, 1, QStringLiteral("\u00B0C"));
}

QJsonObject JsonObject(const Monitoring::Data& data) {
    QJsonObject out;
    // A problem replaces every other key: the object then holds only "problem".
    if (!data.problem.isEmpty()) {
        out.insert(QStringLiteral("problem"), data.problem);
        return out;
    }
    QJsonArray windows;
    for (const Monitoring::WindowStatistics& s : Monitoring::Statistics(data)) {
        QJsonObject window;
        window.insert(QStringLiteral("name"), s.window);
        for (const StatisticField& statistic : StatisticFields) {
            const double value = s.*statistic.value;
            if (!HasValue(value)) continue;
            // value() returns a copy, so the group object is read, extended and written back. The
            // second statistic of "frameRate" lands in the same nested object as the first.
            QJsonObject group = window.value(QLatin1String(statistic.group)).toObject();
            group.insert(QLatin1String(statistic.key), value);
            window.insert(QLatin1String(statistic.group), group);
        }
        windows.append(window);
    }
    out.insert(QStringLiteral("windows"), windows);
    // "windows" is always present, even as an empty array, but "storage" appears only when there
    // are traces.
    if (!data.storage.empty()) {
        QJsonArray traces;
        for (const Monitoring::StorageTrace& trace : data.storage) {
            QJsonObject t;
            t.insert(QStringLiteral("trace"), trace.trace);
            t.insert(QStringLiteral("name"), trace.name);
            for (size_t f = 0; f < trace.values.size(); ++f)
                if (HasValue(trace.values[f]))
                    t.insert(QLatin1String(Monitoring::StorageFields[f].key), trace.values[f]);
            traces.append(t);
        }
        out.insert(QStringLiteral("storage"), traces);
    }
    const Monitoring::StressStatistics stress = Monitoring::Stress(data);
    if (stress.present && HasValue(stress.stability)) {
        QJsonObject s;
        const auto insert = [&](const char* key, double value) {
            if (HasValue(value)) s.insert(QLatin1String(key), value);
        };
        // Loop numbers are one-based here too. Scores and frame rates go in only when they have a
        // value, through `insert`.
        s.insert(QStringLiteral("bestLoop"), stress.bestLoop + 1);
        insert("bestScore", stress.bestScore);
        insert("bestFrameRate", stress.bestFps);
        s.insert(QStringLiteral("worstLoop"), stress.worstLoop + 1);
        insert("worstScore", stress.worstScore);
        insert("worstFrameRate", stress.worstFps);
        s.insert(QStringLiteral("stability"), stress.stability);
        if (HasValue(stress.temperatureRise)) s.insert(QStringLiteral("gpuTemperatureRise"), stress.temperatureRise);
        out.insert(QStringLiteral("stress"), s);
    }
    return out;
}

QByteArray SeriesCsv(const Monitoring::Data& data) {
    QString out = QStringLiteral("time (s),test");
    for (const Monitoring::Series& s : data.series) {
        QString name = s.label;
        // A header reads label, then the device in parentheses unless it is empty or "Processor",
        // then the unit in brackets. For example, label "GPU load", device "Card", unit "%" gives
        // "GPU load (Card) [%]".
        if (!s.deviceName.isEmpty() && s.deviceName != QLatin1String("Processor"))
            name += QStringLiteral(" (%1)").arg(s.deviceName);
        if (!s.unit.isEmpty()) name += QStringLiteral(" [%1]").arg(s.unit);
        out += u',' + mAppWriteData::CsvField(mAppWriteData::Printable(name));
    }
    out += QLatin1String("\r\n");
    // Each series' values are read at the index of `times`, so every series must hold at least as
    // many samples as there are times.
    for (size_t i = 0; i < data.times.size(); ++i) {
        // The test cell is the window that contains this time, or empty when no window does.
        const Monitoring::Window* window = data.WindowAt(data.times[i]);
        out += mNumberFormat::PlainNumber(data.times[i]) + u',' +
               mAppWriteData::CsvField(window ? mAppWriteData::Printable(window->name) : QString());
        for (const Monitoring::Series& s : data.series) {
            out += u',';
            // A sample without a value still gets its comma, so the later columns stay under their
            // headers.
            if (HasValue(s.values[i])) out += mNumberFormat::PlainNumber(s.values[i]);
        }
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

QByteArray StorageCsv(const Monitoring::StorageRecords& records) {
    QString out;
    // Every line has exactly as many cells as there are columns. A shorter row is padded with
    // empty cells, and a longer row's extra cells are dropped.
    const auto line = [&](const QStringList& cells) {
        for (qsizetype c = 0; c < records.columns.size(); ++c) {
            if (c > 0) out += u',';
            if (c < cells.size()) out += mAppWriteData::CsvField(mAppWriteData::Printable(cells[c]));
        }
        out += QLatin1String("\r\n");
    };
    // The column names themselves make the header line, written by the same rule as the rows.
    line(records.columns);
    for (const QStringList& row : records.rows) line(row);
    return out.toUtf8();
}

}  // namespace MonitoringOutput
