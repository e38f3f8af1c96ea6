// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/MetricNames.h"

#include "reading/NumberReading.h"
#include "system/mNumberFormat.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <optional>

namespace MetricNames {
namespace {

// The rank given to unknown names and to hidden repeats.
constexpr int UnknownRank = 1000;
const QString Fps = QStringLiteral("FPS");
const QString Milliseconds = QStringLiteral("ms");
const QString Percent = QStringLiteral("%");
const QString MegabytesPerSecond = QStringLiteral("MB/s");
const QString Microseconds = QStringLiteral("\u00B5s");

// Keeps only letters and digits, lower-cased: "Time Spy-Extreme" becomes "timespyextreme". This is
// the form the Groups prefixes are written in.
QString Squashed(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isLetterOrNumber()) out += c.toLower();
    return out;
}

// ---- Groups ----

struct Group {
    // KnownGroup compares it with a whole squashed name, and GroupName's lower-case branch takes
    // it as a prefix of the metric names.
    const char* prefix;  // squashed
    const char* shown;
};
// By the prefix the metrics share; "Performance" is the default preset and is not shown.
constexpr Group Groups[] = {
    {"timespyperformance", "Time Spy"},
    {"timespyextreme", "Time Spy Extreme"},
    {"timespy", "Time Spy"},
    {"firestrikeperformance", "Fire Strike"},
    {"firestrikeextreme", "Fire Strike Extreme"},
    {"firestrikeultra", "Fire Strike Ultra"},
    {"firestrikecustom", "Fire Strike (custom settings)"},
    {"firestrike", "Fire Strike"},
    {"portroyalperformance", "Port Royal"},
    {"portroyal", "Port Royal"},
    {"speedwayperformance", "Speed Way"},
    {"speedway", "Speed Way"},
    {"steelnomaddx12", "Steel Nomad DX12"},
    {"steelnomadstresstest", "Steel Nomad Stress Test"},
    {"steelnomad", "Steel Nomad"},
    {"cpuprofile", "CPU Profile"},
    {"directxraytracingft", "DirectX Raytracing feature test"},
    {"directxraytracing", "DirectX Raytracing feature test"},
    {"directxraytracingfeaturetest", "DirectX Raytracing feature test"},
    {"dxrfeaturetest", "DirectX Raytracing feature test"},
    {"storage", "Storage"},
};

// Matches the whole squashed text, not a prefix. Returns nullptr when no entry matches.
const char* KnownGroup(const QString& squashed) {
    for (const Group& group : Groups)
        if (squashed == QLatin1String(group.prefix)) return group.shown;
    return nullptr;
}

// "NightRaidPerformance" is not in the table. The trailing "Performance" is cut, "nightraid" is
// still unknown, and SplitWords gives "Night Raid". "TimeSpyCustom" becomes "Time Spy Custom". An
// empty prefix comes out as an empty name.
QString PolishedGroupName(QString prefix) {
    if (const char* known = KnownGroup(Squashed(prefix))) return QString::fromLatin1(known);
    // The default preset, or an API tag, at the end.
    static const QRegularExpression trailing(QStringLiteral("(Performance|[Dd][Xx](1[12])?)$"));
    const QString shorter = QString(prefix).remove(trailing);
    // A prefix that is only "Performance" or "DX12" would come out empty, so it is kept whole.
    if (shorter != prefix && !shorter.isEmpty()) {
        if (const char* known = KnownGroup(Squashed(shorter))) return QString::fromLatin1(known);
        prefix = shorter;
    }
    // Time Spy with a preset: "Time Spy" and the preset's words.
    if (prefix.startsWith(QLatin1String("TimeSpy")) && prefix.size() > 7)
        return QStringLiteral("Time Spy ") + SplitWords(prefix.mid(7));
    // "MeshShaderFt" becomes "Mesh Shader Ft", and then "Mesh Shader feature test".
    return SplitWords(prefix).replace(QLatin1String(" Ft"), QLatin1String(" feature test"));
}

// ---- Metrics ----

// What is read of a name: ForPass, an API tag at either end, a leading "Performance", a leading
// "_" and a trailing "_fps" (3DMark 11's exports) do not count.
struct Remainder {
    QString text;
    bool fps = false;  // it said "_fps"
};

// The order of the cuts matters. "Dx12GraphicsTest1ForPass" loses "ForPass" first, and then
// "Dx12", which is cut only when a letter or digit follows. The trailing tag is cut only after a
// lower-case letter or digit, so "ScoreDx12" becomes "Score". "Performance" is cut only before an
// upper-case letter or digit.
Remainder Normalized(QString text) {
    Remainder out;
    if (text.endsWith(QLatin1String("ForPass"), Qt::CaseInsensitive)) text.chop(7);
    if (text.startsWith(u'_')) text.remove(0, 1);
    if (text.endsWith(QLatin1String("_fps"), Qt::CaseInsensitive)) {
        text.chop(4);
        out.fps = true;
    }
    static const QRegularExpression leadingApi(QStringLiteral("^[Dd][Xx]1[12](?=[A-Za-z0-9])"));
    static const QRegularExpression trailingApi(QStringLiteral("(?<=[a-z0-9])[Dd][Xx](1[12])?$"));
    text.remove(leadingApi);
    text.remove(trailingApi);
    static const QRegularExpression performance(QStringLiteral("^[Pp]erformance(?=[A-Z0-9])"));
    text.remove(performance);
    out.text = text;
    return out;
}

// The key is compared with the lower-cased remainder. A decimals value of -1 means the unit's own.
struct Fixed {
    const char* key;  // lower case
    const char* name;
    const char* unit;
    int rank;
    int decimals;
    MetricName::Value value;
};
using V = MetricName::Value;
// Alias keys ("pass" and "passed", "loopsdone" and "testloopsdone") share a name and rank, so
// either spelling sorts to the same place.
const Fixed Table[] = {
    {"3dmarkscore", "3DMark score", "", 0, -1, V::Number},
    {"overallscore", "3DMark score", "", 0, -1, V::Number},
    {"graphicsscore", "Graphics score", "", 10, -1, V::Number},
    {"cpuscore", "CPU score", "", 20, -1, V::Number},
    {"physicsscore", "Physics score", "", 30, -1, V::Number},
    {"combinedscore", "Combined score", "", 40, -1, V::Number},
    {"graphicstest", "Graphics test", "FPS", 50, -1, V::Number},
    {"physicstest", "Physics test", "FPS", 300, -1, V::Number},
    {"combinedtest", "Combined test", "FPS", 310, -1, V::Number},
    {"demo", "Demo", "FPS", 315, -1, V::Number},
    {"cpusection0", "CPU test", "ms", 320, -1, V::Number},
    {"cpusection2", "CPU test", "FPS", 330, -1, V::Number},
    {"stability", "Frame rate stability", "%", 340, -1, V::Number},
    {"bestscore", "Best loop score", "", 350, -1, V::Number},
    {"worstscore", "Worst loop score", "", 351, -1, V::Number},
    {"passed", "Stress test result", "", 360, -1, V::PassFail},
    {"pass", "Stress test result", "", 360, -1, V::PassFail},
    {"testloopsdone", "Loops done", "", 361, -1, V::Number},
    {"loopsdone", "Loops done", "", 361, -1, V::Number},
    {"fpsperformance", "Average frame rate", "FPS", 370, -1, V::Number},
    {"fpsp", "Average frame rate", "FPS", 370, -1, V::Number},
    {"fps", "Average frame rate", "FPS", 370, -1, V::Number},
    {"bandwidthoverall", "Average bandwidth", "MB/s", 605, -1, V::Number},
    {"averageaccesstimeoverall", "Average access time", "\u00B5s", 606, -1, V::Number},
};

// The Storage benchmark's traces, in the order it runs them.
struct Trace {
    const char* code;  // lower case
    const char* name;
};
// The position i gives the ranks 610+2i for bandwidth and 611+2i for access time. "bf" gets 610
// and 611, and "cs" gets 622 and 623, so each trace's pair stays together in run order.
constexpr Trace Traces[] = {
    {"bf", "Battlefield V load"},   {"cod", "Call of Duty Black Ops 4 load"}, {"ow", "Overwatch load"},
    {"obs", "OBS video recording"}, {"towi", "The Outer Worlds install"},     {"tows", "The Outer Worlds save"},
    {"cs", "CS:GO folder copy"},
};

// Table entries are always known and never hidden.
MetricName FromTable(const Fixed& f) {
    return {QString::fromLatin1(f.name), QString::fromUtf8(f.unit), f.rank, true, false, f.decimals, f.value};
}

// The key is lower-cased, so case never matters. A lone "score" is checked first because its
// meaning depends on the group. The fixed table comes next, then the graphics-test, thread and
// Storage patterns. std::nullopt means none matched.
std::optional<MetricName> Named(const QString& text, const Context& context) {
    const QString key = text.toLower();
    if (key == QLatin1String("score")) {
        // A score alone is the Storage benchmark's, or a loop's.
        if (context.group == QLatin1String("Storage")) return MetricName{QStringLiteral("Storage score"), {}, 5, true};
        return MetricName{QStringLiteral("Score"), {}, 600, true};
    }
    for (const Fixed& f : Table)
        if (key == QLatin1String(f.key)) return FromTable(f);

    static const QRegularExpression graphicsTest(QStringLiteral("^(?:graphicstest|gt)(\\d+)(loop)?$"));
    // "gt2" becomes "Graphics test 2" with rank 52. "graphicstest1loop" in a run whose tests have
    // no numbers becomes plain "Graphics test" with rank 51. The cap of 240 keeps these ranks
    // below the Physics test's 300.
    if (const QRegularExpressionMatch m = graphicsTest.match(key); m.hasMatch()) {
        const int number = m.captured(1).toInt();
        // A loop's test takes its number only when the run's tests have numbers.
        const bool numbered = m.captured(2).isEmpty() || context.numberedTests;
        return MetricName{numbered ? QStringLiteral("Graphics test ") + m.captured(1) : QStringLiteral("Graphics test"),
                          Fps, 50 + std::min(number, 240), true};
    }

    // CPU Profile: scores, and times in ms, by the number of threads.
    static const QRegularExpression threadScore(QStringLiteral("^(single|unlimited|\\d+)threads?score$"));
    static const QRegularExpression threadTime(
        QStringLiteral("^(?:section0(unlimited|\\d+)threads?|(single|unlimited|\\d+)threads?(?:time|section0\\w*))$"));
    static const QRegularExpression threadRepeat(QStringLiteral("^(single|unlimited|\\d+)threads?$"));
    // Sets the sort order: "single" or "1" gives 1, "unlimited" gives 999, and any other count is
    // capped at 998.
    const auto who = [](const QString& count, int& order) {
        if (count == QLatin1String("single") || count == QLatin1String("1")) {
            order = 1;
            return QStringLiteral("1 thread");
        }
        if (count == QLatin1String("unlimited")) {
            order = 999;
            return QStringLiteral("Max threads");
        }
        order = std::min(count.toInt(), 998);
        return count + QStringLiteral(" threads");
    };
    int order = 0;
    // "16threadsscore" becomes "16 threads score" with rank 432, and the matching time gets 433,
    // so each thread count's score and time sit side by side.
    if (const QRegularExpressionMatch m = threadScore.match(key); m.hasMatch()) {
        const QString name = who(m.captured(1), order) + QStringLiteral(" score");
        return MetricName{name, {}, 400 + order * 2, true};
    }
    // Capture 1 comes from the "section0…threads" form and capture 2 from the "…threadstime" form.
    // Only one of them is filled.
    if (const QRegularExpressionMatch m = threadTime.match(key); m.hasMatch()) {
        const QString name =
            who(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1), order) + QStringLiteral(" time");
        return MetricName{name, Milliseconds, 400 + order * 2 + 1, true};
    }
    // A bare thread count such as "8threads" is kept but hidden.
    if (threadRepeat.match(key).hasMatch()) return MetricName{SplitWords(text), {}, UnknownRank, true, true};

    // Storage: the pass's "Full" values repeat the run's; bandwidth and access time per trace.
    if (context.group == QLatin1String("Storage") && key.startsWith(QLatin1String("full")))
        return MetricName{SplitWords(text), {}, UnknownRank, true, true};
    for (const auto& [suffix, words, unit, offset] :
         {std::tuple{QStringLiteral("bandwidth"), QStringLiteral("bandwidth"), MegabytesPerSecond, 0},
          std::tuple{QStringLiteral("averageaccesstime"), QStringLiteral("average access time"), Microseconds, 1}}) {
        // The key must be longer than the suffix, so the code before it is never empty. A bare
        // "bandwidth" is left unnamed.
        if (!key.endsWith(suffix) || key == suffix) continue;
        // "bfbandwidth" gives the code "bf", which becomes "Battlefield V load bandwidth" in MB/s.
        const QString code = key.left(key.size() - suffix.size());
        for (size_t i = 0; i < std::size(Traces); ++i)
            if (code == QLatin1String(Traces[i].code))
                return MetricName{QString::fromLatin1(Traces[i].name) + u' ' + words, unit, 610 + int(i) * 2 + offset,
                                  true};
        // An unlisted trace keeps its own words from the original text: "SsdBandwidth" becomes
        // "Ssd bandwidth" with rank 700. Access times get rank 701.
        QString name = SplitWords(text.left(code.size())) + u' ' + words;
        name[0] = name.at(0).toUpper();
        return MetricName{name, unit, 700 + offset, true};
    }
    return std::nullopt;
}

// Counts the digits right after the first ".". "12.50" gives 2, "12" gives 0 and "1.5e3" gives 1.
int WrittenDecimals(const QString& text) {
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0) return 0;
    qsizetype n = 0;
    while (dot + 1 + n < text.size() && text.at(dot + 1 + n).isDigit()) ++n;
    return int(n);
}

}  // namespace

// A break goes before an upper-case letter that follows a lower-case one, before the last capital
// of a capital run when a lower-case letter follows, and before a digit that follows a lower-case
// letter. "CPUScore" becomes "CPU Score" and "Test1" becomes "Test 1". A capital after a digit
// gets no break.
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

namespace {

// An unknown name gets decimals -2, so its values keep the decimals written in the file. It sorts
// at UnknownRank and starts with a capital.
MetricName NamedAfresh(const QString& remainder, const Context& context) {
    const Remainder normalized = Normalized(remainder);
    std::optional<MetricName> named = Named(normalized.text, context);
    // An export's preset letter at the end ("graphicsscorep", "gt1p").
    static const QRegularExpression presetLetter(QStringLiteral("^[a-z0-9]+[pxe]$"));
    if (!named && presetLetter.match(normalized.text).hasMatch()) named = Named(normalized.text.chopped(1), context);
    if (named) {
        // A "_fps" suffix gives FPS even when the table names another unit.
        if (normalized.fps) named->unit = Fps;
        return *named;
    }
    MetricName unknown{SplitWords(normalized.text), normalized.fps ? Fps : QString(), UnknownRank, false};
    unknown.decimals = -2;
    if (!unknown.name.isEmpty()) unknown.name[0] = unknown.name.at(0).toUpper();
    return unknown;
}

}  // namespace

MetricName NameOfMetric(const QString& remainder, const Context& context) {
    // The same few dozen names come again in every file, and a run's group is found by naming
    // them under each prefix it could have: each name is worked out once a thread. The cache is
    // bounded, for a file of made-up names.
    thread_local QHash<QString, MetricName> known;
    // The 0x1f separator keeps "ab" in group "c" apart from "a" in group "bc". The final character
    // tells the two numberedTests settings apart.
    const QString key = remainder + u'\x1f' + context.group + (context.numberedTests ? u'1' : u'0');
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    // When the cache is full it is emptied whole, not trimmed, and then refilled.
    if (known.size() >= 4096) known.clear();
    return *known.insert(key, NamedAfresh(remainder, context));
}

// An empty list leaves the prefix empty and gives an empty group name.
QString GroupName(const QStringList& metricNames, qsizetype* prefixLength) {
    QString prefix;
    const bool lowerCase = std::none_of(metricNames.begin(), metricNames.end(), [](const QString& name) {
        return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isUpper(); });
    });
    if (!metricNames.isEmpty() && lowerCase) {
        // Names in lower case give no words: the longest known group prefix they all share.
        for (const Group& group : Groups) {
            const QLatin1String known(group.prefix);
            if (known.size() > prefix.size() &&
                std::all_of(metricNames.begin(), metricNames.end(),
                            [&](const QString& n) { return n.startsWith(known) && n.size() > known.size(); }))
                prefix = known;
        }
    } else if (!metricNames.isEmpty()) {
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
        // Metrics that share more words than their group's ("PortRoyalPerformanceGraphicsScore",
        // "...GraphicsTest") are cut back to a known group's prefix, where that names more of them.
        const auto knownNames = [&](qsizetype length) {
            return std::count_if(metricNames.begin(), metricNames.end(),
                                 [&](const QString& name) { return NameOfMetric(name.mid(length)).known; });
        };
        const QString lower = prefix.toLower();
        // Start from the common prefix. A group prefix replaces it only if it names more metrics,
        // or as many with a longer prefix. For "PortRoyalPerformanceGraphicsScore" and
        // "...GraphicsTest1", the common prefix names only "Score". Cutting at
        // "portroyalperformance" names both, and "portroyal" also names both but is shorter, so
        // the name is "Port Royal".
        qsizetype best = prefix.size();
        auto bestCount = knownNames(best);
        for (const Group& group : Groups) {
            const qsizetype n = qsizetype(std::strlen(group.prefix));
            // A group prefix is tried only when it is shorter than the common prefix and ends at a
            // word start.
            if (n >= prefix.size() || !lower.startsWith(QLatin1String(group.prefix)) ||
                !(prefix.at(n).isUpper() || prefix.at(n).isDigit()))
                continue;
            const auto count = knownNames(n);
            if (count > bestCount || (count == bestCount && n > best)) {
                best = n;
                bestCount = count;
            }
        }
        prefix.truncate(best);
    }
    // The length is taken before polishing, so it counts characters of the raw names.
    if (prefixLength) *prefixLength = prefix.size();
    return PolishedGroupName(prefix);
}

int DecimalsFor(const QString& unit) {
    // Any other unit, µs among them, gets no decimals.
    if (unit == Fps || unit == MegabytesPerSecond) return 2;
    if (unit == Milliseconds || unit == Percent) return 1;
    return 0;
}

// Any leading letters are skipped, not only ASCII ones. "P12018" with no unit is formatted with 0
// places and keeps its "P". A text that is all letters, or whose rest is not a number, is returned
// trimmed but otherwise as it stands.
QString MetricValueText(const QString& text, const QString& unit, int decimals) {
    QString trimmed = text.trimmed();
    qsizetype letters = 0;
    while (letters < trimmed.size() && trimmed.at(letters).isLetter()) ++letters;
    const std::optional<double> value = NumberReading::ReadPlain(trimmed.mid(letters));
    if (!value || trimmed.size() == letters) return trimmed;
    const int places = decimals == -2 ? WrittenDecimals(trimmed) : decimals >= 0 ? decimals : DecimalsFor(unit);
    return trimmed.left(letters) + mNumberFormat::FormatNumber(*value, places);
}

QString ShownValue(const QString& text, const QString& unit, const MetricName& name) {
    // "1", "true", "0" and "false" are matched ignoring case and surrounding blanks. Any other
    // text falls through to number formatting.
    if (name.value == MetricName::Value::PassFail) {
        const QString word = text.trimmed().toLower();
        if (word == QLatin1String("1") || word == QLatin1String("true")) return QStringLiteral("Passed");
        if (word == QLatin1String("0") || word == QLatin1String("false")) return QStringLiteral("Failed");
    }
    return MetricValueText(text, unit, name.decimals);
}

}  // namespace MetricNames
