// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mShellObj.h"

#include "system/AtomicFile.h"
#include "system/Prompts.h"
#include "system/mErrorAPI.h"
#include "system/mFileObj.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mShellObj {
namespace {

// Default launcher that CurrentLauncher falls back to when none is installed; it runs programs
// through QProcess.
class ProcessLauncher final : public Launcher {
public:
    int start(const QString& program, const QStringList& args, const QString& folder,
              const Finished& finished) override {
        // A name without a slash is looked up in PATH, while a name with one, such as "./tool", is
        // used as given. When nothing in PATH matches, findExecutable answers empty, which becomes
        // ENOENT, the code ShellRunAs checks to tell that pkexec is missing.
        const QString resolved = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
        if (resolved.isEmpty()) return ENOENT;
        // Checked in advance so that a file which exists but cannot be executed answers its own
        // errno, such as EACCES, rather than a generic start failure.
        if (access(resolved.toLocal8Bit().constData(), X_OK) != 0) return errno;
        if (!finished) {
            // errno is cleared first so that a stale value from earlier calls is not reported;
            // when startDetached fails without setting it, ENOEXEC is answered instead.
            errno = 0;
            if (QProcess::startDetached(resolved, args, folder)) return 0;
            return errno != 0 ? errno : ENOEXEC;
        }
        // Watched to its end. Without a parent: a process still running when the program
        // ends is left running, never killed.
        auto* process = new QProcess;
        process->setProgram(resolved);
        process->setArguments(args);
        if (!folder.isEmpty()) process->setWorkingDirectory(folder);
        // Standard input and output go to the null device. Standard error stays on a pipe so the
        // finished handler can read it and pass it on as errorOutput.
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        // The process object is the context, so the handler runs from the event loop. It reads
        // standard error before scheduling the object's deletion, and a crash is reported to
        // finished as -1.
        QObject::connect(process, &QProcess::finished, process,
                         [process, finished](int code, QProcess::ExitStatus status) {
                             const QByteArray errors = process->readAllStandardError();
                             process->deleteLater();
                             finished(status == QProcess::NormalExit ? code : -1, errors);
                         });
        errno = 0;
        // waitForStarted(-1) blocks until the start has succeeded or failed, so the caller gets a
        // start error at once while the ending still arrives later through finished.
        process->start();
        if (!process->waitForStarted(-1)) {
            const int error = errno != 0 ? errno : ENOEXEC;
            // The process never started, so it is deleted here and start answers the error instead
            // of calling finished.
            delete process;
            return error;
        }
        return 0;
    }
};

// g_launcher, set by SetLauncher, takes precedence when it is non-null; it is not owned here, so
// no launcher is ever deleted.
ProcessLauncher g_processLauncher;
Launcher* g_launcher = nullptr;

// Zero means success and shows nothing; any other errno code shows one warning with the system's
// text for it.
void Report(int code) {
    if (code != 0) Prompts::ShowWarning(mErrorAPI::GetSystemErrorText(code));
}

// Whether path is this program's own executable, by any name or link.
bool IsOwnExecutable(const QString& path) {
    // Device and inode are compared, so a symbolic link, a hard link or any other path to the
    // running executable counts as the same file. If either stat fails, the answer is false and
    // the file goes to xdg-open.
    struct stat own {
    }, other{};
    return stat(QCoreApplication::applicationFilePath().toLocal8Bit().constData(), &own) == 0 &&
           stat(mFileObj::NativePath(path).constData(), &other) == 0 && own.st_dev == other.st_dev &&
           own.st_ino == other.st_ino;
}

// What the warning calls a document or address that nothing opened.
QString ShownName(const QString& file) { return file.startsWith(u'/') ? QFileInfo(file).fileName() : file; }

// Removes name inside the open folder dirFd, descending into folders without ever following
// a symbolic link. Answers false when anything stayed.
bool RemoveAt(int dirFd, const char* name) {
    // AT_SYMLINK_NOFOLLOW examines a link itself, so a link to a folder counts as a non-folder and
    // is unlinked, never descended into. An entry that is already gone (ENOENT) counts as removed.
    struct stat st {};
    if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return unlinkat(dirFd, name, 0) == 0 || errno == ENOENT;

    // O_DIRECTORY and O_NOFOLLOW make the open fail if name was swapped for a link or a non-folder
    // after the fstatat check. From here on, children are reached relative to fd rather than by a
    // path.
    const int fd = openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    // fdopendir takes over fd when it succeeds, so closedir closes it later; only on failure must
    // fd be closed by hand.
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    bool ok = true;
    while (const dirent* entry = readdir(dir)) {
        const char* child = entry->d_name;
        // "." and ".." are skipped, because recursing into them would climb upward or loop.
        if (child[0] == '.' && (child[1] == 0 || (child[1] == '.' && child[2] == 0))) continue;
        // The recursive call comes before && ok, so every child is still tried after a failure; ok
        // only records that something stayed.
        ok = RemoveAt(fd, child) && ok;
    }
    closedir(dir);
    // The folder itself goes last, once it is emptied; a child that stayed makes this removal fail
    // too.
    return unlinkat(dirFd, name, AT_REMOVEDIR) == 0 && ok;
}

}  // namespace

Launcher& CurrentLauncher() { return g_launcher ? *g_launcher : g_processLauncher; }

void SetLauncher(Launcher* launcher) { g_launcher = launcher; }

void ShellOpen(const QString& file, const QString& parameters, const QString& folder, int,
               const QString& noProgramText) {
    // An empty file is reported as ENOENT, and nothing is started.
    if (file.isEmpty()) {
        Report(ENOENT);
        return;
    }
    // Our own executable is started with no finished handler, so it runs on its own; parameters is
    // passed as one argument and is not split at spaces.
    if (IsOwnExecutable(file)) {
        const QStringList args = parameters.isEmpty() ? QStringList{} : QStringList{parameters};
        Report(CurrentLauncher().start(file, args, folder, {}));
        return;
    }
    // The warning text is fixed now and captured by value, because the handler runs from the event
    // loop after ShellOpen has returned. For "/home/u/report.csv", ShownName gives "report.csv",
    // while a web address stays whole.
    const QString noProgram =
        noProgramText.isEmpty()
            ? QCoreApplication::translate("mShellObj", "No program is set up to open %1.").arg(ShownName(file))
            : noProgramText;
    // Failing to start xdg-open warns at once with the system's text. An xdg-open that ends with a
    // non-zero status, or crashes (-1), shows the noProgram warning later.
    Report(
        CurrentLauncher().start(QStringLiteral("xdg-open"), {file}, folder, [noProgram](int status, const QByteArray&) {
            if (status != 0) Prompts::ShowWarning(noProgram);
        }));
}

void ShellOpen(const QString& file, const std::function<void()>& noProgram) {
    // The callback takes the place of the warning box, so with an empty noProgram a failed open
    // says nothing; a failure to start xdg-open still warns through Report.
    Report(CurrentLauncher().start(QStringLiteral("xdg-open"), {file}, {}, [noProgram](int status, const QByteArray&) {
        if (status != 0 && noProgram) noProgram();
    }));
}

int ShellRunAs(const QString& program, const QString& parameters, const QString& folder, int,
               const Launcher::Finished& finished) {
    // With folder "/opt/tool" and program "setup", pkexec gets "/opt/tool/setup" as its first
    // argument and then parameters as one more argument; with an empty folder, program is passed
    // as given.
    const QString path = folder.isEmpty() ? program : folder + u'/' + program;
    QStringList args{path};
    if (!parameters.isEmpty()) args << parameters;
    // From the default launcher, ENOENT means pkexec itself was not found in PATH, so it gets its
    // own message; any other error goes through Report. The code is returned either way.
    const int error = CurrentLauncher().start(QStringLiteral("pkexec"), args, folder, finished);
    if (error == ENOENT)
        Prompts::ShowWarning(QCoreApplication::translate(
            "mShellObj",
            "This needs administrator rights, and pkexec, the program that asks for them, is not "
            "installed."));
    else
        Report(error);
    return error;
}

namespace {

bool CopyFile(const QString& source, const QString& destination, int flags) {
    const QByteArray from = mFileObj::NativePath(source);
    const QByteArray to = mFileObj::NativePath(destination);
    const auto fail = [](const QString& text) {
        Prompts::ShowWarning(text);
        return false;
    };
    struct stat sourceStat {};
    // An empty source is reported as ENOENT without calling stat.
    if (source.isEmpty() || stat(from.constData(), &sourceStat) != 0) {
        const int error = source.isEmpty() ? ENOENT : errno;
        return fail(QCoreApplication::translate("mShellObj", "Cannot copy %1: %2")
                        .arg(source, mErrorAPI::GetSystemErrorText(error).trimmed()));
    }
    struct stat destinationStat {};
    const bool exists = stat(to.constData(), &destinationStat) == 0;
    // The same device and inode means the destination is the source under another path or link, so
    // the copy is refused before anything is opened.
    if (exists && destinationStat.st_dev == sourceStat.st_dev && destinationStat.st_ino == sourceStat.st_ino)
        return fail(
            QCoreApplication::translate("mShellObj", "%1 is the file itself; a file cannot be copied onto itself.")
                .arg(destination));
    // Cancel, or closing the question, answers false without any further warning and leaves the
    // destination untouched.
    if (exists && !(flags & FOF_NOCONFIRMATION)) {
        const Prompts::Answer answer = Prompts::ShowMessage(
            QCoreApplication::translate("mShellObj", "%1 already exists.\r\nDo you want to replace it?")
                .arg(destination),
            Prompts::Icon::Question, Prompts::Buttons::OkCancel);
        if (answer != Prompts::Answer::Ok) return false;
    }
    const int in = open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(QCoreApplication::translate("mShellObj", "Cannot copy %1: %2")
                        .arg(source, mErrorAPI::GetSystemErrorText(errno).trimmed()));
    AtomicFile out(destination);
    // If open fails, ok is false, so the loop is skipped and commit is never tried; the warning
    // then takes its text from out.errorString.
    bool ok = out.open();
    const qint64 total = sourceStat.st_size;
    qint64 done = 0;
    const bool showProgress = !(flags & FOF_SILENT);
    //: the title of the progress of a file's copy
    const QString copying = QCoreApplication::translate("mShellObj", "Copying ...");
    char buffer[64 * 1024];
    int readError = 0;
    while (ok) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0) {
            // A read interrupted by a signal is retried. Any other read error is kept in
            // readError, so the warning names it rather than an output error.
            if (errno == EINTR) continue;
            readError = errno;
            ok = false;
            break;
        }
        if (n == 0) break;
        ok = out.write(buffer, n);
        done += n;
        // During the loop, progress is held at total - 1 because DialogPrompts::progress closes
        // its dialog once done reaches total. A 100-byte file read in one chunk reports 99 of 100
        // here and 100 of 100 after commit.
        if (showProgress) Prompts::Current().progress(copying, qMin(done, total - 1), total);
    }
    close(in);
    // commit is reached only when every read and write succeeded.
    ok = ok && out.commit();
    // This runs after a failure as well, so any progress dialog that was opened gets closed.
    if (showProgress) Prompts::Current().progress(copying, total, total);
    if (!ok) {
        // A read error is described by its errno text; otherwise the failure came from the output
        // file, whose errorString is used.
        const QString why = readError ? mErrorAPI::GetSystemErrorText(readError).trimmed() : out.errorString();
        return fail(QCoreApplication::translate("mShellObj", "Cannot copy %1 to %2: %3").arg(source, destination, why));
    }
    return true;
}

}  // namespace

// Only FO_COPY and FO_DELETE do anything; any other operation, or a delete with an empty source,
// answers false.
bool ShellFileOperation(FileOperation operation, const QString& source, const QString& destination, int flags) {
    if (operation == FO_COPY) return CopyFile(source, destination, flags);
    if (operation != FO_DELETE || source.isEmpty()) return false;
    QString path = source;
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    // Trailing slashes were stripped, keeping a lone "/", so that "link/" names the link itself;
    // with the slash kept, fstatat would follow the link to its folder.
    const QByteArray native = mFileObj::NativePath(path);
    // AT_FDCWD makes a relative source resolve against the current working folder.
    return RemoveAt(AT_FDCWD, native.constData());
}

}  // namespace mShellObj
