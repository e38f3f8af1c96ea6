// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bundled example result files:
//   tallyview-make-examples OUTPUT_FOLDER
// examples/contoso-vantage.3dr: SI.xml in UTF-16 with CDATA sections, a 3DMark result set.
// examples/contoso-vantage.pcr: SI.xml in windows-1252, a PCMark result set with suites.
// examples/contoso-timespy.3dmark-result: a current 3DMark Time Spy run (Arielle.xml,
//   Result.xml, SI.xml of SystemInfo 5.x and the run's other members).
// examples/fabrikam-desktop.3dmark-11-result: a 3DMark 11 Performance run.
// examples/northwind-stress.3dmark-result: a Steel Nomad stress test of twenty loops.
// examples/tailspin-cpuprofile.3dmark-result: a CPU Profile run.
// examples/contoso-storage.3dmark-result: a Storage benchmark run with its seven traces.
#include "ModernDocuments.h"
#include "MonitoringDocuments.h"
#include "ResultDocuments.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace resultgen;

// Builds every example as an archive in the output folder. The tool stops at the first archive
// that fails, and prints each written path to stdout.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: tallyview-make-examples OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    // mkpath is not called here, so whether the folder has to exist already depends on WriteZip.
    const QDir out(QString::fromLocal8Bit(argv[1]));

    // The declaration names UTF-16, and this text is passed through Utf16LE below, so the declared
    // and the written encoding are meant to agree.
    const QString si3d = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n") +
                         SystemInfoXml(QStringLiteral("3DMark06 1.1.0"));
    // The replace puts U+00AE and U+2122 into the machine name. They are the only non-ASCII
    // characters, so the byte conversion below has only these two to handle.
    const QString siPc =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n") +
        SystemInfoXml(QStringLiteral("PCMark05 1.2.0"))
            .replace(QStringLiteral("Northwind Quasar"), QStringLiteral("Northwind\u00AE Quasar\u2122"));
    // char(c.unicode()) keeps the low byte, which for ASCII and for U+00AE already equals the
    // windows-1252 byte. That is why only U+2122 needs its own case.
    QByteArray siPcBytes;
    {
        // windows-1252 writes \u2122 as 0x99 and \u00AE as 0xAE; the rest is ASCII.
        for (const QChar c : siPc) {
            if (c.unicode() == 0x2122)
                siPcBytes.append(char(0x99));
            else
                siPcBytes.append(char(c.unicode()));
        }
    }

    // name is the file name inside the output folder. members are the archive entries, in the
    // order they are written.
    struct Example {
        const char* name;
        std::vector<ZipMember> members;
    };
    // The older formats: two SI.xml encodings, a current run with all its usual members, and a run
    // whose SI.xml comes from the ModernMachine overload with every field given.
    const Example examples[] = {
        {"contoso-vantage.3dr",
         {{QStringLiteral("SI.xml"), Utf16LE(si3d)},
          {QStringLiteral("Result.xml"), ThreeDMarkResultXml().toUtf8()},
          {QStringLiteral("Settings/Options.xml"),
           QByteArray("<?xml version=\"1.0\"?>\n<Options><Resolution>1280x1024</Resolution>"
                      "<AntiAliasing>None</AntiAliasing></Options>\n")}}},
        {"contoso-vantage.pcr",
         {{QStringLiteral("SI.xml"), siPcBytes}, {QStringLiteral("Result.xml"), PCMarkResultXml().toUtf8()}}},
        {"contoso-timespy.3dmark-result",
         {{QStringLiteral("Arielle.xml"), TimeSpyArielleXml().toUtf8()},
          {QStringLiteral("Result.xml"), TimeSpyResultXml().toUtf8()},
          {QStringLiteral("SI.xml"), ModernSystemInfoXml().toUtf8()},
          {QStringLiteral("hash.txt"), QByteArray("made-up-example-hash-0001\r\n")},
          {QStringLiteral("Monitoring.csv"), MonitoringCsv(TimeSpyRun())},
          {QStringLiteral("RawMonitoringData.json"), QByteArray("{}")},
          {QStringLiteral("product-info-level.log"), QByteArray("level=professional\r\n")}}},
        {"fabrikam-desktop.3dmark-11-result",
         {{QStringLiteral("Result.xml"), ThreeDMark11ResultXml().toUtf8()},
          {QStringLiteral("SI.xml"),
           ModernSystemInfoXml({QStringLiteral("Fabrikam"), QStringLiteral("H67 Desktop Board"),
                                QStringLiteral("Northwind(R) Quasar(TM) 5 2500K"), QStringLiteral("8192"),
                                QStringLiteral("Tailspin Graphics TG-560"), QStringLiteral("1024"),
                                QStringLiteral("Windows 7 Professional"), QStringLiteral("6.1.7601")})
               .toUtf8()},
          {QStringLiteral("Handle.xml"), QByteArray("<?xml version=\"1.0\"?><handle>example</handle>")},
          {QStringLiteral("Hash.txt"), QByteArray("made-up-example-hash-0002")},
          {QStringLiteral("[Content_Types].xml"),
           QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><Types "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"xml\" ContentType=\"text/xml\"/></Types>")}}},
    };
    // The newer kinds of runs, each on a machine of its own.
    const auto current = [](const QString& arielle, const QString& results, const ModernMachine& machine,
                            std::vector<ZipMember> monitoring) {
        // Every newer run starts with the same four members. The run's own monitoring members,
        // taken by value, are appended after them.
        std::vector<ZipMember> members{{QStringLiteral("Arielle.xml"), arielle.toUtf8()},
                                       {QStringLiteral("Result.xml"), results.toUtf8()},
                                       {QStringLiteral("SI.xml"), ModernSystemInfoXml(machine).toUtf8()},
                                       {QStringLiteral("hash.txt"), QByteArray("made-up-example-hash\r\n")}};
        members.insert(members.end(), monitoring.begin(), monitoring.end());
        return members;
    };
    // The Storage benchmark: events only, and its table of traces.
    const QByteArray storageEvents =
        "BM/RunTimeSeconds:E;BM/Events:E\r\n"
        "0.004000;BeginWorkloadWork:StorageTest:StorageTest:0:0\r\n"
        "1274.120000;EndWorkloadWork:StorageTest:StorageTest:1:0\r\n";
    // Only the assigned fields change. The remaining fields keep ModernMachine's default values,
    // which also gives each example a different mix of defaults.
    ModernMachine northwind;
    northwind.boardMaker = QStringLiteral("Northwind");
    northwind.boardModel = QStringLiteral("X870 Summit Creator");
    northwind.gpu = QStringLiteral("Tailspin Graphics TG-9080 Super");
    northwind.gpuMemoryMB = QStringLiteral("16384");
    ModernMachine tailspin;
    tailspin.boardMaker = QStringLiteral("Tailspin");
    tailspin.boardModel = QStringLiteral("B650 Studio");
    tailspin.cpu = QStringLiteral("Northwind(R) Quasar(TM) 7 7700");
    tailspin.memoryMB = QStringLiteral("65536");
    // This machine sets only the board model and the operating system version.
    ModernMachine storage;
    storage.boardModel = QStringLiteral("Z790 Workstation");
    storage.osVersion = QStringLiteral("10.0.26100");
    // The three newer runs. Each one pairs its Arielle and Result documents with a machine and a
    // Monitoring.csv of its own.
    const Example current3DMark[] = {
        {"northwind-stress.3dmark-result",
         current(SteelNomadStressTestArielleXml(), SteelNomadStressTestResultXml(), northwind,
                 {{QStringLiteral("Monitoring.csv"), MonitoringCsv(StressTestRun())}})},
        {"tailspin-cpuprofile.3dmark-result",
         current(CpuProfileArielleXml(), CpuProfileResultXml(), tailspin,
                 {{QStringLiteral("Monitoring.csv"), MonitoringCsv(CpuProfileRun())}})},
        {"contoso-storage.3dmark-result",
         current(StorageArielleXml(), StorageResultXml(), storage,
                 [&] {
                     // The immediately invoked lambda builds the storage member list in place: the
                     // events-only Monitoring.csv first, then StorageMembers' CSV tables.
                     std::vector<ZipMember> members{{QStringLiteral("Monitoring.csv"), storageEvents}};
                     // Converts each name and bytes pair to a ZipMember, keeping StorageMembers'
                     // order.
                     for (const auto& [name, bytes] : StorageMembers()) members.push_back({name, bytes});
                     return members;
                 }())},
    };
    // Pointers into both arrays, which live until main returns. The older formats are written
    // first, then the newer runs.
    std::vector<const Example*> all;
    for (const Example& example : examples) all.push_back(&example);
    for (const Example& example : current3DMark) all.push_back(&example);
    for (const Example* each : all) {
        const Example& example = *each;
        const QString path = out.filePath(QString::fromLatin1(example.name));
        // An empty string means the archive was written; otherwise the message is printed next to
        // the path and the tool stops with 1.
        const QString error = WriteZip(path, example.members);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
