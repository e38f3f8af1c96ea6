// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "system/Prompts.h"
#include "system/mErrorAPI.h"
#include "system/mShellObj.h"
#include "system/mSystemFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Known error numbers, zero included, give the system's text followed by a newline. A number with
// no system text gives a fixed text with no newline.
TEST(GetSystemErrorText, GivesTheSystemTextWithALineBreak) {
    EXPECT_EQ(mErrorAPI::GetSystemErrorText(ENOENT), "No such file or directory\n");
    EXPECT_EQ(mErrorAPI::GetSystemErrorText(0), "Success\n");
    EXPECT_EQ(mErrorAPI::GetSystemErrorText(987654), "Unknown error.");
}

// Points TMPDIR at a folder of the test's own for its lifetime.
class TempDirOverride {
public:
    // Keeps the old value so that the destructor can put it back when the object goes out of
    // scope, which also happens when an assertion ends the test early.
    explicit TempDirOverride(const QString& path) : m_old(qgetenv("TMPDIR")) { qputenv("TMPDIR", path.toLocal8Bit()); }
    ~TempDirOverride() { qputenv("TMPDIR", m_old); }

private:
    QByteArray m_old;
};

// The folder GetTempFolder is expected to choose under base is a subfolder named with a fixed
// prefix and the numeric user id, ending in exactly one slash.
QString ExpectedFolder(const QString& base) { return base + "/tallyview-" + QString::number(getuid()) + "/"; }

TEST(GetTempFolder, CreatesAPrivateFolderEndingInOneSeparator) {
    QTemporaryDir base;
    // The slash added to TMPDIR checks that the result still has one separator between base and
    // subfolder, not two.
    const TempDirOverride tmp(base.path() + "/");
    const QString folder = mSystemFolder::GetTempFolder();
    EXPECT_EQ(folder, ExpectedFolder(base.path()));
    // lstat, not stat, so that a link in the folder's place would be examined itself and not its
    // target; the permission bits must be exactly owner read, write and search.
    struct stat st {};
    ASSERT_EQ(lstat(folder.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(mSystemFolder::GetTempFolder(), folder);  // a second call reuses it
}

// Describes one way of occupying the expected folder's path before GetTempFolder runs. prepare
// gets that path without its trailing slash, plus a second folder that must stay untouched.
struct UnsafeFolderCase {
    const char* name;
    void (*prepare)(const QString& folder, const QString& elsewhere);
};

class UnsafeTempFolder : public testing::TestWithParam<UnsafeFolderCase> {};

TEST_P(UnsafeTempFolder, IsRefused) {
    QTemporaryDir base;
    QTemporaryDir elsewhere;
    const TempDirOverride tmp(base.path());
    QString folder = ExpectedFolder(base.path());
    // Dropping the trailing separator makes mkdir, link and WriteFile act on the folder's own
    // name.
    folder.chop(1);
    GetParam().prepare(folder, elsewhere.path());

    // In each refused case the folder is given as "/", and MakeTempFileName then gives an empty
    // name. The second folder must still be empty afterwards, so nothing was written through a
    // link.
    EXPECT_EQ(mSystemFolder::GetTempFolder(), "/");
    EXPECT_EQ(mSystemFolder::MakeTempFileName(""), "");
    EXPECT_TRUE(FolderEntries(elsewhere.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsafeTempFolder,
    testing::Values(UnsafeFolderCase{"open_to_others",
                                     [](const QString& f, const QString&) {
                                         QDir().mkdir(f);
                                         // chmod after mkdir sets 0755 whatever the umask is,
                                         // which leaves the folder readable and searchable by
                                         // others.
                                         chmod(f.toLocal8Bit().constData(), 0755);
                                     }},
                    UnsafeFolderCase{"a_symlink_to_another_folder",
                                     [](const QString& f, const QString& elsewhere) { QFile::link(elsewhere, f); }},
                    UnsafeFolderCase{"a_file", [](const QString& f, const QString&) { WriteFile(f, "x"); }}),
    testing_support::CaseName());

// There is no TMPDIR override here, so this runs in the real temporary folder. An empty prefix
// gives "TMP" and "report" is cut to "rep", both followed by 1 and ".tmp". Repeated calls give the
// same name, and the file is not created.
TEST(MakeTempFileName, FormsTheSameNameWithoutCreatingAFile) {
    const QString first = mSystemFolder::MakeTempFileName("");
    EXPECT_EQ(first, mSystemFolder::GetTempFolder() + "TMP1.tmp");
    EXPECT_EQ(mSystemFolder::MakeTempFileName(""), first);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(mSystemFolder::MakeTempFileName("report"), mSystemFolder::GetTempFolder() + "rep1.tmp");
}

// The folder holds nested files, a link to an outside folder and a link to an outside file. After
// the delete the folder is gone and the outside file keeps its content, so the links were removed,
// not followed.
TEST(ShellFileOperation, DeletesAFolderWithoutFollowingLinks) {
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString keep = outside.filePath("keep.txt");
    WriteFile(keep, "keep");
    const QString victim = dir.filePath("victim");
    QDir().mkpath(victim + "/sub/deeper");
    WriteFile(victim + "/a.xml", "a");
    WriteFile(victim + "/sub/deeper/b.xml", "b");
    QFile::link(outside.path(), victim + "/sub/link-to-folder");
    QFile::link(keep, victim + "/link-to-file");

    EXPECT_TRUE(mShellObj::ShellFileOperation(mShellObj::FO_DELETE, victim, "",
                                              mShellObj::FOF_SILENT | mShellObj::FOF_NOCONFIRMATION));
    EXPECT_FALSE(QFileInfo::exists(victim));
    EXPECT_EQ(ReadFile(keep), "keep");

    // A link given as the source is removed itself.
    const QString link = dir.filePath("link");
    QFile::link(outside.path(), link);
    EXPECT_TRUE(mShellObj::ShellFileOperation(mShellObj::FO_DELETE, link, "", 0));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FolderEntries(outside.path()), QStringList{"keep.txt"});

    // A source that does not exist counts as success; an empty source is refused.
    EXPECT_TRUE(mShellObj::ShellFileOperation(mShellObj::FO_DELETE, dir.filePath("missing"), "", 0));
    EXPECT_FALSE(mShellObj::ShellFileOperation(mShellObj::FO_DELETE, "", "", 0));
}

// Only our own executable is started directly; every document and address, executable bit or
// not, goes to the desktop's opener.
TEST(ShellOpen, StartsOnlyItsOwnExecutableAndHandsEverythingElseToTheOpener) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    QTemporaryDir dir;
    const QString report = dir.filePath("report.txt");
    // The report is a shell script with the owner's execute bit set, yet it must still go to the
    // opener.
    WriteFile(report, "#!/bin/sh\n");
    QFile::setPermissions(report, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString own = QCoreApplication::applicationFilePath();
    // A link to the program's own executable is treated like the executable: the second start gets
    // its argument directly.
    QFile::link(own, dir.filePath("own-link"));

    // The argument stays one list entry, so the blanks in the path do not split it.
    mShellObj::ShellOpen(own, "/path with blanks/run1.3dr", "", mShellObj::SW_SHOWNORMAL);
    mShellObj::ShellOpen(dir.filePath("own-link"), "run2.3dr", "", mShellObj::SW_SHOWNORMAL);
    mShellObj::ShellOpen(report, "", "", mShellObj::SW_SHOWNORMAL);
    // /bin/sh is executable but not the program's own, so only its path goes to xdg-open and "-c
    // true" does not appear in the arguments.
    mShellObj::ShellOpen("/bin/sh", "-c true", "", mShellObj::SW_SHOWNORMAL);
    mShellObj::ShellOpen("mailto:someone@example.com?subject=Hello", "", "", mShellObj::SW_SHOWNORMAL);

    ASSERT_EQ(launcher.starts.size(), 5u);
    EXPECT_EQ(launcher.starts[0].program, own);
    EXPECT_EQ(launcher.starts[0].args, QStringList{"/path with blanks/run1.3dr"});
    EXPECT_EQ(launcher.starts[1].args, QStringList{"run2.3dr"});
    EXPECT_EQ(launcher.starts[2].program, "xdg-open");
    EXPECT_EQ(launcher.starts[2].args, QStringList{report});
    EXPECT_EQ(launcher.starts[3].program, "xdg-open");
    EXPECT_EQ(launcher.starts[3].args, QStringList{"/bin/sh"});
    EXPECT_EQ(launcher.starts[4].args, QStringList{"mailto:someone@example.com?subject=Hello"});
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(ShellOpen, ARefusalShowsOneWarningWithTheSystemText) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    // Setting result makes the start fail with ENOENT. The single warning carries the system text
    // for it, trailing line break included.
    launcher.result = ENOENT;
    mShellObj::ShellOpen("/some/report.txt", "", "", mShellObj::SW_SHOWNORMAL);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "No such file or directory\n");
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Warning);
}

// The opener's failure is told once it has ended; success says nothing.
TEST(ShellOpen, AnOpenerThatFailsIsReportedWhenItEnds) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mShellObj::ShellOpen("/some/report.txt", "", "", mShellObj::SW_SHOWNORMAL);
    mShellObj::ShellOpen("https://example.com/help", "", "", mShellObj::SW_SHOWNORMAL);
    mShellObj::ShellOpen("/some/other.txt", "", "", mShellObj::SW_SHOWNORMAL);
    EXPECT_TRUE(prompts.messages.empty());
    // finish(index, status) ends the start at that index with that exit status. Statuses 3 and 4
    // each give one message, naming the file by its name alone or giving the whole address. Status
    // 0 gives none.
    launcher.finish(0, 3);
    launcher.finish(1, 4);
    launcher.finish(2, 0);
    EXPECT_EQ(prompts.texts(), (QStringList{"No program is set up to open report.txt.",
                                            "No program is set up to open https://example.com/help."}));
}

// The real launcher, with a stand-in opener on the PATH that fails.
TEST(ShellOpen, TheRealLauncherHearsTheOpenersExitStatus) {
    RecordingPrompts prompts;
    QTemporaryDir dir;
    // The script writes to standard error and exits with 3. Placed first on PATH, it is found
    // before any other xdg-open.
    WriteFile(dir.filePath("xdg-open"), "#!/bin/sh\necho \"no handler\" >&2\nexit 3\n");
    QFile::setPermissions(dir.filePath("xdg-open"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit() + ":" + path);
    mShellObj::ShellOpen("/some/report.txt", "", "", mShellObj::SW_SHOWNORMAL);
    // PATH is put back before the wait, so only the start itself sees the script.
    qputenv("PATH", path);
    // The exit is heard later through the event loop: events are processed in steps of about 10
    // ms, up to 500 times, until a message arrives.
    for (int i = 0; i < 500 && prompts.messages.empty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    EXPECT_EQ(prompts.texts(), QStringList{"No program is set up to open report.txt."});
}

TEST(ShellOpen, TheRealLauncherReportsAMissingProgram) {
    RecordingPrompts prompts;
    // start returns an errno value: ENOENT for a program that cannot be found, and 0 when
    // /bin/true starts.
    EXPECT_EQ(mShellObj::CurrentLauncher().start("tallyview-no-such-program", {}, "", {}), ENOENT);
    EXPECT_EQ(mShellObj::CurrentLauncher().start("/bin/true", {}, "", {}), 0);
}

// The folder and program name are joined into a full path, which goes to pkexec ahead of the
// arguments. The callback receives the exit status, here the 126 given to finish.
TEST(ShellRunAs, GoesThroughPkexecWithTheProgramsFullPath) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    // -2 is not the status passed to finish, so the check shows that the callback ran and got the
    // status.
    int ended = -2;
    mShellObj::ShellRunAs("tallyview", "/reg", "/opt/tallyview/bin", mShellObj::SW_HIDE,
                          [&](int status, const QByteArray&) { ended = status; });
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "pkexec");
    EXPECT_EQ(launcher.starts[0].args, (QStringList{"/opt/tallyview/bin/tallyview", "/reg"}));
    launcher.finish(0, 126);
    EXPECT_EQ(ended, 126);
}

TEST(ShellRunAs, AMissingPkexecIsSaidInOneClearMessage) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    launcher.result = ENOENT;
    // When pkexec cannot start, the errno is returned and one message in plain words is shown
    // instead of the system text.
    EXPECT_EQ(mShellObj::ShellRunAs("tallyview", "/reg", "/opt", mShellObj::SW_HIDE), ENOENT);
    EXPECT_EQ(prompts.texts(), QStringList{"This needs administrator rights, and pkexec, the program that asks for "
                                           "them, is not installed."});
}

TEST(Prompts, OneLineKeepsAMessageOnOneLine) {
    EXPECT_EQ(Prompts::OneLine("No such file or directory\n"), "No such file or directory");
    // Both CRLF and LF turn into a single space, and a trailing line break is dropped.
    EXPECT_EQ(Prompts::OneLine("first\r\nsecond\nthird"), "first second third");
}

// Warnings shown while a read runs become the reasons under its failure's headline; questions
// still reach the user at once; a read that succeeds hands its warnings on unchanged.
TEST(Prompts, HeldWarningsGoUnderTheHeadlineOfAFailure) {
    // While a HeldWarnings lives, ShowWarning texts are held back, but a question from ShowMessage
    // is shown at once.
    RecordingPrompts prompts;
    {
        Prompts::HeldWarnings held;
        Prompts::ShowWarning("The file is not a ZIP archive.");
        Prompts::ShowMessage("Go on?", Prompts::Icon::Question, Prompts::Buttons::OkCancel);
        EXPECT_EQ(prompts.texts(), QStringList{"Go on?"});
        // Failed shows one message: the headline, a blank line, then the held warnings.
        held.Failed("Unable to open run1.3dr");
    }
    {
        Prompts::HeldWarnings held;
        Prompts::ShowWarning("Result.xml is missing.");
        // Pass hands the held warnings on unchanged, each as its own message.
        held.Pass();
    }
    {
        Prompts::HeldWarnings held;  // one that is neither failed nor passed hands on when it goes
        Prompts::ShowWarning("left over");
    }
    // This is the order in which the messages were shown: the question, the failure with its
    // reason, then the passed and left-over warnings.
    EXPECT_EQ(prompts.texts(), (QStringList{"Go on?", "Unable to open run1.3dr\n\nThe file is not a ZIP archive.",
                                            "Result.xml is missing.", "left over"}));
}

// On a stream the headline comes last, so that scripts find it on the last line.
TEST(Prompts, AFailureOnAStreamEndsWithItsHeadline) {
    char buffer[256] = {};
    // The buffer starts zeroed, so the written text ends in a NUL that EXPECT_STREQ can rely on.
    std::FILE* stream = fmemopen(buffer, sizeof buffer, "w");
    ASSERT_NE(stream, nullptr);
    Prompts::StreamService service(stream);
    // Each reason takes its own line, and a reason that already ends in a line break gets no
    // second one. The headline is written last.
    service.failure("Unable to open run1.3dr", {"No such file or directory\n", "second"});
    // Closing flushes the stream into the buffer before it is compared.
    std::fclose(stream);
    EXPECT_STREQ(buffer, "No such file or directory\nsecond\nUnable to open run1.3dr\n");
}

}  // namespace
