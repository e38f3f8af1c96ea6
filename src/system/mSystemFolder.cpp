// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mSystemFolder.h"

#include "system/mFileObj.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace mSystemFolder {

namespace {

// A folder of this user's own in $TMPDIR (or /tmp), as GetTempFolder describes; "/" with the
// reason in `problem` when it cannot be used.
QString PrivateFolder(const QString& suffix, QString* problem = nullptr) {
    // An unset or empty TMPDIR falls back to /tmp. Trailing slashes are dropped, so "/tmp/" and
    // "/tmp" both give "/tmp/tallyview-1000" for uid 1000 with an empty suffix.
    QString base = qEnvironmentVariable("TMPDIR");
    if (base.isEmpty()) base = QStringLiteral("/tmp");
    while (base.size() > 1 && base.endsWith(u'/')) base.chop(1);
    const uid_t uid = getuid();
    const QString folder = base + QStringLiteral("/tallyview-") + QString::number(uid) + suffix;
    const QByteArray native = mFileObj::NativePath(folder);
    // Each reason a whole sentence: %1 the folder, %2 the system's reason.
    const auto refuse = [&](const char* text, const QString& why = {}) {
        if (problem) {
            *problem = QCoreApplication::translate("mSystemFolder", text);
            *problem = why.isNull() ? problem->arg(folder) : problem->arg(folder, why);
        }
        return QStringLiteral("/");
    };
    const auto systemReason = [] { return QString::fromLocal8Bit(strerror(errno)); };

    //: %2 is the system's reason
    const char* failed = QT_TRANSLATE_NOOP("mSystemFolder", "The temporary folder %1 cannot be used: %2.");

    // EEXIST is accepted because the folder usually exists from an earlier call; whether it can
    // still be used is decided by the lstat checks below.
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return refuse(failed, systemReason());
    struct stat st {};
    // lstat does not follow links, so a symbolic link placed at that name fails the S_ISDIR test
    // instead of leading elsewhere.
    if (lstat(native.constData(), &st) != 0) return refuse(failed, systemReason());
    if (!S_ISDIR(st.st_mode))
        return refuse(
            QT_TRANSLATE_NOOP("mSystemFolder", "The temporary folder %1 cannot be used: it is not a folder."));
    if (st.st_uid != uid)
        return refuse(
            QT_TRANSLATE_NOOP("mSystemFolder", "The temporary folder %1 cannot be used: it belongs to another user."));
    // Any group or other permission bit refuses the folder, even one the user set later by hand.
    if ((st.st_mode & 077) != 0)
        return refuse(
            QT_TRANSLATE_NOOP("mSystemFolder", "The temporary folder %1 cannot be used: others may use it too."));
    return folder + u'/';
}

}  // namespace

QString GetTempFolder() { return PrivateFolder({}); }

QString TempFolderProblem() {
    QString problem;
    PrivateFolder({}, &problem);
    return problem;
}

QString MakeTempFileName(const QString& prefix) {
    const QString folder = GetTempFolder();
    // "/" is PrivateFolder's refusal marker; here it becomes an empty name.
    if (folder == QLatin1String("/")) return {};
    const QString stem = prefix.isEmpty() ? QStringLiteral("TMP") : prefix.left(3);
    return folder + stem + QString::number(1, 16) + QStringLiteral(".tmp");
}

QString MakeUniqueTempFile(const QString& prefix) {
    const QString folder = GetTempFolder();
    if (folder == QLatin1String("/")) return {};
    const QString stem = prefix.isEmpty() ? QStringLiteral("TMP") : prefix.left(3);
    // Each thread gets its own generator, seeded once from random_device.
    thread_local std::mt19937 random{std::random_device{}()};  // one a thread: callers may run at once
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The random part is 24 bits, at most six hexadecimal digits. O_EXCL makes creation fail
        // with EEXIST when the name is taken, so a fresh name is tried, up to 100 times;
        // O_NOFOLLOW refuses a link at that name.
        QString path = folder + stem + QString::number(random() & 0xFFFFFF, 16) + QStringLiteral(".tmp");
        const int fd =
            open(mFileObj::NativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            return path;
        }
        // Any error other than a taken name would not change with a new name, so the search stops
        // at once.
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace mSystemFolder
