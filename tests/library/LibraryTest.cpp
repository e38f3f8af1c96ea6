// SPDX-License-Identifier: GPL-3.0-or-later
// The library: its database, the queries of the search box, the regression rule, and indexing
// folders whose files come, change, move and go.
#include "TestSupport.h"
#include "library/LibraryIndexer.h"
#include "library/LibraryQuery.h"
#include "library/LibraryStore.h"
#include "library/Regressions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Sample result files under EXAMPLES_DIR, a path given at build time and joined to each name as a
// string literal.
const QString TimeSpy = EXAMPLES_DIR "/contoso-timespy.3dmark-result";
const QString Stress = EXAMPLES_DIR "/northwind-stress.3dmark-result";
const QString Vantage = EXAMPLES_DIR "/contoso-vantage.3dr";

// Uses EXPECT rather than ASSERT because a helper that returns a value cannot use ASSERT. On
// failure the error text from Open is printed and null is returned.
std::unique_ptr<LibraryStore> OpenStore(const QTemporaryDir& dir, QString* notice = nullptr) {
    QString error;
    auto store = LibraryStore::Open(dir.filePath("library.sqlite"), notice, &error);
    EXPECT_NE(store, nullptr) << error.toStdString();
    return store;
}

// Every made run has the same identity {100, 1, 1}, and its hash is its path, so two runs differ
// only by path and content. The single Result line is worth score × 1.1, which the trend test
// reads back by the line name "Graphics score".
Library::Run MadeRun(const QString& path, const QString& benchmark, double score, const QString& gpu,
                     const QString& driver, const QString& date) {
    Library::Run run;
    run.path = path;
    run.identity = {100, 1, 1};
    run.hash = path;
    run.benchmark = benchmark;
    run.scoreName = "3DMark score";
    run.score = score;
    run.gpu = gpu;
    run.driver = driver;
    run.cpu = "Northwind Quasar 9 7950X";
    run.date = date;
    run.dateShown = date;
    run.lines.push_back({Compare::LineKind::Result, benchmark, "Graphics score", {}, "1", score * 1.1});
    return run;
}

// File names in the order Find returned the runs, so the tests check order as well as membership.
QStringList Names(const std::vector<Library::Run>& runs) {
    QStringList names;
    for (const Library::Run& run : runs) names << run.fileName();
    return names;
}

// The queries of the search box, each with the runs it selects.
TEST(LibraryQuery, SelectsTheRunsItNames) {
    QTemporaryDir dir;
    auto store = OpenStore(dir);
    std::vector<Library::Run> runs = {
        MadeRun("/runs/a.3dmark-result", "Time Spy", 16000, "Tailspin TG-4070", "Tailspin 561.09",
                "2025-02-01T10:00:00Z"),
        MadeRun("/runs/b.3dmark-result", "Time Spy", 12500, "Tailspin TG-3060", "Tailspin 560.70",
                "2024-11-20T10:00:00Z"),
        MadeRun("/other/c.3dmark-result", "Steel Nomad", 4100, "Tailspin TG-4070", "Tailspin 561.09",
                "2025-03-05T10:00:00Z"),
        MadeRun("/other/d_100%.3dr", "3DMark Vantage", 9000, "Contoso Graphics 8800", "", ""),
    };
    // Runs are put out of date order, and one has no date, so the ordering rule is actually
    // tested.
    ASSERT_TRUE(store->Put(runs, nullptr));
    // Plain words match any field ("4070" matches the GPU). Field names ignore case, and a quoted
    // value may hold spaces. Scores take >, <=, an exact value, or thousands separators such as
    // "1,000". Dates take after:, before: or both. folder: matches by path and file: by name. An
    // unknown field such as colour:red is searched as the plain word and selects nothing.
    const struct {
        const char* query;
        QStringList selected;  // in the order of their dates, undated last
    } cases[] = {
        {"", {"b.3dmark-result", "a.3dmark-result", "c.3dmark-result", "d_100%.3dr"}},
        {"time spy", {"b.3dmark-result", "a.3dmark-result"}},
        {"4070", {"a.3dmark-result", "c.3dmark-result"}},
        {"gpu:4070", {"a.3dmark-result", "c.3dmark-result"}},
        {"GPU:tg-4070 benchmark:\"steel nomad\"", {"c.3dmark-result"}},
        {"driver:561", {"a.3dmark-result", "c.3dmark-result"}},
        {"score:>12000", {"b.3dmark-result", "a.3dmark-result"}},
        {"score:<=9000", {"c.3dmark-result", "d_100%.3dr"}},
        {"score:16000", {"a.3dmark-result"}},
        {"score:>1,000 4070", {"a.3dmark-result", "c.3dmark-result"}},
        {"after:2025-01-01", {"a.3dmark-result", "c.3dmark-result"}},
        {"before:2025-01-01", {"b.3dmark-result"}},
        {"after:2025-01-01 before:2025-03-01", {"a.3dmark-result"}},
        {"folder:/other", {"c.3dmark-result", "d_100%.3dr"}},
        {"file:100%", {"d_100%.3dr"}},  // % and _ are letters here, not wildcards
        {"file:d_1", {"d_100%.3dr"}},
        {"file:_", {"d_100%.3dr"}},
        {"colour:red", {}},  // no field of that name: the word itself
        {"nothing-like-this", {}},
    };
    // The database and the window's search in memory select the same runs.
    const std::vector<Library::Run> all = store->Find("");
    // Each query is checked twice, by the database and by the in-memory matcher over Find("")'s
    // runs. Both must pick the same runs in the same order, so the two searches cannot drift
    // apart.
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(Names(store->Find(c.query, &error)), c.selected) << c.query;
        EXPECT_EQ(error, "") << c.query;
        // SearchText gives the text a run is matched against when no field is named.
        const LibraryQuery::Matcher matcher(LibraryQuery::Parse(c.query));
        QStringList inMemory;
        for (const Library::Run& run : all)
            if (matcher.Matches(run, LibraryQuery::SearchText(run))) inMemory << run.fileName();
        EXPECT_EQ(inMemory, c.selected) << c.query;
    }
    // What is wrong is said, and nothing selected.
    for (const char* wrong : {"score:lots", "after:yesterday", "gpu:"}) {
        // A malformed value, or a field with no value, selects nothing and sets a non-empty error.
        QString error;
        EXPECT_TRUE(store->Find(wrong, &error).empty()) << wrong;
        EXPECT_FALSE(error.isEmpty()) << wrong;
    }
}

// The regression rule: below the median of the last runs of its kind by more than twice their
// median absolute deviation (at least half a percent), with three earlier runs or more.
TEST(Regressions, FlagARunBelowTheUsualSpread) {
    // Worked: earlier runs 16000, 16100, 15900 have median 16000 and MAD 100, so the limit is
    // 15800; 15810 passes and 15790 is flagged. Identical runs have MAD 0, so the half-percent
    // floor (80) sets the limit at 15920; 15999 passes and 15830 is flagged. In the noisy case,
    // 15200 is judged against median 16000 and MAD 500, a limit of 15000. With fewer than three
    // earlier runs, nothing is flagged.
    const struct {
        const char* name;
        std::vector<double> scores;
        std::vector<bool> flagged;
    } cases[] = {
        {"too few earlier runs", {16000, 16100, 12000}, {false, false, false}},
        {"steady, then far below", {16000, 16100, 15900, 15000}, {false, false, false, true}},
        {"steady, then just inside twice the deviation", {16000, 16100, 15900, 15810}, {false, false, false, false}},
        {"steady, then just past it", {16000, 16100, 15900, 15790}, {false, false, false, true}},
        {"identical, then a point lower", {16000, 16000, 16000, 15999}, {false, false, false, false}},
        {"identical, then a percent lower", {16000, 16000, 16000, 15830}, {false, false, false, true}},
        {"noisy history tolerates more",
         {16000, 15000, 17000, 15500, 16500, 15200},
         {false, false, false, false, false, false}},
        {"higher is never a regression", {16000, 16100, 15900, 19000}, {false, false, false, false}},
        {"a fall judged against the last ten only",
         {10000, 10000, 10000, 10000, 10000, 16000, 16000, 16000, 16000, 16000, 16000, 16000, 16000, 16000, 16000,
          14000},
         {false, false, false, false, false, false, false, false, false, false, false, false, false, false, false,
          true}},
    };
    for (const auto& c : cases) {
        std::vector<Regressions::Point> points;
        // Each point is key, score, benchmark and GPU. Runs with the same key share one history.
        for (const double score : c.scores) points.push_back({"Time Spy|4070", score, "Time Spy", "Tailspin TG-4070"});
        const std::vector<Regressions::Verdict> verdicts = Regressions::Judge(points);
        ASSERT_EQ(verdicts.size(), c.flagged.size()) << c.name;
        for (std::size_t i = 0; i < verdicts.size(); ++i)
            EXPECT_EQ(verdicts[i].flagged, c.flagged[i]) << c.name << " #" << i;
    }
    // The reason names the fall, how many runs it was judged against, the benchmark and the card.
    std::vector<Regressions::Point> points;
    // Worked: the five earlier runs have median 16000, and (15010 − 16000) / 16000 is about −6.19
    // %, which the reason shows rounded to one decimal.
    for (const double score : {16000.0, 16100.0, 15900.0, 16050.0, 15950.0, 15010.0})
        points.push_back({"k", score, "Time Spy", "Tailspin TG-4070"});
    const Regressions::Verdict last = Regressions::Judge(points).back();
    EXPECT_EQ(last.reason,
              QString::fromUtf8("\u22126.2 % against the last 5 runs of Time Spy on this Tailspin TG-4070"));
    // Other kinds (another card) have their own history.
    points = {{"a", 16000, "", ""}, {"a", 16000, "", ""}, {"a", 16000, "", ""}, {"b", 9000, "", ""}};
    EXPECT_FALSE(Regressions::Judge(points).back().flagged);
}

// A folder indexed: every result file read once; later scans open only what changed, find a
// renamed file again by its content, and mark what went.
TEST(LibraryIndexer, FollowsFilesThatChangeMoveAndGo) {
    QTemporaryDir dir;
    auto store = OpenStore(dir);
    const QString runs = dir.filePath("runs");
    QDir().mkpath(runs + "/sub");
    ASSERT_TRUE(QFile::copy(TimeSpy, runs + "/first.3dmark-result"));
    ASSERT_TRUE(QFile::copy(Stress, runs + "/sub/stress.3dmark-result"));
    ASSERT_TRUE(QFile::copy(Vantage, runs + "/old.3dr"));
    // A file with a result extension that is not a zip, and a text file that is not a result at
    // all.
    WriteFile(runs + "/broken.3dmark-result", "not a zip");
    WriteFile(runs + "/notes.txt", "no result");

    // found counts the three samples and the broken file but not notes.txt. All four are read, and
    // the broken one is reported as a failure that starts with its path and a colon.
    LibraryIndexer::Outcome first = LibraryIndexer::Index(*store, {runs});
    EXPECT_EQ(first.found, 4);
    EXPECT_EQ(first.read, 4);
    ASSERT_EQ(first.failures.size(), 1);
    EXPECT_TRUE(first.failures[0].startsWith(runs + "/broken.3dmark-result: "));
    std::vector<Library::Run> all = store->Find("");
    ASSERT_EQ(all.size(), 4u);
    const Library::Run timeSpy = store->Find("file:first").at(0);
    EXPECT_EQ(timeSpy.benchmark, "Time Spy");
    EXPECT_EQ(timeSpy.scoreName, "3DMark score");
    EXPECT_DOUBLE_EQ(timeSpy.score, 16622);
    EXPECT_EQ(timeSpy.gpu, "Tailspin Graphics TG-9070 Ti");
    EXPECT_EQ(timeSpy.driver, "Tailspin 560.94 (32.0.15.6094)");
    EXPECT_EQ(timeSpy.date, "2026-03-14T19:13:05Z");  // the run's own time, in UTC
    // The broken file still gets a row, in the Broken state, which is why Find("") gives four
    // runs.
    EXPECT_EQ(store->Find("file:broken").at(0).state, Library::State::Broken);
    // Get by id returns the run with its lines; the sample holds more than ten.
    const std::optional<Library::Run> withLines = store->Get(timeSpy.id);
    ASSERT_TRUE(withLines.has_value());
    EXPECT_GT(withLines->lines.size(), 10u);

    // Nothing changed: nothing opened.
    LibraryIndexer::Outcome again = LibraryIndexer::Index(*store, {runs});
    // With every file's identity as stored, no file is opened again.
    EXPECT_EQ(again.read, 0);
    EXPECT_EQ(again.unchanged, 4);

    // Touched (a new time, the same bytes): read again, the same row.
    const QString firstPath = runs + "/first.3dmark-result";
    QFile touched(firstPath);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // A new modification time changes the identity, so the file is read again, but its bytes are
    // the same and it keeps its row id.
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    touched.close();
    // Renamed, and one copied.
    ASSERT_TRUE(QFile::rename(runs + "/sub/stress.3dmark-result", runs + "/stress-renamed.3dmark-result"));
    // The id is taken before the next scan, so that scan can be shown to reuse it for the renamed
    // file.
    const qint64 stressId = store->Find("file:stress").at(0).id;
    ASSERT_TRUE(QFile::copy(TimeSpy, runs + "/sub/copy.3dmark-result"));
    // Replaced by another run under the old name.
    ASSERT_TRUE(QFile::remove(runs + "/old.3dr"));
    // Different content under the old name: read again as a changed file.
    ASSERT_TRUE(QFile::copy(EXAMPLES_DIR "/contoso-vantage.pcr", runs + "/old.3dr"));
    // Removed.
    ASSERT_TRUE(QFile::remove(runs + "/broken.3dmark-result"));

    LibraryIndexer::Outcome changed = LibraryIndexer::Index(*store, {runs});
    // Reads: the touched file, the renamed one, the new copy and the replaced one. The copy has
    // the same bytes as first but gets a row of its own, because first is still at its path. The
    // five rows are first, stress-renamed, old, copy and the gone broken file.
    EXPECT_EQ(changed.read, 4) << LibraryIndexer::Summary(changed).toStdString();  // touched, renamed, copy, replaced
    EXPECT_EQ(changed.renamed, 1);
    EXPECT_EQ(changed.gone, 1);
    EXPECT_EQ(store->Find("file:first").at(0).id, timeSpy.id);
    const std::vector<Library::Run> renamed = store->Find("file:stress-renamed");
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].id, stressId);  // found again: its history goes on
    // The old path of the renamed file no longer has a row.
    EXPECT_EQ(store->Find("file:sub/stress").size(), 0u);
    EXPECT_EQ(store->Find("file:copy").size(), 1u);
    const Library::Run gone = store->Find("file:broken").at(0);
    EXPECT_EQ(gone.state, Library::State::Gone);
    // A removed file keeps its row, marked Gone with a reason, rather than being deleted.
    EXPECT_TRUE(gone.reason.startsWith("Not found at its path since ")) << gone.reason.toStdString();
    EXPECT_EQ(store->Find("").size(), 5u);

    // Forgotten: by file and by folder.
    EXPECT_EQ(store->Forget({runs + "/sub"}, nullptr), 1);
    EXPECT_EQ(store->Forget({firstPath}, nullptr), 1);
    EXPECT_EQ(store->Find("").size(), 3u);
}

// A loop of links is walked once; a folder that cannot be listed is named, not fatal.
TEST(LibraryIndexer, WalksALoopOnceAndNamesUnreadableFolders) {
    QTemporaryDir dir;
    const QString runs = dir.filePath("runs");
    QDir().mkpath(runs + "/a");
    ASSERT_TRUE(QFile::copy(TimeSpy, runs + "/a/one.3dmark-result"));
    // The link points back to the top folder and makes a loop; the file under it must still be
    // listed only once.
    ASSERT_TRUE(QFile::link(runs, runs + "/a/back-to-top"));
    QDir().mkpath(runs + "/closed");
    // Permissions 0 make the folder impossible to list. They are put back right after the scan, so
    // the temporary folder can still be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(runs + "/closed").constData(), 0), 0);
    QStringList unreadable;
    const QStringList files = LibraryIndexer::ResultFiles({runs}, &unreadable);
    ::chmod(QFile::encodeName(runs + "/closed").constData(), 0755);
    EXPECT_EQ(files, QStringList{runs + "/a/one.3dmark-result"});
    if (::geteuid() != 0) {  // root reads everything
        EXPECT_EQ(unreadable, QStringList{runs + "/closed"});
    }
}

// The database kept in a file that is not ours, damaged, or of a newer version: moved aside under
// a dated name, never deleted, and a new one made.
TEST(LibraryStore, AnUnreadableDatabaseIsMovedAsideAndANewOneMade) {
    // Each case writes a file at the library's path that is not a usable library, and gives the
    // words the message must contain.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        const char* why;
    } cases[] = {
        {"not a database", [](const QString& path) { WriteFile(path, QByteArray(4096, 'x')); }, "damaged"},
        {"another program's",
         [](const QString& path) {
             // A separately named connection is used. The handle is emptied before removeDatabase
             // because Qt warns about removing a connection that is still in use.
             auto db = QSqlDatabase::addDatabase("QSQLITE", "other");
             db.setDatabaseName(path);
             ASSERT_TRUE(db.open());
             QSqlQuery(db).exec("CREATE TABLE notes (text TEXT)");
             db.close();
             db = QSqlDatabase();
             QSqlDatabase::removeDatabase("other");
         },
         "not a library of Tallyview"},
        {"a newer version",
         [](const QString& path) {
             QString error;
             // A real library is made, then its stored schema number is raised to 99.
             auto store = LibraryStore::Open(path, nullptr, &error);
             ASSERT_NE(store, nullptr);
             store.reset();
             auto db = QSqlDatabase::addDatabase("QSQLITE", "newer");
             db.setDatabaseName(path);
             ASSERT_TRUE(db.open());
             QSqlQuery(db).exec("UPDATE library_info SET value = '99' WHERE name = 'schema'");
             db.close();
             db = QSqlDatabase();
             QSqlDatabase::removeDatabase("newer");
         },
         "made by a newer Tallyview (version 99)"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("library.sqlite");
        c.make(path);
        // The bytes are kept so the moved-aside copy can be shown to be unchanged.
        const QByteArray before = ReadFile(path);
        // Work in the background leaves it where it is, and says why it did nothing.
        QString error;
        // In QuickLeavingAlone mode, Open returns null with the reason in the error and moves no
        // file.
        EXPECT_EQ(LibraryStore::Open(path, nullptr, &error, LibraryStore::Check::QuickLeavingAlone), nullptr) << c.name;
        EXPECT_TRUE(error.contains(c.why)) << c.name << ": " << error.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList({"library.sqlite.unreadable-*"}), QStringList()) << c.name;
        QString notice;
        // A normal Open moves the file aside under a name starting "library.sqlite.unreadable-".
        // It names that path in the notice, keeps the bytes as they were, and makes a new library
        // at the current schema that accepts runs.
        auto store = OpenStore(dir, &notice);
        ASSERT_NE(store, nullptr) << c.name;
        EXPECT_TRUE(notice.contains(c.why)) << c.name << ": " << notice.toStdString();
        const QStringList aside = QDir(dir.path()).entryList({"library.sqlite.unreadable-*"});
        ASSERT_EQ(aside.size(), 1) << c.name;
        EXPECT_TRUE(notice.contains(dir.filePath(aside[0]))) << c.name;
        EXPECT_EQ(ReadFile(dir.filePath(aside[0])), before) << c.name;  // as it was
        EXPECT_EQ(store->SchemaVersion(), LibraryStore::CurrentSchema) << c.name;
        std::vector<Library::Run> runs = {MadeRun("/a.3dr", "Vantage", 1, "", "", "")};
        EXPECT_TRUE(store->Put(runs, nullptr)) << c.name;
    }
    // A library of ours opens as it is, without a word.
    QTemporaryDir dir;
    {
        auto store = OpenStore(dir);
        std::vector<Library::Run> runs = {MadeRun("/a.3dr", "Vantage", 1, "", "", "")};
        ASSERT_TRUE(store->Put(runs, nullptr));
    }
    QString notice;
    // A library made by this code reopens with an empty notice and its run still there.
    auto again = OpenStore(dir, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(again->Find("").size(), 1u);
}

// A library of the first version: brought to this one when opened, everything it held kept.
TEST(LibraryStore, ALibraryOfTheFirstVersionIsBroughtUpToDate) {
    QTemporaryDir dir;
    const QString path = dir.filePath("library.sqlite");
    {
        // Builds a schema-1 library by hand: one folder, run 7, and three lines, one of them with
        // a NULL value.
        auto db = QSqlDatabase::addDatabase("QSQLITE", "first");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const char* statement :
             {"CREATE TABLE library_info (name VARCHAR(64) PRIMARY KEY, value TEXT NOT NULL)",
              "CREATE TABLE folder (path TEXT PRIMARY KEY, position INTEGER NOT NULL)",
              "CREATE TABLE run (id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, size BIGINT NOT NULL, modified "
              "BIGINT NOT NULL, inode BIGINT NOT NULL, hash TEXT NOT NULL, state INTEGER NOT NULL, reason TEXT NOT "
              "NULL, run_date TEXT NOT NULL, run_shown TEXT NOT NULL, benchmark TEXT NOT NULL, preset TEXT NOT NULL, "
              "resolution TEXT NOT NULL, score_name TEXT NOT NULL, score DOUBLE PRECISION, gpu TEXT NOT NULL, "
              "driver TEXT NOT NULL, cpu TEXT NOT NULL, memory TEXT NOT NULL, os TEXT NOT NULL, flags TEXT NOT "
              "NULL, search TEXT NOT NULL)",
              "CREATE TABLE line (run_id BIGINT NOT NULL, position INTEGER NOT NULL, kind INTEGER NOT NULL, grp "
              "TEXT NOT NULL, name TEXT NOT NULL, unit TEXT NOT NULL, text TEXT NOT NULL, value DOUBLE PRECISION, "
              "PRIMARY KEY (run_id, position))",
              "CREATE INDEX line_by_name ON line (name)",
              "INSERT INTO library_info VALUES ('application', 'tallyview-library'), ('schema', '1')",
              "INSERT INTO folder VALUES ('/runs', 1)",
              "INSERT INTO run VALUES (7, '/runs/a.3dmark-result', 10, 20, 30, 'abc', 0, '', "
              "'2025-02-01T10:00:00Z', '2025-02-01 11:00:00 +01:00', 'Time Spy', 'Default', '2560 x 1440', "
              "'3DMark score', 16000, 'Tailspin TG-4070', 'Tailspin 561.09', 'Northwind Quasar', '32 GB', "
              "'Windows', '', 'time spy')",
              "INSERT INTO line VALUES (7, 0, 1, 'Time Spy', 'Graphics score', '', '17,600', 17600), "
              "(7, 1, 2, 'Time Spy', 'GPU temperature', '°C', '61.5', 61.5), "
              "(7, 2, 0, 'System', 'Processor', '', 'Northwind Quasar', NULL)"})
            ASSERT_TRUE(query.exec(statement)) << statement << ": " << query.lastError().text().toStdString();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("first");
    }
    QString notice, error;
    auto store = LibraryStore::Open(path, &notice, &error);
    ASSERT_NE(store, nullptr) << error.toStdString();
    // The upgrade happens without a notice.
    EXPECT_EQ(notice, "");
    EXPECT_EQ(store->SchemaVersion(), LibraryStore::CurrentSchema);
    EXPECT_EQ(store->Folders(), QStringList{"/runs"});
    const std::vector<Library::Run> runs = store->Find("gpu:4070 time");
    ASSERT_EQ(runs.size(), 1u);
    // The old size, modified and inode columns become the run's identity, in that order.
    EXPECT_EQ(runs[0].identity, (Library::Identity{10, 20, 30}));
    EXPECT_EQ(runs[0].score, 16000);
    const std::optional<Library::Run> run = store->Get(7);
    ASSERT_TRUE(run.has_value());
    ASSERT_EQ(run->lines.size(), 3u);
    EXPECT_EQ(run->lines[1].name, "GPU temperature");
    EXPECT_EQ(run->lines[1].unit, QString::fromUtf8("°C"));
    EXPECT_EQ(run->lines[1].text, "61.5");
    // Line kind 0 reads back as Summary, and a NULL value as NaN.
    EXPECT_EQ(run->lines[2].kind, Compare::LineKind::Summary);
    EXPECT_TRUE(std::isnan(run->lines[2].value));
    // The trend finds the upgraded line with the benchmark and line names in a different case.
    const auto trend = store->Trend("time spy", "gpu temperature");
    ASSERT_EQ(trend.size(), 1u);
    EXPECT_EQ(trend[0].value, 61.5);
    // It goes on as a library of this version, and opens again without a word.
    std::vector<Library::Run> more = {MadeRun("/runs/b.3dmark-result", "Time Spy", 16100, "", "", "")};
    ASSERT_TRUE(store->Put(more, &error)) << error.toStdString();
    store.reset();
    store = LibraryStore::Open(path, &notice, &error);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(store->Find("").size(), 2u);
}

// Two writers at once (two programs, here two connections on two threads): the busy timeout lets
// each wait for the other, and every run of both is kept.
TEST(LibraryStore, TwoWritersAtOnceKeepEverything) {
    QTemporaryDir dir;
    // The library is made once before the threads start, so they do not both try to create it.
    OpenStore(dir).reset();  // made
    // Each writer opens its own store and puts 20 batches of 25 runs, stopping at its first failed
    // Put. Paths differ by prefix, batch and index, so 1000 distinct runs are expected.
    const auto writer = [&](const QString& prefix, bool* ok) {
        QString error;
        auto store = LibraryStore::Open(dir.filePath("library.sqlite"), nullptr, &error);
        *ok = store != nullptr;
        for (int batch = 0; batch < 20 && *ok; ++batch) {
            std::vector<Library::Run> runs;
            for (int i = 0; i < 25; ++i)
                runs.push_back(
                    MadeRun(QString("/%1/%2-%3.3dr").arg(prefix).arg(batch).arg(i), "Vantage", i, "", "", ""));
            *ok = store->Put(runs, &error);
        }
        EXPECT_EQ(error, "") << prefix.toStdString();
    };
    bool a = false, b = false;
    std::thread first(writer, "a", &a), second(writer, "b", &b);
    first.join();
    second.join();
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    // Every run of both writers must be there, none lost to a busy database.
    EXPECT_EQ(OpenStore(dir)->Find("").size(), 1000u);
}

// The trend of a benchmark: its main score, or any line by name, in the order of the runs.
TEST(LibraryStore, TrendsOfTheScoreAndOfAnyLine) {
    QTemporaryDir dir;
    auto store = OpenStore(dir);
    // The runs are put out of date order; the trend must still list the earlier run first.
    std::vector<Library::Run> runs = {
        MadeRun("/r/2.3dmark-result", "Time Spy", 16100, "g", "561", "2025-02-01T00:00:00Z"),
        MadeRun("/r/1.3dmark-result", "Time Spy", 16000, "g", "560", "2025-01-01T00:00:00Z"),
        MadeRun("/r/3.3dmark-result", "Port Royal", 9000, "g", "561", "2025-01-15T00:00:00Z"),
    };
    ASSERT_TRUE(store->Put(runs, nullptr));
    // An empty line name gives the main score. Runs of the other benchmark are left out.
    const auto trend = store->Trend("time spy", "");
    ASSERT_EQ(trend.size(), 2u);
    EXPECT_DOUBLE_EQ(trend[0].value, 16000);
    EXPECT_EQ(trend[0].driver, "560");
    EXPECT_DOUBLE_EQ(trend[1].value, 16100);
    // Benchmark and line names match regardless of case. The line's values are MadeRun's score ×
    // 1.1.
    const auto graphics = store->Trend("Time Spy", "graphics score");
    ASSERT_EQ(graphics.size(), 2u);
    EXPECT_NEAR(graphics[1].value, 16100 * 1.1, 1e-6);
    EXPECT_TRUE(store->Trend("Time Spy", "no such line").empty());
}

}  // namespace
