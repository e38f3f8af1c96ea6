// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ModernResultRows.h"

#include "reading/MetricNames.h"
#include "reading/ResultRows.h"
#include "reading/XmlPaths.h"

#include "reading/NumberReading.h"
#include "system/mNumberFormat.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace ModernResultRows {
namespace {

using MetricNames::MetricName;
using MetricNames::NameOfMetric;
using XmlPaths::AttributeText;
using XmlPaths::Child;
using XmlPaths::ChildText;

// ---- Reading the documents ----

// Whether the element that many levels up is of that name.
bool ParentIs(const XmlNode& node, const char* name, int levels = 1) {
    XmlNode up = node;
    for (int i = 0; i < levels && !up.IsNone(); ++i) up = up.Parent();
    return !up.IsNone() && up.IsNamed(name);
}

bool IsElement(const XmlNode& node) { return !node.LocalName().isEmpty() && !node.Name().isEmpty(); }

// The units of run records, as 3DMark shows them.
QString ShownUnit(const QString& unit) {
    const QString lower = unit.trimmed().toLower();
    if (lower == QLatin1String("fps")) return QStringLiteral("FPS");
    if (lower == QLatin1String("us") || lower == QStringLiteral("\u00B5s")) return QStringLiteral("\u00B5s");
    if (lower == QLatin1String("mb/s")) return QStringLiteral("MB/s");
    return unit.trimmed();
}

QString StatusWord(bool ok) { return ok ? QStringLiteral("OK") : QStringLiteral("N/A"); }

// The value for machines: the number as read, or the text as it stands.
QString PlainValue(const QString& text) {
    const std::optional<double> value = NumberReading::ReadPlain(text);
    return value ? mNumberFormat::PlainNumber(*value) : text.trimmed();
}

void AppendLine(const QString& name, const QString& raw, const QString& value, const QString& unit, bool ok,
                RowWriter& view) {
    const int row = view.appendRow(RowKind::Result, name);
    view.setRowCell(row, RowText::Value, value);
    view.setRowValue(row, PlainValue(raw));
    view.setRowCell(row, RowText::Unit, unit);
    view.setRowCell(row, RowText::Status, StatusWord(ok));
}

// ---- The run record (Arielle.xml) ----

struct RecordedResult {
    QString name;  // a run result's name, or a workload result's result type
    QString value;
    QString unit;
    QString code;  // the status code; empty when none is written
    int pass = -1;
    bool workload = false;
};

// The results of a run record: those of the run (results/result) and of its workloads
// (sets/set/workloads/workload/results/result).
std::vector<RecordedResult> RecordedResults(const XmlDocument& record) {
    std::vector<RecordedResult> out;
    for (const XmlNode& result : record.ElementsByName("result")) {
        if (!ParentIs(result, "results")) continue;
        RecordedResult recorded;
        recorded.pass = AttributeText(result, "pass_index").trimmed().toInt();
        recorded.code = AttributeText(Child(result, "status"), "code").trimmed();
        recorded.workload = ParentIs(result, "workload", 2);
        if (recorded.workload) {
            const XmlNode primary = Child(result, "primary_result");
            if (primary.IsNone()) continue;
            recorded.name = AttributeText(primary, "result_type").trimmed();
            recorded.value = primary.Text();
            recorded.unit = ShownUnit(AttributeText(primary, "unit"));
        } else {
            const XmlNode value = Child(result, "value");
            recorded.name = ChildText(result, "name").trimmed();
            recorded.value = value.IsNone() ? QString() : value.Text();
            recorded.unit = ShownUnit(AttributeText(value, "unit"));
        }
        out.push_back(recorded);
    }
    return out;
}

// A metric of the export layout, with what the run record says of it.
struct Metric {
    QString element;  // the element's name, as written
    QString value;
    int pass = -1;
    MetricName shown;
    int order = 0;  // in the document
};

QString WithoutForPass(const QString& name) {
    return name.endsWith(QLatin1String("ForPass")) ? name.left(name.size() - 7) : name;
}

}  // namespace

namespace {

// The metrics of the export layout: every element of a benchmark result (of the run, or of its
// first pass) that is not one of its four fields.
std::vector<Metric> ExportedMetrics(const XmlDocument& results, QStringList& names) {
    std::vector<Metric> metrics;
    for (const XmlNode& result : results.ElementsByName("result")) {
        if (!ParentIs(result, "results") || !ParentIs(result, "benchmark", 2)) continue;
        const int pass = ChildText(result, "passIndex").trimmed().toInt();
        if (pass != -1 && pass != 0) continue;
        for (const XmlNode& child : result.ChildNodes()) {
            if (!IsElement(child)) continue;
            const QString element = child.Name();
            if (element == QLatin1String("name") || element == QLatin1String("description") ||
                element == QLatin1String("passIndex") || element == QLatin1String("benchmarkRunId") ||
                element == QLatin1String("sourceId") ||
                element.startsWith(QLatin1String("system_"), Qt::CaseInsensitive))
                continue;
            names << element;
            // Those of the pass that end in ForPass repeat the run's own.
            if (pass == 0 && element.endsWith(QLatin1String("ForPass"), Qt::CaseInsensitive)) continue;
            metrics.push_back({element, child.Text(), pass, {}, int(metrics.size())});
        }
    }
    return metrics;
}

// What follows a run's prefix in a name of the run record, whose own prefix may differ in its
// last words ("SteelNomadGt1LoopDX" beside "SteelNomadStressTest...").
QString RemainderAfter(const QString& name, const QString& prefix) {
    qsizetype n = 0;
    while (n < prefix.size() && n < name.size() && prefix.at(n) == name.at(n)) ++n;
    while (n > 0 && n < name.size() && !(name.at(n).isUpper() || name.at(n).isDigit())) --n;
    return name.mid(n);
}

}  // namespace

// "3DMark 11" and the preset its 3DMark score's letter names.
QString ThreeDMark11Group(const QString& score) {
    const QString letter = score.trimmed().left(1).toUpper();
    if (letter == QLatin1String("P")) return QStringLiteral("3DMark 11 Performance");
    if (letter == QLatin1String("E")) return QStringLiteral("3DMark 11 Entry");
    if (letter == QLatin1String("X")) return QStringLiteral("3DMark 11 Extreme");
    return QStringLiteral("3DMark 11");
}

void BuildModernRows(const XmlDocument& results, const XmlDocument& runRecord, RowWriter& view) {
    QStringList names;
    std::vector<Metric> metrics = ExportedMetrics(results, names);
    if (metrics.empty()) return;

    qsizetype prefix = 0;
    QString group = MetricNames::GroupName(names, &prefix);
    // 3DMark 11's exports share no prefix; their score names the preset.
    if (group.isEmpty())
        for (const Metric& metric : metrics)
            if (metric.element.compare(QLatin1String("_3dmarkscore"), Qt::CaseInsensitive) == 0)
                group = ThreeDMark11Group(metric.value);
    MetricNames::Context context{group};
    for (Metric& metric : metrics) metric.shown = NameOfMetric(metric.element.mid(prefix), context);
    std::stable_sort(metrics.begin(), metrics.end(), [](const Metric& a, const Metric& b) {
        if (a.shown.known != b.shown.known) return a.shown.known;
        if (!a.shown.known) return false;  // unknown ones keep their order
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.shown.rank < b.shown.rank;
    });
    context.numberedTests = std::any_of(metrics.begin(), metrics.end(), [](const Metric& m) {
        return m.shown.name.startsWith(QLatin1String("Graphics test "));
    });

    // What the run record says: by name, and of the run as a whole. Without one, nothing backs
    // a status.
    const std::vector<RecordedResult> recorded = RecordedResults(runRecord);
    const bool runOk = !recorded.empty() && std::all_of(recorded.begin(), recorded.end(), [](const RecordedResult& r) {
        return r.code.isEmpty() || r.code == QLatin1String("0");
    });
    const auto find = [&](const QString& element) -> const RecordedResult* {
        for (const RecordedResult& r : recorded)
            if (r.name.compare(element, Qt::CaseInsensitive) == 0 ||
                r.name.compare(WithoutForPass(element), Qt::CaseInsensitive) == 0)
                return &r;
        return nullptr;
    };
    const auto statusOf = [&](const RecordedResult* record) {
        return record && !record->code.isEmpty() ? record->code == QLatin1String("0") : runOk;
    };
    // A pass whose status code is not 0 failed: what it measured is no score.
    const auto failed = [](const RecordedResult* record) {
        return record && !record->code.isEmpty() && record->code != QLatin1String("0");
    };
    const auto appendFailed = [&](const QString& name, const RecordedResult& record, const QString& unit) {
        AppendLine(name, QString(), QStringLiteral("Failed (code %1)").arg(record.code), unit, false, view);
    };

    ResultRows::AppendGroupHeader(group, view);
    for (const Metric& metric : metrics) {
        if (metric.shown.hidden) continue;
        const RecordedResult* record = find(metric.element);
        const QString unit = record && !record->unit.isEmpty() ? record->unit : metric.shown.unit;
        // A score of 0 is one that was not computed (a custom run, a part skipped).
        if (metric.shown.name.endsWith(QLatin1String("score")) && metric.value.trimmed() == QLatin1String("0")) {
            AppendLine(metric.shown.name, QString(), QStringLiteral("N/A"), unit, false, view);
            continue;
        }
        if (failed(record)) {
            appendFailed(metric.shown.name, *record, unit);
            continue;
        }
        AppendLine(metric.shown.name, metric.value, MetricNames::ShownValue(metric.value, unit, metric.shown), unit,
                   statusOf(record), view);
    }

    // Stress tests keep every loop in the run record only: one group per loop.
    const bool loops =
        std::any_of(recorded.begin(), recorded.end(), [](const RecordedResult& r) { return r.pass >= 1; });
    if (!loops) return;
    std::map<int, std::vector<const RecordedResult*>> byLoop;
    for (const RecordedResult& r : recorded)
        if (r.pass >= 0) byLoop[r.pass].push_back(&r);
    const QString prefixText = names.first().left(prefix);
    for (auto& [pass, loopResults] : byLoop) {
        std::stable_sort(loopResults.begin(), loopResults.end(),
                         [](const RecordedResult* a, const RecordedResult* b) { return !a->workload && b->workload; });
        ResultRows::AppendGroupHeader(QStringLiteral("%1 - loop %2").arg(group).arg(pass + 1), view);
        for (const RecordedResult* r : loopResults) {
            const MetricName shown = NameOfMetric(RemainderAfter(r->name, prefixText), context);
            if (shown.hidden) continue;
            const QString unit = r->unit.isEmpty() ? shown.unit : r->unit;
            if (failed(r))
                appendFailed(shown.name, *r, unit);
            else
                AppendLine(shown.name, r->value, MetricNames::ShownValue(r->value, unit, shown), unit, statusOf(r),
                           view);
        }
    }
}

void BuildExportedRows(const XmlDocument& results, RowWriter& view) {
    const XmlDocument noRunRecord;
    BuildModernRows(results, noRunRecord, view);
}

void Build3DMark11Rows(const XmlDocument& results, RowWriter& view) {
    // The scores: results/result right under the root, after the sets (each set and workload has
    // results of its own, without names).
    struct Score {
        QString name;
        QString value;
        bool ok;
    };
    std::vector<Score> scores;
    for (const XmlNode& result : results.ElementsByName("result")) {
        if (!ParentIs(result, "results") || ParentIs(result, "workload", 2) || ParentIs(result, "set", 2)) continue;
        const XmlNode status = Child(result, "status");
        const bool ok = !status.IsNone() && (status.Text().compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0 ||
                                             AttributeText(status, "code").trimmed() == QLatin1String("0"));
        scores.push_back({ChildText(result, "name").trimmed(), ChildText(result, "value"), ok});
    }
    // The tests: one set each, its first workload result.
    struct Test {
        QString name;
        QString value;
        QString unit;
        bool ok;
    };
    std::vector<Test> tests;
    for (const XmlNode& set : results.ElementsByName("set")) {
        if (!ParentIs(set, "sets")) continue;
        for (const XmlNode& result : results.ElementsByName("result")) {
            if (!ParentIs(result, "workload", 2)) continue;
            // The first result inside this set.
            XmlNode up = result;
            while (!up.IsNone() && !(up.IsNamed("set") && ParentIs(up, "sets"))) up = up.Parent();
            if (up.IsNone() || ChildText(up, "name") != ChildText(set, "name")) continue;
            const XmlNode primary = Child(result, "primary_result");
            const XmlNode status = Child(result, "status");
            tests.push_back({ChildText(set, "name").trimmed(), primary.IsNone() ? QString() : primary.Text(),
                             ShownUnit(AttributeText(primary, "unit")),
                             AttributeText(status, "code").trimmed() == QLatin1String("0") ||
                                 status.Text().compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0});
            break;
        }
    }
    if (scores.empty() && tests.empty()) return;

    QString group = QStringLiteral("3DMark 11");
    for (const Score& score : scores)
        if (score.name == QLatin1String("3DMarkScore")) group = ThreeDMark11Group(score.value);
    std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) {
        return NameOfMetric(a.name).rank < NameOfMetric(b.name).rank;
    });
    std::stable_sort(tests.begin(), tests.end(), [](const Test& a, const Test& b) {
        return NameOfMetric(a.name).rank < NameOfMetric(b.name).rank;
    });
    ResultRows::AppendGroupHeader(group, view);
    for (const Score& score : scores) {
        const MetricName shown = NameOfMetric(score.name);
        AppendLine(shown.name, score.value, MetricNames::ShownValue(score.value, shown.unit, shown), shown.unit,
                   score.ok, view);
    }
    for (const Test& test : tests) {
        const MetricName shown = NameOfMetric(test.name);
        const QString unit = test.unit.isEmpty() ? shown.unit : test.unit;
        AppendLine(shown.name, test.value, MetricNames::ShownValue(test.value, unit, shown), unit, test.ok, view);
    }
}

}  // namespace ModernResultRows
