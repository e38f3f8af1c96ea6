// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultDocuments.h"
#include "ZipWriter.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

// The members of a small 3DMark06 result file, the size of the bundled example.
inline std::vector<resultgen::ZipMember> SmallResultMembers() {
    return {{QStringLiteral("SI.xml"),
             ("<?xml version=\"1.0\"?>\n" + resultgen::SystemInfoXml(QStringLiteral("3DMark06 1.1.0"))).toUtf8()},
            {QStringLiteral("Result.xml"), resultgen::ThreeDMarkResultXml().toUtf8()}};
}

// Writes `count` archives of those members into the folder, named by `stem` ("run%1.3dr");
// ends the process with the reason when one cannot be written.
inline QStringList WriteResultFiles(const QTemporaryDir& dir, const QString& stem, int count,
                                    const std::vector<resultgen::ZipMember>& members) {
    QStringList files;
    for (int i = 0; i < count; ++i) {
        files << dir.filePath(stem.arg(i));
        const QString error = resultgen::WriteZip(files.last(), members);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
    }
    return files;
}
