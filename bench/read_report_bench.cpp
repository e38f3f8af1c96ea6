// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and reports generated result files of 1,000, 10,000 and 100,000 Result elements and
// prints, for each size, the time and peak memory of the whole read-and-report, and the ratio
// of that time to the time of merely inflating the archive's members into memory, measured in
// the same run. The work for each size runs in a child process of its own, so that its peak
// memory is its own. Then it reads a current-format file with a 4 MB SI.xml beside the bundled
// .3dr example, alternately, and prints both times and their difference.
//
//   read_report_bench [SCALE]
// Each size is timed over repeats that together handle about SCALE x 1,000,000 results
// (default 1, at least 5 repeats); the two measurements alternate, and the best time of each
// is taken, so that a busy machine slows both alike.
#include "ModernDocuments.h"
#include "ResultDocuments.h"
#include "ZipWriter.h"
#include "app/MemoryDocument.h"
#include "app/mAppReadMark.h"
#include "output/mAppWriteMark.h"
#include "reading/ZipLibrary.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Inflates every member of the archive into memory and nothing more.
qint64 InflateToMemory(const QString& path) {
    const ZipLibrary lib;
    int error = 0;
    zip_t* archive = lib.open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archive) std::abort();
    qint64 total = 0;
    const zip_int64_t count = lib.get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        lib.stat_index(archive, zip_uint64_t(i), 0, &st);
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* file = lib.fopen_index_encrypted(archive, zip_uint64_t(i), 0, "");
        const zip_int64_t n = lib.fread(file, data.data(), st.size);
        lib.fclose(file);
        if (n != zip_int64_t(st.size)) std::abort();
        total += n;
    }
    lib.discard(archive);
    return total;
}

int ReadAndReport(const QString& path) {
    MemoryDocument document;
    if (!mAppReadMark::LoadResultFile(path, document)) std::abort();
    // As the tool writes it: a piece at a time, here to nowhere.
    qint64 bytes = 0;
    mAppWriteMark::WriteEncodedReport(document, QDateTime::currentDateTime(), [&](const QByteArray& piece) {
        bytes += piece.size();
        return true;
    });
    return document.rowCount() + int(bytes > 0);
}

struct ChildResult {
    double inflateSeconds;
    double readSeconds;
};

// Runs fn in a child process; answers what it wrote back and the child's peak memory (KiB).
template <typename Fn>
bool InChild(Fn fn, ChildResult& result, long& peakKiB) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const ChildResult r = fn();
        if (write(pipeFds[1], &r, sizeof r) != sizeof r) _exit(1);
        _exit(0);
    }
    close(pipeFds[1]);
    const bool got = read(pipeFds[0], &result, sizeof result) == sizeof result;
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    peakKiB = usage.ru_maxrss;
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const double scale = argc > 1 ? std::max(0.01, std::atof(argv[1])) : 1.0;
    QTemporaryDir dir;
    const QByteArray systemInfo = ("<?xml version=\"1.0\"?>\n" + resultgen::SystemInfoXml("3DMark06 1.1.0")).toUtf8();

    ChildResult none{};
    long baselineKiB = 0;
    InChild([] { return ChildResult{0, 0}; }, none, baselineKiB);

    std::printf("Read-and-report of generated result files (best of the repeats)\n");
    std::printf("process baseline peak memory: %ld KiB\n\n", baselineKiB);
    std::printf("%9s %8s %12s %12s %15s %14s %15s %7s\n", "results", "repeats", "XML bytes", "inflate ms",
                "read+report ms", "per result us", "peak extra KiB", "ratio");
    for (const int count : {1000, 10000, 100000}) {
        const int repeats = std::max(5, int(scale * 1000000 / count));
        const QString path = dir.filePath(QStringLiteral("bench%1.3dr").arg(count));
        const QByteArray results = resultgen::GeneratedResultXml(count);
        const QString error = resultgen::WriteZip(
            path, {{QStringLiteral("SI.xml"), systemInfo}, {QStringLiteral("Result.xml"), results}});
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // Timing child: both measurements in one process, interleaved by repeat.
        ChildResult timing{};
        long unusedKiB = 0;
        const bool timed = InChild(
            [&] {
                ChildResult r{1e300, 1e300};
                ReadAndReport(path);  // warm-up: page cache, first allocation of the folders
                for (int i = 0; i < repeats; ++i) {
                    r.inflateSeconds = std::min(r.inflateSeconds, Seconds([&] { InflateToMemory(path); }));
                    r.readSeconds = std::min(r.readSeconds, Seconds([&] { ReadAndReport(path); }));
                }
                return r;
            },
            timing, unusedKiB);
        // Memory child: one read-and-report, nothing else.
        ChildResult unused{};
        long peakKiB = 0;
        const bool measured = InChild(
            [&] {
                ReadAndReport(path);
                return ChildResult{};
            },
            unused, peakKiB);
        if (!timed || !measured) {
            std::fprintf(stderr, "the run for %d results failed\n", count);
            return 1;
        }
        std::printf("%9d %8d %12lld %12.2f %15.2f %14.2f %15ld %7.2f\n", count, repeats,
                    static_cast<long long>(results.size()), timing.inflateSeconds * 1e3, timing.readSeconds * 1e3,
                    timing.readSeconds * 1e6 / count, peakKiB - baselineKiB,
                    timing.readSeconds / timing.inflateSeconds);
    }

    // A current-format file with a system-information document of real size, against the
    // bundled example.
    const QString modern = dir.filePath(QStringLiteral("big-si.3dmark-result"));
    const QByteArray bigSystemInfo = resultgen::ModernSystemInfoXml({}, 4 * 1024 * 1024).toUtf8();
    const QString written =
        resultgen::WriteZip(modern, {{QStringLiteral("Arielle.xml"), resultgen::TimeSpyArielleXml().toUtf8()},
                                     {QStringLiteral("Result.xml"), resultgen::TimeSpyResultXml().toUtf8()},
                                     {QStringLiteral("SI.xml"), bigSystemInfo}});
    if (!written.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(written));
        return 1;
    }

    const QString example = QStringLiteral(EXAMPLES_DIR "/contoso-vantage.3dr");
    ChildResult opened{};
    long unusedKiB = 0;
    const int repeats = std::max(5, int(scale * 50));
    const bool ok = InChild(
        [&] {
            ChildResult r{1e300, 1e300};
            ReadAndReport(example);
            ReadAndReport(modern);
            for (int i = 0; i < repeats; ++i) {
                r.inflateSeconds = std::min(r.inflateSeconds, Seconds([&] { ReadAndReport(example); }));
                r.readSeconds = std::min(r.readSeconds, Seconds([&] { ReadAndReport(modern); }));
            }
            return r;
        },
        opened, unusedKiB);
    if (!ok) {
        std::fprintf(stderr, "the run for the current-format file failed\n");
        return 1;
    }
    std::printf("\nOpening (read and report, best of %d)\n", repeats);
    std::printf("  bundled .3dr example:                      %8.2f ms\n", opened.inflateSeconds * 1e3);
    std::printf("  current 3DMark file, %5.2f MB SI.xml:     %8.2f ms\n", bigSystemInfo.size() / 1048576.0,
                opened.readSeconds * 1e3);
    std::printf("  difference:                                %8.2f ms (goal: at most 30)\n",
                (opened.readSeconds - opened.inflateSeconds) * 1e3);
    return 0;
}
