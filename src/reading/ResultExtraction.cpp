// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultExtraction.h"

#include "reading/ReadError.h"
#include "system/Interruption.h"
#include "system/mFileObj.h"
#include "system/mShellObj.h"
#include "system/mSystemFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ResultExtraction {

mUnZip::Members ReadResultMembers(const DocumentState& state, const QStringList& members, bool resultsOptional,
                                  bool checkOthers, const QStringList& streamed) {
    mUnZip::Options options;
    options.checkOthers = checkOthers;
    options.streamed = streamed;
    // A small document costs less read whole than a piece at a time.
    options.streamFrom = quint64(1) << 20;
    mUnZip::Members read = mUnZip::ReadMembers(state.DocumentPath, members, options);
    const int code = read.outcome.code;
    if (code == mUnZip::PK_FIND && resultsOptional)
        throw ReadError(QStringLiteral("The archive holds none of the documents of a result file (%1).")
                            .arg(members.join(QLatin1String(", "))));
    if (code != mUnZip::PK_OK && code != mUnZip::PK_FIND) throw ReadError(read.outcome.reason);
    if (!resultsOptional && !read.Find(QStringLiteral("Result.xml")))
        throw ReadError(QStringLiteral("Result.xml is missing."));
    return read;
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

void RemoveStaleFiles() {
    const QString temp = mSystemFolder::GetTempFolder();
    if (temp == QLatin1String("/")) return;
    // A copy of standard input is locked by its reader while it lives.
    for (const QString& name : FolderNames(temp)) {
        if (!name.startsWith(QLatin1String("stdin-"))) continue;
        const QString folder = temp + name;
        const int fd =
            ::open(mFileObj::NativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (Interruption::TryLock(fd)) mShellObj::ShellFileOperation(mShellObj::FO_DELETE, folder, QString(), 0);
        ::close(fd);
    }
    // What in-place writing made and an interrupted run left.
    Interruption::RemoveUnlockedFiles(mFileObj::NativePath(temp), "out", ".tmp");
}

}  // namespace ResultExtraction
