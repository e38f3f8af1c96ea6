// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryQuery.h"
#include "library/LibraryRun.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The library's database: one SQLite file (WAL, a busy timeout so that two programs share it,
// every write in a transaction) reached through Qt SQL, in SQL that PostgreSQL runs as well.
// Used from one thread at a time.
class LibraryStore {
public:
    // Where the library lives: $XDG_DATA_HOME/tallyview/library.sqlite.
    static QString DefaultPath();

    // Opens the database at path, made with its folder when there is none. One that is not a
    // library of ours, is damaged or comes from a newer version is moved aside under a dated name
    // (never deleted) and a new one made; `notice` then says where the old one went. Null with
    // `error` set when no database can be had there at all.
    // `Whole` reads every page to find damage (a moment per hundred megabytes); `Quick` reads the
    // file's header and what tells it is ours, for a program that checked it whole already;
    // `QuickLeavingAlone` as Quick, but a library that is not right stays where it is and Open
    // fails: for work in the background, which has nobody to tell where the old one went.
    enum class Check { Whole, Quick, QuickLeavingAlone };
    static std::unique_ptr<LibraryStore> Open(const QString& path, QString* notice, QString* error,
                                              Check check = Check::Whole);
    ~LibraryStore();
    LibraryStore(const LibraryStore&) = delete;
    LibraryStore& operator=(const LibraryStore&) = delete;

    const QString& path() const { return m_path; }

    // The folders the user gave, in the order given.
    QStringList Folders() const;
    bool AddFolder(const QString& folder, QString* error);
    bool RemoveFolder(const QString& folder, QString* error);

    // Adds the runs or replaces those of their id (or, without one, of their path), with their
    // lines, all in one transaction: all are written or none. Ids are set on the runs.
    bool Put(std::vector<Library::Run>& runs, QString* error);
    // Marks runs gone with the reason, keeping what was read of them.
    bool MarkGone(const std::vector<qint64>& ids, const QString& reason, QString* error);
    // Forgets the runs of these paths, and every run under a folder among them; answers how many.
    int Forget(const QStringList& paths, QString* error);

    // What a rescan needs to know of every run kept: path → (id, identity, hash, state).
    struct Known {
        qint64 id;
        Library::Identity identity;
        QString hash;
        Library::State state;
    };
    QHash<QString, Known> KnownRuns() const;

    // The runs the query selects (without their lines), in the order they were made (those
    // without a date last, by path), the first `limit` of them when it is not negative. `error`
    // tells a query that is not right.
    std::vector<Library::Run> Find(const QString& query, QString* error = nullptr) const;
    std::vector<Library::Run> Find(const LibraryQuery::Where& where, QString* error = nullptr, int limit = -1) const;
    // One run with its lines.
    std::optional<Library::Run> Get(qint64 id) const;
    // The value of a line (by name, any group; the main score when `metric` is empty) for each
    // read run of the benchmark (by name, any case), in the order they were made.
    struct TrendPoint {
        qint64 id;
        QString date, dateShown, gpu, driver, cpu, preset, path;
        double value;
    };
    std::vector<TrendPoint> Trend(const QString& benchmark, const QString& metric, QString* error = nullptr) const;

    int SchemaVersion() const;
    static constexpr int CurrentSchema = 2;

private:
    explicit LibraryStore(QString path, QString connection);
    bool Prepare(QString* error);
    // The id of a value's group, name and unit, added when new; 0 with `error` set when it fails.
    qint64 NameId(const Compare::Run::Line& line, QString* error);
    QString m_path;
    QString m_connection;
    struct NameKey {
        int kind;
        QString group, name, unit;
        bool operator==(const NameKey&) const = default;
    };
    friend size_t qHash(const NameKey& key, size_t seed);
    QHash<NameKey, qint64> m_names;  // the names known to be kept
};
