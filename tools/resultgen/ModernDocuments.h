// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The documents of the newer result files, as the examples, tests and benchmarks write them:
// current 3DMark (.3dmark-result: Arielle.xml, Result.xml, SI.xml) and 3DMark 11
// (.3dmark-11-result). Every machine and number here is made up; the layouts follow what the
// benchmark programs write.
namespace resultgen {

// A machine as SystemInfo 5.x describes it.
struct ModernMachine {
    QString boardMaker = QStringLiteral("Contoso");
    QString boardModel = QStringLiteral("Z790 Vantage-ITX/ax");
    QString cpu = QStringLiteral("Northwind(R) Quasar(TM) 9 7950X");
    QString memoryMB = QStringLiteral("32768");  // installed, as Direct_Query_Info says
    QString gpu = QStringLiteral("Tailspin Graphics TG-9070 Ti");
    QString gpuMemoryMB = QStringLiteral("12288");
    QString osName = QStringLiteral("Windows 10 Pro");
    QString osVersion = QStringLiteral("10.0.22631");
};

// SystemInfo 5.x; padTo adds installed-software entries until the document is about that many
// bytes (the real ones are 2 to 4 MB).
QString ModernSystemInfoXml(const ModernMachine& machine = {}, int padTo = 0);

// A metric of Result.xml's export layout: element name and text.
struct Metric {
    QString name;
    QString value;
};
// Result.xml of a current 3DMark run: the run's metrics (passIndex -1) and the pass's
// (passIndex 0).
QString ModernResultXml(const std::vector<Metric>& run, const std::vector<Metric>& pass);

// A result of the run record: pass index, name (or result type for a workload), value, unit and
// status code.
struct Recorded {
    int pass;
    QString name;
    QString value;
    QString unit;
    QString code = QStringLiteral("0");
    bool workload = false;
};
// Arielle.xml: the application's name and version, and the recorded results.
QString ArielleXml(const QString& applicationVersion, const std::vector<Recorded>& results);

// The Time Spy run of the bundled example: Result.xml and Arielle.xml.
QString TimeSpyResultXml();
QString TimeSpyArielleXml();

// The Steel Nomad stress test (twenty loops), CPU Profile and Storage runs of the examples:
// Result.xml and Arielle.xml each.
QString SteelNomadStressTestResultXml();
QString SteelNomadStressTestArielleXml();
QString CpuProfileResultXml();
QString CpuProfileArielleXml();
QString StorageResultXml();
QString StorageArielleXml();
// The Storage run's storage_*.csv members, in the three layouts the benchmark writes: per-trace
// statistics of another phase, per-trace metrics with a column a filter and measure, and one row
// a filter; the scored "full" phase differs from the "statistics" one, as in real files.
std::vector<std::pair<QString, QByteArray>> StorageMembers();

// An exported result (the benchmark's --export-xml): root "benchmark", the results of
// Result.xml, and sourceId naming the result file it came from.
QString ExportedResultXml(const std::vector<Metric>& run, const std::vector<Metric>& pass);

// 3DMark 11's Result.xml (run-record layout, one line, a signature at the end) for a 3DMark
// score such as "P12018".
QString ThreeDMark11ResultXml(const QString& score = QStringLiteral("P12018"));

}  // namespace resultgen
