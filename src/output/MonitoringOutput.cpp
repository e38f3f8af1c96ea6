// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/MonitoringOutput.h"

#include "output/mAppWriteData.h"
#include "system/mNumberFormat.h"

#include <QJsonArray>

namespace MonitoringOutput {
namespace {

using Monitoring::HasValue;

using Monitoring::StatisticField;
using Monitoring::StatisticFields;

void AppendLine(RowWriter& rows, const QString& name, double value, int decimals, const QString& unit) {
    const int row = rows.appendRow(RowKind::Result, name);
    rows.setRowCell(row, 1, mNumberFormat::FormatNumber(value, decimals));
    rows.setRowValue(row, mNumberFormat::PlainNumber(value));
    rows.setRowCell(row, 2, unit);
}

}  // namespace

void WriteStatisticRows(const Monitoring::Data& data, RowWriter& rows, const QString& groupPrefix) {
    for (const Monitoring::WindowStatistics& s : Monitoring::Statistics(data)) {
        bool opened = false;
        for (const StatisticField& statistic : StatisticFields) {
            const double value = s.*statistic.value;
            if (!HasValue(value)) continue;
            if (!opened) rows.appendRow(RowKind::Group, groupPrefix + s.window);
            opened = true;
            AppendLine(rows, QString::fromLatin1(statistic.name), value, statistic.decimals,
                       QString::fromUtf8(statistic.unit));
        }
    }
    const Monitoring::StressStatistics stress = Monitoring::Stress(data);
    if (!stress.present || !HasValue(stress.bestFps)) return;
    rows.appendRow(RowKind::Group, groupPrefix + QStringLiteral("Stress test"));
    AppendLine(rows, QStringLiteral("Best loop (loop %1)").arg(stress.bestLoop + 1), stress.bestFps, 2,
               QStringLiteral("FPS"));
    AppendLine(rows, QStringLiteral("Worst loop (loop %1)").arg(stress.worstLoop + 1), stress.worstFps, 2,
               QStringLiteral("FPS"));
    AppendLine(rows, QStringLiteral("Frame rate stability"), stress.stability, 1, QStringLiteral("%"));
    if (HasValue(stress.temperatureRise))
        AppendLine(rows, QStringLiteral("GPU temperature rise"), stress.temperatureRise, 1, QStringLiteral("\u00B0C"));
}

QJsonObject JsonObject(const Monitoring::Data& data) {
    QJsonObject out;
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
            QJsonObject group = window.value(QLatin1String(statistic.group)).toObject();
            group.insert(QLatin1String(statistic.key), value);
            window.insert(QLatin1String(statistic.group), group);
        }
        windows.append(window);
    }
    out.insert(QStringLiteral("windows"), windows);
    const Monitoring::StressStatistics stress = Monitoring::Stress(data);
    if (stress.present && HasValue(stress.bestFps)) {
        QJsonObject s;
        s.insert(QStringLiteral("bestLoop"), stress.bestLoop + 1);
        s.insert(QStringLiteral("bestFrameRate"), stress.bestFps);
        s.insert(QStringLiteral("worstLoop"), stress.worstLoop + 1);
        s.insert(QStringLiteral("worstFrameRate"), stress.worstFps);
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
        if (!s.deviceName.isEmpty() && s.deviceName != QLatin1String("Processor"))
            name += QStringLiteral(" (%1)").arg(s.deviceName);
        if (!s.unit.isEmpty()) name += QStringLiteral(" [%1]").arg(s.unit);
        out += u',' + mAppWriteData::CsvField(name);
    }
    out += QLatin1String("\r\n");
    for (size_t i = 0; i < data.times.size(); ++i) {
        const Monitoring::Window* window = data.WindowAt(data.times[i]);
        out += mNumberFormat::PlainNumber(data.times[i]) + u',' +
               mAppWriteData::CsvField(window ? window->name : QString());
        for (const Monitoring::Series& s : data.series) {
            out += u',';
            if (HasValue(s.values[i])) out += mNumberFormat::PlainNumber(s.values[i]);
        }
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

}  // namespace MonitoringOutput
