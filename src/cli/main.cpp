// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpChecks.h"
#include "cli/ReportTool.h"
#include "system/Interruption.h"

#include <QCoreApplication>

#include <malloc.h>

#include <csignal>

int main(int argc, char* argv[]) {
    StartUpChecks::PrepareProcess();
    // Files are read one after another, their documents megabytes each: the memory of one is kept
    // for the next instead of being given back and faulted in again, page by page (a short run
    // keeps at most this much aside).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // A batch stopped by a signal leaves no temporary files; nor does a reader that goes away
    // (a write then fails with EPIPE, and the tool cleans up before it ends).
    std::signal(SIGPIPE, SIG_IGN);
    Interruption::RemoveRegisteredOnSignals();
    QCoreApplication app(argc, argv);
    return RunReportTool(StartUpChecks::Arguments(argc, argv), stdout, stderr);
}
