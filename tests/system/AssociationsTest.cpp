// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "XdgSandbox.h"
#include "system/FreedesktopAssociations.h"
#include "system/mFileAssociate.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

using namespace testing_support;
using mFileAssociate::RegisterFileTypes;

namespace {

// The MIME types the program declares for .3dr and .pcr, used where the tests ask xdg-mime for a
// default.
const QString Type3dr = "application/x-3dmark-result";
const QString TypePcr = "application/x-pcmark-result";

// The MIME type the desktop gives a file, by its name (GIO reads the shared MIME database).
QString ContentType(const QString& file) {
    QProcess gio;
    gio.start("gio", {"info", "-a", "standard::content-type", file});
    gio.waitForFinished(30000);
    // Matches on the trimmed line but cuts the untrimmed one; searching for ':' from index 12
    // passes the "::" after "standard" for lines indented by at most two characters, since those
    // colons then sit at index 11 or lower.
    for (const QByteArray& line : gio.readAllStandardOutput().split('\n'))
        if (line.trimmed().startsWith("standard::content-type:"))
            return QString::fromUtf8(line.mid(line.indexOf(':', 12) + 1)).trimmed();
    // Empty when gio fails, times out or prints no content-type line, so the type check then fails
    // against an empty text.
    return {};
}

// Every file under a folder, by its path below it.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    // QDir::System makes a dangling link count as an entry, which is how the link test below sees
    // "applications"; Hidden catches dotfiles.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    // Sorted so comparisons with a QStringList do not depend on the order the iterator walks the
    // folders.
    files.sort();
    return files;
}

QString DesktopExec(const XdgSandbox& sandbox) {
    // Reads the entry the program writes into the user's data folder; a missing file reads as
    // empty, so DesktopExec then answers an empty text.
    const QByteArray entry = ReadFile(sandbox.DataHome() + "/applications/example.quorfen.Tallyview.desktop");
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith("Exec=")) return QString::fromUtf8(line.mid(5));
    return {};
}

TEST(Associations, AreWrittenForBothTypesAndFoundByXdgMime) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    const QString program = mFileAssociate::ProgramCommandPath();
    // A fresh sandbox has no association, so this checks that nothing outside the sandbox leaks
    // in.
    EXPECT_FALSE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));

    ASSERT_TRUE(RegisterFileTypes(true, false));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(sandbox.XdgMime({"query", "default", Type3dr}), "example.quorfen.Tallyview.desktop");
    EXPECT_EQ(sandbox.XdgMime({"query", "default", TypePcr}), "example.quorfen.Tallyview.desktop");
    // The Exec key holds the program path quoted for desktop entries, followed by %f for one file.
    EXPECT_EQ(DesktopExec(sandbox), FreedesktopAssociations::QuoteExecArgument(program) + " %f");
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));
    // The upper-cased program path still counts as associated, so the path comparison ignores
    // case.
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".pcr", program.toUpper(), "Open"));  // case ignored
    EXPECT_EQ(mFileAssociate::ReadAssociationText(".3dr", "Open"), program + " %f");
    // Our own MIME types are declared, so the desktop learns the extensions; each file type has a
    // type of its own, and the program opens every one.
    EXPECT_TRUE(QFileInfo::exists(sandbox.DataHome() + "/mime/packages/example.quorfen.Tallyview.xml"));
    // The desktop's database learns that they are ZIP archives; the window is tied to the entry.
    const QByteArray subclasses = ReadFile(sandbox.DataHome() + "/mime/subclasses");
    // Each declared type must appear in the generated subclasses file as a subclass of
    // application/zip, one per line.
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes) {
        EXPECT_TRUE(subclasses.contains(QByteArray(fileType.mimeType) + " application/zip\n"))
            << fileType.mimeType << "\n"
            << subclasses.toStdString();
    }
    EXPECT_TRUE(ReadFile(sandbox.DataHome() + "/applications/example.quorfen.Tallyview.desktop")
                    .contains("\nStartupWMClass=tallyview\n"));
    QStringList types;
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes) {
        const QString file = sandbox.Path(QStringLiteral("Run1") + fileType.extension);
        // The file holds only "PK", so the type gio reports has to come from the file name's
        // extension.
        WriteFile(file, "PK");
        const QString type = ContentType(file);
        EXPECT_EQ(type, fileType.mimeType) << fileType.extension;
        EXPECT_EQ(sandbox.XdgMime({"query", "default", type}), "example.quorfen.Tallyview.desktop")
            << fileType.extension;
        EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(fileType.extension, program, "Open"));
        types << type;
    }
    types.removeDuplicates();
    // Each reported type equals its entry's mimeType, so four distinct types here means FileTypes
    // names exactly four distinct MIME types.
    EXPECT_EQ(types.size(), 4);

    // Associating again changes nothing.
    const QByteArray apps = ReadFile(sandbox.ConfigHome() + "/mimeapps.list");
    ASSERT_TRUE(RegisterFileTypes(true, false));
    EXPECT_EQ(ReadFile(sandbox.ConfigHome() + "/mimeapps.list"), apps);
}

TEST(Associations, AreRemovedAndRemovingWhatIsNotThereIsNoFailure) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    // Another program's association of another type stays as it is.
    WriteFile(sandbox.ConfigHome() + "/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n");
    ASSERT_TRUE(RegisterFileTypes(true, false));
    ASSERT_TRUE(RegisterFileTypes(false, false));
    // Only inequality is checked: after removal no particular default is expected, just not this
    // program's entry.
    EXPECT_NE(sandbox.XdgMime({"query", "default", Type3dr}), "example.quorfen.Tallyview.desktop");
    EXPECT_FALSE(mFileAssociate::IsFileTypeAssociated(".pcr", mFileAssociate::ProgramCommandPath(), "Open"));
    // What was there before stays as it was; all we wrote is gone, the user's MIME database too.
    EXPECT_EQ(ReadFile(sandbox.ConfigHome() + "/mimeapps.list"), "[Default Applications]\ntext/plain=editor.desktop\n");
    // An empty data home means the entry, the MIME package and the user's generated MIME database
    // were all removed.
    EXPECT_EQ(FilesUnder(sandbox.DataHome()), QStringList());
    EXPECT_TRUE(prompts.messages.empty());

    // Nothing left to remove: done, nothing said, nothing written.
    const QByteArray list = ReadFile(sandbox.ConfigHome() + "/mimeapps.list");
    // Removing when nothing is registered still succeeds, with either second argument, and shows
    // no message.
    EXPECT_TRUE(RegisterFileTypes(false, false));
    EXPECT_TRUE(RegisterFileTypes(false, true));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(ReadFile(sandbox.ConfigHome() + "/mimeapps.list"), list);
}

TEST(Associations, RemovingLeavesNothingOfWhatWasWritten) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    ASSERT_TRUE(RegisterFileTypes(true, false));
    EXPECT_FALSE(FilesUnder(sandbox.DataHome()).isEmpty());
    ASSERT_TRUE(RegisterFileTypes(false, false));
    EXPECT_EQ(FilesUnder(sandbox.DataHome()), QStringList());
    EXPECT_EQ(FilesUnder(sandbox.ConfigHome()), QStringList());
    // FilesUnder sees only files; listing the top folder's entries also catches empty subfolders
    // left behind.
    EXPECT_EQ(QDir(sandbox.DataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // Another program's MIME package keeps the user's database, built again without our types.
    QDir().mkpath(sandbox.DataHome() + "/mime/packages");
    // With another package present the user's MIME database has to stay, so removal must rebuild
    // it without our types rather than delete it.
    WriteFile(sandbox.DataHome() + "/mime/packages/other.xml",
              "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "<mime-type type=\"application/x-other\"><glob pattern=\"*.other\"/></mime-type>\n</mime-info>\n");
    ASSERT_TRUE(RegisterFileTypes(true, false));
    // globs2 is generated from the packages, so it shows which globs the rebuilt database knows
    // after each step.
    EXPECT_TRUE(ReadFile(sandbox.DataHome() + "/mime/globs2").contains(Type3dr.toUtf8()));
    ASSERT_TRUE(RegisterFileTypes(false, false));
    EXPECT_FALSE(ReadFile(sandbox.DataHome() + "/mime/globs2").contains(Type3dr.toUtf8()));
    EXPECT_TRUE(ReadFile(sandbox.DataHome() + "/mime/globs2").contains("application/x-other"));
    EXPECT_TRUE(prompts.messages.empty());
}

// The program's installed entry (as its package puts it, with the program on the path) opens
// our types: the user's own would only hide its categories and keywords.
TEST(Associations, WithTheInstalledEntryOnlyTheDefaultsAreWritten) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    const QString program = mFileAssociate::ProgramCommandPath();
    const QFileInfo binary(program);
    // Puts the test program's folder on PATH so the installed entry's bare Exec name resolves to
    // this program; the sandbox restores PATH afterwards.
    qputenv("PATH", (binary.absolutePath() + ":" + qEnvironmentVariable("PATH")).toLocal8Bit());
    QStringList types;
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes) types << fileType.mimeType;
    QDir().mkpath(sandbox.SystemData() + "/applications");
    QDir().mkpath(sandbox.SystemData() + "/mime/packages");
    const QString installed = sandbox.SystemData() + "/applications/example.quorfen.Tallyview.desktop";
    // Mimics a packaged entry: a bare program name, categories and every declared MIME type.
    WriteFile(installed, "[Desktop Entry]\nType=Application\nName=Tallyview\nExec=" + binary.fileName().toUtf8() +
                             " %f\nCategories=Utility;\nMimeType=" + types.join(';').toUtf8() + ";\n");
    WriteFile(sandbox.SystemData() + "/mime/packages/example.quorfen.Tallyview.xml",
              FreedesktopAssociations::MimePackage().toUtf8());
    // Builds the system MIME database from the package just written; execute answers the tool's
    // exit status, 0 on success.
    ASSERT_EQ(QProcess::execute("update-mime-database", {sandbox.SystemData() + "/mime"}), 0);

    ASSERT_TRUE(RegisterFileTypes(true, false));
    EXPECT_EQ(FilesUnder(sandbox.DataHome()), QStringList());
    // With an installed entry that runs this program, only the defaults list is written and no
    // entry or package of the user's.
    EXPECT_EQ(FilesUnder(sandbox.ConfigHome()), QStringList{"mimeapps.list"});
    EXPECT_EQ(sandbox.XdgMime({"query", "default", Type3dr}), "example.quorfen.Tallyview.desktop");
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));
    EXPECT_EQ(mFileAssociate::ReadAssociationText(".pcr", "Open"), program + " %f");

    ASSERT_TRUE(RegisterFileTypes(false, false));
    // Removing deletes the defaults list itself, since nothing else was in it.
    EXPECT_EQ(FilesUnder(sandbox.ConfigHome()), QStringList());
    EXPECT_FALSE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));

    // An installed entry that runs another program is not ours to point at: a full entry again.
    WriteFile(installed,
              "[Desktop Entry]\nType=Application\nName=Tallyview\nExec=/nonexistent/tallyview %f\n"
              "MimeType=" +
                  types.join(';').toUtf8() + ";\n");
    // An installed entry whose Exec names another path does not count, so a full entry is written
    // in the user's data folder.
    ASSERT_TRUE(RegisterFileTypes(true, false));
    EXPECT_EQ(DesktopExec(sandbox), FreedesktopAssociations::QuoteExecArgument(program) + " %f");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(Associations, AFailedFirstTypeLeavesTheSecondUntouched) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    // A regular file named a-file makes any folder below it impossible to create, which yields the
    // "Not a directory" error.
    WriteFile(sandbox.Path("a-file"), "x");
    qputenv("XDG_CONFIG_HOME", sandbox.Path("a-file/config").toLocal8Bit());
    EXPECT_FALSE(RegisterFileTypes(true, false));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Unable to create association: Not a directory\n\r\nTry to run Tallyview as administrator.");
    // Whatever the entry holds after the failure, it must not name the .pcr type.
    const QByteArray entry = ReadFile(sandbox.DataHome() + "/applications/example.quorfen.Tallyview.desktop");
    EXPECT_FALSE(entry.contains(TypePcr.toUtf8()));
}

// A folder of the user's that is a link to nothing: the message names it, nothing is written,
// and removing afterwards has nothing to remove.
TEST(Associations, AFolderThatIsALinkToNothingIsNamedAndNothingIsWritten) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    QDir().mkpath(sandbox.DataHome());
    // QFile::link makes applications a symbolic link to gone, which does not exist.
    ASSERT_TRUE(QFile::link(sandbox.Path("gone"), sandbox.DataHome() + "/applications"));
    EXPECT_FALSE(RegisterFileTypes(true, false));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Unable to create association: " + sandbox.DataHome() +
                                            "/applications is a link to " + sandbox.Path("gone") +
                                            ", which does not exist; nothing was changed.");
    // The dangling link is the only entry left, so nothing was created through it or beside it.
    EXPECT_EQ(FilesUnder(sandbox.DataHome()), QStringList{"applications"});
    EXPECT_EQ(FilesUnder(sandbox.ConfigHome()), QStringList());
    // Removal succeeds and leaves the link in place.
    EXPECT_TRUE(RegisterFileTypes(false, false));
    EXPECT_EQ(FilesUnder(sandbox.DataHome()), QStringList{"applications"});
}

TEST(Associations, OneAssociatedTypeIsNotBoth) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    const QString program = mFileAssociate::ProgramCommandPath();
    // Associates only .3dr, so the .pcr check below shows that the two types are tracked apart.
    ASSERT_TRUE(mFileAssociate::AssociateFileType(".3dr", "Open", program, "%1", false));
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));
    EXPECT_FALSE(mFileAssociate::IsFileTypeAssociated(".pcr", program, "Open"));
}

// QMimeDatabase reads the XDG folders once per process; CTest runs each test in a process of
// its own, so the sandbox's database is the one it reads.
TEST(Associations, UseTheTypeTheMimeDatabaseAlreadyKnows) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    // A MIME package of "the system" that knows *.pcr already.
    QDir().mkpath(sandbox.SystemData() + "/mime/packages");
    WriteFile(sandbox.SystemData() + "/mime/packages/known.xml",
              "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "<mime-type type=\"application/x-known-pcmark\"><glob pattern=\"*.pcr\"/></mime-type>\n</mime-info>\n");
    // The system MIME database now maps *.pcr to a type declared by another package.
    ASSERT_EQ(QProcess::execute("update-mime-database", {sandbox.SystemData() + "/mime"}), 0);
    FreedesktopAssociations backend;
    // FileType answers the type the database already has for .pcr, while .3dr, unknown there, gets
    // the program's own type.
    EXPECT_EQ(backend.FileType(".pcr"), "application/x-known-pcmark");
    EXPECT_EQ(backend.FileType(".3dr"), Type3dr);
    ASSERT_TRUE(RegisterFileTypes(true, false));
    // The default is set for the type the database already knew.
    EXPECT_EQ(sandbox.XdgMime({"query", "default", "application/x-known-pcmark"}), "example.quorfen.Tallyview.desktop");
}

TEST(Associations, SystemWideOnlyInTheElevatedRun) {
    XdgSandbox sandbox;
    EXPECT_EQ(FreedesktopAssociations::DataHome(), sandbox.DataHome());
    EXPECT_EQ(FreedesktopAssociations::ConfigHome(), sandbox.ConfigHome());
    // Setting PKEXEC_UID switches both folders to system-wide ones; the sandbox unset it at
    // construction and restores it when it ends.
    qputenv("PKEXEC_UID", "1000");
    EXPECT_TRUE(FreedesktopAssociations::Elevated());
    EXPECT_EQ(FreedesktopAssociations::DataHome(), "/usr/local/share");
    EXPECT_EQ(FreedesktopAssociations::ConfigHome(), "/etc/xdg");
}

struct ExecCase {
    const char* name;
    QString program;
    // A C++ literal; its escapes are undone once before the text reaches the Exec key.
    QString written;  // as the Exec key holds it
};

class ExecQuoting : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecQuoting, QuotesWhatNeedsItAndReadsItBack) {
    EXPECT_EQ(FreedesktopAssociations::QuoteExecArgument(GetParam().program), GetParam().written);
    // SplitExec must undo QuoteExecArgument, giving back the program and %f as two arguments.
    EXPECT_EQ(FreedesktopAssociations::SplitExec(GetParam().written + " %f"), (QStringList{GetParam().program, "%f"}));
}

// In "quote_and_dollar" the Exec text is "/tmp/it's \\"\\$x\\"/tv" inside quotes: '"' and '$' get
// a backslash, then every backslash is doubled again; one backslash in "backslash" becomes four;
// '%' becomes "%%" without quotes; blanks only add quotes; the apostrophe and non-ASCII letters
// stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, ExecQuoting,
    testing::Values(ExecCase{"plain", "/opt/tallyview/bin/tallyview", "/opt/tallyview/bin/tallyview"},
                    ExecCase{"blank", "/home/a user/bin/tallyview", "\"/home/a user/bin/tallyview\""},
                    ExecCase{"quote_and_dollar", "/tmp/it's \"$x\"/tv", "\"/tmp/it's \\\\\"\\\\$x\\\\\"/tv\""},
                    ExecCase{"backslash", "/tmp/a\\b/tv", "\"/tmp/a\\\\\\\\b/tv\""},
                    ExecCase{"percent", "/tmp/100%/tv", "/tmp/100%%/tv"},
                    ExecCase{"non_ascii", QString::fromUtf8("/home/j\xC3\xBCrgen/tv"),
                             QString::fromUtf8("/home/j\xC3\xBCrgen/tv")}),
    testing_support::CaseName());

TEST(Associations, AProgramPathWithBlanksStillWorksWithXdgMime) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    // A path with blanks in both a folder and the file name; the file itself is never created.
    const QString program = sandbox.Path("My Programs/tally view");
    ASSERT_TRUE(mFileAssociate::AssociateFileType(".3dr", "Open", program, "%1", false));
    EXPECT_EQ(sandbox.XdgMime({"query", "default", Type3dr}), "example.quorfen.Tallyview.desktop");
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));
    // A path with blanks is written inside double quotes and still resolves through xdg-mime.
    EXPECT_EQ(DesktopExec(sandbox), "\"" + program + "\" %f");
}

}  // namespace
