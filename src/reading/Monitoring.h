// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

class XmlDocument;

// What the machine did during a run of current 3DMark, from the file's Monitoring.csv: series of
// samples a second (frame rate, temperatures, clocks, loads, ...) on one time axis, the windows
// of the tests and loops that the benchmark's events mark, and the statistics of each window.
namespace Monitoring {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
inline bool HasValue(double value) { return std::isfinite(value); }

// What a series measures; it decides the chart it goes in.
enum class Kind { FrameRate, Temperature, Clock, Load, Fan, Memory, Power, Storage, Other };

struct Series {
    QString column;    // the header as written: "GPUZ/GpuTemperature/0/2:"
    QString quantity;  // "GpuTemperature"
    int device = -1;   // GPU g, drive d, processor core n; -1 for none
    QString label;     // "GPU temperature", "Core 3 clock"
    QString unit;      // "FPS", "°C", "MHz", "%", "rpm", "MB", "MB/s", "W"
    Kind kind = Kind::Other;
    QString deviceName;          // "Processor", the card's name, the drive's name; empty for the benchmark's own
    bool derived = false;        // made from others (average clock, highest temperature of the cores)
    std::vector<double> values;  // one a sample, NoValue where the file has none
};

// A window of the run, marked by the benchmark's events: a test, a loop of a stress test, or a
// part of CPU Profile. Times in seconds of the run's own clock.
struct Window {
    QString set;   // the workload set, as the events name it ("TimeSpyGt1X")
    QString name;  // as shown: "Graphics test 1", "Loop 4", "16 threads"
    double start = 0;
    double end = 0;
    double renderStart = NoValue;  // where frames are drawn (the frame rate has values)
    double renderEnd = NoValue;
    int loop = -1;      // a stress test's loop (0-based), else -1
    bool demo = false;  // a demo set: shown greyed, left out of the statistics
};

// The benchmark's stress test. The best and worst loops and the stability come from the loop
// scores of the run record, as the benchmark judges them; the frame rates are what the
// monitoring measured in those loops. Without loop scores the measured frame rates judge.
struct StressStatistics {
    bool present = false;
    bool fromScores = false;            // judged by the run record's loop scores
    int bestLoop = -1, worstLoop = -1;  // 0-based
    double bestScore = NoValue, worstScore = NoValue;
    double bestFps = NoValue, worstFps = NoValue;  // measured: the frame rate's mean in the loop
    double stability = NoValue;                    // worst / best × 100
    double temperatureRise = NoValue;              // GPU temperature, last loop's average minus the first's
};

// The statistics of a window over its rendering part (the whole window where no frames are
// drawn). Never the test's official result: that is the file's own.
struct WindowStatistics {
    QString window;
    double fpsAverage = NoValue, fpsMinimum = NoValue, fpsMaximum = NoValue;
    double gpuTemperatureAverage = NoValue, gpuTemperatureMaximum = NoValue;
    double gpuClockAverage = NoValue, gpuLoadAverage = NoValue;
    double cpuTemperatureMaximum = NoValue, cpuClockAverage = NoValue, cpuLoadAverage = NoValue;
};

// A trace of the Storage benchmark as users read it: one value a StorageFields entry, NoValue
// where the files have none.
struct StorageTrace {
    QString trace;  // "bf"
    QString name;   // "Battlefield V load"
    std::vector<double> values;
};

// What the storage table shows of each trace: its header, unit and digits, the column of the
// storage_*.csv members that holds it, and its key in JSON.
struct StorageField {
    const char* name;
    const char* unit;
    int decimals;
    const char* column;
    const char* key;
};
extern const StorageField StorageFields[7];

// The kind of run, for what is shown by default.
enum class RunKind { GpuTest, CpuTest, StressTest, Storage };

struct Data {
    std::vector<double> times;  // of the samples, ascending
    std::vector<Series> series;
    std::vector<Window> windows;
    std::vector<StorageTrace> storage;
    RunKind run = RunKind::GpuTest;
    QString problem;                   // why there is nothing to chart; empty when there is
    std::map<int, double> loopScores;  // a stress test's score of each loop (0-based), from the run record

    // The series measuring `quantity` (the first of a device when device >= 0); null if none.
    const Series* Find(const QString& quantity, int device = -1) const;
    // The window at a time (the innermost), or null.
    const Window* WindowAt(double time) const;
};

// What a document's files give: the CSV, and the run record and system information that name
// the tests and devices (either may be empty).
struct Sources {
    QByteArray csv;
    QByteArray runRecord;                                 // Arielle.xml
    QByteArray systemInfo;                                // SI.xml, when no devices are given
    const DeviceNames* devices = nullptr;                 // as the document's read found them, with
                                                          // the run record's results when it read it
    std::vector<std::pair<QString, QByteArray>> storage;  // storage_*.csv by name
};

// The monitoring data of a result file, read from the archive when it is asked for (opening a
// file does not read it): Monitoring.csv (at most 64 MB), the run record and the system
// information for the names of tests and devices, and the Storage benchmark's storage_*.csv.
// A file of another kind, or whose monitoring is missing or broken, gives no series and says why
// in `problem`; the results of the file are not touched. The devices are those the document's
// read found (ShownDocument::devices); without them SI.xml is read for them. Throws ReadError
// only when the ZIP library cannot be used.
Data Read(const QString& resultFile, const DeviceNames* devices = nullptr);

// The devices SI.xml (parsed whole or its GPUZ_Info and CPUID_Info at least) numbers.
DeviceNames ReadDeviceNames(const XmlDocument& systemInfo);
// The results of the whole run in a run record (Arielle.xml) that monitoring takes: those with a
// pass and a plain number.
std::vector<RunRecordResult> RunResultsOf(const XmlDocument& runRecord);

// The name users know a test by, from its workload's name: "Graphics test 1" for TimeSpyGt1P,
// "16 threads" for CpuProfile16ThreadP.
QString TestName(const QString& workload);

// The records of the Storage benchmark's storage_*.csv members as written: a row a record, its
// member's name first, then its cells under the columns of every member (first seen first), for
// an export of everything its table does not show. Empty for a file without them.
struct StorageRecords {
    QStringList columns;  // "member", then the members' columns
    std::vector<QStringList> rows;
};
StorageRecords ReadStorageRecords(const QString& resultFile);

// Reads a Monitoring.csv: ';' separated, '.' decimals, CR LF or LF, a header of column names
// in any order, empty cells for none, event rows between the samples. A CSV that cannot be read
// gives no series and says why in `problem`.
Data Parse(const Sources& sources);

// Each window's statistics, in order, demo windows left out; and those of a stress test.
std::vector<WindowStatistics> Statistics(const Data& data);

// Each statistic of a window as the outputs name it ("Frame rate, average"), with its unit, the
// digits it is shown with, its member, its place in JSON, and whether a comparison of runs
// shows it.
struct StatisticField {
    const char* name;
    const char* unit;
    int decimals;
    double WindowStatistics::*value;
    const char* group;  // in JSON
    const char* key;
    bool compared;
    const char* header;  // a table's column: "GPU °C avg"
    bool printed;        // a column of the PDF's narrower table too
};
extern const StatisticField StatisticFields[10];
// The decimals a value of the unit is shown with: those of its statistics (FPS 2, °C 1, MHz 0),
// else 1.
int DecimalsOf(const QString& unit);
StressStatistics Stress(const Data& data);

// The series a kind of run shows without being asked: for a GPU test the frame rate, the first
// card's temperature, clock and load and the processor's highest temperature; for a CPU test the
// processor's average clock, highest temperature and load; for a stress test the frame rate and
// its loop average, the card's temperature and clock. Indexes into data.series.
std::vector<int> DefaultSeries(const Data& data);

}  // namespace Monitoring
