// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's list of recently used files: ours added, everybody else's kept.
#include "TestSupport.h"
#include "XdgSandbox.h"
#include "system/RecentlyUsed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

const QDateTime When(QDate(2026, 12, 13), QTime(12, 30, 5), Qt::UTC);

// The hrefs of the list's bookmarks, in order; empty when the list is not XML.
QStringList Hrefs(const QByteArray& xbel) {
    QXmlStreamReader reader(xbel);
    QStringList hrefs;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("bookmark"))
            hrefs << reader.attributes().value("href").toString();
    if (reader.hasError()) return {"not XML: " + reader.errorString()};
    return hrefs;
}

const QByteArray Others =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
    "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <bookmark href=\"file:///home/u/notes.txt\" added=\"2026-01-01T00:00:00Z\" modified=\"2026-01-01T00:00:00Z\" "
    "visited=\"2026-01-01T00:00:00Z\"><info><metadata owner=\"http://freedesktop.org\"><mime:mime-type "
    "type=\"text/plain\"/><bookmark:applications><bookmark:application name=\"Editor\" exec=\"'editor %u'\" "
    "modified=\"2026-01-01T00:00:00Z\" count=\"3\"/></bookmark:applications></metadata></info></bookmark>\n"
    "  <bookmark href=\"file:///results/old%20run.3dr\" added=\"2026-01-02T00:00:00Z\" "
    "modified=\"2026-01-02T00:00:00Z\" visited=\"2026-01-02T00:00:00Z\"/>\n"
    "</xbel>\n";

TEST(RecentlyUsed, AddsOursAndKeepsEveryOtherEntry) {
    XdgSandbox sandbox;
    const QString list = RecentlyUsed::ListPath();
    EXPECT_TRUE(list.startsWith(sandbox.DataHome()));
    // No list yet: one is made with our entry.
    ASSERT_TRUE(RecentlyUsed::Add("/results/run 1.3dr", "application/x-3dmark-result", When));
    EXPECT_EQ(Hrefs(ReadFile(list)), QStringList{"file:///results/run%201.3dr"});
    const QByteArray made = ReadFile(list);
    EXPECT_TRUE(made.contains("type=\"application/x-3dmark-result\"")) << made.toStdString();
    EXPECT_TRUE(made.contains("name=\"Tallyview\"")) << made.toStdString();
    EXPECT_TRUE(made.contains("visited=\"2026-12-13T12:30:05.000000Z\"")) << made.toStdString();

    // Another program's list: its entries stay; a file it lists keeps its entry and its added
    // date, with its times renewed and our record added; a new one comes last.
    WriteFile(list, Others);
    ASSERT_TRUE(RecentlyUsed::Add("/results/old run.3dr", "application/x-3dmark-result", When));
    ASSERT_TRUE(RecentlyUsed::Add("/results/new run.3dr", "application/x-3dmark-result", When));
    const QByteArray after = ReadFile(list);
    EXPECT_EQ(Hrefs(after), (QStringList{"file:///home/u/notes.txt", "file:///results/old%20run.3dr",
                                         "file:///results/new%20run.3dr"}));
    EXPECT_TRUE(after.contains("name=\"Editor\"")) << after.toStdString();
    EXPECT_TRUE(after.contains("count=\"3\"")) << after.toStdString();
    EXPECT_TRUE(after.contains("added=\"2026-01-02T00:00:00Z\"")) << after.toStdString();
    EXPECT_EQ(after.count("visited=\"2026-12-13T12:30:05.000000Z\""), 2) << after.toStdString();
}

// A file another program listed keeps what that program wrote of it (its application records,
// groups, added date); ours joins its applications, and counts up on the next visit.
TEST(RecentlyUsed, AnotherProgramsBookmarkOfTheFileIsMergedNotReplaced) {
    XdgSandbox sandbox;
    WriteFile(RecentlyUsed::ListPath(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
              "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "<bookmark href=\"file:///results/run.3dr\" added=\"2025-05-05T00:00:00Z\" "
              "modified=\"2025-05-05T00:00:00Z\" visited=\"2025-05-05T00:00:00Z\"><info><metadata "
              "owner=\"http://freedesktop.org\"><mime:mime-type type=\"application/zip\"/><bookmark:groups>"
              "<bookmark:group>Benchmarks</bookmark:group></bookmark:groups><bookmark:applications>"
              "<bookmark:application name=\"Archiver\" exec=\"'archiver %u'\" modified=\"2025-05-05T00:00:00Z\" "
              "count=\"7\"/></bookmark:applications></metadata></info></bookmark>\n</xbel>\n");
    ASSERT_TRUE(RecentlyUsed::Add("/results/run.3dr", "application/x-3dmark-result", When));
    ASSERT_TRUE(RecentlyUsed::Add("/results/run.3dr", "application/x-3dmark-result", When.addSecs(60)));
    const QByteArray after = ReadFile(RecentlyUsed::ListPath());
    EXPECT_EQ(Hrefs(after), QStringList{"file:///results/run.3dr"});
    for (const char* kept : {"added=\"2025-05-05T00:00:00Z\"", "name=\"Archiver\"", "count=\"7\"",
                             "<bookmark:group>Benchmarks</bookmark:group>", "type=\"application/zip\""})
        EXPECT_TRUE(after.contains(kept)) << kept << "\n" << after.toStdString();
    EXPECT_TRUE(after.contains("visited=\"2026-12-13T12:31:05.000000Z\"")) << after.toStdString();
    const qsizetype ours = after.indexOf("name=\"Tallyview\"");
    ASSERT_GE(ours, 0) << after.toStdString();
    EXPECT_EQ(after.count("name=\"Tallyview\""), 1);
    EXPECT_TRUE(after.mid(ours, 200).contains("count=\"2\"")) << after.toStdString();
}

// Windows that add at once all get their entry: the writers take turns.
TEST(RecentlyUsed, WritersAtOnceKeepEveryEntry) {
    XdgSandbox sandbox;
    std::vector<std::thread> writers;
    for (int i = 0; i < 6; ++i)
        writers.emplace_back([i] {
            for (int j = 0; j < 5; ++j)
                RecentlyUsed::Add(QStringLiteral("/results/run%1-%2.3dr").arg(i).arg(j), "application/x-3dmark-result",
                                  When);
        });
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(Hrefs(ReadFile(RecentlyUsed::ListPath())).size(), 30);
}

// A list that is no bookmark list (its root is not xbel), even behind a link, is left alone.
TEST(RecentlyUsed, AFileThatIsNoBookmarkListIsLeftAlone) {
    XdgSandbox sandbox;
    QTemporaryDir elsewhere;
    const QByteArray other = "<?xml version=\"1.0\"?>\n<settings><bookmark href=\"x\"/></settings>\n";
    WriteFile(elsewhere.filePath("settings.xml"), other);
    QDir().mkpath(QFileInfo(RecentlyUsed::ListPath()).absolutePath());
    ASSERT_TRUE(QFile::link(elsewhere.filePath("settings.xml"), RecentlyUsed::ListPath()));
    EXPECT_FALSE(RecentlyUsed::Add("/results/run.3dr", "application/x-3dmark-result", When));
    EXPECT_EQ(ReadFile(elsewhere.filePath("settings.xml")), other);
    EXPECT_TRUE(QFileInfo(RecentlyUsed::ListPath()).isSymLink());
}

TEST(RecentlyUsed, AListThatIsNotXmlIsLeftAlone) {
    XdgSandbox sandbox;
    WriteFile(RecentlyUsed::ListPath(), "<xbel><bookmark href=");
    EXPECT_FALSE(RecentlyUsed::Add("/results/run.3dr", "application/x-3dmark-result", When));
    EXPECT_EQ(ReadFile(RecentlyUsed::ListPath()), "<xbel><bookmark href=");
}

}  // namespace
