// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "reading/ReadError.h"
#include "reading/ZipLibrary.h"
#include "reading/mUnZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace testing_support;
using resultgen::ZipMember;

namespace {

quint32 Read32(const QByteArray& b, qsizetype at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16 |
           quint32(uchar(b[at + 3])) << 24;
}
quint16 Read16(const QByteArray& b, qsizetype at) { return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8); }
void Write32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Rewrites the uncompressed size that the local and central headers of `member` declare.
void PatchDeclaredSize(const QString& archive, const QByteArray& member, quint32 size) {
    QByteArray bytes = ReadFile(archive);
    for (qsizetype at = 0; at + 46 < bytes.size(); ++at) {
        const quint32 sig = Read32(bytes, at);
        if (sig == 0x04034b50 && bytes.mid(at + 30, Read16(bytes, at + 26)) == member) Write32(bytes, at + 22, size);
        if (sig == 0x02014b50 && bytes.mid(at + 46, Read16(bytes, at + 28)) == member) Write32(bytes, at + 24, size);
    }
    WriteFile(archive, bytes);
}

// Flips one byte of a stored member's data, so its checksum no longer matches.
void CorruptStoredData(const QString& archive, const QByteArray& member) {
    QByteArray bytes = ReadFile(archive);
    const qsizetype at = bytes.indexOf(QByteArray("PK\x03\x04", 4));
    ASSERT_EQ(bytes.mid(at + 30, Read16(bytes, at + 26)), member);
    const qsizetype data = at + 30 + Read16(bytes, at + 26) + Read16(bytes, at + 28);
    bytes[data] = char(bytes[data] ^ 0x20);
    WriteFile(archive, bytes);
}

class Unzip : public testing::Test {
protected:
    QString ArchivePath() const { return m_dir.filePath("archive.zip"); }
    QString Target() const { return m_dir.filePath("target"); }
    int Extract(const std::vector<ZipMember>& members, const mUnZip::Options& options = {}) {
        WriteArchive(ArchivePath(), members);
        return mUnZip::Unzip(ArchivePath(), {}, Target(), options);
    }
    QTemporaryDir m_dir;
};

TEST_F(Unzip, WritesEveryMemberUnderItsBareName) {
    EXPECT_EQ(Extract({{"results/deep/Result.xml", "<r/>"},
                       {"SI.xml", "<s/>"},
                       {"folder/", ""},
                       {"C:\\bench\\Settings.xml", "<o/>"}}),
              mUnZip::PK_OK);
    EXPECT_EQ(FolderEntries(Target()), (QStringList{"Result.xml", "SI.xml", "Settings.xml"}));
    EXPECT_EQ(ReadFile(Target() + "/Result.xml"), "<r/>");
    EXPECT_EQ(QFileInfo(Target()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_TRUE(mUnZip::CollectedMessages().isEmpty());
}

// Of several members with one bare name, in any letter case, the one at the root is written,
// else the first; the order in the archive does not decide.
// Of members in folders the last, as unpacking them all into one folder leaves it.
TEST_F(Unzip, TheMemberAtTheRootWinsElseTheLast) {
    struct Case {
        std::vector<ZipMember> members;
        QByteArray expected;
    };
    const Case cases[] = {
        {{{"Result.xml", "root"}, {"x/Result.xml", "folder"}}, "root"},
        {{{"x/Result.xml", "folder"}, {"Result.xml", "root"}}, "root"},
        {{{"x/RESULT.XML", "folder"}, {"result.xml", "root"}, {"y/Result.xml", "other"}}, "root"},
        {{{"a/Result.xml", "first"}, {"b/Result.xml", "second"}}, "second"},
        {{{"old/Result.xml", "<broken"}, {"new/Result.xml", "new"}, {"SI.xml", "si"}}, "new"},
    };
    for (const Case& c : cases) {
        QDir(Target()).removeRecursively();
        WriteArchive(ArchivePath(), c.members);
        EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"Result.xml"}, Target()), mUnZip::PK_OK);
        const QStringList written = FolderEntries(Target());
        ASSERT_EQ(written.size(), 1) << written.join(u',').toStdString();
        EXPECT_EQ(ReadFile(Target() + u'/' + written.first()), c.expected);
    }
}

// In one folder the member spelt exactly as asked wins over its case variants, wherever it
// stands; the unpacking, a member's read and a look choose alike.
TEST_F(Unzip, TheExactNameWinsOverItsCaseVariantsInOneFolder) {
    struct Case {
        std::vector<ZipMember> members;
        QByteArray expected;
    };
    const Case cases[] = {
        {{{"result.xml", "variant"}, {"Result.xml", "exact"}}, "exact"},
        {{{"Result.xml", "exact"}, {"RESULT.XML", "variant"}}, "exact"},
        {{{"d/RESULT.xml", "variant"}, {"d/result.xml", "variant 2"}, {"d/Result.xml", "exact"}}, "exact"},
        // The root still comes first, and between folders the last.
        {{{"d/Result.xml", "folder"}, {"result.xml", "root"}}, "root"},
        {{{"a/Result.xml", "first"}, {"b/result.xml", "second"}}, "second"},
    };
    for (const Case& c : cases) {
        QDir(Target()).removeRecursively();
        WriteArchive(ArchivePath(), c.members);
        EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"SI.xml", "Result.xml"}, Target()), mUnZip::PK_OK);
        const QStringList written = FolderEntries(Target());
        ASSERT_EQ(written.size(), 1) << written.join(u',').toStdString();
        EXPECT_EQ(ReadFile(Target() + u'/' + written.first()), c.expected);
        QByteArray member;
        EXPECT_EQ(mUnZip::ReadMember(ArchivePath(), "Result.xml", 100, member).code, mUnZip::PK_OK);
        EXPECT_EQ(member, c.expected);
        EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 100).start, c.expected);
    }
}

// Only the members a reader reads are written; the others cost nothing, however large.
TEST_F(Unzip, WritesOnlyTheMembersAskedForInAnyLetterCase) {
    WriteArchive(ArchivePath(),
                 {{"si.xml", "s"}, {"Monitoring.csv", QByteArray(70 << 20, ',')}, {"x/Result.xml", "r"}});
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"SI.xml", "Result.xml", "Arielle.xml"}, Target()), mUnZip::PK_OK);
    EXPECT_EQ(FolderEntries(Target()), (QStringList{"Result.xml", "si.xml"}));
    // Asked for, the monitoring member is over its cap and nothing is written.
    QDir(Target()).removeRecursively();
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"SI.xml", "Monitoring.csv"}, Target()), mUnZip::PK_BADERR);
    EXPECT_EQ(mUnZip::CollectedMessages().trimmed(),
              "Monitoring.csv would unpack to 70.0 MB, more than the 64 MB a member of a result file may have.");
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

TEST_F(Unzip, ReplacesFilesOfEarlierExtractionsAndKeepsOthers) {
    QDir().mkpath(Target());
    WriteFile(Target() + "/Result.xml", "old");
    WriteFile(Target() + "/Other.xml", "other");
    EXPECT_EQ(Extract({{"Result.xml", "new"}}), mUnZip::PK_OK);
    EXPECT_EQ(ReadFile(Target() + "/Result.xml"), "new");
    EXPECT_EQ(ReadFile(Target() + "/Other.xml"), "other");

    mUnZip::Options keep;
    keep.overwrite = false;
    EXPECT_EQ(Extract({{"Result.xml", "newer"}}, keep), mUnZip::PK_WARN);
    EXPECT_EQ(ReadFile(Target() + "/Result.xml"), "new");
}

TEST_F(Unzip, NamesThatLeaveTheFolderAreReducedToTheirLastPart) {
    EXPECT_EQ(Extract({{"../../escaped.xml", "x"}, {"/etc/absolute.xml", "y"}, {"..\\..\\windows.xml", "z"}}),
              mUnZip::PK_OK);
    EXPECT_EQ(FolderEntries(Target()), (QStringList{"absolute.xml", "escaped.xml", "windows.xml"}));
    EXPECT_EQ(FolderEntries(m_dir.path()), (QStringList{"archive.zip", "target"}));
}

TEST_F(Unzip, NamesThatCannotBeFileNamesArePassedOverWithAWarning) {
    // libzip will not store a control character, so a tab is put into the headers afterwards.
    // The name's non-ASCII letter marks it as UTF-8, so libzip hands it over as it stands (in an
    // unmarked name libzip reads control bytes as CP437 symbols, and refuses other control
    // characters in a marked one).
    WriteArchive(ArchivePath(), {{"a/..", "x"},
                                 {"b\\.", "y"},
                                 {QString::fromUtf8("b\xC3\xA4"
                                                    "d_name"),
                                  "z"},
                                 {"ok.xml", "ok"}});
    QByteArray bytes = ReadFile(ArchivePath());
    bytes.replace("d_name", QByteArray("d\tname"));
    WriteFile(ArchivePath(), bytes);
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {}, Target()), mUnZip::PK_WARN);
    EXPECT_EQ(FolderEntries(Target()), QStringList{"ok.xml"});
    EXPECT_FALSE(mUnZip::CollectedMessages().isEmpty());
}

TEST_F(Unzip, NeverWritesThroughASymbolicLink) {
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.txt");
    WriteFile(victim, "untouched");
    QDir().mkpath(Target());
    QFile::link(victim, Target() + "/Result.xml");

    EXPECT_EQ(Extract({{"Result.xml", "member"}}), mUnZip::PK_OK);
    EXPECT_EQ(ReadFile(victim), "untouched");
    EXPECT_FALSE(QFileInfo(Target() + "/Result.xml").isSymLink());
    EXPECT_EQ(ReadFile(Target() + "/Result.xml"), "member");
}

TEST_F(Unzip, RefusesATargetFolderThatIsALink) {
    QTemporaryDir outside;
    QFile::link(outside.path(), Target());
    EXPECT_EQ(Extract({{"Result.xml", "member"}}), mUnZip::PK_DISK);
    EXPECT_TRUE(FolderEntries(outside.path()).isEmpty());
}

TEST_F(Unzip, ArchivesThatAreNotThereOrNotZipFail) {
    EXPECT_EQ(mUnZip::Unzip(m_dir.filePath("missing.zip"), {}, Target()), mUnZip::PK_NOZIP);
    WriteFile(ArchivePath(), "this is plain text, not an archive");
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {}, Target()), mUnZip::PK_NOZIP);
    EXPECT_FALSE(QFileInfo::exists(Target()));
    EXPECT_FALSE(mUnZip::CollectedMessages().isEmpty());
}

TEST_F(Unzip, EncryptedMembersAreTriedWithTheEmptyPassword) {
    EXPECT_EQ(Extract({{"Result.xml", "secret-free", false, true, ""}}), mUnZip::PK_OK);
    EXPECT_EQ(ReadFile(Target() + "/Result.xml"), "secret-free");

    // A wrong password passes the check of traditional encryption once in 256 archives and fails
    // only on the data: it is still a password, never damage, whatever the archive's random bytes.
    for (int archive = 0; archive < 512; ++archive) {
        ASSERT_EQ(Extract({{"SI.xml", "secret", false, true, "password"}}), mUnZip::IZ_BADPWD) << archive;
        ASSERT_FALSE(QFileInfo::exists(Target() + "/SI.xml"));
        QByteArray member;
        ASSERT_EQ(mUnZip::ReadMember(ArchivePath(), "SI.xml", 100, member).code, mUnZip::IZ_BADPWD) << archive;
    }
}

TEST_F(Unzip, AMemberLargerThanItDeclaresIsDamagedAndLeavesNothing) {
    const QByteArray big(100000, 'a');
    WriteArchive(ArchivePath(), {{"First.xml", "fine"}, {"Result.xml", big}});
    PatchDeclaredSize(ArchivePath(), "Result.xml", 10);
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {}, Target()), mUnZip::PK_ERR);
    EXPECT_EQ(FolderEntries(Target()), QStringList{"First.xml"});
}

TEST_F(Unzip, AMemberSmallerThanItDeclaresIsDamaged) {
    WriteArchive(ArchivePath(), {{"Result.xml", QByteArray(1000, 'b')}});
    PatchDeclaredSize(ArchivePath(), "Result.xml", 5000);
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {}, Target()), mUnZip::PK_ERR);
    EXPECT_TRUE(FolderEntries(Target()).isEmpty());
}

TEST_F(Unzip, ABadChecksumIsDamagedAndLeavesNoPartialFile) {
    WriteArchive(ArchivePath(), {{"Result.xml", QByteArray(5000, 'c'), true}});
    CorruptStoredData(ArchivePath(), "Result.xml");
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {}, Target()), mUnZip::PK_ERR);
    EXPECT_TRUE(FolderEntries(Target()).isEmpty());
    EXPECT_TRUE(mUnZip::CollectedMessages().contains("Result.xml"));
}

// Unpacking the whole archive meets a damaged member of any name; reading only the members asked
// for meets it only when asked to look at the others too.
TEST_F(Unzip, ADamagedMemberNotAskedForFailsOnlyWhenTheOthersAreChecked) {
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "others checked" : "others not checked");
        WriteArchive(ArchivePath(),
                     {{"Thumbs.db", QByteArray(300, 't'), true}, {"SI.xml", "<SI/>"}, {"Result.xml", "<R/>"}});
        CorruptStoredData(ArchivePath(), "Thumbs.db");
        mUnZip::Options options;
        options.checkOthers = check;
        QDir(Target()).removeRecursively();
        EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"SI.xml", "Result.xml"}, Target(), options),
                  check ? mUnZip::PK_ERR : mUnZip::PK_OK);
        EXPECT_EQ(mUnZip::CollectedMessages().contains("Thumbs.db"), check);
        // The damaged member itself is never written.
        EXPECT_EQ(FolderEntries(Target()), (QStringList{"Result.xml", "SI.xml"}));
    }
}

// A member read into memory answers its outcome with the reason, as the user is told it.
TEST_F(Unzip, AMemberReadSaysWhyItCouldNotBe) {
    WriteArchive(ArchivePath(), {{"SI.xml", QByteArray(3000, 's')}, {"Result.xml", QByteArray(500, 'r'), true}});
    QByteArray member;
    const mUnZip::Outcome whole = mUnZip::ReadMember(ArchivePath(), "result.xml", 1000, member);
    EXPECT_TRUE(whole.ok());
    EXPECT_TRUE(whole.reason.isEmpty());
    EXPECT_EQ(member, QByteArray(500, 'r'));
    const mUnZip::Outcome large = mUnZip::ReadMember(ArchivePath(), "SI.xml", 1000, member);
    EXPECT_EQ(large.code, mUnZip::PK_BADERR);
    EXPECT_TRUE(large.reason.startsWith("SI.xml would unpack to")) << large.reason.toStdString();
    EXPECT_TRUE(member.isEmpty());
    EXPECT_EQ(mUnZip::ReadMember(ArchivePath(), "Arielle.xml", 1000, member).code, mUnZip::PK_FIND);
    CorruptStoredData(ArchivePath(), "SI.xml");
    const mUnZip::Outcome damaged = mUnZip::ReadMember(ArchivePath(), "SI.xml", 5000, member);
    EXPECT_EQ(damaged.code, mUnZip::PK_ERR);
    EXPECT_TRUE(damaged.reason.startsWith("The archive is damaged: SI.xml")) << damaged.reason.toStdString();
}

TEST_F(Unzip, AnArchiveThatUnpacksToTooMuchWritesNothing) {
    mUnZip::Options small;
    small.maxTotalBytes = 1 << 20;
    EXPECT_EQ(Extract({{"a.xml", QByteArray(600000, 'a')}, {"b.xml", QByteArray(600000, 'b')}}, small),
              mUnZip::PK_BADERR);
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

TEST_F(Unzip, AnArchiveWithTooManyEntriesWritesNothing) {
    std::vector<ZipMember> members;
    for (int i = 0; i <= 100000; ++i) members.push_back({QString("f%1").arg(i), QByteArray(), true});
    EXPECT_EQ(Extract(members), mUnZip::PK_BADERR);
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

TEST_F(Unzip, ExtractsOneNamedMember) {
    WriteArchive(ArchivePath(), {{"x/Result.xml", "r"}, {"SI.xml", "s"}});
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"SI.xml"}, Target()), mUnZip::PK_OK);
    EXPECT_EQ(FolderEntries(Target()), QStringList{"SI.xml"});
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"missing.xml"}, Target()), mUnZip::PK_FIND);
}

// A look keeps the archive open for the read that follows; what the path names by then is read,
// even when the file was replaced (another file renamed over it) or written again in place.
TEST_F(Unzip, AfterALookTheFileThePathNamesNowIsRead) {
    const mUnZip::KeepOpen keep;
    WriteArchive(ArchivePath(), {{"Result.xml", "first"}, {"SI.xml", "s"}});
    EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 100).start, "first");
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"Result.xml"}, Target()), mUnZip::PK_OK);
    EXPECT_EQ(ReadFile(Target() + "/Result.xml"), "first");

    EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 100).start, "first");
    const QString other = ArchivePath() + ".new";
    WriteArchive(other, {{"SI.xml", "s"}, {"Result.xml", "second, longer"}});
    ASSERT_EQ(std::rename(qPrintable(other), qPrintable(ArchivePath())), 0);
    EXPECT_EQ(mUnZip::Unzip(ArchivePath(), {"Result.xml"}, Target()), mUnZip::PK_OK);
    EXPECT_EQ(ReadFile(Target() + "/Result.xml"), "second, longer");

    EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 100).start, "second, longer");
    // The same file written again: the same inode, other bytes.
    WriteArchive(other, {{"Result.xml", "third"}});
    WriteFile(ArchivePath(), ReadFile(other));
    QByteArray member;
    EXPECT_EQ(mUnZip::ReadMember(ArchivePath(), "Result.xml", 100, member).code, mUnZip::PK_OK);
    EXPECT_EQ(member, "third");
    EXPECT_EQ(mUnZip::MemberNames(ArchivePath()), QStringList{"Result.xml"});
}

// The archive stays open only while a scope asks for it, never after the last read of a file
// (a file left open cannot be freed by its removal, nor its drive taken away).
TEST_F(Unzip, NoArchiveStaysOpenOutsideAKeepOpenScope) {
    WriteArchive(ArchivePath(), {{"Result.xml", "r"}, {"SI.xml", "s"}});
    QByteArray member;
    const std::vector<std::function<void()>> reads{
        [&] { mUnZip::LookInto(ArchivePath(), "Result.xml", 10); },
        [&] { mUnZip::ReadMember(ArchivePath(), "SI.xml", 10, member); },
        [&] { mUnZip::Unzip(ArchivePath(), {"SI.xml"}, Target()); },
    };
    for (std::size_t i = 0; i < reads.size(); ++i) {
        reads[i]();
        EXPECT_EQ(OpenDescriptorsOf(ArchivePath()), 0) << "read " << i << " outside a scope";
        {
            const mUnZip::KeepOpen outer;
            {
                const mUnZip::KeepOpen inner;
                reads[i]();
            }
            // Unpacking takes what it needs and keeps nothing; a look and a member's read keep it.
            EXPECT_EQ(OpenDescriptorsOf(ArchivePath()), i == 2 ? 0 : 1) << "read " << i << " in a scope";
        }
        EXPECT_EQ(OpenDescriptorsOf(ArchivePath()), 0) << "read " << i << " after the scope";
    }
}

TEST_F(Unzip, AMissingLibraryIsAnErrorFromTheWrapper) {
    WriteArchive(ArchivePath(), {{"Result.xml", "r"}});
    ZipLibrary::SetLibraryName("libtallyview-no-such-zip.so.0");
    try {
        mUnZip::Unzip(ArchivePath(), {}, Target());
        ZipLibrary::SetLibraryName("");
        FAIL() << "no error";
    } catch (const ReadError& error) {
        ZipLibrary::SetLibraryName("");
        EXPECT_EQ(error.source(), "mZipCode::Unzip");
        EXPECT_EQ(error.description(), "Required file is missing or currupted : libtallyview-no-such-zip.so.0");
    }
    EXPECT_FALSE(QFileInfo::exists(Target()));
}

TEST(BareName, SplitsOnBothSeparators) {
    EXPECT_EQ(mUnZip::BareName("a/b\\c.xml"), "c.xml");
    EXPECT_EQ(mUnZip::BareName("c.xml"), "c.xml");
    EXPECT_EQ(mUnZip::BareName("a/"), "");
    EXPECT_EQ(mUnZip::BareName(".."), "");
    EXPECT_EQ(mUnZip::BareName("x/."), "");
    EXPECT_EQ(mUnZip::BareName(QString("a\tb")), "");
    EXPECT_EQ(mUnZip::BareName(QString::fromUtf8("r\xC3\xA9sum\xC3\xA9.xml")),
              QString::fromUtf8("r\xC3\xA9sum\xC3\xA9.xml"));
}

}  // namespace
