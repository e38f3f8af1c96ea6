// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/Interruption.h"

#include "system/mFileObj.h"
#include "system/mShellObj.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

namespace Interruption {
namespace {

// Guards g_paths, which the guards' constructors and destructors change on their own threads while
// the signal thread may be removing the paths.
std::mutex g_mutex;
std::vector<QByteArray> g_paths;

// The signals that RemoveRegisteredOnSignals blocks and its thread waits for.
sigset_t Signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

void RemoveAll() {
    // The lock is held through every deletion, so a guard ending on another thread waits until the
    // removal is done instead of changing the list under it.
    const std::lock_guard lock(g_mutex);
    // The newest first: a file inside a folder registered before it.
    for (auto it = g_paths.rbegin(); it != g_paths.rend(); ++it)
        mShellObj::ShellFileOperation(mShellObj::FO_DELETE, mFileObj::PathFromNative(*it), QString(),
                                      mShellObj::FOF_SILENT | mShellObj::FOF_NOCONFIRMATION);
    g_paths.clear();
}

// Takes away every registered path, then ends the process by the signal, as it would have ended
// without the cleanup.
[[noreturn]] void RemoveAllAndEndBy(int signal) {
    RemoveAll();
    // The default action is restored and the signal unblocked in this thread before raising it, so
    // the process ends with the signal's own status; `_Exit(128 + signal)` is reached only if
    // raise returns, for example 130 for SIGINT (2).
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace

void EndForClosedOutput() { RemoveAllAndEndBy(SIGPIPE); }

void RemoveRegisteredOnSignals() {
    const sigset_t set = Signals();
    // Blocked here before any other thread starts, so that every later thread inherits the mask
    // and only sigwait takes these signals.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int signal = 0;
        // sigwait answers an error number on failure, so it is simply waited on again.
        while (sigwait(&set, &signal) != 0) {
        }
        RemoveAllAndEndBy(signal);
    }).detach();
}

RemoveIfInterrupted::RemoveIfInterrupted(const QByteArray& path) : m_path(path) {
    const std::lock_guard lock(g_mutex);
    g_paths.push_back(m_path);
}

RemoveIfInterrupted::~RemoveIfInterrupted() {
    const std::lock_guard lock(g_mutex);
    // From the newest, so that of two guards on one path the later guard removes the later entry;
    // `std::next(it).base()` is the forward iterator to the same element.
    for (auto it = g_paths.rbegin(); it != g_paths.rend(); ++it)
        if (*it == m_path) {
            g_paths.erase(std::next(it).base());
            break;
        }
}

bool TryLock(int fd) {
    int locked;
    do {
        // Retried when a signal interrupts it; with LOCK_NB a lock held elsewhere fails at once.
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0;
}

void RemoveUnlockedFiles(const QByteArray& folder, const QByteArray& prefix, const QByteArray& suffix) {
    DIR* dir = opendir(folder.constData());
    if (!dir) return;
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        // The size check rejects names where prefix and suffix overlap, such as "abc" for prefix
        // "ab" and suffix "bc".
        if (!name.startsWith(prefix) || !name.endsWith(suffix) || name.size() < prefix.size() + suffix.size()) continue;
        // O_NOFOLLOW keeps a link from being opened and O_NONBLOCK keeps a FIFO from blocking the
        // open; only regular files of the effective user are unlinked, and the lock is still held
        // while unlinking.
        const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && TryLock(fd))
            unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    closedir(dir);
}

}  // namespace Interruption
