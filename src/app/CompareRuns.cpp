// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CompareRuns.h"

#include "app/MemoryDocument.h"
#include "app/mAppReadMark.h"
#include "reading/Monitoring.h"
#include "reading/NumberReading.h"
#include "reading/ResultKinds.h"
#include "reading/SystemDetails.h"
#include "reading/mUnZip.h"
#include "system/Prompts.h"
#include "system/mNumberFormat.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>

namespace CompareRuns {
namespace {

using Compare::LineKind;
using Line = Compare::Run::Line;

// The number of a plain value (a score's preset letter left out), or none.
double NumberOf(const QString& plain) {
    // Strips the preset letter with SplitPreset and then reads what is left; when it does not read
    // as a number, the line gets Compare::None, so it counts as having no number to compare.
    return NumberReading::ReadPlain(SplitPreset(plain).number).value_or(Compare::None);
}

// For each monitoring window's statistics, and each statistic field marked as compared that has a
// value, adds one Monitoring line. The line's group is "Monitoring: " plus the window's name, its
// text is the value formatted to the field's decimals, and it also keeps the raw number.
void AddMonitoring(const QString& path, const DeviceNames* devices, Compare::Run& run) {
    const Monitoring::Data data = Monitoring::Read(path, devices);
    for (const Monitoring::WindowStatistics& window : Monitoring::Statistics(data))
        for (const Monitoring::StatisticField& field : Monitoring::StatisticFields) {
            // field.value is a pointer to a member, so each entry of StatisticFields picks its own
            // figure out of the same window.
            const double value = window.*field.value;
            // Fields that are not compared and values that Monitoring::HasValue rejects give no
            // line at all, rather than an empty one.
            if (!field.compared || !Monitoring::HasValue(value)) continue;
            run.lines.push_back({LineKind::Monitoring, QStringLiteral("Monitoring: ") + window.window,
                                 QString::fromLatin1(field.name), QString::fromUtf8(field.unit),
                                 mNumberFormat::FormatNumber(value, field.decimals), value});
        }
}

}  // namespace

Compare::Run Read(const QString& path) {
    Compare::Run run;
    run.path = path;
    // While this scope lasts, the messages reading would raise are gathered in prompts.lines, and
    // they become the run's failure text below.
    Prompts::CollectingService prompts;
    const Prompts::ScopedService installed(prompts);
    const mUnZip::KeepOpen once;
    try {
        MemoryDocument document;
        // Only the driver and run details are asked for, because those are all the lines below
        // read from details().
        document.setWantedDetails(DetailsWanted::DriverAndRun);
        DocumentState state;
        if (!mAppReadMark::ReadResultFile(path, document, state)) {
            // The headline names the file, which the run's own place already tells: only its reasons stay.
            prompts.lines.removeAll(mAppReadMark::UnableToOpen(path));
            // The reasons that remain are joined by spaces. If the headline was the only message,
            // nothing remains and the reason is "Unable to open it.".
            run.failure = prompts.lines.isEmpty() ? QStringLiteral("Unable to open it.") : prompts.lines.join(u' ');
            return run;
        }
        // Summary lines go first, in SummaryLines order, with no group or unit and Compare::None,
        // so they are compared as text only.
        for (const SummaryLine line : SummaryLines)
            run.lines.push_back(
                {LineKind::Summary, {}, SummaryCaption(line), {}, document.summaryText(line), Compare::None});
        run.lines.push_back({LineKind::Summary,
                             {},
                             QStringLiteral("Run date"),
                             {},
                             SystemDetails::Value(document.details(), QStringLiteral("Run"), QStringLiteral("Started")),
                             Compare::None});
        run.lines.push_back({LineKind::Summary,
                             {},
                             QStringLiteral("Graphics driver"),
                             {},
                             SystemDetails::DriverText(document.details()),
                             Compare::None});
        // Preset and Resolution are both read from the "Run" section, each under its own name as
        // the key.
        for (const char* setting : {"Preset", "Resolution"})
            run.lines.push_back(
                {LineKind::Summary,
                 {},
                 QString::fromLatin1(setting),
                 {},
                 SystemDetails::Value(document.details(), QStringLiteral("Run"), QLatin1String(setting)),
                 Compare::None});
        // Lines without a text are not there.
        run.lines.erase(std::remove_if(run.lines.begin(), run.lines.end(),
                                       [](const Line& line) { return line.text.trimmed().isEmpty(); }),
                        run.lines.end());
        // The empty-text erase above has already run, so it affected summary lines only. A result
        // row with an empty value is still added below. Rows that come before any group row get an
        // empty group.
        QString group;
        for (int row = 0; row < document.rowCount(); ++row) {
            // A group row adds no line; it only sets the group for the rows that follow it.
            if (document.rowKind(row) == RowKind::Group) {
                group = document.rowName(row);
                continue;
            }
            // The shown text is the Value cell, while the number comes from the plain value.
            run.lines.push_back({LineKind::Result, group, document.rowName(row), document.rowCell(row, RowText::Unit),
                                 document.rowCell(row, RowText::Value), NumberOf(document.rowValue(row))});
        }
        // Only the current kind carries monitoring, and the device names come from the document
        // just read.
        if (state.DocumentKind == ResultKinds::Kind::Current3DMark) AddMonitoring(path, document.devices(), run);
    } catch (const std::bad_alloc&) {
        // The lines are cleared so that a run which failed part way through never shows a partial
        // list beside its failure.
        run.lines.clear();
        run.failure = QStringLiteral("Out of memory.");
    } catch (const std::exception& error) {
        run.lines.clear();
        run.failure = QString::fromLocal8Bit(error.what());
    }
    return run;
}

std::vector<Compare::Run> ReadAll(const QStringList& paths, int jobs) {
    // Slots are sized up front, and each index is written by one thread only, so the results
    // follow the order of the paths whatever order the reads finish in.
    std::vector<Compare::Run> runs(std::size_t(paths.size()));
    // Zero or a negative number means one job per core that Qt reports, and at least one.
    if (jobs <= 0) jobs = std::max(1, QThread::idealThreadCount());
    // Capped at the number of files: for example, 3 files on 8 cores give 3 jobs. With no files
    // jobs becomes 0, no thread starts, and the calling thread's work() ends at once.
    jobs = std::min<int>(jobs, int(paths.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        // next++ is atomic, so each index is taken exactly once, and each worker stops at the
        // first index it draws past the end.
        for (qsizetype i = next++; i < paths.size(); i = next++) runs[std::size_t(i)] = Read(paths[i]);
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < jobs; ++j) threads.emplace_back(work);
    // The calling thread does a share of the work itself, which is why only jobs − 1 threads are
    // started.
    work();
    // All threads are joined before returning, so every slot has been filled.
    for (std::thread& thread : threads) thread.join();
    return runs;
}

}  // namespace CompareRuns
