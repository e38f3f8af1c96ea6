// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "XdgSandbox.h"
#include "system/FreedesktopAssociations.h"
#include "system/mFileAssociate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

using namespace testing_support;
using mFileAssociate::RegisterFileTypes;

namespace {

const QString Type3dr = "application/x-3dmark-result";
const QString TypePcr = "application/x-pcmark-result";

// The MIME type the desktop gives a file, by its name (GIO reads the shared MIME database).
QString ContentType(const QString& file) {
    QProcess gio;
    gio.start("gio", {"info", "-a", "standard::content-type", file});
    gio.waitForFinished(30000);
    for (const QByteArray& line : gio.readAllStandardOutput().split('\n'))
        if (line.trimmed().startsWith("standard::content-type:"))
            return QString::fromUtf8(line.mid(line.indexOf(':', 12) + 1)).trimmed();
    return {};
}

QString DesktopExec(const XdgSandbox& sandbox) {
    const QByteArray entry = ReadFile(sandbox.DataHome() + "/applications/example.quorfen.Tallyview.desktop");
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith("Exec=")) return QString::fromUtf8(line.mid(5));
    return {};
}

TEST(Associations, AreWrittenForBothTypesAndFoundByXdgMime) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    const QString program = mFileAssociate::ProgramCommandPath();
    EXPECT_FALSE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));

    ASSERT_TRUE(RegisterFileTypes(true, false));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(sandbox.XdgMime({"query", "default", Type3dr}), "example.quorfen.Tallyview.desktop");
    EXPECT_EQ(sandbox.XdgMime({"query", "default", TypePcr}), "example.quorfen.Tallyview.desktop");
    EXPECT_EQ(DesktopExec(sandbox), FreedesktopAssociations::QuoteExecArgument(program) + " %f");
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".pcr", program.toUpper(), "Open"));  // case ignored
    EXPECT_EQ(mFileAssociate::ReadAssociationText(".3dr", "Open"), program + " %f");
    // Our own MIME types are declared, so the desktop learns the extensions; each file type has a
    // type of its own, and the program opens every one.
    EXPECT_TRUE(QFileInfo::exists(sandbox.DataHome() + "/mime/packages/example.quorfen.Tallyview.xml"));
    // The desktop's database learns that they are ZIP archives; the window is tied to the entry.
    const QByteArray subclasses = ReadFile(sandbox.DataHome() + "/mime/subclasses");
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
        WriteFile(file, "PK");
        const QString type = ContentType(file);
        EXPECT_EQ(type, fileType.mimeType) << fileType.extension;
        EXPECT_EQ(sandbox.XdgMime({"query", "default", type}), "example.quorfen.Tallyview.desktop")
            << fileType.extension;
        EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(fileType.extension, program, "Open"));
        types << type;
    }
    types.removeDuplicates();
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
    EXPECT_NE(sandbox.XdgMime({"query", "default", Type3dr}), "example.quorfen.Tallyview.desktop");
    EXPECT_FALSE(mFileAssociate::IsFileTypeAssociated(".pcr", mFileAssociate::ProgramCommandPath(), "Open"));
    EXPECT_TRUE(ReadFile(sandbox.ConfigHome() + "/mimeapps.list").contains("text/plain=editor.desktop"));
    // The MIME types stay, as the type keys stay.
    EXPECT_TRUE(QFileInfo::exists(sandbox.DataHome() + "/mime/packages/example.quorfen.Tallyview.xml"));
    EXPECT_TRUE(prompts.messages.empty());

    // Nothing left to remove: done, nothing said, nothing written.
    const QByteArray list = ReadFile(sandbox.ConfigHome() + "/mimeapps.list");
    EXPECT_TRUE(RegisterFileTypes(false, false));
    EXPECT_TRUE(RegisterFileTypes(false, true));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(ReadFile(sandbox.ConfigHome() + "/mimeapps.list"), list);
}

TEST(Associations, AFailedFirstTypeLeavesTheSecondUntouched) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    WriteFile(sandbox.Path("a-file"), "x");
    qputenv("XDG_CONFIG_HOME", sandbox.Path("a-file/config").toLocal8Bit());
    EXPECT_FALSE(RegisterFileTypes(true, false));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Unable to create association: Not a directory\n\r\nTry to run Tallyview as administrator.");
    const QByteArray entry = ReadFile(sandbox.DataHome() + "/applications/example.quorfen.Tallyview.desktop");
    EXPECT_FALSE(entry.contains(TypePcr.toUtf8()));
}

TEST(Associations, OneAssociatedTypeIsNotBoth) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    const QString program = mFileAssociate::ProgramCommandPath();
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
    ASSERT_EQ(QProcess::execute("update-mime-database", {sandbox.SystemData() + "/mime"}), 0);
    FreedesktopAssociations backend;
    EXPECT_EQ(backend.FileType(".pcr"), "application/x-known-pcmark");
    EXPECT_EQ(backend.FileType(".3dr"), Type3dr);
    ASSERT_TRUE(RegisterFileTypes(true, false));
    EXPECT_EQ(sandbox.XdgMime({"query", "default", "application/x-known-pcmark"}), "example.quorfen.Tallyview.desktop");
}

TEST(Associations, SystemWideOnlyInTheElevatedRun) {
    XdgSandbox sandbox;
    EXPECT_EQ(FreedesktopAssociations::DataHome(), sandbox.DataHome());
    EXPECT_EQ(FreedesktopAssociations::ConfigHome(), sandbox.ConfigHome());
    qputenv("PKEXEC_UID", "1000");
    EXPECT_TRUE(FreedesktopAssociations::Elevated());
    EXPECT_EQ(FreedesktopAssociations::DataHome(), "/usr/local/share");
    EXPECT_EQ(FreedesktopAssociations::ConfigHome(), "/etc/xdg");
}

struct ExecCase {
    const char* name;
    QString program;
    QString written;  // as the Exec key holds it
};

class ExecQuoting : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecQuoting, QuotesWhatNeedsItAndReadsItBack) {
    EXPECT_EQ(FreedesktopAssociations::QuoteExecArgument(GetParam().program), GetParam().written);
    EXPECT_EQ(FreedesktopAssociations::SplitExec(GetParam().written + " %f"), (QStringList{GetParam().program, "%f"}));
}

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
    const QString program = sandbox.Path("My Programs/tally view");
    ASSERT_TRUE(mFileAssociate::AssociateFileType(".3dr", "Open", program, "%1", false));
    EXPECT_EQ(sandbox.XdgMime({"query", "default", Type3dr}), "example.quorfen.Tallyview.desktop");
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".3dr", program, "Open"));
    EXPECT_EQ(DesktopExec(sandbox), "\"" + program + "\" %f");
}

}  // namespace
