// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryRun.h"

#include <QHash>
#include <QString>

#include <vector>

// Runs that fell behind: a run is flagged when it lies below the median of the earlier runs of its
// kind (the same benchmark and preset on the same graphics card and processor) by more than
// twice their median absolute deviation. It takes at least MinimumHistory earlier runs, the last
// HistoryLength of them; the deviation is taken as at least FloorPercent of the median, so that
// runs that differ by chance alone (identical scores before, then one a point lower) are not.
namespace Regressions {

constexpr int MinimumHistory = 3;
constexpr int HistoryLength = 10;
constexpr double FloorPercent = 0.5;

struct Point {
    QString kind;            // what makes runs comparable: benchmark, preset, card, processor
    double score;            // NaN: no score, neither judged nor history
    QString benchmark, gpu;  // for the reason's words
};

struct Verdict {
    bool flagged = false;
    double percent = 0;      // against the median of the earlier runs
    int against = 0;         // how many earlier runs
    QString benchmark, gpu;  // of the runs it was judged against, for the reason's words
    QString reason;          // "−6.2 % against the last 5 runs of Time Spy on this RTX 4070", as files keep it
};

// Why a run was flagged, in English (for files and scripts) or in the language of the windows.
QString Reason(const Verdict& verdict, bool translated);

// Points in the order the runs were made; a verdict for each.
std::vector<Verdict> Judge(const std::vector<Point>& points);

double Median(std::vector<double> values);

// The verdicts of the read runs with a score, by run id; `runs` in any order (they are judged in
// the order they were made, those without a date not at all).
QHash<qint64, Verdict> JudgeRuns(const std::vector<Library::Run>& runs);

}  // namespace Regressions
