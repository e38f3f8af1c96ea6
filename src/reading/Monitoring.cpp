// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/Monitoring.h"

#include "reading/NumberReading.h"

#include "reading/MetricNames.h"
#include "reading/ResultKinds.h"
#include "reading/XmlDom.h"
#include "reading/XmlPaths.h"
#include "reading/mUnZip.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <map>
#include <new>
#include <string_view>

namespace Monitoring {
namespace {

// These are compared with the whole trimmed header cell, ":E" suffix included, so a column named
// only "BM/RunTimeSeconds" is not taken as the clock.
const QString TimeColumn = QStringLiteral("BM/RunTimeSeconds:E");
const QString EventColumn = QStringLiteral("BM/Events:E");

// The cells of a line, split on ';'.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells, char separator = ';') {
    // At least one cell is always pushed. An empty line gives one empty cell, and "a;;b" gives
    // "a", "", "b". The cells are views into the line's text, so they must not outlive it.
    cells.clear();
    for (;;) {
        const size_t at = line.find(separator);
        cells.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return;
        line.remove_prefix(at + 1);
    }
}

// The next line of a text from `at` on that is not empty, without its line end (LF or CR LF);
// false at the end of the text.
bool NextLine(std::string_view text, size_t& at, std::string_view& line) {
    while (at < text.size()) {
        // A last line with no '\n' runs to the end of the text. `at` then passes the size, which
        // ends the loop on the next call.
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        line = text.substr(at, end - at);
        at = end + 1;
        // A line holding only "\r" becomes empty here and is skipped like a blank line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) return true;
    }
    return false;
}

// ---- What a column measures ----

struct Quantity {
    // SeriesOfColumn looks this up by exact quantity name. For per-core and storage quantities, it
    // builds on a partial label ("clock", "temperature") or replaces it; StorageBandwidth's empty
    // label is always replaced by the column's slot.
    const char* name;
    const char* label;
    const char* unit;
    Kind kind;
};
const Quantity Quantities[] = {
    {"FramesPerSecond", "Frame rate", "FPS", Kind::FrameRate},
    {"FramesPerSecondAvgPerLoop", "Frame rate, loop average", "FPS", Kind::FrameRate},
    {"ProcessorCoreClockFrequency", "clock", "MHz", Kind::Clock},
    {"ProcessorCoreTemperature", "temperature", "\u00B0C", Kind::Temperature},
    {"AllProcessorsUtilization", "CPU load", "%", Kind::Load},
    {"AllProcessorsUtility", "CPU utility", "%", Kind::Load},
    {"AllProcessorsPowerConsumption", "CPU power (as reported)", "W", Kind::Power},
    {"GpuCoreClock", "GPU clock", "MHz", Kind::Clock},
    {"GpuMemoryClock", "Memory clock", "MHz", Kind::Clock},
    {"GpuTemperature", "GPU temperature", "\u00B0C", Kind::Temperature},
    {"GpuLoad", "GPU load", "%", Kind::Load},
    {"VgaFanSpeedPercent", "Fan speed", "%", Kind::Fan},
    {"VgaFanSpeedRPM", "Fan speed", "rpm", Kind::Fan},
    {"DedicatedMemoryUsed", "Video memory used", "MB", Kind::Memory},
    {"SystemMemoryUsed", "System memory used", "MB", Kind::Memory},
    {"StorageTemperature", "temperature", "\u00B0C", Kind::Temperature},
    {"StorageUtilization", "activity", "%", Kind::Storage},
    {"StorageBandwidth", "", "MB/s", Kind::Storage},
};

// Columns that are no measurement: the run's own clock and events, sample timestamps, settings.
bool IsNoSeries(const QString& source, const QString& quantity) {
    // These columns are given no series, so they take no memory per sample. Clock and events are
    // still found by their exact header text in Parse.
    if (source == QLatin1String("BM") &&
        (quantity == QLatin1String("RunTimeSeconds") || quantity == QLatin1String("Events")))
        return true;
    if (quantity == QLatin1String("TickCount") || quantity == QLatin1String("MultimediaTime") ||
        quantity == QLatin1String("QPFCounter") || quantity == QLatin1String("QPFFrequency"))
        return true;
    return quantity == QLatin1String("Setting");
}

QByteArray Section(const QByteArray& xml, const char* name) {
    // The open tag is tried as "<name>" and then as "<name " (with attributes), so a longer
    // element name that starts the same way is not matched.
    const QByteArray open = QByteArray("<") + name;
    const QByteArray close = QByteArray("</") + name + ">";
    qsizetype from = xml.indexOf(open + ">");
    if (from < 0) from = xml.indexOf(open + " ");
    // A missing open tag or a missing closing tag after it gives no bytes, and loading those then
    // fails in the caller. Otherwise the cut includes both tags.
    if (from < 0) return {};
    const qsizetype to = xml.indexOf(close, from);
    return to < 0 ? QByteArray() : xml.mid(from, to + close.size() - from);
}

std::vector<RunRecordResult> RunResults(const QByteArray& runRecord) {
    XmlDocument record;
    // Empty bytes or a document that does not load give no results, not an error.
    if (runRecord.isEmpty() || !record.LoadBytes(runRecord)) return {};
    return RunResultsOf(record);
}

}  // namespace

std::vector<RunRecordResult> RunResultsOf(const XmlDocument& record) {
    std::vector<RunRecordResult> out;
    for (const XmlNode& result : record.ElementsByName("result")) {
        // Only results directly inside a results element and outside any workload count. A result
        // needs a pass_index attribute and a value that reads as a plain number; any other result
        // is dropped.
        if (!result.Parent().IsNamed("results") || XmlPaths::HasAncestor(result, "workload")) continue;
        const XmlAttribute pass = result.Attribute("pass_index");
        const std::optional<double> value = NumberReading::ReadPlain(XmlPaths::ChildText(result, "value"));
        if (pass.IsNone() || !value) continue;
        out.push_back({XmlPaths::ChildText(result, "name"), pass.Text().trimmed().toInt(), *value});
    }
    return out;
}

namespace {

// The device names of SI.xml without parsing all of it (it is megabytes): only its two sections.
DeviceNames DeviceNamesOf(const QByteArray& systemInfo) {
    DeviceNames names;
    XmlDocument gpus;
    // Each section is parsed on its own. One that is missing or does not load leaves only its list
    // empty.
    if (gpus.LoadBytes(Section(systemInfo, "GPUZ_Info"))) names.cards = ReadDeviceNames(gpus).cards;
    XmlDocument cpuid;
    if (cpuid.LoadBytes(Section(systemInfo, "CPUID_Info"))) names.devices = ReadDeviceNames(cpuid).devices;
    return names;
}

Series SeriesOfColumn(const QString& column, const DeviceNames& devices) {
    Series series;
    series.column = column;
    // For example, "GPUZ/GpuTemperature/0:E" gives source GPUZ, quantity GpuTemperature and device
    // 0. Without a ':', left(-1) keeps the whole name.
    const QString name = column.left(column.lastIndexOf(u':'));
    const QStringList parts = name.split(u'/');
    const QString source = parts.value(0);
    series.quantity = parts.value(1);
    // With only two parts, the device keeps Series' default.
    if (parts.size() >= 3) series.device = parts.value(2).toInt();
    const QString slot = parts.value(3);
    const Quantity* known = nullptr;
    for (const Quantity& q : Quantities)
        if (series.quantity == QLatin1String(q.name)) known = &q;
    series.label = known ? QString::fromUtf8(known->label) : MetricNames::SplitWords(series.quantity);
    series.unit = known ? QString::fromUtf8(known->unit) : QString();
    series.kind = known ? known->kind : Kind::Other;
    if (source == QLatin1String("GPUZ")) {
        // value() gives an empty text for an index past the list. The fallback then counts cards
        // from 1, so device 0 is "Graphics card 1".
        const QString card = devices.cards.value(series.device);
        series.deviceName = card.isEmpty() ? QStringLiteral("Graphics card %1").arg(series.device + 1) : card;
    } else if (series.quantity.startsWith(QLatin1String("Processor"))) {
        // CPUID/ProcessorCore.../0/n: package 0, core n.
        const int core = slot.toInt();
        // For example, "CPUID/ProcessorCoreClockFrequency/0/3" gives the label "Core 3 clock" with
        // device 3, so each core is a device of its own.
        series.label = QStringLiteral("Core %1 %2").arg(core).arg(series.label);
        series.device = core;
        series.deviceName = QStringLiteral("Processor");
    } else if (series.quantity.startsWith(QLatin1String("AllProcessors"))) {
        // Device -1 marks a series that covers the processor as a whole, not one core.
        series.device = -1;
        series.deviceName = QStringLiteral("Processor");
    } else if (series.quantity.startsWith(QLatin1String("Storage"))) {
        const QString drive = devices.devices.value(series.device);
        // Drives fall back to the plain device index, so device 0 is "Drive 0", unlike cards.
        series.deviceName = drive.isEmpty() ? QStringLiteral("Drive %1").arg(series.device) : drive;
        if (series.quantity == QLatin1String("StorageBandwidth"))
            series.label = slot;  // "Read Rate"
        else if (series.quantity == QLatin1String("StorageTemperature"))
            series.label = slot + QStringLiteral(" temperature");
        else
            series.label = QStringLiteral("Activity");
    }
    return series;
}

// ---- Windows ----

struct Event {
    QString kind;  // "BeginWorkloadWork", ...
    QString set;
    double time;
};

QString WindowName(const QString& set) {
    static const QRegularExpression graphics(QStringLiteral("Gt(\\d+)"));
    // CpuProfile16ThreadP: the thread count, then the preset's letter in the real files.
    static const QRegularExpression threads(QStringLiteral("(\\d+)Threads?[A-Z]?$"));
    // The checks run in this order, so an earlier one wins. For example, a set holding both "Gt1"
    // and "Cpu" is named "Graphics test 1", and any set with "Demo" is named "Demo".
    if (set.contains(QLatin1String("Demo"), Qt::CaseInsensitive)) return QStringLiteral("Demo");
    if (const QRegularExpressionMatch m = graphics.match(set); m.hasMatch())
        return QStringLiteral("Graphics test ") + m.captured(1);
    // For example, "CpuProfile16ThreadP" gives "16 threads" and "...1Thread" gives "1 thread". The
    // match must sit at the end of the name, allowing one capital letter after it.
    if (const QRegularExpressionMatch m = threads.match(set); m.hasMatch())
        return m.captured(1) == QLatin1String("1") ? QStringLiteral("1 thread")
                                                   : m.captured(1) + QStringLiteral(" threads");
    if (set.contains(QLatin1String("MaxThreads"), Qt::CaseInsensitive) ||
        set.contains(QLatin1String("UnlimitedThreads"), Qt::CaseInsensitive))
        return QStringLiteral("Max threads");
    if (set.contains(QLatin1String("Physics"), Qt::CaseInsensitive)) return QStringLiteral("Physics test");
    if (set.contains(QLatin1String("Combined"), Qt::CaseInsensitive)) return QStringLiteral("Combined test");
    // This match is case-sensitive: "Ct", "Ct2", "Cpu" or "CPU" anywhere in the set's name
    // qualify.
    static const QRegularExpression cpu(QStringLiteral("(Ct\\d*|Cpu|CPU)"));
    if (cpu.match(set).hasMatch()) return QStringLiteral("CPU test");
    return MetricNames::SplitWords(set);
}

std::vector<Window> WindowsOf(const std::vector<Event>& events, double lastTime) {
    std::vector<Window> windows;
    std::map<QString, int> occurrences;
    for (const Event& e : events)
        if (e.kind == QLatin1String("BeginWorkloadWork")) ++occurrences[e.set];
    // A run counts as a stress test when any set begins its work more than once.
    const bool stress = std::any_of(occurrences.begin(), occurrences.end(), [](const auto& o) { return o.second > 1; });
    std::map<QString, int> seen;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& begin = events[i];
        if (begin.kind != QLatin1String("BeginWorkloadWork")) continue;
        Window window;
        window.set = begin.set;
        window.start = begin.time;
        // With no closing event after it, a window runs to the last sample's time.
        window.end = lastTime;
        // Up to the end of its work, or the next test's beginning, whichever comes first.
        for (size_t j = i + 1; j < events.size(); ++j) {
            if (events[j].kind == QLatin1String("EndWorkloadWork") ||
                events[j].kind == QLatin1String("BeginWorkloadWork") ||
                events[j].kind == QLatin1String("BeginWorkloadInit")) {
                window.end = events[j].time;
                break;
            }
        }
        // The count is per set and starts at 0, so it gives the loop index before it is raised.
        const int occurrence = seen[begin.set]++;
        // For example, a set begun 20 times gives windows "Loop 1" to "Loop 20" with loop 0 to 19.
        // In such a run, a set begun only once keeps its test name and its loop default.
        if (stress && occurrences[begin.set] > 1) {
            window.loop = occurrence;
            window.name = QStringLiteral("Loop %1").arg(occurrence + 1);
        } else {
            window.name = WindowName(begin.set);
        }
        window.demo = begin.set.contains(QLatin1String("Demo"), Qt::CaseInsensitive);
        windows.push_back(window);
    }
    return windows;
}

// The samples from `from` to `to`, both included, as a range of indexes: the times are in order.
std::pair<size_t, size_t> SamplesBetween(const std::vector<double>& times, double from, double to) {
    // The range is half-open, [first, last). For example, times {0,1,2,3} from 1 to 2 give {1,3}.
    // Since the upper search starts at `first`, a `to` below `from` gives an empty range.
    const auto first = std::lower_bound(times.begin(), times.end(), from);
    const auto last = std::upper_bound(first, times.end(), to);
    return {size_t(first - times.begin()), size_t(last - times.begin())};
}

// The part of each window where frames are drawn.
void FindRendering(Data& data) {
    // Without a frame-rate series, no window gets a rendering span, and Statistics then uses each
    // window's own bounds.
    const Series* fps = data.Find(QStringLiteral("FramesPerSecond"));
    if (!fps) return;
    for (Window& window : data.windows) {
        const auto [first, last] = SamplesBetween(data.times, window.start, window.end);
        for (size_t i = first; i < last; ++i) {
            const double t = data.times[i];
            if (!HasValue(fps->values[i])) continue;
            // The span runs from the first to the last sample in the window that has a frame rate;
            // samples without one in between do not shorten it.
            if (!HasValue(window.renderStart)) window.renderStart = t;
            window.renderEnd = t;
        }
    }
}

// The processor's average clock and highest temperature over its cores, as series of their own.
void AddDerived(Data& data) {
    const auto derive = [&](const QString& quantity, const QString& label, bool highest) {
        std::vector<const Series*> cores;
        for (const Series& s : data.series)
            if (s.quantity == quantity) cores.push_back(&s);
        // A single core adds nothing here. CpuClock and CpuTemperature then fall back to that
        // core's own series through Find.
        if (cores.size() < 2) return;
        Series out;
        out.column =
            QStringLiteral("%1 (%2)").arg(quantity, highest ? QStringLiteral("highest") : QStringLiteral("average"));
        // The quantity is kept equal to the cores'. Find skips derived series, while CpuClock and
        // CpuTemperature look for them by the derived flag.
        out.quantity = quantity;
        out.label = label;
        out.unit = cores.front()->unit;
        out.kind = cores.front()->kind;
        out.deviceName = QStringLiteral("Processor");
        out.derived = true;
        out.values.resize(data.times.size(), NoValue);
        for (size_t i = 0; i < data.times.size(); ++i) {
            double sum = 0, best = NoValue;
            int n = 0;
            for (const Series* core : cores) {
                const double v = core->values[i];
                // A core with no value at this sample is left out, so the average is over the
                // cores that report, not over all of them.
                if (!HasValue(v)) continue;
                sum += v;
                best = HasValue(best) ? std::max(best, v) : v;
                ++n;
            }
            // For example, two cores at 1.5e308 sum to infinity, but 1.5e308/2 + 1.5e308/2 gives
            // 1.5e308. With n set to 1, the division below keeps that result.
            if (n > 0 && !highest && !std::isfinite(sum)) {
                // A sum past the largest number: the mean of the shares.
                sum = 0;
                for (const Series* core : cores)
                    if (HasValue(core->values[i])) sum += core->values[i] / n;
                n = 1;
            }
            // A sample where no core reports stays without a value, so each derived series has one
            // value per sample, like its cores.
            out.values[i] = n == 0 ? NoValue : highest ? best : sum / n;
        }
        data.series.push_back(std::move(out));
    };
    derive(QStringLiteral("ProcessorCoreClockFrequency"), QStringLiteral("CPU clock (average)"), false);
    derive(QStringLiteral("ProcessorCoreTemperature"), QStringLiteral("CPU temperature (highest)"), true);
}

// The first entry of each pair is a trace code as the storage members write it, and the second is
// the name shown. The order of this table is also the order traces are sorted into.
const QString StorageTraceNames[][2] = {
    {QStringLiteral("bf"), QStringLiteral("Battlefield V load")},
    {QStringLiteral("cod"), QStringLiteral("Call of Duty Black Ops 4 load")},
    {QStringLiteral("ow"), QStringLiteral("Overwatch load")},
    {QStringLiteral("obs"), QStringLiteral("OBS video recording")},
    {QStringLiteral("towi"), QStringLiteral("The Outer Worlds install")},
    {QStringLiteral("tows"), QStringLiteral("The Outer Worlds save")},
    {QStringLiteral("cs"), QStringLiteral("CS:GO folder copy")},
};

// The storage_*.csv members hold the same measures in several layouts: one row a trace and
// pass with a column a measure ("bw", "aat", "at50", ...), per filter ("filter" = "rw", or
// columns "rw_bw", ...), and phases of their own ("statistics", "full"). What the benchmark
// scores is the "full" phase of reads and writes, over all passes where a row aggregates them.
void ReadStorage(const Sources& sources, Data& data) {
    std::vector<std::string_view> cells;
    // Cells are lowercased, so header and value matching ignore letter case.
    const auto cellText = [](std::string_view cell) {
        return QString::fromUtf8(cell.data(), qsizetype(cell.size())).trimmed().toLower();
    };
    // For each trace, this holds the rank of the row that filled each field slot, so a better row
    // can replace a value and a worse one cannot.
    std::map<QString, std::vector<int>> ranks;  // of the row each value came from
    for (const auto& file : sources.storage) {
        const std::string_view text(file.second.constData(), size_t(file.second.size()));
        QStringList header;
        std::string_view line;
        for (size_t at = 0; NextLine(text, at, line);) {
            // The separator is chosen per line. A line with no ';' is split on ','.
            SplitCells(line, cells, line.find(';') == std::string_view::npos ? ',' : ';');
            // The first non-empty line of each member is its header; every member gets a header of
            // its own.
            if (header.isEmpty()) {
                for (const std::string_view c : cells) header << cellText(c);
                continue;
            }
            const auto cell = [&](const QString& column) {
                const qsizetype index = header.indexOf(column);
                return index < 0 || size_t(index) >= cells.size() ? QString() : cellText(cells[size_t(index)]);
            };
            const bool phased = header.contains(QLatin1String("phase"));
            if (phased && cell(QStringLiteral("phase")) != QLatin1String("full")) continue;
            const bool filtered = header.contains(QLatin1String("filter"));
            if (filtered && cell(QStringLiteral("filter")) != QLatin1String("rw")) continue;
            const QString trace =
                header.contains(QLatin1String("trace")) ? cell(QStringLiteral("trace")) : cellText(cells.front());
            if (trace.isEmpty() || trace == QLatin1String("all_traces")) continue;
            const QString type = cell(QStringLiteral("type"));
            // An aggregated row outranks a row with no type, which outranks a per-pass row. A
            // value is replaced only by one from a row of higher rank. For example, a pass row and
            // then an aggregated row give the aggregated value, and a second aggregated row
            // changes nothing.
            const int rank = type == QLatin1String("aggregated") ? 3 : type.isEmpty() ? 2 : 1;
            auto found = std::find_if(data.storage.begin(), data.storage.end(),
                                      [&](const StorageTrace& t) { return t.trace == trace; });
            if (found == data.storage.end()) {
                StorageTrace added;
                added.trace = trace;
                added.name = trace;
                for (const auto& known : StorageTraceNames)
                    if (known[0] == trace) added.name = known[1];
                // Each trace holds one slot per StorageFields entry, in that table's order.
                added.values.assign(std::size(StorageFields), NoValue);
                data.storage.push_back(added);
                ranks[trace].assign(std::size(StorageFields), 0);
                found = data.storage.end() - 1;
            }
            for (size_t f = 0; f < std::size(StorageFields); ++f) {
                const QString column = QLatin1String(StorageFields[f].column);
                // The filtered layout holds the bare column ("bw"). The others try the
                // read-and-write column ("rw_bw") first and the bare one after.
                qsizetype index = header.indexOf(filtered ? column : QStringLiteral("rw_") + column);
                if (index < 0 && !filtered) index = header.indexOf(column);
                if (index < 0 || size_t(index) >= cells.size() || ranks[trace][f] >= rank) continue;
                const double value = NumberReading::ReadCell(cells[size_t(index)]);
                // An unreadable cell does not claim the slot, so a later row, even of lower rank,
                // may still fill it.
                if (!HasValue(value)) continue;
                found->values[f] = value;
                ranks[trace][f] = rank;
            }
        }
    }
    // A trace no member gives a value for is no trace.
    data.storage.erase(
        std::remove_if(data.storage.begin(), data.storage.end(),
                       [](const StorageTrace& t) { return std::none_of(t.values.begin(), t.values.end(), HasValue); }),
        data.storage.end());
    // Known traces follow the table's order and unknown ones go last; stable_sort keeps unknown
    // ones in the order they were read.
    std::stable_sort(data.storage.begin(), data.storage.end(), [](const StorageTrace& a, const StorageTrace& b) {
        const auto order = [](const QString& t) {
            for (size_t i = 0; i < std::size(StorageTraceNames); ++i)
                if (StorageTraceNames[i][0] == t) return int(i);
            return int(std::size(StorageTraceNames));
        };
        return order(a.trace) < order(b.trace);
    });
}

// The bandwidth and average access time the benchmark scored, as the results list shows them:
// the run record's "Storage<Trace>Bandwidth" and "...AverageAccessTime" of the whole run.
void TakeScoredStorage(const std::vector<RunRecordResult>& run, Data& data) {
    for (StorageTrace& trace : data.storage)
        for (const RunRecordResult& r : run) {
            // Only results of the whole run (pass -1) count, and they replace whatever the members
            // gave.
            if (r.pass != -1) continue;
            const QString name = QStringLiteral("storage") + trace.trace;
            // Names are matched with case ignored. For example, trace "bf" matches
            // "StorageBfBandwidth". Slots 0 and 1 are bandwidth and average access time, as in
            // StorageFields.
            if (r.name.compare(name + QStringLiteral("bandwidth"), Qt::CaseInsensitive) == 0) trace.values[0] = r.value;
            if (r.name.compare(name + QStringLiteral("averageaccesstime"), Qt::CaseInsensitive) == 0)
                trace.values[1] = r.value;
        }
}

double Mean(const std::vector<double>& values, const std::vector<double>& times, double from, double to) {
    double sum = 0;
    int n = 0;
    const auto [first, last] = SamplesBetween(times, from, to);
    // Negative values are skipped along with missing ones, in Extremes as well.
    const auto counted = [&](size_t i) { return HasValue(values[i]) && values[i] >= 0; };
    for (size_t i = first; i < last; ++i)
        if (counted(i)) {
            sum += values[i];
            ++n;
        }
    if (n == 0) return NoValue;
    // For example, two samples of 1.5e308 overflow the sum, but adding each value divided by the
    // count still gives 1.5e308.
    if (std::isfinite(sum)) return sum / n;
    // Values near the largest number overflow their sum: the mean of their shares instead.
    double mean = 0;
    for (size_t i = first; i < last; ++i)
        if (counted(i)) mean += values[i] / n;
    return mean;
}

void Extremes(const std::vector<double>& values, const std::vector<double>& times, double from, double to,
              double& minimum, double& maximum) {
    const auto [first, last] = SamplesBetween(times, from, to);
    // The bounds are only widened, never reset. Callers start them without a value, so the first
    // counted sample sets both.
    for (size_t i = first; i < last; ++i) {
        if (!HasValue(values[i]) || values[i] < 0) continue;
        minimum = HasValue(minimum) ? std::min(minimum, values[i]) : values[i];
        maximum = HasValue(maximum) ? std::max(maximum, values[i]) : values[i];
    }
}

// The first card with a series of that quantity: the add-in card comes first in the files.
const Series* FirstCard(const Data& data, const QString& quantity) {
    const Series* found = nullptr;
    for (const Series& s : data.series)
        if (s.quantity == quantity && (!found || s.device < found->device)) found = &s;
    return found;
}

const Series* CpuTemperature(const Data& data) {
    // The derived highest temperature over the cores is preferred; a lone core's series is the
    // fallback.
    for (const Series& s : data.series)
        if (s.derived && s.quantity == QLatin1String("ProcessorCoreTemperature")) return &s;
    return data.Find(QStringLiteral("ProcessorCoreTemperature"));
}

const Series* CpuClock(const Data& data) {
    // The derived average clock is preferred; a lone core's series is the fallback.
    for (const Series& s : data.series)
        if (s.derived && s.quantity == QLatin1String("ProcessorCoreClockFrequency")) return &s;
    return data.Find(QStringLiteral("ProcessorCoreClockFrequency"));
}

std::vector<std::pair<QString, QByteArray>> StorageMembers(const QString& resultFile) {
    std::vector<std::pair<QString, QByteArray>> members;
    for (const QString& member : mUnZip::MemberNames(resultFile)) {
        if (!member.startsWith(QLatin1String("storage_"), Qt::CaseInsensitive) ||
            !member.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            continue;
        QByteArray bytes;
        // A member that cannot be read is skipped with no report, and the other members are still
        // read.
        if (mUnZip::ReadMember(resultFile, member, mUnZip::MaxOtherMemberBytes, bytes).ok())
            members.emplace_back(member, bytes);
    }
    return members;
}

}  // namespace

QString TestName(const QString& workload) { return WindowName(workload); }

StorageRecords ReadStorageRecords(const QString& resultFile) {
    StorageRecords records;
    // Only the current result kind holds these members; any other file gives no records.
    if (ResultKinds::KindToRead(resultFile) != ResultKinds::Kind::Current3DMark) return records;
    const mUnZip::KeepOpen once;
    std::vector<std::string_view> cells;
    for (const auto& [member, bytes] : StorageMembers(resultFile)) {
        const std::string_view text(bytes.constData(), size_t(bytes.size()));
        std::vector<qsizetype> placeOf;  // of each of this member's columns
        std::string_view line;
        for (size_t at = 0; NextLine(text, at, line);) {
            SplitCells(line, cells, line.find(';') == std::string_view::npos ? ',' : ';');
            const auto cellText = [](std::string_view cell) {
                return QString::fromUtf8(cell.data(), qsizetype(cell.size())).trimmed();
            };
            if (placeOf.empty()) {
                // Column 0 always holds the member's name, and it is added once for all members.
                if (records.columns.isEmpty()) records.columns << QStringLiteral("member");
                for (const std::string_view c : cells) {
                    const QString column = cellText(c);
                    // The search starts at 1, so a CSV column called "member" never lands on the
                    // name column. A header repeated within one member gets a new place, so both
                    // values are kept. For example, member A "trace,bw" and member B "bw,trace"
                    // give columns member, trace, bw, and B maps its columns to 2 and 1.
                    qsizetype place = records.columns.indexOf(column, 1);
                    if (place < 0 || std::find(placeOf.begin(), placeOf.end(), place) != placeOf.end()) {
                        place = records.columns.size();
                        records.columns << column;
                    }
                    placeOf.push_back(place);
                }
                continue;
            }
            QStringList row{member};
            // A row is only as long as its last filled place. Cells past the member's header are
            // dropped.
            for (size_t c = 0; c < cells.size() && c < placeOf.size(); ++c) {
                while (row.size() <= placeOf[c]) row << QString();
                row[placeOf[c]] = cellText(cells[c]);
            }
            records.rows.push_back(std::move(row));
        }
    }
    return records;
}

DeviceNames ReadDeviceNames(const XmlDocument& systemInfo) {
    DeviceNames names;
    // Cards are listed in document order. SeriesOfColumn takes a GPUZ column's device number as
    // the index into this list.
    for (const XmlNode& gpu : systemInfo.ElementsByName("GPU"))
        if (XmlPaths::HasAncestor(gpu, "GPUZ_Info")) names.cards << XmlPaths::ChildText(gpu, "CARD_NAME");
    for (const XmlNode& device : systemInfo.ElementsByName("Device"))
        if (device.Parent().IsNamed("Devices") && XmlPaths::HasAncestor(device, "CPUID_Info"))
            names.devices << XmlPaths::ChildText(device, "Name");
    return names;
}

Data Read(const QString& resultFile, const DeviceNames* devices) {
    Data data;
    const mUnZip::KeepOpen once;
    // A document read with its run record was read as a current file: its kind is known.
    const bool readAsCurrent = devices && devices->runRecordRead;
    if (!readAsCurrent && ResultKinds::KindToRead(resultFile) != ResultKinds::Kind::Current3DMark) {
        data.problem = QStringLiteral("Only current 3DMark result files (.3dmark-result) hold monitoring data.");
        return data;
    }
    Sources sources;
    const mUnZip::Outcome csv =
        mUnZip::ReadMember(resultFile, QStringLiteral("Monitoring.csv"), mUnZip::MaxOtherMemberBytes, sources.csv);
    // A missing Monitoring.csv is not a failure here. Storage members may still hold data, and
    // Parse reports the missing samples.
    if (!csv.ok() && csv.code != mUnZip::PK_FIND) {
        data.problem = csv.reason;
        return data;
    }
    sources.storage = StorageMembers(resultFile);
    // Names only: a broken run record or system information leaves them plain. The devices and
    // the run record's results come from the read that made the summary, when there was one.
    sources.devices = devices;
    // The results of these reads are ignored. A member that fails leaves its bytes empty, and
    // Parse then goes on without those names.
    if (!devices || !devices->runRecordRead)
        mUnZip::ReadMember(resultFile, QStringLiteral("Arielle.xml"), mUnZip::MaxXmlMemberBytes, sources.runRecord);
    if (!devices)
        mUnZip::ReadMember(resultFile, QStringLiteral("SI.xml"), mUnZip::MaxXmlMemberBytes, sources.systemInfo);
    try {
        // Only running out of memory is caught, so any other exception reaches the caller.
        return Parse(sources);
    } catch (const std::bad_alloc&) {
        // The results of the file are shown all the same; only the monitoring is not.
        data.problem = QStringLiteral("There is not enough memory to read the monitoring data.");
        return data;
    }
}

const Series* Data::Find(const QString& quantity, int device) const {
    for (const Series& s : series)
        if (s.quantity == quantity && !s.derived && (device < 0 || s.device == device)) return &s;
    return nullptr;
}

const Window* Data::WindowAt(double time) const {
    // The windows are in the order they begin: the latest begun by then that has not ended.
    auto after =
        std::upper_bound(windows.begin(), windows.end(), time, [](double t, const Window& w) { return t < w.start; });
    while (after != windows.begin()) {
        // The search walks back past windows already ended. For example, with windows [0,10] and
        // [5,8], time 9 skips the second and returns the first.
        --after;
        if (time <= after->end) return &*after;
    }
    return nullptr;
}

// What a run records stays far below these: some 200 series, some 10,000 samples.
constexpr size_t MaxColumns = 10000;
// 20,000,000 values at 8 bytes each is 160,000,000 bytes of samples before anything is refused.
constexpr size_t MaxValues = 20'000'000;
constexpr size_t MaxWindows = 1000;  // a stress test of 20 loops has 20

Data Parse(const Sources& sources) {
    Data data;
    ReadStorage(sources, data);
    const std::vector<RunRecordResult> run =
        sources.devices && sources.devices->runRecordRead ? sources.devices->runResults : RunResults(sources.runRecord);
    TakeScoredStorage(run, data);
    // A stress test's loop scores: "...OverallScore...ForPass" of each pass.
    for (const RunRecordResult& r : run)
        if (r.pass >= 0 && r.name.contains(QLatin1String("OverallScore"), Qt::CaseInsensitive))
            data.loopScores[r.pass] = r.value;
    const std::string_view text(sources.csv.constData(), size_t(sources.csv.size()));
    std::vector<std::string_view> cells;
    std::vector<int> column;  // series index of each column, or -1
    int timeColumn = -1, eventColumn = -1;
    size_t columnCount = 0;
    std::vector<Event> events;
    const DeviceNames devices = sources.devices ? *sources.devices : DeviceNamesOf(sources.systemInfo);
    bool header = true;
    std::string_view line;
    for (size_t at = 0; NextLine(text, at, line);) {
        // Far beyond any run recorded: refused before the cells are split.
        if (header) {
            // The header's columns are counted from its ';' before splitting, so a huge header is
            // refused without building its cells.
            const size_t columns = size_t(std::count(line.begin(), line.end(), ';')) + 1;
            if (columns > MaxColumns) {
                data.problem =
                    QStringLiteral("Monitoring.csv has %1 columns, more than the %2 a run may record; not read.")
                        .arg(QLocale().toString(qulonglong(columns)), QLocale().toString(qulonglong(MaxColumns)));
                return data;
            }
        } else if ((data.times.size() + 1) * data.series.size() > MaxValues) {
            data.series.clear();
            data.times.clear();
            data.problem = QStringLiteral("Monitoring.csv holds more than %1 values; not read.")
                               .arg(QLocale().toString(qulonglong(MaxValues)));
            return data;
        }
        // Monitoring.csv is always split on ';', unlike the storage members.
        SplitCells(line, cells);
        if (header) {
            header = false;
            columnCount = cells.size();
            for (size_t c = 0; c < cells.size(); ++c) {
                const QString name = QString::fromUtf8(cells[c].data(), qsizetype(cells[c].size())).trimmed();
                column.push_back(-1);
                if (name == TimeColumn) timeColumn = int(c);
                if (name == EventColumn) eventColumn = int(c);
                const QStringList parts = name.left(name.lastIndexOf(u':')).split(u'/');
                // Each column gets a slot in `column`, so cells map to series by index. Empty
                // names and columns that are no series map to -1.
                if (name.isEmpty() || IsNoSeries(parts.value(0), parts.value(1))) continue;
                column.back() = int(data.series.size());
                data.series.push_back(SeriesOfColumn(name, devices));
            }
            if (timeColumn < 0) {
                // Without a clock, no sample can be placed, so the series already made are
                // dropped.
                data.series.clear();
                data.problem = QStringLiteral("Monitoring.csv has no time column (BM/RunTimeSeconds:E).");
                return data;
            }
            continue;
        }
        // A row with a different number of cells is skipped, so every kept row has a cell for each
        // column index.
        if (cells.size() != columnCount) continue;  // a cut line
        const double time = NumberReading::ReadCell(cells[size_t(timeColumn)]);
        if (!HasValue(time)) continue;  // "Infinity" and the like
        // An event row is no sample. Its "kind:set" text becomes an event, and a missing part
        // reads as empty.
        if (eventColumn >= 0 && !cells[size_t(eventColumn)].empty()) {
            const QStringList parts =
                QString::fromUtf8(cells[size_t(eventColumn)].data(), qsizetype(cells[size_t(eventColumn)].size()))
                    .split(u':');
            events.push_back({parts.value(0), parts.value(1), time});
            continue;
        }
        data.times.push_back(time);
        // Every series gets one value per kept row, so each series holds as many values as times
        // has.
        for (size_t c = 0; c < cells.size(); ++c)
            if (column[c] >= 0) data.series[size_t(column[c])].values.push_back(NumberReading::ReadCell(cells[c]));
    }
    // `header` still being set means no line was read at all.
    if (header) {
        data.problem = sources.csv.isEmpty() ? QStringLiteral("The file has no monitoring data (Monitoring.csv).")
                                             : QStringLiteral("Monitoring.csv is empty.");
        // A storage run can have no Monitoring.csv and still show data, so it reports nothing.
        if (!data.storage.empty()) data.problem.clear();
    }
    // Samples in time order; events may come between them.
    if (!std::is_sorted(data.times.begin(), data.times.end())) {
        std::vector<size_t> order(data.times.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // stable_sort keeps equal times in file order. The same permutation is applied to times
        // and to every series, so samples stay paired.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return data.times[a] < data.times[b]; });
        const auto reorder = [&](std::vector<double>& v) {
            std::vector<double> sorted(v.size());
            for (size_t i = 0; i < order.size(); ++i) sorted[i] = v[order[i]];
            v.swap(sorted);
        };
        reorder(data.times);
        for (Series& s : data.series) reorder(s.values);
    }
    // A series no sample gives a value is left out.
    data.series.erase(
        std::remove_if(data.series.begin(), data.series.end(),
                       [](const Series& s) { return std::none_of(s.values.begin(), s.values.end(), HasValue); }),
        data.series.end());
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    // Without samples, 0 is the end given to windows that never close.
    data.windows = WindowsOf(events, data.times.empty() ? 0 : data.times.back());
    if (const size_t marked = data.windows.size(); marked > MaxWindows) {
        // Everything read so far, storage included, is dropped.
        data = Data();
        data.problem = QStringLiteral("Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.")
                           .arg(QLocale().toString(qulonglong(marked)), QLocale().toString(qulonglong(MaxWindows)));
        return data;
    }
    // FindRendering relies on the times being sorted, as SamplesBetween does.
    FindRendering(data);
    AddDerived(data);

    // Storage comes first, then loops, then a CPU run (clock without frame rate). Any other run
    // keeps the default kind.
    if (!data.storage.empty())
        data.run = RunKind::Storage;
    else if (std::any_of(data.windows.begin(), data.windows.end(), [](const Window& w) { return w.loop >= 0; }))
        data.run = RunKind::StressTest;
    else if (!data.Find(QStringLiteral("FramesPerSecond")) && data.Find(QStringLiteral("ProcessorCoreClockFrequency")))
        data.run = RunKind::CpuTest;
    if (data.problem.isEmpty() && data.times.empty() && data.storage.empty())
        data.problem = QStringLiteral("Monitoring.csv holds no samples.");
    return data;
}

std::vector<WindowStatistics> Statistics(const Data& data) {
    std::vector<WindowStatistics> out;
    const Series* fps = data.Find(QStringLiteral("FramesPerSecond"));
    const Series* gpuTemperature = FirstCard(data, QStringLiteral("GpuTemperature"));
    const Series* gpuClock = FirstCard(data, QStringLiteral("GpuCoreClock"));
    const Series* gpuLoad = FirstCard(data, QStringLiteral("GpuLoad"));
    const Series* cpuTemperature = CpuTemperature(data);
    const Series* cpuClock = CpuClock(data);
    const Series* cpuLoad = data.Find(QStringLiteral("AllProcessorsUtilization"));
    for (const Window& window : data.windows) {
        // Demo windows give no statistics, so the list can be shorter than the windows.
        if (window.demo) continue;
        const bool rendered = HasValue(window.renderStart);
        // The rendering span is used when one was found; otherwise the whole window.
        const double from = rendered ? window.renderStart : window.start;
        const double to = rendered ? window.renderEnd : window.end;
        WindowStatistics s;
        s.window = window.name;
        const auto mean = [&](const Series* series) {
            return series ? Mean(series->values, data.times, from, to) : NoValue;
        };
        if (fps) {
            s.fpsAverage = mean(fps);
            Extremes(fps->values, data.times, from, to, s.fpsMinimum, s.fpsMaximum);
        }
        if (gpuTemperature) {
            s.gpuTemperatureAverage = mean(gpuTemperature);
            // Only the maximum is wanted; the minimum goes to a local that is then discarded.
            double ignored = NoValue;
            Extremes(gpuTemperature->values, data.times, from, to, ignored, s.gpuTemperatureMaximum);
        }
        // mean gives no value for a missing series, so these need no check.
        s.gpuClockAverage = mean(gpuClock);
        s.gpuLoadAverage = mean(gpuLoad);
        if (cpuTemperature) {
            double ignored = NoValue;
            Extremes(cpuTemperature->values, data.times, from, to, ignored, s.cpuTemperatureMaximum);
        }
        s.cpuClockAverage = mean(cpuClock);
        s.cpuLoadAverage = mean(cpuLoad);
        out.push_back(s);
    }
    return out;
}

StressStatistics Stress(const Data& data) {
    StressStatistics stress;
    std::vector<const Window*> loops;
    for (const Window& w : data.windows)
        if (w.loop >= 0) loops.push_back(&w);
    // With no loop windows, `present` stays false and the other fields keep their defaults.
    if (loops.empty()) return stress;
    stress.present = true;
    // The frame rate measured in each loop, as the statistics of its window give it.
    const Series* fps = data.Find(QStringLiteral("FramesPerSecond"));
    const Series* temperature = FirstCard(data, QStringLiteral("GpuTemperature"));
    std::map<int, double> loopFps;
    std::vector<double> loopTemperature;
    for (const Window* loop : loops) {
        const bool rendered = HasValue(loop->renderStart);
        const double from = rendered ? loop->renderStart : loop->start;
        const double to = rendered ? loop->renderEnd : loop->end;
        // A loop begun twice keeps the mean of its last window, since windows are keyed by loop
        // index.
        loopFps[loop->loop] = fps ? Mean(fps->values, data.times, from, to) : NoValue;
        loopTemperature.push_back(temperature ? Mean(temperature->values, data.times, from, to) : NoValue);
    }
    // The loops are judged by the benchmark's own scores where the run record has them.
    stress.fromScores = !data.loopScores.empty();
    // For example, scores {0: 5000, 1: 4800, 2: 4900} give best loop 0 and worst loop 1, with
    // stability 4800 / 5000 × 100 = 96. Strict comparisons leave ties with the earliest loop.
    const std::map<int, double>& judged = stress.fromScores ? data.loopScores : loopFps;
    double best = NoValue, worst = NoValue;
    for (const auto& [loop, value] : judged) {
        if (!HasValue(value)) continue;
        if (stress.bestLoop < 0 || value > best) {
            stress.bestLoop = loop;
            best = value;
        }
        if (stress.worstLoop < 0 || value < worst) {
            stress.worstLoop = loop;
            worst = value;
        }
    }
    if (stress.fromScores) {
        stress.bestScore = best;
        stress.worstScore = worst;
    }
    const auto measured = [&](int loop) {
        const auto found = loopFps.find(loop);
        return found == loopFps.end() ? NoValue : found->second;
    };
    // The frame rates are always the measured ones, even when the loops were judged by scores. A
    // loop with a score but no window gets no value.
    stress.bestFps = measured(stress.bestLoop);
    stress.worstFps = measured(stress.worstLoop);
    // A best value of 0 or less gives no stability, so there is no division by zero.
    if (HasValue(best) && best > 0) stress.stability = worst / best * 100.0;
    // `loops` is not empty here, so front and back exist. The rise runs from the first loop window
    // to the last in window order.
    if (HasValue(loopTemperature.front()) && HasValue(loopTemperature.back()))
        stress.temperatureRise = loopTemperature.back() - loopTemperature.front();
    return stress;
}

std::vector<int> DefaultSeries(const Data& data) {
    std::vector<int> out;
    const auto add = [&](const Series* s) {
        if (!s) return;
        // The index comes from the pointer's distance into data.series, so every pointer passed in
        // must point into that same vector.
        const int index = int(s - data.series.data());
        // A series that two rules both pick is listed once.
        if (std::find(out.begin(), out.end(), index) == out.end()) out.push_back(index);
    };
    switch (data.run) {
        case RunKind::GpuTest:
            add(data.Find(QStringLiteral("FramesPerSecond")));
            add(FirstCard(data, QStringLiteral("GpuTemperature")));
            add(CpuTemperature(data));
            add(FirstCard(data, QStringLiteral("GpuCoreClock")));
            add(FirstCard(data, QStringLiteral("GpuLoad")));
            break;
        case RunKind::CpuTest:
            add(CpuClock(data));
            add(CpuTemperature(data));
            add(data.Find(QStringLiteral("AllProcessorsUtilization")));
            break;
        case RunKind::StressTest:
            add(data.Find(QStringLiteral("FramesPerSecond")));
            add(data.Find(QStringLiteral("FramesPerSecondAvgPerLoop")));
            add(FirstCard(data, QStringLiteral("GpuTemperature")));
            add(FirstCard(data, QStringLiteral("GpuCoreClock")));
            break;
        // Storage runs show no series by default.
        case RunKind::Storage: break;
    }
    return out;
}

// ReadStorage matches the fourth field against the CSV headers. TakeScoredStorage writes slots 0
// and 1, so bandwidth and average access time must stay first.
const StorageField StorageFields[7] = {
    {"Bandwidth", "MB/s", 2, "bw", "bandwidth"},
    {"Access time, average", "\u00B5s", 0, "aat", "averageAccessTime"},
    {"Access time, 50th percentile", "\u00B5s", 0, "at50", "accessTime50"},
    {"Access time, 90th percentile", "\u00B5s", 0, "at90", "accessTime90"},
    {"Access time, 95th percentile", "\u00B5s", 0, "at95", "accessTime95"},
    {"Access time, 99th percentile", "\u00B5s", 0, "at99", "accessTime99"},
    {"Access time, 99.99th percentile", "\u00B5s", 0, "at9999", "accessTime9999"},
};

// The headers are shown in the windows' language (the words after the unit: avg, min, max).
const StatisticField StatisticFields[10] = {
    {"Frame rate, average", "FPS", 2, &WindowStatistics::fpsAverage, "frameRate", "average", true,
     QT_TRANSLATE_NOOP("Monitoring", "FPS avg"), true},
    {"Frame rate, minimum", "FPS", 2, &WindowStatistics::fpsMinimum, "frameRate", "minimum", false,
     QT_TRANSLATE_NOOP("Monitoring", "FPS min"), true},
    {"Frame rate, maximum", "FPS", 2, &WindowStatistics::fpsMaximum, "frameRate", "maximum", false,
     QT_TRANSLATE_NOOP("Monitoring", "FPS max"), true},
    {"GPU temperature, average", "\u00B0C", 1, &WindowStatistics::gpuTemperatureAverage, "gpuTemperature", "average",
     true,
     QT_TRANSLATE_NOOP("Monitoring",
                       "GPU \u00B0"
                       "C avg"),
     true},
    {"GPU temperature, maximum", "\u00B0C", 1, &WindowStatistics::gpuTemperatureMaximum, "gpuTemperature", "maximum",
     true,
     QT_TRANSLATE_NOOP("Monitoring",
                       "GPU \u00B0"
                       "C max"),
     true},
    {"GPU clock, average", "MHz", 0, &WindowStatistics::gpuClockAverage, "gpuClock", "average", true,
     QT_TRANSLATE_NOOP("Monitoring", "GPU MHz avg"), true},
    {"GPU load, average", "%", 1, &WindowStatistics::gpuLoadAverage, "gpuLoad", "average", false,
     QT_TRANSLATE_NOOP("Monitoring", "GPU load % avg"), false},
    {"CPU temperature, maximum", "\u00B0C", 1, &WindowStatistics::cpuTemperatureMaximum, "cpuTemperature", "maximum",
     true,
     QT_TRANSLATE_NOOP("Monitoring",
                       "CPU \u00B0"
                       "C max"),
     true},
    {"CPU clock, average", "MHz", 0, &WindowStatistics::cpuClockAverage, "cpuClock", "average", false,
     QT_TRANSLATE_NOOP("Monitoring", "CPU MHz avg"), true},
    {"CPU load, average", "%", 1, &WindowStatistics::cpuLoadAverage, "cpuLoad", "average", false,
     QT_TRANSLATE_NOOP("Monitoring", "CPU load % avg"), false},
};

int DecimalsOf(const QString& unit) {
    for (const StatisticField& field : StatisticFields)
        if (unit == QString::fromUtf8(field.unit)) return field.decimals;
    return 1;
}

}  // namespace Monitoring
