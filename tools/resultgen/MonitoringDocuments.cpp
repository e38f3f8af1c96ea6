// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonitoringDocuments.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace resultgen {
namespace {

// A fixed sequence of small wobbles: the same file every time.
struct Wobble {
    // The fixed seed makes every call of MonitoringCsv draw the same sequence, so the generated
    // file is byte-for-byte the same each time.
    quint32 state = 12345;
    double operator()(double size) {
        // A linear congruential step; unsigned arithmetic wraps, so the state stays modulo 2^32.
        state = state * 1103515245u + 12345u;
        // Bits 8 and up, taken modulo 2001, give 0..2000; minus 1000 and divided by 1000 that is
        // -1..1, scaled by size. For example, size 40 gives a value within ±40.
        return (int((state >> 8) % 2001) - 1000) / 1000.0 * size;
    }
};

// Six decimals, always in fixed notation: 0.004 becomes "0.004000".
QString Number(double value) { return QString::number(value, 'f', 6); }

}  // namespace

MonitoredRun TimeSpyRun() {
    MonitoredRun run;
    // Each entry is name, seconds, loading and fps, with one repeat. Traced through MonitoringCsv,
    // GT1 spans 0.004 to 40.004 and renders from 12.004, and the run ends at 108.004.
    run.sets = {{QStringLiteral("TimeSpyGt1P"), 40, 12, 115.0},
                {QStringLiteral("TimeSpyGt2P"), 38, 11, 99.9},
                {QStringLiteral("TimeSpyCpuP"), 30, 10, 44.0}};
    return run;
}

MonitoredRun CpuProfileRun() {
    MonitoredRun run;
    for (const char* set : {"CpuProfileMaxThreads", "CpuProfile16Threads", "CpuProfile8Threads", "CpuProfile4Threads",
                            "CpuProfile2Threads", "CpuProfile1Thread"})
        run.sets.push_back({QString::fromLatin1(set), 33, 3, 0});
    // Sixteen core clock columns and sixteen core temperature columns.
    run.cores = 16;
    run.coreTemperatures = 16;
    run.cpuProfile = true;
    return run;
}

MonitoredRun StressTestRun() {
    MonitoredRun run;
    // Twenty 60-second loops make a 1200-second timeline. With a warming of 0.0006, loop 19
    // renders at 1 − 19 × 0.0006 = 0.9886 of 36.6 fps.
    run.sets = {{QStringLiteral("SteelNomadDXST"), 60, 14, 36.6, 20}};
    run.warming = 0.0006;
    run.coreTemperatures = 8;
    return run;
}

QByteArray MonitoringCsv(const MonitoredRun& run) {
    struct Column {
        QString name;
        int kind;  // what it holds, below
        int index = 0;
    };
    enum {
        Time,
        Events,
        Fps,
        LoopFps,
        CoreClock,
        CoreTemperature,
        CpuLoad,
        CpuUtility,
        CpuPower,
        Tick,
        GpuClock,
        GpuMemory,
        GpuTemperature,
        GpuLoad,
        Fan,
        Vram,
        DriveTemperature,
        DriveActivity,
        DriveRead,
        Setting
    };
    // Columns that appear in every run. The kind picks the formula in the sample switch, and the
    // index selects the core, card or drive.
    std::vector<Column> columns = {{"BM/Events:E", Events},
                                   {"BM/RunTimeSeconds:E", Time},
                                   {"CPUID/AllProcessorsUtilization:", CpuLoad},
                                   {"CPUID/AllProcessorsUtility/-1:", CpuUtility},
                                   {"CPUID/AllProcessorsPowerConsumption:", CpuPower},
                                   {"CPUID/TickCount:", Tick},
                                   {"GPUZ/GpuCoreClock/0/0:", GpuClock},
                                   {"GPUZ/GpuMemoryClock/0/1:", GpuMemory},
                                   {"GPUZ/GpuTemperature/0/2:", GpuTemperature},
                                   {"GPUZ/GpuLoad/0/7:", GpuLoad},
                                   {"GPUZ/VgaFanSpeedPercent/0/5:", Fan},
                                   {"GPUZ/DedicatedMemoryUsed/0/8:", Vram},
                                   {"SetupAPI/Setting/Tessellation:", Setting}};
    // CPU Profile runs render no frames and have no FPS column.
    if (!run.cpuProfile) columns.push_back({"BM/FramesPerSecond:E", Fps});
    // The per-loop average column exists only when some set repeats, as in the stress test.
    if (std::any_of(run.sets.begin(), run.sets.end(), [](const MonitoredSet& s) { return s.repeats > 1; }))
        columns.push_back({"BM/FramesPerSecondAvgPerLoop:", LoopFps});
    for (int c = 0; c < run.cores; ++c)
        columns.push_back({QStringLiteral("CPUID/ProcessorCoreClockFrequency/0/%1:").arg(c), CoreClock, c});
    for (int c = 0; c < run.coreTemperatures; ++c)
        columns.push_back({QStringLiteral("CPUID/ProcessorCoreTemperature/0/%1:").arg(c), CoreTemperature, c});
    if (run.secondCard) columns.push_back({"GPUZ/GpuCoreClock/1/0:", GpuClock, 1});
    for (int d = 0; d < run.drives; ++d) {
        // Drive sensor numbers start at 4 here, so the first drive is "4" in all three of its
        // columns.
        columns.push_back({QStringLiteral("CPUID/StorageTemperature/%1/Assembly:").arg(4 + d), DriveTemperature, d});
        columns.push_back({QStringLiteral("CPUID/StorageUtilization/%1/Activity:").arg(4 + d), DriveActivity, d});
        columns.push_back({QStringLiteral("CPUID/StorageBandwidth/%1/Read Rate:").arg(4 + d), DriveRead, d});
    }
    // The files put their columns in an order of their own.
    std::vector<Column> shuffled;
    // A fixed permutation: step 7 places forward, and skip past any column whose name is already
    // placed. Names must be distinct for each step to find an unplaced column. With 10 columns the
    // order is 0, 7, 4, 1, 8, 5, 2, 9, 6, 3.
    for (size_t step = 0, i = 0; step < columns.size(); ++step, i = (i + 7) % columns.size()) {
        while (
            std::any_of(shuffled.begin(), shuffled.end(), [&](const Column& c) { return c.name == columns[i].name; }))
            i = (i + 1) % columns.size();
        shuffled.push_back(columns[i]);
    }
    columns = shuffled;

    // The timeline: each set's windows, in order.
    struct Span {
        QString set;
        double start, end, renderFrom, fps;
        int repeat;
    };
    std::vector<Span> spans;
    // The timeline starts slightly after zero, so the first Begin event lands after the samples at
    // -1.5 and -0.5.
    double t = 0.004;
    for (const MonitoredSet& set : run.sets)
        for (int r = 0; r < set.repeats; ++r) {
            // Spans are back to back and half-open [start, end); renderFrom is start plus the
            // loading seconds.
            spans.push_back({set.name, t, t + set.seconds, t + set.loading, set.fps, r});
            t += set.seconds;
        }
    const double end = t;
    const QString eol = run.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList header;
    for (const Column& c : columns) header << c.name;
    QString out = header.join(u';') + eol;
    Wobble wobble;
    const auto row = [&](const QStringList& cells) { out += cells.join(u';') + eol; };
    // Event rows fill only the Events and Time cells and leave every other cell empty.
    const auto eventRow = [&](const QString& text, double time) {
        QStringList cells;
        for (const Column& c : columns) cells << (c.kind == Events ? text : c.kind == Time ? Number(time) : QString());
        row(cells);
    };
    size_t nextSpan = 0;
    // There are at least enough one-second samples to pass the end. For Time Spy, ceil(108.004) +
    // 2 = 111 samples, from -1.5 to 108.5.
    const int samples = std::max(run.samples, int(std::ceil(end)) + 2);
    // When a sample count is asked for, the samples are spread evenly over the span from -1.5 to
    // the end instead of one per second.
    const double step = run.samples > 0 ? (end + 1.5) / samples : 1.0;
    for (int i = 0; i < samples; ++i) {
        const double time = -1.5 + i * step;
        // All spans whose start has passed get their events before this sample's row, so events
        // sit between the samples.
        while (nextSpan < spans.size() && spans[nextSpan].start <= time) {
            const Span& s = spans[nextSpan];
            // The Work window runs from renderFrom to 1.5 s before the span's end, and Deinit ends
            // 0.5 s before it, all inside the span.
            if (run.cpuProfile) {
                // Init, Work, End of the work, Deinit: the Work window is exact.
                eventRow(QStringLiteral("BeginWorkloadInit:%1:%1:0:0").arg(s.set), s.start);
                eventRow(QStringLiteral("BeginWorkloadWork:%1:%1:0:0").arg(s.set), s.renderFrom);
                eventRow(QStringLiteral("EndWorkloadWork:%1:%1:0:0").arg(s.set), s.end - 1.5);
                eventRow(QStringLiteral("EndWorkloadDeinit:%1:%1:0:0").arg(s.set), s.end - 0.5);
            } else {
                eventRow(QStringLiteral("BeginWorkloadWork:%1:%1:0:0").arg(s.set), s.start);
            }
            ++nextSpan;
        }
        if (time > end) {
            // Only runs outside CPU Profile get a closing event, and only here, with code 1 and
            // the last set's name, stamped at the run's end rather than at the sample time.
            if (!run.cpuProfile) eventRow(QStringLiteral("EndWorkloadWork:%1:%1:1:0").arg(spans.back().set), end);
            break;
        }
        const Span* span = nullptr;
        // Spans do not overlap, so at most one matches; outside every span, span stays null.
        for (const Span& s : spans)
            if (time >= s.start && time < s.end) span = &s;
        // Frames and work count only after loading and until 1.5 s before the span ends.
        const bool working = span && time >= span->renderFrom && time < span->end - 1.5;
        const bool rendering = working && span->fps > 0;
        const bool computing = working && run.cpuProfile;
        const double slowing = span ? 1.0 - run.warming * span->repeat : 1.0;
        // Heat ramps to 1 over 120 s and starts 60 s further on each repeat. Repeat 1 at its start
        // gives 60/120 = 0.5; outside spans it is 0.
        const double heat = span ? std::min(1.0, (time - span->start + span->repeat * 60) / 120.0) : 0.0;
        QStringList cells;
        for (const Column& c : columns) {
            double v = 0;
            switch (c.kind) {
                // Wobble is drawn only for filled cells in column order, so the column order and
                // the run's state shift every later number.
                case Events: cells << QString(); continue;
                case Time: v = time; break;
                case Fps:
                    if (!rendering) {
                        cells << QString();
                        continue;
                    }
                    // Each sample is the slowed frame rate plus up to ±3 % noise, while the
                    // per-loop column carries the same rate without noise.
                    v = span->fps * slowing + wobble(span->fps * 0.03);
                    break;
                case LoopFps:
                    if (!rendering) {
                        cells << QString();
                        continue;
                    }
                    v = span->fps * slowing;
                    break;
                case CoreClock: v = (rendering || computing ? 5200 : 4300) - c.index * 12 + wobble(40); break;
                case CoreTemperature: v = 45 + 30 * heat + c.index * 0.5 + wobble(1.5); break;
                case CpuLoad:
                case CpuUtility: v = rendering ? 35 + wobble(5) : computing ? 90 + wobble(8) : 8 + wobble(2); break;
                case CpuPower: v = 480 + (rendering ? 220 : 0) + wobble(10); break;
                // A millisecond tick count that reads 81234567 at time -1.5.
                case Tick: v = 81234567 + (time + 1.5) * 1000; break;
                // Card 1 stays at a constant clock, while card 0 follows rendering and slowing.
                case GpuClock: v = c.index == 1 ? 2200 : rendering ? 2700 * slowing + wobble(15) : 210; break;
                case GpuMemory: v = rendering ? 10501 : 405; break;
                case GpuTemperature: v = 38 + 34 * heat + wobble(0.8); break;
                case GpuLoad: v = rendering ? 98 + wobble(1.5) : 3 + wobble(2); break;
                case Fan: v = rendering ? 40 + 25 * heat : 0; break;
                case Vram: v = rendering ? 6200 + wobble(50) : 900; break;
                case DriveTemperature: v = 36 + c.index * 3 + wobble(0.5); break;
                // The noise can go below zero, so it is clamped at 0. Drives are busy in spans
                // outside rendering, which includes the loading seconds.
                case DriveActivity: v = std::max(0.0, span && !rendering ? 40 + wobble(20) : 1 + wobble(1)); break;
                case DriveRead: v = std::max(0.0, span && !rendering ? 900 + wobble(200) : 2 + wobble(2)); break;
                case Setting: v = -1; break;
            }
            cells << Number(v);
        }
        row(cells);
    }
    return out.toUtf8();
}

}  // namespace resultgen
