// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How the metrics of the newer result files are named and written: the group of a run from the
// prefix its metric names share ("TimeSpyExtreme" -> "Time Spy Extreme"), each metric from what
// follows the prefix ("GraphicsTest1" -> "Graphics test 1", FPS, two decimals), and the value
// with the decimals 3DMark shows.
namespace MetricNames {

// How a metric is shown.
struct MetricName {
    enum class Value {
        Number,    // a number, or a text as it stands
        PassFail,  // 1 or 0: "Passed" or "Failed"
    };
    QString name;
    QString unit;
    int rank = 0;         // its place among the others of its group
    bool known = false;   // named by the table; unknown ones keep their words and come last
    bool hidden = false;  // repeats another metric: not shown
    int decimals = -1;    // -1: those of the unit; -2: as written in the file
    Value value = Value::Number;
};

// What a metric's name is read as: the context of its group.
struct Context {
    QString group;              // the group's shown name ("Storage" names its score)
    bool numberedTests = true;  // a loop's graphics test takes a number only when the run's do
};

// The name of a metric from what follows the group's prefix ("GraphicsTest1",
// "Dx12Stability", "graphicsscorep", "graphicstest1_fps"): "ForPass", an API tag at either
// end ("Dx12", "DX") and a leading "Performance" do not count, nor does letter case.
MetricName NameOfMetric(const QString& remainder, const Context& context = {});

// The group of a run from all its metric names and the length of the prefix they share: the
// longest common prefix, cut back so that every name goes on with an upper-case letter or a
// digit (names all in lower case: the longest known group prefix they share), named by the
// table of groups or else in words.
QString GroupName(const QStringList& metricNames, qsizetype* prefixLength = nullptr);

// A name in words, split where the letter case changes ("CPUScore" -> "CPU Score"), never
// inside a number or between a number and the word after it ("Dx12Stability" -> "Dx 12Stability").
QString SplitWords(const QString& name);

// A value text with the decimals of its unit (none for scores and counts, two for FPS and MB/s,
// one for ms and %, none for µs), or the given number of decimals, or (-2) those written; the
// locale's grouping; leading letters kept ("P12018" -> "P12,018"); a text that is not a number
// as it stands.
QString MetricValueText(const QString& text, const QString& unit, int decimals = -1);

// The text a metric's value is shown as, by its name.
QString ShownValue(const QString& text, const QString& unit, const MetricName& name);

// The decimals of a unit, as 3DMark shows it.
int DecimalsFor(const QString& unit);

}  // namespace MetricNames
