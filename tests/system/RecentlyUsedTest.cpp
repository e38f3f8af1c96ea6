// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's list of recently used files: ours added, everybody else's kept.
#include "TestSupport.h"
#include "XdgSandbox.h"
#include "system/RecentlyUsed.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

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

    // Another program's list: its entries stay; ours comes last, once, with its times renewed.
    WriteFile(list, Others);
    ASSERT_TRUE(RecentlyUsed::Add("/results/old run.3dr", "application/x-3dmark-result", When));
    const QByteArray after = ReadFile(list);
    EXPECT_EQ(Hrefs(after), (QStringList{"file:///home/u/notes.txt", "file:///results/old%20run.3dr"}));
    EXPECT_TRUE(after.contains("name=\"Editor\"")) << after.toStdString();
    EXPECT_TRUE(after.contains("count=\"3\"")) << after.toStdString();
    EXPECT_FALSE(after.contains("2026-01-02T00:00:00Z")) << after.toStdString();
}

TEST(RecentlyUsed, AListThatIsNotXmlIsLeftAlone) {
    XdgSandbox sandbox;
    WriteFile(RecentlyUsed::ListPath(), "<xbel><bookmark href=");
    EXPECT_FALSE(RecentlyUsed::Add("/results/run.3dr", "application/x-3dmark-result", When));
    EXPECT_EQ(ReadFile(RecentlyUsed::ListPath()), "<xbel><bookmark href=");
}

}  // namespace
