// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/CompareTable.h"

#include <QDateTime>
#include <QString>

#include <vector>

// A run as the library keeps it: where its file is and how to tell that the file changed, and
// what was read from it once (the values, the names, the units).
namespace Library {

// What tells a file's content changed without opening it: size, time of the last change and
// inode. A file that is not there has size -1.
struct Identity {
    qint64 size = -1;
    qint64 modified = 0;  // milliseconds since the epoch
    quint64 inode = 0;
    bool exists() const { return size >= 0; }
    bool operator==(const Identity&) const = default;
};
Identity IdentityOf(const QString& path);

// The SHA-1 of a file's bytes, in hex: copies and renamed files have the same. Empty when the
// file cannot be read.
QString ContentHash(const QString& path);

enum class State { Read = 0, Broken = 1, Gone = 2 };

struct Run {
    qint64 id = 0;
    QString path;
    Identity identity;
    QString hash;
    State state = State::Read;
    QString reason;  // why it is broken or gone
    // When the run was made, as the file says (UTC, ISO 8601), and as it shows there.
    QString date, dateShown;
    QString benchmark, preset, resolution;
    QString scoreName;
    double score = Compare::None;
    QString gpu, driver, cpu, memory, os;
    QString flags;                          // "custom" where the run's settings were the user's own
    std::vector<Compare::Run::Line> lines;  // every value read: the trends of any of them

    QString fileName() const;
    QString folder() const;
};

// The run a file read as (CompareRuns::Read) makes: the summary, the benchmark and its main
// score (the first score of the first group), the card, driver and the run's date and settings.
Run FromRead(const Compare::Run& read, const Identity& identity, const QString& hash);

// "2026-03-14 20:13:05 +01:00" (as the files give it) in UTC, ISO 8601; empty when it is none.
QString UtcDate(const QString& shown);

}  // namespace Library
