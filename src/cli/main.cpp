// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpChecks.h"
#include "cli/ReportTool.h"
#include "system/Interruption.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    StartUpChecks::PrepareProcess();
    // A batch stopped by a signal leaves no temporary files; nor does a reader that goes away
    // (a write then fails with EPIPE, and the tool cleans up before it ends).
    std::signal(SIGPIPE, SIG_IGN);
    Interruption::RemoveRegisteredOnSignals();
    QCoreApplication app(argc, argv);
    return RunReportTool(StartUpChecks::Arguments(argc, argv), stdout, stderr);
}
