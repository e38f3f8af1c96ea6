// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultExtraction.h"

#include "reading/ReadError.h"
#include "reading/mUnZip.h"
#include "system/mFileObj.h"
#include "system/mShellObj.h"
#include "system/mSystemFolder.h"

#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

void ExtractResultFile(DocumentState& state, const QStringList& members, bool resultsOptional) {
    const QString temp = mSystemFolder::GetTempFolder();
    if (temp == QLatin1String("/")) {
        state.ExtractFolder.clear();
        throw ReadError(mSystemFolder::TempFolderProblem());
    }
    state.ExtractFolder = temp + FolderNameFor(state.DocumentPath);
    // What an earlier, failed read of this base name left must not pass for this file's.
    RemoveExtractFolder(state);
    const int unzipped = mUnZip::Unzip(state.DocumentPath, members, state.ExtractFolder);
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

ExtractionLock::ExtractionLock(const QString& documentPath) {
    // No extraction without a temporary folder: nothing to take turns on.
    if (mSystemFolder::GetTempFolder() == QLatin1String("/")) return;
    const QString locks = mSystemFolder::GetLockFolder();
    if (locks == QLatin1String("/")) return;
    m_path = mFileObj::NativePath(locks + FolderNameFor(documentPath));
    // The lock is on the file the name leads to when it is taken: a holder removes the name
    // before it lets go, so a waiter that got the old file tries again.
    for (;;) {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return;
        int locked;
        do {
            locked = flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat held {
        }, named{};
        if (locked == 0 && fstat(fd, &held) == 0 && stat(m_path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_fd = fd;
            return;
        }
        ::close(fd);
        if (locked != 0) return;
    }
}

ExtractionLock::~ExtractionLock() {
    if (m_fd < 0) return;
    ::unlink(m_path.constData());
    ::close(m_fd);
}

}  // namespace ResultExtraction
