// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryStore.h"

#include <QStringList>

#include <atomic>
#include <functional>

// Brings the library up to date with its folders: every result file of the four kinds under them
// (sub-folders too; a loop of links walked once), read on all cores where it is new or its
// identity changed (size, time, inode), a renamed or moved file found again by its content,
// files gone since marked so. Files are never changed.
namespace LibraryIndexer {

struct Outcome {
    int found = 0;                  // result files under the folders
    int read = 0;                   // read now (new or changed)
    int unchanged = 0;              // known and not opened
    int renamed = 0;                // found again at another path
    int gone = 0;                   // marked gone now
    QStringList failures;           // "<path>: <reason>" of files that could not be read
    QStringList unreadableFolders;  // folders that could not be listed
    bool cancelled = false;
    QString error;  // the database's, when writing failed: what was written before stays
};

struct Options {
    int jobs = 0;  // 0: one a processor core
    // Called with how many of the files to read are done, of how many; on the indexing thread.
    std::function<void(int done, int total)> progress;
    const std::atomic_bool* cancel = nullptr;  // set to stop after the files being read
};

// The result files under the folders, sorted; folders that cannot be listed are named.
QStringList ResultFiles(const QStringList& folders, QStringList* unreadable);

// Indexes these files (new, changed, renamed) and, with `folders` given, marks the known runs
// under those folders that are no longer found as gone.
Outcome Index(LibraryStore& store, const QStringList& folders, const Options& options = {});
Outcome IndexFiles(LibraryStore& store, const QStringList& files, const QStringList& folders,
                   const Options& options = {});

// A one-line account: "12 files: 3 read, 9 unchanged, 1 gone; 1 could not be read".
QString Summary(const Outcome& outcome);

}  // namespace LibraryIndexer
