// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpChecks.h"
#include "cli/ReportTool.h"
#include "system/Interruption.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    StartUpChecks::PrepareProcess();
    // A batch stopped by a signal leaves no temporary files.
    Interruption::RemoveRegisteredOnSignals();
    QCoreApplication app(argc, argv);
    return RunReportTool(StartUpChecks::Arguments(argc, argv), stdout, stderr);
}
