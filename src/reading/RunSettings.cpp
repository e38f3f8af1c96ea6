// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/RunSettings.h"

#include "reading/Monitoring.h"
#include "reading/NumberReading.h"
#include "reading/XmlPaths.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace RunSettings {
namespace {

using namespace XmlPaths;
using Settings = std::map<QString, QString>;

// One test of the run with its settings, the run's own under its own.
struct Test {
    // The test's name as Monitoring::TestName gives it; it stays empty for the one test made when
    // the record has no workload.
    QString name;
    // Starts as a copy of the run's settings; the workload's own settings then overwrite entries
    // of the same name.
    Settings settings;
};

// Names and values are trimmed; where a name occurs twice, the later setting wins through
// insert_or_assign.
Settings Read(const std::vector<XmlNode>& settings) {
    Settings read;
    for (const XmlNode& setting : settings)
        read.insert_or_assign(ChildText(setting, "name").trimmed(), ChildText(setting, "value").trimmed());
    return read;
}

// For each workload, the run's settings are copied and the workload's own overlaid. Only direct
// children of its "settings" element that are named "setting" count, so other nodes there are
// ignored.
std::vector<Test> Tests(const XmlDocument& record, const Settings& run) {
    std::vector<Test> tests;
    for (const XmlNode& workload : All(record, "workload", {"workloads", "set", "sets"})) {
        Test test{Monitoring::TestName(ChildText(workload, "name").trimmed()), run};
        std::vector<XmlNode> own;
        for (const XmlNode& setting :
             Child(workload, "settings").IsNone() ? std::vector<XmlNode>{} : Child(workload, "settings").ChildNodes())
            if (setting.IsNamed("setting")) own.push_back(setting);
        for (auto& [name, value] : Read(own)) test.settings.insert_or_assign(name, value);
        tests.push_back(std::move(test));
    }
    // With no workload there is still one unnamed test holding the run's settings, so PerTest
    // yields the run's value alone.
    if (tests.empty()) tests.push_back({{}, run});
    return tests;
}

// The value of the first of these names the settings have.
std::optional<QString> Find(const Settings& settings, std::initializer_list<const char*> names) {
    // The order of the names is their priority: the first name present wins, even when its value
    // is empty.
    for (const char* name : names)
        if (const auto it = settings.find(QLatin1String(name)); it != settings.end()) return it->second;
    return std::nullopt;
}

// "true"/"1" and "false"/"0", as the two generations write them; nothing for anything else.
std::optional<bool> Switch(const Settings& settings, std::initializer_list<const char*> names) {
    const std::optional<QString> value = Find(settings, names);
    if (!value) return std::nullopt;
    // "true" and "false" match in any case, but "1" and "0" only exactly; "yes" or "on" give
    // nothing, so callers treat it as unset.
    if (value->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || *value == QLatin1String("1")) return true;
    if (value->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || *value == QLatin1String("0")) return false;
    return std::nullopt;
}

// A whole number within reason; nothing for text, fractions or absurd values.
std::optional<long long> Count(const Settings& settings, std::initializer_list<const char*> names) {
    const std::optional<QString> value = Find(settings, names);
    if (!value) return std::nullopt;
    const double number = NumberReading::ReadNumber(*value);
    // For example, "2.5" fails the floor test, "2e9" is above the limit and "nan" is not finite.
    // "-1" passes, and Loops then treats it as unset.
    if (!std::isfinite(number) || std::abs(number) > 1e9 || number != std::floor(number)) return std::nullopt;
    return static_cast<long long>(number);
}

QString Size(long long width, long long height) {
    // A width or height of zero or less gives the empty text, which the add lambda in Lines then
    // drops.
    return width > 0 && height > 0 ? QStringLiteral("%1 × %2").arg(width).arg(height) : QString();
}

QString Resolution(const Settings& settings) {
    if (const std::optional<QString> pair = Find(settings, {"rendering_resolution"})) {
        // A pair such as "2560, 1440" (up to six digits each, spaces allowed) wins over
        // screen_width and screen_height. A pair that does not match falls through to those two
        // settings.
        static const QRegularExpression wh(QStringLiteral("^\\s*(\\d{1,6})\\s*,\\s*(\\d{1,6})\\s*$"));
        if (const QRegularExpressionMatch m = wh.match(*pair); m.hasMatch())
            return Size(m.captured(1).toLongLong(), m.captured(2).toLongLong());
    }
    const std::optional<long long> width = Count(settings, {"screen_width"});
    const std::optional<long long> height = Count(settings, {"screen_height"});
    // Both settings must be readable counts; one alone gives no resolution.
    return width && height ? Size(*width, *height) : QString();
}

QString Preset(const QString& letter) {
    static const std::map<QString, QString> names{{QStringLiteral("P"), QStringLiteral("Performance")},
                                                  {QStringLiteral("X"), QStringLiteral("Extreme")},
                                                  {QStringLiteral("R"), QStringLiteral("Ultra")},
                                                  {QStringLiteral("C"), QStringLiteral("Custom")}};
    // Single-letter codes match in either case, so "p" gives "Performance".
    if (const auto it = names.find(letter.toUpper()); it != names.end()) return it->second;
    // 3DMark 11 writes the word ("performance").
    return letter.isEmpty() ? letter : letter.left(1).toUpper() + letter.mid(1);
}

QString Api(const QString& backend) {
    static const std::map<QString, QString> names{{QStringLiteral("dx12"), QStringLiteral("DirectX 12")},
                                                  {QStringLiteral("dx11"), QStringLiteral("DirectX 11")},
                                                  {QStringLiteral("vulkan"), QStringLiteral("Vulkan")},
                                                  {QStringLiteral("metal"), QStringLiteral("Metal")},
                                                  {QStringLiteral("opengl"), QStringLiteral("OpenGL")}};
    // The lookup is by lower case, so "DX12" is found; an unknown backend is shown as written.
    const auto it = names.find(backend.toLower());
    return it != names.end() ? it->second : backend;
}

QString Window(const Settings& settings) {
    // These checks have a fixed precedence: is_borderless first, then window_mode text, then
    // is_windowed or enable_window_mode, then fullscreen. Within window_mode, "border" is tested
    // before "window", so "borderless_window" gives "Borderless".
    if (Switch(settings, {"is_borderless"}).value_or(false)) return QStringLiteral("Borderless");
    if (const std::optional<QString> mode = Find(settings, {"window_mode"})) {
        if (mode->contains(QLatin1String("border"), Qt::CaseInsensitive)) return QStringLiteral("Borderless");
        if (mode->contains(QLatin1String("full"), Qt::CaseInsensitive)) return QStringLiteral("Full screen");
        if (mode->contains(QLatin1String("window"), Qt::CaseInsensitive)) return QStringLiteral("Windowed");
    }
    if (const std::optional<bool> windowed = Switch(settings, {"is_windowed", "enable_window_mode"}))
        return *windowed ? QStringLiteral("Windowed") : QStringLiteral("Full screen");
    if (const std::optional<bool> full = Switch(settings, {"fullscreen"}))
        return *full ? QStringLiteral("Full screen") : QStringLiteral("Windowed");
    return {};
}

QString Loops(const Settings& settings) {
    // When looping is off, or its switch is missing or unreadable, the empty text drops the Loops
    // line.
    if (!Switch(settings, {"is_looping_enabled", "enable_looping", "loop"}).value_or(false)) return {};
    // -1 and 0 leave the count unset: the run loops until it is stopped.
    const long long count = Count(settings, {"loop_count"}).value_or(0);
    // A missing or unreadable loop_count defaults to 0 and so also reads "until stopped".
    return count > 0 ? QString::number(count) : QStringLiteral("until stopped");
}

// One value for the run, or, where its tests differ, the value most tests had and the others
// with their tests: "2560 × 1440 (CPU test: 1920 × 1080)".
QString PerTest(const std::vector<Test>& tests, const std::function<QString(const Settings&)>& valueOf) {
    // Distinct values in the order first seen, each with the names of the tests that had it. Tests
    // with an empty value are skipped. Unnamed tests add their value without a name.
    std::vector<std::pair<QString, QStringList>> values;
    for (const Test& test : tests) {
        const QString value = valueOf(test.settings);
        if (value.isEmpty()) continue;
        auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == value; });
        if (it == values.end()) it = values.insert(values.end(), {value, {}});
        if (!test.name.isEmpty()) it->second << test.name;
    }
    // Zero or one distinct value: that value alone, with no test names.
    if (values.size() <= 1) return values.empty() ? QString() : values.front().first;
    // On a tie, max_element keeps the first largest, so the earliest value seen wins. For example,
    // tests A and B at "2560 × 1440" and C at "1920 × 1080" give "2560 × 1440 (C: 1920 × 1080)".
    const auto most = std::max_element(values.begin(), values.end(),
                                       [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    QStringList others;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it != most)
            others << (it->second.isEmpty() ? it->first
                                            : it->second.join(QStringLiteral(", ")) + QStringLiteral(": ") + it->first);
    return most->first + QStringLiteral(" (") + others.join(QStringLiteral("; ")) + u')';
}

// The passes whose status code is not 0: "Graphics test 1, pass 2: code 3".
QStringList Failures(const XmlDocument& record) {
    QStringList failed;
    // Every status element in the record is checked; a missing, blank or "0" code means the pass
    // did not fail.
    for (const XmlNode& status : record.ElementsByName("status")) {
        const QString code = AttributeText(status, "code").trimmed();
        if (code.isEmpty() || code == QLatin1String("0")) continue;
        const XmlNode result = status.Parent();
        // The workload is taken as the result's grandparent. When that node is not a workload, the
        // test is named from the result's primary_result type instead.
        const XmlNode workload = result.Parent().Parent();
        QString test = workload.IsNamed("workload")
                           ? Monitoring::TestName(ChildText(workload, "name").trimmed())
                           : Monitoring::TestName(AttributeText(Child(result, "primary_result"), "result_type"));
        bool numbered = false;
        // pass_index counts from zero and is shown from one: an index of "1" with code "3" reads
        // "…, pass 2: code 3". A non-number or a negative index drops the pass.
        const int pass = AttributeText(result, "pass_index").trimmed().toInt(&numbered);
        if (test.trimmed().isEmpty()) test = QStringLiteral("The run");
        failed << (numbered && pass >= 0 ? QStringLiteral("%1, pass %2: code %3").arg(test).arg(pass + 1).arg(code)
                                         : QStringLiteral("%1: code %2").arg(test, code));
    }
    return failed;
}

}  // namespace

QString InfoValue(const XmlDocument& record, const char* key) {
    // Returns the trimmed value of the first info entry whose trimmed name equals key.
    for (const XmlNode& info : All(record, "info", {"application_info"}))
        if (ChildText(info, "name").trimmed() == QLatin1String(key)) return ChildText(info, "value").trimmed();
    return {};
}

std::vector<DetailLine> Lines(const XmlDocument& record) {
    std::vector<DetailLine> lines;
    // Values are trimmed and blank ones dropped, so every line shown has text and a missing
    // setting leaves no line.
    const auto add = [&](const QString& name, const QString& value) {
        if (!value.trimmed().isEmpty()) lines.push_back({name, value.trimmed()});
    };
    // The run's own settings, which each test then starts from.
    const Settings run = Read(All(record, "setting", {"settings", "benchmark"}));
    const std::vector<Test> tests = Tests(record, run);

    QString preset = PerTest(tests, [](const Settings& s) { return Preset(Find(s, {"preset"}).value_or(QString())); });
    // When no test names a preset, the application_info entry is used, mapped in the same way.
    if (preset.isEmpty()) preset = Preset(InfoValue(record, "preset"));
    add(QStringLiteral("Preset"), preset);
    // A per-test mix counts too, e.g. "Performance (CPU test: Custom)".
    if (preset.contains(QLatin1String("Custom")))
        add(QStringLiteral("Custom settings"), QStringLiteral("scores are not comparable with default runs"));
    add(QStringLiteral("Resolution"), PerTest(tests, Resolution));
    add(QStringLiteral("Graphics API"),
        PerTest(tests, [](const Settings& s) { return Api(Find(s, {"backend"}).value_or(QString())); }));
    add(QStringLiteral("V-sync"), PerTest(tests, [](const Settings& s) {
            const std::optional<bool> on = Switch(s, {"vsync", "enable_vsync", "enable_vertical_sync"});
            return on ? (*on ? QStringLiteral("On") : QStringLiteral("Off")) : QString();
        }));
    add(QStringLiteral("Window"), PerTest(tests, Window));
    add(QStringLiteral("Loops"), PerTest(tests, Loops));
    // Four is the benchmark's default and one is the rule for processor tests: only a choice shows.
    add(QStringLiteral("Graphics cards"), PerTest(tests, [](const Settings& s) {
            const long long count = Count(s, {"gpu_count", "max_gpu_count"}).value_or(0);
            // A count of 0 (missing), 1 or 4 shows nothing.
            return count > 1 && count != 4 ? QString::number(count) : QString();
        }));
    const QString edition =
        PerTest(tests, [](const Settings& s) { return Find(s, {"edition"}).value_or(QString()).trimmed(); });
    // A comma marks a per-test mix from PerTest, which is left as it is. A single edition is
    // capitalised and suffixed: "advanced" becomes "Advanced Edition".
    add(QStringLiteral("Edition"), edition.isEmpty() || edition.contains(u',')
                                       ? edition
                                       : edition.left(1).toUpper() + edition.mid(1) + QStringLiteral(" Edition"));
    // One line per named test with a positive thread count. The unnamed fallback test is skipped
    // even when the run sets a count.
    for (const Test& test : tests)
        if (const std::optional<long long> threads = Count(test.settings, {"used_thread_count"});
            threads && *threads > 0 && !test.name.isEmpty())
            add(QStringLiteral("Threads, ") + test.name, QString::number(*threads));
    const QString connected = InfoValue(record, "display_connected_to_gpu");
    if (!connected.isEmpty())
        add(QStringLiteral("Display on the tested card"),
            connected.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Yes")
                                                                               : QStringLiteral("No"));
    // All failed passes go on one line, separated by "; "; with none, the line is dropped.
    add(QStringLiteral("Failed"), Failures(record).join(QStringLiteral("; ")));
    // Whether a run counts for ranking is decided online and never written to the file.
    add(QStringLiteral("Validity"), QStringLiteral("not recorded in the file"));
    // The lines keep the order of the add calls above.
    return lines;
}

}  // namespace RunSettings
