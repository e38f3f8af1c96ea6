// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Regressions.h"

#include "system/mNumberFormat.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace Regressions {

double Median(std::vector<double> values) {
    if (values.empty()) return std::nan("");
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle));
    return (lower + upper) / 2;
}

QString Reason(const Verdict& verdict, bool translated) {
    // A sentence for each: with or without the benchmark's name and the card's. The count is never
    // below MinimumHistory, so one English form does.
    static const char* const sentences[] = {
        //: why a run is marked: its score's difference to the earlier runs', then how many runs that is
        QT_TRANSLATE_NOOP("Regressions", "%1 against the last %2 runs of this benchmark"),
        //: why a run is marked: its score's difference, how many runs, then the graphics card
        QT_TRANSLATE_NOOP("Regressions", "%1 against the last %2 runs of this benchmark on this %3"),
        //: why a run is marked: its score's difference, how many runs, then the benchmark
        QT_TRANSLATE_NOOP("Regressions", "%1 against the last %2 runs of %3"),
        //: why a run is marked: its score's difference, how many runs, the benchmark, then the card
        QT_TRANSLATE_NOOP("Regressions", "%1 against the last %2 runs of %3 on this %4"),
    };
    if (!verdict.flagged) return {};
    const char* sentence = sentences[(verdict.benchmark.isEmpty() ? 0 : 2) + (verdict.gpu.isEmpty() ? 0 : 1)];
    QString text = translated ? QCoreApplication::translate("Regressions", sentence) : QString::fromUtf8(sentence);
    const QString percent =
        QString(QChar(0x2212)) + mNumberFormat::FormatNumber(std::abs(verdict.percent), 1) + QStringLiteral(" %");
    text = text.arg(percent, QString::number(verdict.against));
    if (!verdict.benchmark.isEmpty()) text = text.arg(verdict.benchmark);
    if (!verdict.gpu.isEmpty()) text = text.arg(verdict.gpu);
    return text;
}

std::vector<Verdict> Judge(const std::vector<Point>& points) {
    std::vector<Verdict> verdicts(points.size());
    QHash<QString, std::vector<double>> history;  // the scores so far, by kind
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        if (std::isnan(point.score)) continue;
        std::vector<double>& earlier = history[point.kind];
        const std::size_t count = std::min<std::size_t>(earlier.size(), HistoryLength);
        if (count >= std::size_t(MinimumHistory)) {
            const std::vector<double> last(earlier.end() - std::ptrdiff_t(count), earlier.end());
            const double median = Median(last);
            std::vector<double> deviations;
            deviations.reserve(last.size());
            for (const double score : last) deviations.push_back(std::abs(score - median));
            const double deviation = std::max(Median(deviations), std::abs(median) * FloorPercent / 100);
            Verdict& verdict = verdicts[i];
            verdict.against = int(count);
            verdict.percent = median != 0 ? (point.score - median) / std::abs(median) * 100 : 0;
            verdict.flagged = point.score < median - 2 * deviation;
            if (verdict.flagged) {
                verdict.benchmark = point.benchmark;
                verdict.gpu = point.gpu;
                verdict.reason = Reason(verdict, false);
            }
        }
        earlier.push_back(point.score);
    }
    return verdicts;
}

QHash<qint64, Verdict> JudgeRuns(const std::vector<Library::Run>& runs) {
    std::vector<const Library::Run*> dated;
    for (const Library::Run& run : runs)
        if (run.state == Library::State::Read && !run.date.isEmpty() && !std::isnan(run.score)) dated.push_back(&run);
    std::stable_sort(dated.begin(), dated.end(),
                     [](const Library::Run* a, const Library::Run* b) { return a->date < b->date; });
    std::vector<Point> points;
    points.reserve(dated.size());
    for (const Library::Run* run : dated)
        points.push_back({run->benchmark + u'\x1f' + run->preset + u'\x1f' + run->gpu + u'\x1f' + run->cpu, run->score,
                          run->benchmark, run->gpu});
    const std::vector<Verdict> verdicts = Judge(points);
    QHash<qint64, Verdict> byId;
    for (std::size_t i = 0; i < dated.size(); ++i) byId.insert(dated[i]->id, verdicts[i]);
    return byId;
}

}  // namespace Regressions
