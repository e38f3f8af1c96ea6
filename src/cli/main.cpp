#include "ReportTool.h"
#include "mAppMain.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    mAppMain::PrepareProcess();
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return RunReportTool(arguments, stdout, stderr);
}
