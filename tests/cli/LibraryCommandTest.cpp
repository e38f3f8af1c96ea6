// SPDX-License-Identifier: GPL-3.0-or-later
// tallyview-report --library: adding folders, listing in three formats, trends, forgetting, its
// exit statuses, and a writer killed in the middle of its work.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

struct LibraryRun {
    int status;
    QString out, err;
};

LibraryRun Library(const QTemporaryDir& dir, QStringList args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "en_US.UTF-8");
    env.insert("XDG_DATA_HOME", dir.filePath("data"));  // where the library would be without --db
    process.setProcessEnvironment(env);
    process.start(REPORT_TOOL, QStringList{"--library", "--db", dir.filePath("library.sqlite")} + args);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Two folders of runs: the examples, and a broken file.
QString Runs(const QTemporaryDir& dir) {
    const QString runs = dir.filePath("runs");
    QDir().mkpath(runs + "/more");
    for (const char* name : {"contoso-timespy.3dmark-result", "northwind-stress.3dmark-result", "contoso-vantage.3dr"})
        EXPECT_TRUE(QFile::copy(QString(EXAMPLES_DIR "/") + name, runs + "/" + name));
    EXPECT_TRUE(QFile::copy(EXAMPLES_DIR "/contoso-timespy.3dmark-result", runs + "/more/again.3dmark-result"));
    return runs;
}

TEST(LibraryCommand, AddListTrendAndForget) {
    QTemporaryDir dir;
    const QString runs = Runs(dir);
    const LibraryRun added = Library(dir, {"add", runs});
    EXPECT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_EQ(added.out, "4 files: 4 read, 0 unchanged.\n");
    EXPECT_EQ(added.err, "");  // no progress where standard error is no terminal

    const LibraryRun text = Library(dir, {"list", "--filter", "benchmark:\"time spy\""});
    EXPECT_EQ(text.status, 0);
    QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << text.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("Date")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("Time Spy") && lines[1].contains("16,622") && lines[1].endsWith(".3dmark-result"))
        << lines[1].toStdString();

    const LibraryRun csv = Library(dir, {"list", "--format=csv", "--filter", "score:>10000"});
    EXPECT_EQ(csv.status, 0);
    lines = csv.out.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("file,state,date,benchmark,preset,score_name,score,gpu,driver"));
    EXPECT_TRUE(
        lines[1].contains(",read,2026-03-14T19:13:05Z,Time Spy,,3DMark score,16622,Tailspin Graphics TG-9070 Ti,"))
        << lines[1].toStdString();

    const LibraryRun json = Library(dir, {"list", "--format=json"});
    EXPECT_EQ(json.status, 0);
    const QJsonArray array = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(array.size(), 4);
    EXPECT_EQ(array[0].toObject()["benchmark"].toString(), "Time Spy");
    EXPECT_DOUBLE_EQ(array[0].toObject()["score"].toDouble(), 16622);

    const LibraryRun trend =
        Library(dir, {"trend", "Time Spy", "--metric", "GPU temperature, average", "--format=csv"});
    EXPECT_EQ(trend.status, 0) << trend.err.toStdString();
    EXPECT_EQ(trend.out.count("\r\n"), 3);
    EXPECT_TRUE(trend.out.contains("\r\n2026-03-14T19:13:05Z,45.30")) << trend.out.toStdString();
    const LibraryRun none = Library(dir, {"trend", "Port Royal"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "The library has no run of Port Royal with a score.\n");

    // Again: nothing new, nothing opened; a broken file is named with its reason.
    WriteFile(runs + "/broken.3dmark-result", "not a zip");
    const LibraryRun again = Library(dir, {"add", runs});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.out, "5 files: 1 read, 4 unchanged; 1 could not be read.\n");
    EXPECT_TRUE(again.err.startsWith(runs + "/broken.3dmark-result: ")) << again.err.toStdString();

    const LibraryRun forgotten = Library(dir, {"forget", runs + "/more"});
    EXPECT_EQ(forgotten.status, 0);
    EXPECT_EQ(forgotten.out, "1 runs forgotten.\n");
    EXPECT_EQ(Library(dir, {"list", "--format=json"}).out.count("\"file\""), 4);
}

TEST(LibraryCommand, WrongArgumentsAndAnUnusableDatabaseEndWithTwo) {
    QTemporaryDir dir;
    for (const QStringList& args : {QStringList{},
                                    {"add"},
                                    {"list", "extra"},
                                    {"trend"},
                                    {"forget"},
                                    {"bogus"},
                                    {"list", "--format=xml"},
                                    {"add", "--filter", "x", "."},
                                    {"list", "--nonsense"}}) {
        const LibraryRun run = Library(dir, args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("Usage: tallyview-report --library")) << args.join(' ').toStdString();
    }
    const LibraryRun filter = Library(dir, {"list", "--filter", "score:lots"});
    EXPECT_EQ(filter.status, 2);
    EXPECT_TRUE(filter.err.startsWith("score: wants a number")) << filter.err.toStdString();
    const LibraryRun notFolder = Library(dir, {"add", dir.filePath("nowhere")});
    EXPECT_EQ(notFolder.status, 2);
    EXPECT_EQ(notFolder.err, dir.filePath("nowhere") + " is not a folder.\n");
    // A library that is no database: moved aside and said so; the command goes on.
    WriteFile(dir.filePath("library.sqlite"), QByteArray(5000, 'x'));
    const LibraryRun moved = Library(dir, {"list"});
    EXPECT_EQ(moved.status, 0);
    EXPECT_TRUE(moved.err.contains("was damaged") && moved.err.contains("library.sqlite.unreadable-"))
        << moved.err.toStdString();
    const LibraryRun help = Library(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: tallyview-report --library"));
}

// A writer killed in the middle of its work (SIGKILL, no chance to clean up) leaves a library that
// opens with everything it committed, each run whole with its lines.
TEST(LibraryCommand, AKilledWriterLeavesWhatItCommitted) {
    QTemporaryDir dir;
    const QString runs = dir.filePath("many");
    QDir().mkpath(runs);
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(QFile::copy(EXAMPLES_DIR "/contoso-vantage.pcr", runs + QString("/run%1.pcr").arg(i)));
    QProcess writer;
    writer.start(REPORT_TOOL, {"--library", "--db", dir.filePath("library.sqlite"), "add", runs});
    ASSERT_TRUE(writer.waitForStarted());
    // Until the first batch is in (slow under a sanitizer: up to half a minute).
    for (int i = 0; i < 3000 && QFileInfo(dir.filePath("library.sqlite-wal")).size() < 200000; ++i) QThread::msleep(10);
    ::kill(pid_t(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished(10000));

    auto db = QSqlDatabase::addDatabase("QSQLITE", "killed");
    db.setDatabaseName(dir.filePath("library.sqlite"));
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("PRAGMA integrity_check") && query.next());
        EXPECT_EQ(query.value(0).toString(), "ok");
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM run WHERE id NOT IN (SELECT run_id FROM line)") && query.next())
            << query.lastError().text().toStdString();
        EXPECT_EQ(query.value(0).toInt(), 0);  // no run without its lines
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM run") && query.next());
        EXPECT_LT(query.value(0).toInt(), 600);  // it was stopped before the end
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("killed");
    // The next add finishes the work.
    const LibraryRun rest = Library(dir, {"add", runs});
    EXPECT_EQ(rest.status, 0) << rest.err.toStdString();
    EXPECT_TRUE(rest.out.startsWith("600 files: ")) << rest.out.toStdString();
    EXPECT_EQ(Library(dir, {"list", "--format=csv"}).out.count("\r\n"), 601);
}

// A full disk (here a limit on the size of any file the writer makes, with the signal it would
// get ignored, so that writes fail as on a full disk): indexing stops with the reason, and what it
// wrote before is whole.
TEST(LibraryCommand, AFullDiskStopsWithTheReasonAndNothingHalfWritten) {
    QTemporaryDir dir;
    const QString runs = dir.filePath("many");
    QDir().mkpath(runs);
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(
            QFile::copy(EXAMPLES_DIR "/contoso-timespy.3dmark-result", runs + QString("/run%1.3dmark-result").arg(i)));
    QProcess writer;
    writer.start("bash", {"-c", "trap '' XFSZ; ulimit -f 256; exec \"$@\"", "bash", REPORT_TOOL, "--library", "--db",
                          dir.filePath("library.sqlite"), "add", runs});
    ASSERT_TRUE(writer.waitForFinished(120000));
    const QString err = QString::fromUtf8(writer.readAllStandardError());
    EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("The library could not be written: ")) << err.toStdString();

    auto db = QSqlDatabase::addDatabase("QSQLITE", "full");
    db.setDatabaseName(dir.filePath("library.sqlite"));
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("PRAGMA integrity_check") && query.next());
        EXPECT_EQ(query.value(0).toString(), "ok");
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM run WHERE id NOT IN (SELECT run_id FROM line)") && query.next());
        EXPECT_EQ(query.value(0).toInt(), 0);  // no run without its lines
        ASSERT_TRUE(query.exec("SELECT COUNT(*) FROM run") && query.next());
        EXPECT_LT(query.value(0).toInt(), 600);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("full");
    // With room again, the next add finishes the work.
    const LibraryRun rest = Library(dir, {"add", runs});
    EXPECT_EQ(rest.status, 0) << rest.err.toStdString();
    EXPECT_EQ(Library(dir, {"list", "--format=csv"}).out.count("\r\n"), 601);
}

}  // namespace
