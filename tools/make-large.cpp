// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a generated result file with many results, for profiling and for trying the viewer on a
// big document:   tallyview-make-large COUNT OUTPUT.3dr
#include "ResultDocuments.h"
#include "ZipWriter.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int count = args.size() == 3 ? args[1].toInt(&ok) : 0;
    if (!ok || count < 0) {
        std::fprintf(stderr, "usage: tallyview-make-large COUNT OUTPUT.3dr\n");
        return 2;
    }
    const QByteArray systemInfo = ("<?xml version=\"1.0\"?>\n" + resultgen::SystemInfoXml("3DMark06 1.1.0")).toUtf8();
    const QString error = resultgen::WriteZip(
        args[2],
        {{QStringLiteral("SI.xml"), systemInfo}, {QStringLiteral("Result.xml"), resultgen::GeneratedResultXml(count)}});
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
