// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpChecks.h"
#include "cli/ReportTool.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    StartUpChecks::PrepareProcess();
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return RunReportTool(arguments, stdout, stderr);
}
