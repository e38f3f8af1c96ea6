// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "ResultDocuments.h"
#include "system/mSystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testing_support {

QString TempFolder() { return mSystemFolder::GetTempFolder(); }

// WriteZip answers an empty string on success; a failed ASSERT_TRUE only returns from this
// function, and the calling test goes on with the failure recorded.
void WriteArchive(const QString& path, const std::vector<resultgen::ZipMember>& members) {
    const QString error = resultgen::WriteZip(path, members);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

// Writes SI.xml and Result.xml as UTF-8 through the general constructor.
ResultArchive::ResultArchive(const QString& fileName, const QString& systemInfo, const QString& results)
    : ResultArchive(fileName, {{QStringLiteral("SI.xml"), systemInfo.toUtf8()},
                               {QStringLiteral("Result.xml"), results.toUtf8()}}) {}

// m_name is set in the initialiser list, before the body calls path() to find where to write.
ResultArchive::ResultArchive(const QString& fileName, const std::vector<resultgen::ZipMember>& members)
    : m_name(fileName) {
    WriteArchive(path(), members);
}

QString SystemInfo(const QString& body) {
    // body goes in unchanged between the declaration and the SystemInfo tags, so it must be
    // well-formed elements.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SystemInfo>\n") + body +
           QStringLiteral("</SystemInfo>\n");
}

QString FullSystemInfo(const QString& benchmarkName) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + resultgen::SystemInfoXml(benchmarkName);
}

QString Results(const QString& body, const QString& root) {
    // arg(root, body) puts root in both tags: Results("<a/>", "R") gives the declaration, then
    // "<R>", a newline, "<a/></R>" and a newline.
    return QStringLiteral("<?xml version=\"1.0\"?>\n<%1>\n%2</%1>\n").arg(root, body);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate lets shorter content replace a longer file written earlier to the same path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList FolderEntries(const QString& path) {
    // Hidden and system entries are included, "." and ".." left out; sorting makes the list
    // comparable between runs.
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Counts the entries of /proc/self/fd whose link target equals the file's canonical path, so a
// path reached through a link still matches.
int OpenDescriptorsOf(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFileInfo(descriptors.filePath(name)).symLinkTarget() == target) ++count;
    return count;
}

}  // namespace testing_support
