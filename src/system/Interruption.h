// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// What a run leaves while it works (temporary files, the copy of standard input) is taken
// away when the run is interrupted by a signal, and what an interrupted run of this user left
// is taken away by the next one.
namespace Interruption {

// From now on SIGINT, SIGTERM and SIGHUP end the process only after every registered path is
// removed. Call before any thread starts: the signals are then taken by one thread of their own.
// Programs that start other programs must not use it (those would inherit the blocked signals).
void RemoveRegisteredOnSignals();

// Where the reader of the output went away (a closed pipe, `| head`): takes away every
// registered path, then ends the process as SIGPIPE would have, quietly. Programs that write to
// pipes ignore SIGPIPE so that a write fails with EPIPE and this can run first.
[[noreturn]] void EndForClosedOutput();

// A path (file or folder, removed with what is in it; links are not followed) that goes if the
// process is interrupted while the guard lives.
class RemoveIfInterrupted {
public:
    explicit RemoveIfInterrupted(const QByteArray& path);
    ~RemoveIfInterrupted();
    RemoveIfInterrupted(const RemoveIfInterrupted&) = delete;
    RemoveIfInterrupted& operator=(const RemoveIfInterrupted&) = delete;

private:
    QByteArray m_path;
};

// Removes the files of `folder` whose names start with `prefix` and end with `suffix`, that this
// user owns and that no process holds a lock on (the writers lock what they write): what an
// interrupted run left.
void RemoveUnlockedFiles(const QByteArray& folder, const QByteArray& prefix, const QByteArray& suffix);

// An exclusive lock on an open file or folder, taken without waiting; false when another holds it.
bool TryLock(int fd);

}  // namespace Interruption
