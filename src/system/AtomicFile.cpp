// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/AtomicFile.h"

#include "system/mErrorAPI.h"
#include "system/mFileObj.h"
#include "system/mSystemFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace {

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    if (slash == 0) return "/";
    return path.left(slash);
}

}  // namespace

AtomicFile::AtomicFile(const QString& path) : m_path(path), m_target(mFileObj::NativePath(path)) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(int error) {
    if (!m_failed) {
        m_error = mErrorAPI::GetSystemErrorText(error).trimmed();
        m_errorCode = error;
    }
    m_failed = true;
    Discard();
    return false;
}

void AtomicFile::Discard() {
    if (!m_temp.isEmpty()) ::unlink(m_temp.constData());
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_temp.clear();
    m_tempGuard.reset();
}

// The temporary file is this writer's: locked, so that a later run does not take it for one an
// interrupted run left, and taken away if this run is interrupted.
void AtomicFile::Claim() {
    Interruption::TryLock(m_fd);
    m_tempGuard.emplace(m_temp);
}

bool AtomicFile::open() {
    if (m_target.isEmpty()) return Fail(ENOENT);
    struct stat st {};
    mode_t mode = 0666;
    if (lstat(m_target.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(m_target.constData(), resolved)) m_target = resolved;
    }
    const bool exists = stat(m_target.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return Fail(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) {
        // /dev/null, a terminal, a pipe: written as they are.
        m_fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0) return Fail(errno);
        m_direct = true;
        return true;
    }
    if (exists) mode = st.st_mode & 07777;

    thread_local std::mt19937_64 random{std::random_device{}()};  // one a thread: writers may run at once
    const QByteArray folder = FolderOf(m_target);
    int error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temp = folder + "/.tallyview-" + QByteArray::number(quint64(random()), 36) + ".tmp";
        m_fd = ::open(m_temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            Claim();
            break;
        }
        m_temp.clear();
        error = errno;
        if (error != EEXIST) break;
    }
    if (m_fd < 0) {
        // A file the user may write in a folder they may not: written in place, as the only
        // way there is.
        if (exists && (error == EACCES || error == EPERM)) return OpenInPlace();
        return Fail(error);
    }
    if (!exists) {
        // The usual permissions for a new file.
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    } else if (fchown(m_fd, st.st_uid, st.st_gid) != 0) {
        // The replaced file's owner and group where the process may give them; else its group
        // alone, where the process belongs to it.
        [[maybe_unused]] const int ignored = fchown(m_fd, uid_t(-1), st.st_gid);
    }
    if (fchmod(m_fd, mode) != 0) return Fail(errno);
    return true;
}

bool AtomicFile::OpenInPlace() {
    // The destination must be writable, or nothing is made at all.
    if (access(m_target.constData(), W_OK) != 0) return Fail(errno);
    const QString temp = mSystemFolder::MakeUniqueTempFile(QStringLiteral("out"));
    if (temp.isEmpty()) return Fail(EACCES);
    m_temp = mFileObj::NativePath(temp);
    m_fd = ::open(m_temp.constData(), O_RDWR | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0) return Fail(errno);
    Claim();
    m_inPlace = true;
    return true;
}

// The content made in the temporary file (still open, and locked), copied over the destination.
bool AtomicFile::CopyInPlace() {
    const int in = m_fd;
    if (::lseek(in, 0, SEEK_SET) != 0) return Fail(errno);
    const int out = ::open(m_target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0) return Fail(errno);
    char buffer[64 * 1024];
    int error = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) error = errno;
            break;
        }
        for (ssize_t done = 0; done < n && !error;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0)
                error = w < 0 ? errno : EIO;
            else
                done += w;
        }
        if (error) break;
    }
    if (!error && ::fsync(out) != 0) error = errno;
    if (::close(out) != 0 && !error) error = errno;
    if (error) return Fail(error);
    return true;
}

bool AtomicFile::write(const char* data, qint64 size) {
    if (m_failed || m_fd < 0) return false;
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        if (n == 0) return Fail(EIO);
        data += n;
        size -= n;
    }
    return true;
}

bool AtomicFile::commit() {
    if (m_failed || m_fd < 0) return false;
    if (m_direct) {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || Fail(errno);
    }
    if (::fsync(m_fd) != 0) return Fail(errno);
    // The temporary file stays open, and so locked, until it has its place.
    if (m_inPlace) {
        if (!CopyInPlace()) return false;
        ::unlink(m_temp.constData());
    } else if (::rename(m_temp.constData(), m_target.constData()) != 0) {
        return Fail(errno);
    }
    m_temp.clear();
    m_tempGuard.reset();
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0 || Fail(errno);
}
