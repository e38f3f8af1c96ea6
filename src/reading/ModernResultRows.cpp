// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ModernResultRows.h"

#include "reading/ResultRows.h"

#include "system/OleColors.h"
#include "system/mNumberFormat.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace ModernResultRows {
namespace {

// ---- Reading the documents ----

QString ChildText(const XmlNode& parent, const char* name) {
    for (const XmlNode& child : parent.ChildNodes())
        if (child.LocalName() == QLatin1String(name)) return child.Text();
    return {};
}

XmlNode Child(const XmlNode& parent, const char* name) {
    for (const XmlNode& child : parent.ChildNodes())
        if (child.LocalName() == QLatin1String(name)) return child;
    return {};
}

QString AttributeText(const XmlNode& node, const char* name) {
    if (node.IsNone()) return {};
    const XmlAttribute attribute = node.Attribute(name);
    return attribute.IsNone() ? QString() : attribute.Text();
}

QString ParentName(const XmlNode& node, int levels = 1) {
    XmlNode up = node;
    for (int i = 0; i < levels && !up.IsNone(); ++i) up = up.Parent();
    return up.IsNone() ? QString() : up.LocalName();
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
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? mNumberFormat::PlainNumber(value) : text.trimmed();
}

void AppendLine(const QString& name, const QString& raw, const QString& value, const QString& unit, bool ok,
                RowWriter& view) {
    const int row = view.appendRow(RowKind::Result, name);
    view.setRowCell(row, 1, value);
    view.setRowValue(row, PlainValue(raw));
    view.setRowCell(row, 2, unit);
    view.setRowCell(row, 3, StatusWord(ok));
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
        if (ParentName(result) != QLatin1String("results")) continue;
        RecordedResult recorded;
        recorded.pass = AttributeText(result, "pass_index").trimmed().toInt();
        recorded.code = AttributeText(Child(result, "status"), "code").trimmed();
        recorded.workload = ParentName(result, 2) == QLatin1String("workload");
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

// ---- Names ----

constexpr int UnknownRank = 1000;

struct Polish {
    const char* squashed;
    const char* shown;
};
constexpr Polish GroupNames[] = {
    {"timespyextreme", "Time Spy Extreme"},
    {"firestrikeultra", "Fire Strike Ultra"},
    {"firestrikeextreme", "Fire Strike Extreme"},
    {"firestrike", "Fire Strike"},
    {"portroyal", "Port Royal"},
    {"speedway", "Speed Way"},
    {"steelnomadstresstest", "Steel Nomad Stress Test"},
    {"steelnomaddx12", "Steel Nomad DX12"},
    {"steelnomad", "Steel Nomad"},
    {"cpuprofile", "CPU Profile"},
    {"directxraytracing", "DirectX Raytracing feature test"},
    {"directxraytracingfeaturetest", "DirectX Raytracing feature test"},
    {"dxrfeaturetest", "DirectX Raytracing feature test"},
    {"storage", "Storage"},
    {"timespy", "Time Spy"},
};

QString Squashed(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isLetterOrNumber()) out += c.toLower();
    return out;
}

QString PolishedGroupName(const QString& prefix) {
    const QString squashed = Squashed(prefix);
    for (const Polish& entry : GroupNames)
        if (squashed == QLatin1String(entry.squashed)) return QString::fromLatin1(entry.shown);
    // Time Spy with a preset: "Time Spy" and the preset's words.
    if (prefix.startsWith(QLatin1String("TimeSpy")) && prefix.size() > 7)
        return QStringLiteral("Time Spy ") + SplitWords(prefix.mid(7));
    return SplitWords(prefix);
}

QString WithoutForPass(const QString& name) {
    return name.endsWith(QLatin1String("ForPass")) ? name.left(name.size() - 7) : name;
}

// ---- Values ----

int DecimalsFor(const QString& unit) {
    if (unit == QLatin1String("FPS") || unit == QLatin1String("MB/s")) return 2;
    if (unit == QLatin1String("ms") || unit == QLatin1String("%")) return 1;
    return 0;
}

// A metric of the export layout, with what the run record says of it.
struct Metric {
    QString element;  // the element's name, as written
    QString value;
    int pass = -1;
    MetricName shown;
    int order = 0;  // in the document
};

}  // namespace

QString SplitWords(const QString& name) {
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (i > 0) {
            const QChar before = name.at(i - 1);
            const bool nextLower = i + 1 < name.size() && name.at(i + 1).isLower();
            // "3DMark" is one word.
            const bool threeDMark = i >= 2 && name.at(i - 2) == u'3' && before == u'D' && c == u'M';
            const bool split = !threeDMark && ((c.isUpper() && (before.isLower() || (before.isUpper() && nextLower))) ||
                                               (c.isDigit() && before.isLower()));
            if (split) out += u' ';
        }
        out += c;
    }
    return out;
}

MetricName NameOfMetric(const QString& remainder, const QString& group) {
    struct Fixed {
        const char* remainder;
        const char* name;
        const char* unit;
        int rank;
    };
    static const Fixed fixed[] = {
        {"3DMarkScore", "3DMark score", "", 0},
        {"GraphicsScore", "Graphics score", "", 10},
        {"CPUScore", "CPU score", "", 20},
        {"CpuScore", "CPU score", "", 20},
        {"PhysicsScore", "Physics score", "", 30},
        {"CombinedScore", "Combined score", "", 40},
        {"GraphicsTest", "Graphics test", "FPS", 50},
        {"PhysicsTest", "Physics test", "FPS", 300},
        {"CombinedTest", "Combined test", "FPS", 310},
        {"CpuSection0", "CPU test", "ms", 320},
        {"CPUSection0", "CPU test", "ms", 320},
        {"CpuSection2", "CPU test", "FPS", 330},
        {"CPUSection2", "CPU test", "FPS", 330},
        {"Stability", "Frame rate stability", "%", 340},
        {"BestScore", "Best loop score", "", 350},
        {"WorstScore", "Worst loop score", "", 351},
        {"Passed", "Passed", "", 360},
        {"TestLoopsDone", "Loops done", "", 361},
        {"Fps", "Average frame rate", "FPS", 370},
    };
    // A score alone is the Storage benchmark's, or a loop's.
    if (remainder == QLatin1String("Score"))
        return {group == QLatin1String("Storage") ? QStringLiteral("Storage score") : QStringLiteral("Score"),
                QString(), 600, true};
    for (const Fixed& f : fixed)
        if (remainder == QLatin1String(f.remainder))
            return {QString::fromLatin1(f.name), QString::fromUtf8(f.unit), f.rank, true};

    static const QRegularExpression graphicsTest(QStringLiteral("^GraphicsTest(\\d+)$"));
    if (const QRegularExpressionMatch m = graphicsTest.match(remainder); m.hasMatch())
        return {QStringLiteral("Graphics test ") + m.captured(1), QStringLiteral("FPS"),
                50 + std::min(m.captured(1).toInt(), 240), true};

    // CPU Profile: 1 thread, n threads, max threads; scores, and times in ms.
    static const QRegularExpression threads(
        QStringLiteral("^(Single|Unlimited|(\\d+))Threads?(Score|Time|Section0\\w*)$"));
    if (const QRegularExpressionMatch m = threads.match(remainder); m.hasMatch()) {
        QString who;
        int order = 0;
        if (m.captured(1) == QLatin1String("Single")) {
            who = QStringLiteral("1 thread");
            order = 1;
        } else if (m.captured(1) == QLatin1String("Unlimited")) {
            who = QStringLiteral("Max threads");
            order = 999;
        } else {
            who = m.captured(2) + QStringLiteral(" threads");
            order = std::min(m.captured(2).toInt(), 998);
        }
        const bool time = m.captured(3) != QLatin1String("Score");
        return {who + (time ? QStringLiteral(" time") : QStringLiteral(" score")),
                time ? QStringLiteral("ms") : QString(), 400 + order * 2 + (time ? 1 : 0), true};
    }

    // Storage: bandwidth and average access time, per trace.
    for (const auto& [key, words, unit, rank] :
         {std::tuple{QStringLiteral("Bandwidth"), QStringLiteral("bandwidth"), QStringLiteral("MB/s"), 610},
          std::tuple{QStringLiteral("AverageAccessTime"), QStringLiteral("average access time"),
                     QStringLiteral("\u00B5s"), 611}}) {
        const qsizetype at = remainder.indexOf(key);
        if (at < 0) continue;
        const QString trace = SplitWords(remainder.left(at) + remainder.mid(at + key.size())).trimmed();
        QString name = trace.isEmpty() ? words : trace + u' ' + words;
        name[0] = name.at(0).toUpper();
        return {name, unit, rank, true};
    }

    return {SplitWords(remainder), QString(), UnknownRank, false};
}

QString GroupName(const QStringList& metricNames, qsizetype* prefixLength) {
    QString prefix;
    if (!metricNames.isEmpty()) {
        prefix = metricNames.first();
        for (const QString& name : metricNames) {
            qsizetype n = 0;
            while (n < prefix.size() && n < name.size() && prefix.at(n) == name.at(n)) ++n;
            prefix.truncate(n);
        }
        // Back to where every name goes on with a new word.
        const auto goesOn = [&](const QString& name) {
            return name.size() > prefix.size() &&
                   (name.at(prefix.size()).isUpper() || name.at(prefix.size()).isDigit());
        };
        while (!prefix.isEmpty() && !std::all_of(metricNames.begin(), metricNames.end(), goesOn)) prefix.chop(1);
    }
    if (prefixLength) *prefixLength = prefix.size();
    return PolishedGroupName(prefix);
}

QString MetricValueText(const QString& text, const QString& unit) {
    const QString trimmed = text.trimmed();
    qsizetype letters = 0;
    while (letters < trimmed.size() && trimmed.at(letters).isLetter()) ++letters;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed.mid(letters), &ok);
    if (!ok || trimmed.size() == letters) return trimmed;
    return trimmed.left(letters) + mNumberFormat::FormatNumber(value, DecimalsFor(unit));
}

void BuildModernRows(const XmlDocument& results, const XmlDocument& runRecord, RowWriter& view) {
    // The metrics of the export layout: every element of a benchmark result that is not one of
    // its four fields.
    std::vector<Metric> metrics;
    QStringList names;
    for (const XmlNode& result : results.ElementsByName("result")) {
        if (ParentName(result) != QLatin1String("results") || ParentName(result, 2) != QLatin1String("benchmark"))
            continue;
        const int pass = ChildText(result, "passIndex").trimmed().toInt();
        if (pass != -1 && pass != 0) continue;
        for (const XmlNode& child : result.ChildNodes()) {
            if (!IsElement(child)) continue;
            const QString element = child.Name();
            if (element == QLatin1String("name") || element == QLatin1String("description") ||
                element == QLatin1String("passIndex") || element == QLatin1String("benchmarkRunId"))
                continue;
            names << element;
            // Those of the pass that end in ForPass repeat the run's own.
            if (pass == 0 && element.endsWith(QLatin1String("ForPass"))) continue;
            metrics.push_back({element, child.Text(), pass, {}, int(metrics.size())});
        }
    }
    if (metrics.empty()) return;

    qsizetype prefix = 0;
    const QString group = GroupName(names, &prefix);
    for (Metric& metric : metrics) metric.shown = NameOfMetric(WithoutForPass(metric.element.mid(prefix)), group);
    std::stable_sort(metrics.begin(), metrics.end(), [](const Metric& a, const Metric& b) {
        if (a.shown.known != b.shown.known) return a.shown.known;
        if (!a.shown.known) return false;  // unknown ones keep their order
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.shown.rank < b.shown.rank;
    });

    // What the run record says: by name, and of the run as a whole.
    const std::vector<RecordedResult> recorded = RecordedResults(runRecord);
    const bool runOk = std::all_of(recorded.begin(), recorded.end(), [](const RecordedResult& r) {
        return r.code.isEmpty() || r.code == QLatin1String("0");
    });
    const auto find = [&](const QString& element) -> const RecordedResult* {
        for (const RecordedResult& r : recorded)
            if (r.name == element || r.name == WithoutForPass(element)) return &r;
        return nullptr;
    };

    ResultRows::AppendGroupHeader(group, view);
    for (const Metric& metric : metrics) {
        const RecordedResult* record = find(metric.element);
        const QString unit = record && !record->unit.isEmpty() ? record->unit : metric.shown.unit;
        const bool ok = record && !record->code.isEmpty() ? record->code == QLatin1String("0") : runOk;
        AppendLine(metric.shown.name, metric.value, MetricValueText(metric.value, unit), unit, ok, view);
    }

    // Stress tests keep every loop in the run record only: one group per loop.
    const bool loops =
        std::any_of(recorded.begin(), recorded.end(), [](const RecordedResult& r) { return r.pass >= 1; });
    if (!loops) return;
    std::map<int, std::vector<const RecordedResult*>> byLoop;
    for (const RecordedResult& r : recorded)
        if (r.pass >= 0) byLoop[r.pass].push_back(&r);
    const QString prefixText = names.isEmpty() ? QString() : names.first().left(prefix);
    for (auto& [pass, loopResults] : byLoop) {
        std::stable_sort(loopResults.begin(), loopResults.end(),
                         [](const RecordedResult* a, const RecordedResult* b) { return !a->workload && b->workload; });
        ResultRows::AppendGroupHeader(QStringLiteral("%1 - loop %2").arg(group).arg(pass + 1), view);
        for (const RecordedResult* r : loopResults) {
            QString remainder = WithoutForPass(r->name);
            if (!prefixText.isEmpty() && remainder.startsWith(prefixText)) remainder = remainder.mid(prefixText.size());
            const MetricName shown = NameOfMetric(remainder, group);
            const QString unit = r->unit.isEmpty() ? shown.unit : r->unit;
            AppendLine(shown.name, r->value, MetricValueText(r->value, unit), unit,
                       r->code.isEmpty() ? runOk : r->code == QLatin1String("0"), view);
        }
    }
}

void Build3DMark11Rows(const XmlDocument& results, RowWriter& view) {
    // The scores: results/result right under the root, after the sets.
    struct Score {
        QString name;
        QString value;
        bool ok;
    };
    std::vector<Score> scores;
    for (const XmlNode& result : results.ElementsByName("result")) {
        if (ParentName(result) != QLatin1String("results") || ParentName(result, 2) == QLatin1String("workload"))
            continue;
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
        if (ParentName(set) != QLatin1String("sets")) continue;
        for (const XmlNode& result : results.ElementsByName("result")) {
            if (ParentName(result, 2) != QLatin1String("workload")) continue;
            // The first result inside this set.
            XmlNode up = result;
            while (!up.IsNone() && !(up.LocalName() == QLatin1String("set") && ParentName(up) == QLatin1String("sets")))
                up = up.Parent();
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
    for (const Score& score : scores) {
        if (score.name != QLatin1String("3DMarkScore")) continue;
        const QString letter = score.value.trimmed().left(1).toUpper();
        if (letter == QLatin1String("P")) group += QStringLiteral(" Performance");
        if (letter == QLatin1String("E")) group += QStringLiteral(" Entry");
        if (letter == QLatin1String("X")) group += QStringLiteral(" Extreme");
    }
    std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) {
        return NameOfMetric(a.name).rank < NameOfMetric(b.name).rank;
    });
    std::stable_sort(tests.begin(), tests.end(), [](const Test& a, const Test& b) {
        return NameOfMetric(a.name).rank < NameOfMetric(b.name).rank;
    });
    ResultRows::AppendGroupHeader(group, view);
    for (const Score& score : scores) {
        const MetricName shown = NameOfMetric(score.name);
        AppendLine(shown.name, score.value, MetricValueText(score.value, shown.unit), shown.unit, score.ok, view);
    }
    for (const Test& test : tests) {
        const MetricName shown = NameOfMetric(test.name);
        const QString unit = test.unit.isEmpty() ? shown.unit : test.unit;
        AppendLine(shown.name, test.value, MetricValueText(test.value, unit), unit, test.ok, view);
    }
}

}  // namespace ModernResultRows
