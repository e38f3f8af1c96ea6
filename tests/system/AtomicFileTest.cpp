// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "system/AtomicFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Writes bytes to path with AtomicFile; answers an empty text or the reason it failed.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) return {};
    return file.errorString();
}

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// Runs work in a child process as an ordinary user (nobody, when the tests run as root: root
// may write anywhere); answers the child's exit status.
template <typename Work>
int AsOrdinaryUser(Work work) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0)) _exit(3);
        _exit(work());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

uid_t OrdinaryUser() { return geteuid() == 0 ? Nobody : geteuid(); }

struct stat Stat(const QString& path) {
    struct stat st {};
    stat(path.toLocal8Bit().constData(), &st);
    return st;
}

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The ordinary user may pass through the folders above.
        chmod(QDir::tempPath().toLocal8Bit().constData(), 0711);
        chmod(m_dir.path().toLocal8Bit().constData(), 0755);
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
    }
    QString Out(const QString& name = {}) const {
        return name.isEmpty() ? m_dir.filePath("out") : m_dir.filePath("out/" + name);
    }
    void Own(const QString& path, mode_t mode) {
        ASSERT_EQ(chown(path.toLocal8Bit().constData(), OrdinaryUser(), gid_t(-1)), 0);
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), mode), 0);
    }
    QTemporaryDir m_dir;
};

// The content is made whole in the program's temporary folder first; the destination is cut
// and written only then, so a write that fails before (here: no room in the temporary folder)
// leaves it as it was.
TEST_F(AtomicFileTest, AWritableFileInAFolderThatIsNotIsWrittenInPlaceOnlyOnceComplete) {
    const QString target = Out("report.txt");
    WriteFile(target, "old content that is longer");
    Own(target, 0640);
    const QString temp = m_dir.filePath("temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    Own(temp, 0700);
    ASSERT_EQ(chmod(Out().toLocal8Bit().constData(), 0555), 0);  // no new files in here
    const auto write = [&](const QByteArray& content, rlim_t limit) {
        return AsOrdinaryUser([&] {
            qputenv("TMPDIR", temp.toLocal8Bit());
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
            return WriteFileAtomically(target, content).isEmpty() ? 0 : 1;
        });
    };
    EXPECT_EQ(write(QByteArray(8192, 'x'), 4096), 1);
    EXPECT_EQ(ReadFile(target), "old content that is longer");
    EXPECT_EQ(write("new", RLIM_INFINITY), 0);
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(FolderEntries(Out()), QStringList{"report.txt"});
    EXPECT_EQ(Stat(target).st_mode & 07777, 0640u);
    // Nothing left of the content made in the temporary folder.
    const QString own = temp + "/tallyview-" + QString::number(OrdinaryUser());
    EXPECT_TRUE(FolderEntries(own).isEmpty()) << FolderEntries(own).join(u',').toStdString();
    chmod(Out().toLocal8Bit().constData(), 0755);
}

TEST_F(AtomicFileTest, AFileThatMayNotBeWrittenInAFolderThatMayNotIsRefusedUntouched) {
    const QString target = Out("report.txt");
    WriteFile(target, "old");
    ASSERT_EQ(chmod(target.toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(chmod(Out().toLocal8Bit().constData(), 0555), 0);
    EXPECT_EQ(AsOrdinaryUser([&] { return WriteFileAtomically(target, "new").isEmpty() ? 0 : 1; }), 1);
    EXPECT_EQ(ReadFile(target), "old");
    chmod(Out().toLocal8Bit().constData(), 0755);
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndOwner) {
    const QString target = Out("report.txt");
    WriteFile(target, "old");
    Own(target, 0604);
    ASSERT_EQ(chmod(Out().toLocal8Bit().constData(), 0777), 0);
    // Written by its owner: mode kept; written by root for another user: owner kept too.
    EXPECT_EQ(AsOrdinaryUser([&] { return WriteFileAtomically(target, "mine").isEmpty() ? 0 : 1; }), 0);
    EXPECT_EQ(ReadFile(target), "mine");
    EXPECT_EQ(Stat(target).st_mode & 07777, 0604u);
    EXPECT_EQ(Stat(target).st_uid, OrdinaryUser());
    EXPECT_TRUE(WriteFileAtomically(target, "theirs").isEmpty());
    EXPECT_EQ(Stat(target).st_uid, OrdinaryUser());
    EXPECT_EQ(Stat(target).st_mode & 07777, 0604u);
    EXPECT_EQ(FolderEntries(Out()), QStringList{"report.txt"});
}

}  // namespace
