// SPDX-License-Identifier: GPL-3.0-or-later
// Reads hostile result files, small archives made to cost much, with tallyview-report, one run
// each, and prints per case the archive's size, the exit status, the time and the peak memory
// of the run, and both as a ratio of the goal (2 s and 250 MB; a ratio above 1 misses it).
//
//   hostile_bench [CASE...]    (default: every case)
#include "ResultDocuments.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double GoalSeconds = 2.0;
constexpr double GoalMegabytes = 250.0;
// Just within the cap of an XML member (32 MB).
constexpr qsizetype Big = (32 << 20) - 4096;

QByteArray Filled(qsizetype size, char c) { return QByteArray(size, c); }

QByteArray SystemInfo() {
    return ("<?xml version=\"1.0\"?>\n" + resultgen::SystemInfoXml(QStringLiteral("3DMark06 1.1.0"))).toUtf8();
}

// Builds a DOCTYPE of ten entities, l1 to l9 each made of ten references to the one before, so
// &l9; stands for 10^9 copies of l0's three letters, about 3 GB once expanded, from a document of
// well under 1 KB.
QByteArray BillionLaughs(const QByteArray& root) {
    QByteArray xml = "<!DOCTYPE " + root + " [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        QByteArray refs;
        for (int k = 0; k < 10; ++k) refs += "&l" + QByteArray::number(i - 1) + ";";
        xml += "<!ENTITY l" + QByteArray::number(i) + " \"" + refs + "\">";
    }
    return xml + "]><" + root + ">&l9;</" + root + ">";
}

// One entity of `entity` letters referenced `uses` times: the expanded text is their product
// (200,000 × 200,000 = 4×10^10 bytes for quadratic_entity), while the document itself stays near
// entity + 3 × uses bytes.
QByteArray EntityUsed(const QByteArray& root, qsizetype entity, int uses) {
    return "<!DOCTYPE " + root + " [<!ENTITY a \"" + Filled(entity, 'a') + "\">]><" + root + ">" +
           QByteArray("&a;").repeated(uses) + "</" + root + ">";
}

// Nests `depth` empty elements inside the root; each level adds "<e>" and "</e>", 7 bytes, and the
// 64 covers the root tags, so nested_1m's 1<<20 levels come to about 7 MB in one allocation.
QByteArray Nested(int depth) {
    QByteArray xml = "<Benchmark_Results>";
    xml.reserve(depth * 7 + 64);
    for (int i = 0; i < depth; ++i) xml += "<e>";
    for (int i = 0; i < depth; ++i) xml += "</e>";
    return xml + "</Benchmark_Results>";
}

// A case builds its members only when called, so cases left out by the names given to main cost
// nothing to prepare.
struct Case {
    const char* name;
    const char* file;  // the archive's name: its extension picks the reader
    std::function<std::vector<resultgen::ZipMember>()> members;
    const char* option = nullptr;  // given to the tool besides --format=json
};

std::vector<Case> Cases() {
    // The old-format archive: the shared SI.xml and the Result.xml under test.
    const auto old = [](QByteArray results) {
        return std::vector<resultgen::ZipMember>{{QStringLiteral("SI.xml"), SystemInfo()},
                                                 {QStringLiteral("Result.xml"), std::move(results)}};
    };
    // The current format with a fixed, nearly empty Result.xml, so the run record in Arielle.xml
    // is the member under test.
    const auto current = [](QByteArray runRecord) {
        return std::vector<resultgen::ZipMember>{{QStringLiteral("SI.xml"), SystemInfo()},
                                                 {QStringLiteral("Arielle.xml"), std::move(runRecord)},
                                                 {QStringLiteral("Result.xml"), "<benchmark><results/></benchmark>"}};
    };
    // A run with its frame rate over `samples` samples, and a test begun every few of them.
    const auto monitored = [=](int tests, int samples) {
        QByteArray csv = "BM/RunTimeSeconds:E;BM/Events:E;BM/FramesPerSecond:E\r\n";
        // Samples between test beginnings; std::max keeps it at 1 when tests outnumber samples, so
        // the modulo below never divides by zero. monitored(1000, 100000) gives every = 100,
        // marking Set0P to Set999P; monitored(50000, 50000) marks every sample.
        const int every = std::max(1, samples / tests);
        for (int i = 0; i < samples; ++i) {
            if (i % every == 0)
                csv +=
                    QByteArray::number(i) + ";BeginWorkloadWork:Set" + QByteArray::number(i / every) + "P:a:0:0;\r\n";
            // Each sample line sits half a unit after its index, with an empty event column and 60
            // in the last.
            csv += QByteArray::number(i) + ".5;;60\r\n";
        }
        std::vector<resultgen::ZipMember> members = current("<root/>");
        members.push_back({QStringLiteral("Monitoring.csv"), csv});
        return members;
    };
    // The second field picks the reader by extension: .3dr for the old format, .3dmark-result for
    // the current one; a fourth field adds an option such as --monitoring.
    return {
        {"comment_32mb", "a.3dr",
         [=] { return old("<Benchmark_Results><!--" + Filled(Big, 'x') + "--></Benchmark_Results>"); }},
        {"attribute_32mb", "a.3dr", [=] { return old("<Benchmark_Results a='" + Filled(Big, 'x') + "'/>"); }},
        {"text_32mb", "a.3dr", [=] { return old("<Benchmark_Results>" + Filled(Big, 'x') + "</Benchmark_Results>"); }},
        {"element_name_32mb", "a.3dr",
         [=] { return old("<Benchmark_Results><" + Filled(Big, 'x') + "/></Benchmark_Results>"); }},
        {"cdata_32mb", "a.3dr",
         [=] { return old("<Benchmark_Results><![CDATA[" + Filled(Big, 'x') + "]]></Benchmark_Results>"); }},
        {"nested_1m", "a.3dr", [=] { return old(Nested(1 << 20)); }},
        {"si_comment_32mb", "a.3dr",
         [=] {
             // Here the oversized member is SI.xml itself, with the smallest Result.xml beside it.
             return std::vector<resultgen::ZipMember>{
                 {QStringLiteral("SI.xml"), "<SystemInfo><!--" + Filled(Big, 'x') + "--></SystemInfo>"},
                 {QStringLiteral("Result.xml"), "<Benchmark_Results/>"}};
         }},
        {"billion_laughs", "a.3dr", [=] { return old(BillionLaughs("Benchmark_Results")); }},
        {"quadratic_entity", "a.3dr", [=] { return old(EntityUsed("Benchmark_Results", 200000, 200000)); }},
        {"entity_16mb_used_95", "a.3dr", [=] { return old(EntityUsed("Benchmark_Results", 16 << 20, 95)); }},
        {"run_record_entity_16mb_used_95", "a.3dmark-result",
         [=] { return current(EntityUsed("root", 16 << 20, 95)); }},
        {"run_record_comment_32mb", "a.3dmark-result",
         [=] { return current("<root><!--" + Filled(Big, 'x') + "--></root>"); }},
        {"unread_monitoring_256mb", "a.3dmark-result",
         [=] {
             std::vector<resultgen::ZipMember> members = current("<root/>");
             // No option is given for this case, so the tool runs without --monitoring over a 256
             // MB member.
             members.push_back({QStringLiteral("Monitoring.csv"), Filled(256 << 20, ',')});
             return members;
         }},
        {"member_over_its_cap", "a.3dr", [=] { return old(Filled((32 << 20) + 1, ' ')); }},
        // Monitoring read with the results: one header line of 30 million empty columns.
        {"monitoring_header_30m_columns", "a.3dmark-result",
         [=] {
             std::vector<resultgen::ZipMember> members = current("<root/>");
             members.push_back({QStringLiteral("Monitoring.csv"), Filled(30000000, ';')});
             return members;
         },
         "--monitoring"},
        // Tests marked by the tens of thousands, and the most a run may mark over 100,000 samples.
        {"monitoring_windows_50000", "a.3dmark-result", [=] { return monitored(50000, 50000); }, "--monitoring"},
        {"monitoring_windows_1000_samples_100000", "a.3dmark-result", [=] { return monitored(1000, 100000); },
         "--monitoring"},
        // A storage member of 5 MB of one-letter lines.
        {"storage_member_5mb_lines", "a.3dmark-result",
         [=] {
             std::vector<resultgen::ZipMember> members = current("<root/>");
             // 5<<19 is 2,621,440 repeats of the two bytes, 5,242,880 bytes in all.
             members.push_back({QStringLiteral("storage_x.csv"), QByteArray("x\n").repeated(5 << 19)});
             return members;
         },
         "--monitoring"},
        // 10,000 storage members, each read with the monitoring.
        {"storage_members_10000", "a.3dmark-result",
         [=] {
             std::vector<resultgen::ZipMember> members = current("<root/>");
             for (int i = 0; i < 10000; ++i)
                 members.push_back({QStringLiteral("storage_%1.csv").arg(i), "trace,bandwidth\r\nx,1\r\n"});
             return members;
         },
         "--monitoring"},
    };
}

// Status stays -1 only if never filled; RunTool sets every field.
struct Run {
    int status = -1;
    double seconds = 0;
    double megabytes = 0;
};

// One run of the tool on the file, its output thrown away; time and peak memory of the child.
Run RunTool(const QString& file, const char* option) {
    // The timer starts before fork, so the wall time includes the child's start-up and exec.
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        // Standard output and error both go to /dev/null, so writing the report costs no terminal
        // time and its text is thrown away.
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const QByteArray path = file.toLocal8Bit();
        if (option)
            execl(REPORT_TOOL, REPORT_TOOL, "--format=json", option, path.constData(), static_cast<char*>(nullptr));
        else
            execl(REPORT_TOOL, REPORT_TOOL, "--format=json", path.constData(), static_cast<char*>(nullptr));
        // Reached only when execl fails; the status then reads 127.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the child's own resource usage; ru_maxrss is in kilobytes on Linux, hence the
    // division by 1024 for megabytes.
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.megabytes = usage.ru_maxrss / 1024.0;
    // A normal exit gives its code; a child killed by a signal gives 128 plus that signal, so a
    // kill by signal 9 prints 137.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Case names from the command line; when none are given, every case runs.
    QStringList wanted = QCoreApplication::arguments().mid(1);
    QTemporaryDir dir;
    std::printf("%-32s %10s %6s %9s %9s %8s %8s\n", "case", "archive", "exit", "seconds", "peak MB", "t/2s", "m/250MB");
    bool met = true;
    for (const Case& c : Cases()) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(c.name))) continue;
        // The case name goes before the archive's name, as in nested_1m-a.3dr, so the extension
        // that picks the reader is kept.
        const QString path = dir.filePath(QString::fromLatin1(c.name) + u'-' + QString::fromLatin1(c.file));
        const QString error = resultgen::WriteZip(path, c.members());
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", c.name, qPrintable(error));
            // A case whose archive cannot be written ends the whole run before the tool is
            // started.
            return 1;
        }
        const Run run = RunTool(path, c.option);
        const double time = run.seconds / GoalSeconds, memory = run.megabytes / GoalMegabytes;
        // Once any case misses either goal, met stays false for the rest of the run.
        met = met && time <= 1 && memory <= 1;
        std::printf("%-32s %8.0fKB %6d %9.3f %9.1f %8.3f %8.3f\n", c.name, QFileInfo(path).size() / 1024.0, run.status,
                    run.seconds, run.megabytes, time, memory);
        // Flushed after each line so finished cases show while a slow one is still running.
        std::fflush(stdout);
        // Each archive is removed after its run, so at most one large archive sits in the folder
        // at a time.
        QFile::remove(path);
    }
    std::printf("%s\n", met ? "every case within 2 s and 250 MB" : "some case over 2 s or 250 MB");
    // The exit status is 0 whether or not the goals are met; the verdict is only the printed line.
    return 0;
}
