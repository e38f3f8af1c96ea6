// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultExtraction.h"

#include "reading/ReadError.h"
#include "reading/mUnZip.h"
#include "system/Interruption.h"
#include "system/mFileObj.h"
#include "system/mShellObj.h"
#include "system/mSystemFolder.h"

#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ResultExtraction {
namespace {

// A folder name that cannot turn into the temporary folder itself or one above it. A byte of the
// document's name that is not UTF-8 becomes "_": the folder's own name is always text.
QString FolderNameFor(const QString& documentPath) {
    QString base = mFileObj::GetFileBaseName(documentPath);
    if (base.isEmpty() || base.count(u'.') == base.size()) return QStringLiteral("result");
    for (qsizetype i = 0; i < base.size(); ++i)
        if (base[i].unicode() >= 0xDC80 && base[i].unicode() <= 0xDCFF && (i == 0 || !base[i - 1].isHighSurrogate()))
            base[i] = u'_';
    return base;
}

}  // namespace

// The member of that name in the folder: written exactly so, or else in any letter case (the
// files come from a platform that ignores case in file names), the first in name order.
QString MemberPath(const QString& folder, const QString& name) {
    const QString exact = folder + u'/' + name;
    if (mFileObj::FileExists(exact, false)) return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + u'/' + entry;
    return exact;
}

void ExtractResultFile(DocumentState& state, const QStringList& members, bool resultsOptional, bool checkOthers) {
    const QString temp = mSystemFolder::GetTempFolder();
    if (temp == QLatin1String("/")) {
        state.ExtractFolder.clear();
        throw ReadError(mSystemFolder::TempFolderProblem());
    }
    state.ExtractFolder = temp + FolderNameFor(state.DocumentPath);
    // What an earlier, failed read of this base name left must not pass for this file's.
    RemoveExtractFolder(state);
    mUnZip::Options options;
    options.checkOthers = checkOthers;
    const int unzipped = mUnZip::Unzip(state.DocumentPath, members, state.ExtractFolder, options);
    const auto fail = [&](const QString& reason) {
        RemoveExtractFolder(state);
        throw ReadError(reason);
    };
    if (unzipped == mUnZip::PK_FIND && resultsOptional)
        fail(QStringLiteral("The archive holds none of the documents of a result file (%1).")
                 .arg(members.join(QLatin1String(", "))));
    if (unzipped > 0 && unzipped != mUnZip::PK_FIND) fail(mUnZip::CollectedMessages().trimmed());
    state.ResultXmlPath = MemberPath(state.ExtractFolder, QStringLiteral("Result.xml"));
    state.SystemInfoXmlPath = MemberPath(state.ExtractFolder, QStringLiteral("SI.xml"));
    if (!resultsOptional && !mFileObj::FileExists(state.ResultXmlPath, false))
        fail(QStringLiteral("Result.xml is missing."));
}

void RemoveExtractFolder(const DocumentState& state) {
    if (state.ExtractFolder.isEmpty()) return;
    mShellObj::ShellFileOperation(mShellObj::FO_DELETE, state.ExtractFolder, QString(),
                                  mShellObj::FOF_SILENT | mShellObj::FOF_NOCONFIRMATION);
}

}  // namespace ResultExtraction

namespace ResultExtraction {
namespace {

// Takes the lock of a lock file, waiting for it or not. The lock is on the file the name leads to
// when it is taken: a holder removes the name before it lets go, so a waiter that got the old
// file tries again. Answers the open descriptor, or -1 with errno set (EWOULDBLOCK: held).
int TakeLock(const QByteArray& path, bool wait) {
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        int locked;
        do {
            locked = flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        struct stat held {
        }, named{};
        if (locked == 0 && fstat(fd, &held) == 0 && stat(path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        const int error = errno;
        ::close(fd);
        if (locked != 0) {
            errno = error;
            return -1;
        }
    }
}

void ReleaseLock(const QByteArray& path, int fd) {
    ::unlink(path.constData());
    ::close(fd);
}

}  // namespace

ExtractionLock::ExtractionLock(const QString& documentPath) {
    // No extraction without a temporary folder: nothing to take turns on.
    const QString temp = mSystemFolder::GetTempFolder();
    if (temp == QLatin1String("/")) return;
    // Reading without the lock could read another file's members: never.
    const QString locks = mSystemFolder::GetLockFolder();
    if (locks == QLatin1String("/")) throw ReadError(mSystemFolder::LockFolderProblem());
    const QString name = FolderNameFor(documentPath);
    m_path = mFileObj::NativePath(locks + name);
    m_fd = TakeLock(m_path, true);
    if (m_fd < 0)
        throw ReadError(QStringLiteral("The lock file %1 cannot be used: %2.")
                            .arg(mFileObj::PathFromNative(m_path), QString::fromLocal8Bit(strerror(errno))));
    // Only a lock held is this run's to take away.
    m_lockGuard.emplace(m_path);
    m_folderGuard.emplace(mFileObj::NativePath(temp + name));
}

ExtractionLock::~ExtractionLock() {
    m_folderGuard.reset();
    m_lockGuard.reset();
    if (m_fd >= 0) ReleaseLock(m_path, m_fd);
}

namespace {

// The names of the folders in a folder (no links), in no order.
QStringList FolderNames(const QString& parent) {
    QStringList names;
    DIR* dir = opendir(mFileObj::NativePath(parent).constData());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            folder = fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (folder) names << mFileObj::PathFromNative(QByteArray(name));
    }
    closedir(dir);
    return names;
}

}  // namespace

void RemoveStaleFolders() {
    const QString temp = mSystemFolder::GetTempFolder();
    const QString locks = mSystemFolder::GetLockFolder();
    if (temp == QLatin1String("/") || locks == QLatin1String("/")) return;
    for (const QString& name : FolderNames(temp)) {
        const QString folder = temp + name;
        // A folder of standard input is locked by its reader; an extraction folder by the lock
        // of its base name.
        if (name.startsWith(QLatin1String("stdin-"))) {
            const int fd =
                ::open(mFileObj::NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) continue;
            if (Interruption::TryLock(fd)) mShellObj::ShellFileOperation(mShellObj::FO_DELETE, folder, QString(), 0);
            ::close(fd);
            continue;
        }
        const QByteArray lockPath = mFileObj::NativePath(locks + name);
        const int fd = TakeLock(lockPath, false);
        if (fd < 0) continue;
        mShellObj::ShellFileOperation(mShellObj::FO_DELETE, folder, QString(), 0);
        ReleaseLock(lockPath, fd);
    }
    // What in-place writing made and an interrupted run left.
    Interruption::RemoveUnlockedFiles(mFileObj::NativePath(temp), "out", ".tmp");
}

}  // namespace ResultExtraction
