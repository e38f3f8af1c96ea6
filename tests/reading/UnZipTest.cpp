// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "reading/ReadError.h"
#include "reading/ResultReaders.h"
#include "reading/ZipLibrary.h"
#include "reading/mUnZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>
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

// The bare names of the members read and their bytes, "name=bytes", in the order read.
QStringList Contents(const mUnZip::Members& members) {
    QStringList contents;
    for (const mUnZip::Member& member : members.read)
        contents << member.bareName + u'=' + QString::fromLatin1(member.data.left(40));
    return contents;
}

class Unzip : public testing::Test {
protected:
    QString ArchivePath() const { return m_dir.filePath("archive.zip"); }
    mUnZip::Members Read(const QStringList& names, const mUnZip::Options& options = {}) {
        return mUnZip::ReadMembers(ArchivePath(), names, options);
    }
    mUnZip::Members Read(const std::vector<ZipMember>& members, const QStringList& names,
                         const mUnZip::Options& options = {}) {
        WriteArchive(ArchivePath(), members);
        return Read(names, options);
    }
    QTemporaryDir m_dir;
};

// Members come out under their bare names, whatever folders their stored names climb through,
// and nothing is written anywhere: not beside the archive, not in the temporary folder.
TEST_F(Unzip, ReadsTheMembersAskedForIntoMemoryInAnyLetterCase) {
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const mUnZip::Members members = Read({{"results/deep/Result.xml", "<r/>"},
                                          {"si.xml", "<s/>"},
                                          {"folder/", ""},
                                          {"../../escaped.xml", "x"},
                                          {"C:\\bench\\Arielle.xml", "<a/>"},
                                          {"Monitoring.csv", QByteArray(70 << 20, ',')}},
                                         {"SI.xml", "Result.xml", "Arielle.xml", "escaped.xml"});
    qunsetenv("TMPDIR");
    EXPECT_TRUE(members.outcome.ok()) << members.outcome.reason.toStdString();
    EXPECT_TRUE(members.outcome.reason.isEmpty());
    EXPECT_EQ(Contents(members), (QStringList{"Result.xml=<r/>", "si.xml=<s/>", "escaped.xml=x", "Arielle.xml=<a/>"}));
    ASSERT_NE(members.Find("SI.XML"), nullptr);
    EXPECT_EQ(members.Find("SI.XML")->storedName, "si.xml");
    EXPECT_EQ(members.Find("arielle.xml")->storedName, "C:\\bench\\Arielle.xml");
    EXPECT_EQ(members.Find("Monitoring.csv"), nullptr) << "not asked for: costs nothing, however large";
    EXPECT_EQ(FolderEntries(m_dir.path()), QStringList{"archive.zip"});
    EXPECT_TRUE(FolderEntries(temp.path()).isEmpty());
    // Asked for, the monitoring member is over its cap and nothing is read.
    const mUnZip::Members capped = Read({"SI.xml", "Monitoring.csv"});
    EXPECT_EQ(capped.outcome.code, mUnZip::PK_BADERR);
    EXPECT_EQ(capped.outcome.reason,
              "Monitoring.csv would unpack to 70.0 MB, more than the 64 MB a member of a result file may have.");
    EXPECT_TRUE(capped.read.empty());
}

// Of several members with one bare name, in any letter case, the one at the root is read; of
// members in folders the last, as unpacking them all into one folder leaves it; in one folder
// the one spelt exactly as asked, wherever it stands. A member's read and a look choose alike.
TEST_F(Unzip, TheMemberAtTheRootWinsThenTheExactSpellingElseTheLast) {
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
        {{{"result.xml", "variant"}, {"Result.xml", "exact"}}, "exact"},
        {{{"Result.xml", "exact"}, {"RESULT.XML", "variant"}}, "exact"},
        {{{"d/RESULT.xml", "variant"}, {"d/result.xml", "variant 2"}, {"d/Result.xml", "exact"}}, "exact"},
        {{{"d/Result.xml", "folder"}, {"result.xml", "root"}}, "root"},
        {{{"a/Result.xml", "first"}, {"b/result.xml", "second"}}, "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const mUnZip::Members members = Read(c.members, {"Result.xml"});
        ASSERT_EQ(members.read.size(), 1u);
        EXPECT_EQ(members.read[0].data, c.expected);
        QByteArray member;
        EXPECT_EQ(mUnZip::ReadMember(ArchivePath(), "Result.xml", 100, member).code, mUnZip::PK_OK);
        EXPECT_EQ(member, c.expected);
        EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 100).start, c.expected);
    }
}

TEST_F(Unzip, NamesThatCannotBeFileNamesArePassedOver) {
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
    const mUnZip::Members members = Read({"..", ".", QString::fromUtf8("b\xC3\xA4") + "d\tname", "ok.xml"});
    EXPECT_TRUE(members.outcome.ok());
    EXPECT_EQ(Contents(members), QStringList{"ok.xml=ok"});
}

TEST_F(Unzip, ArchivesThatAreNotThereOrNotZipFailWithTheirReason) {
    const mUnZip::Members missing = mUnZip::ReadMembers(m_dir.filePath("missing.zip"), {"Result.xml"});
    EXPECT_EQ(missing.outcome.code, mUnZip::PK_NOZIP);
    EXPECT_EQ(missing.outcome.reason, "No such file or directory.");
    WriteFile(ArchivePath(), "this is plain text, not an archive");
    const mUnZip::Members text = Read(QStringList{"Result.xml"});
    EXPECT_EQ(text.outcome.code, mUnZip::PK_NOZIP);
    EXPECT_EQ(text.outcome.reason, "The file is not a ZIP archive.");
    const mUnZip::Members absent = Read({{"SI.xml", "s"}}, {"Result.xml", "Arielle.xml"});
    EXPECT_EQ(absent.outcome.code, mUnZip::PK_FIND);
    EXPECT_EQ(absent.outcome.reason, "Result.xml, Arielle.xml is not in the archive.");
}

// A result file cut short (a download that stopped, a full disk) says so, not that it is no
// archive at all.
TEST_F(Unzip, AnArchiveCutShortSaysItIsIncomplete) {
    WriteArchive(ArchivePath(), {{"SI.xml", QByteArray(5000, 's')}, {"Result.xml", QByteArray(5000, 'r')}});
    const QByteArray whole = ReadFile(ArchivePath());
    for (const qsizetype kept : {whole.size() / 2, whole.size() - 30, qsizetype(10)}) {
        SCOPED_TRACE(kept);
        WriteFile(ArchivePath(), whole.left(kept));
        const mUnZip::Members members = Read(QStringList{"Result.xml"});
        EXPECT_EQ(members.outcome.code, mUnZip::PK_NOZIP);
        EXPECT_EQ(members.outcome.reason, "The file is damaged or incomplete (the ZIP archive ends early).");
    }
}

TEST_F(Unzip, EncryptedMembersAreTriedWithTheEmptyPassword) {
    EXPECT_EQ(Contents(Read({{"Result.xml", "secret-free", false, true, ""}}, {"Result.xml"})),
              QStringList{"Result.xml=secret-free"});

    // A wrong password passes the check of traditional encryption once in 256 archives and fails
    // only on the data: it is still a password, never damage, whatever the archive's random bytes.
    for (int archive = 0; archive < 512; ++archive) {
        const mUnZip::Members members = Read({{"SI.xml", "secret", false, true, "password"}}, {"SI.xml"});
        ASSERT_EQ(members.outcome.code, mUnZip::IZ_BADPWD) << archive;
        ASSERT_EQ(members.outcome.reason, "SI.xml is encrypted with a password.");
        ASSERT_TRUE(members.read.empty());
        QByteArray member;
        ASSERT_EQ(mUnZip::ReadMember(ArchivePath(), "SI.xml", 100, member).code, mUnZip::IZ_BADPWD) << archive;
    }
}

// A member not the size it declares, or with a bad checksum, is damaged: the read fails with the
// member's name in the reason and hands over nothing; so too after a look that read it whole, which
// hands the read only a member it has checked.
TEST_F(Unzip, DamagedMembersFailTheRead) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"larger than declared", [&] { PatchDeclaredSize(ArchivePath(), "Result.xml", 10); }},
        {"smaller than declared", [&] { PatchDeclaredSize(ArchivePath(), "Result.xml", 500000); }},
        {"bad checksum", [&] { CorruptStoredData(ArchivePath(), "Result.xml"); }},
    };
    for (const bool lookFirst : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (lookFirst ? ", after a look" : ""));
            WriteArchive(ArchivePath(), {{"Result.xml", QByteArray(100000, 'a'), true}, {"SI.xml", "fine"}});
            c.damage();
            const mUnZip::KeepOpen keep;
            if (lookFirst) mUnZip::LookInto(ArchivePath(), "Result.xml", 1 << 20);
            const mUnZip::Members members = Read({"SI.xml", "Result.xml"});
            EXPECT_EQ(members.outcome.code, mUnZip::PK_ERR);
            EXPECT_TRUE(members.outcome.reason.startsWith("The archive is damaged: Result.xml"))
                << members.outcome.reason.toStdString();
            EXPECT_TRUE(members.read.empty());
        }
    // Undamaged, the member the look read whole is the one read.
    WriteArchive(ArchivePath(), {{"Result.xml", QByteArray(100000, 'a'), true}, {"SI.xml", "fine"}});
    const mUnZip::KeepOpen keep;
    EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 1 << 20).start, QByteArray(100000, 'a'));
    const mUnZip::Members members = Read({"Result.xml", "SI.xml"});
    ASSERT_TRUE(members.outcome.ok());
    ASSERT_NE(members.Find("Result.xml"), nullptr);
    EXPECT_EQ(members.Find("Result.xml")->data, QByteArray(100000, 'a'));
    EXPECT_EQ(members.Find("SI.xml")->data, "fine");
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
        const mUnZip::Members members = Read({"SI.xml", "Result.xml"}, options);
        EXPECT_EQ(members.outcome.code, check ? mUnZip::PK_ERR : mUnZip::PK_OK);
        EXPECT_EQ(members.outcome.reason.contains("Thumbs.db"), check);
        EXPECT_EQ(members.read.size(), check ? 0u : 2u);
    }
}

// A member read a piece at a time gives the same bytes, and meets the same damage, with its
// reason, inflated where it is read or ahead on a thread of its own; a reader of the old kinds
// fails with it as it does when the member is read whole.
TEST_F(Unzip, AMemberReadAPieceAtATimeMeetsDamageAsAWholeReadDoes) {
    QByteArray big(300000, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i) big[i] = char('a' + (i * 7919) % 26);
    std::map<std::string, QByteArray> readBeforeDamage;  // the same in both ways
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "inflated ahead" : "inflated as read");
        WriteArchive(ArchivePath(), {{"x/Result.xml", "folder"}, {"Result.xml", big, true}});
        {
            mUnZip::MemberDevice device(ArchivePath(), "result.xml", ahead);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly)) << device.outcome().reason.toStdString();
            EXPECT_EQ(device.memberSize(), quint64(big.size()));
            QByteArray read;
            for (QByteArray piece; !(piece = device.read(7000)).isEmpty();) read += piece;
            EXPECT_EQ(read, big);
            EXPECT_FALSE(device.damaged());
        }
        {
            // Left after a first piece: the thread inflating ahead stops with it.
            mUnZip::MemberDevice device(ArchivePath(), "Result.xml", ahead);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            EXPECT_EQ(device.read(100), big.left(100));
        }
        mUnZip::MemberDevice missing(ArchivePath(), "SI.xml", ahead);
        EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
        EXPECT_EQ(missing.outcome().code, mUnZip::PK_FIND);

        const std::pair<const char*, std::function<void()>> damages[] = {
            {"larger than declared", [&] { PatchDeclaredSize(ArchivePath(), "Result.xml", 10); }},
            {"smaller than declared", [&] { PatchDeclaredSize(ArchivePath(), "Result.xml", 500000); }},
            {"bad checksum", [&] { CorruptStoredData(ArchivePath(), "Result.xml"); }},
        };
        for (const auto& [what, damage] : damages) {
            SCOPED_TRACE(what);
            WriteArchive(ArchivePath(), {{"Result.xml", big, true}, {"SI.xml", "<s/>"}});
            damage();
            mUnZip::MemberDevice device(ArchivePath(), "Result.xml", ahead);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            QByteArray read;
            for (QByteArray piece; !(piece = device.read(65536)).isEmpty();) read += piece;
            EXPECT_TRUE(device.damaged());
            EXPECT_TRUE(device.errorString().startsWith("The archive is damaged: Result.xml"))
                << device.errorString().toStdString();
            EXPECT_EQ(device.read(10), QByteArray());  // and stays so
            if (ahead)
                EXPECT_EQ(read, readBeforeDamage[what]);
            else
                readBeforeDamage[what] = read;
        }
    }

    // The reader of an old kind fails with the reason and shows no rows, for a results document
    // read whole and for one of more than a megabyte, read a piece at a time.
    for (const qsizetype padding : {qsizetype(1000), qsizetype(1200000)}) {
        SCOPED_TRACE(padding);
        QByteArray results = Results("").toUtf8();
        results.insert(results.lastIndexOf("</"), QByteArray(padding, ' '));
        const QString file = m_dir.filePath("run.3dr");
        WriteArchive(file, {{"Result.xml", results, true}, {"SI.xml", FullSystemInfo().toUtf8()}});
        CorruptStoredData(file, "Result.xml");
        RecordingPrompts prompts;
        DocumentState state{file};
        MemoryDocument view;
        EXPECT_FALSE(ResultReaders::Read3DMarkResult(state, view));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.startsWith("The archive is damaged: Result.xml"))
            << prompts.messages[0].text.toStdString();
        EXPECT_EQ(view.rowCount(), 0);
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

// Over the limits, an archive is refused before anything is inflated.
TEST_F(Unzip, AnArchiveOverTheLimitsIsRefused) {
    mUnZip::Options small;
    small.maxTotalBytes = 1 << 20;
    const mUnZip::Members tooMuch =
        Read({{"a.xml", QByteArray(600000, 'a')}, {"b.xml", QByteArray(600000, 'b')}}, {"a.xml", "b.xml"}, small);
    EXPECT_EQ(tooMuch.outcome.code, mUnZip::PK_BADERR);
    EXPECT_EQ(tooMuch.outcome.reason,
              "The archive would unpack to 1.1 MB, more than the 1.0 MB a result file may have.");
    std::vector<ZipMember> many;
    for (int i = 0; i <= 100000; ++i) many.push_back({QString("f%1").arg(i), QByteArray(), true});
    const mUnZip::Members tooMany = Read(many, {"f1"});
    EXPECT_EQ(tooMany.outcome.code, mUnZip::PK_BADERR);
    EXPECT_EQ(tooMany.outcome.reason, "The archive holds 100001 entries, more than the 100000 a result file may have.");
    EXPECT_TRUE(tooMany.read.empty());
}

// A look keeps the archive open for the read that follows; what the path names by then is read,
// even when the file was replaced (another file renamed over it) or written again in place.
TEST_F(Unzip, AfterALookTheFileThePathNamesNowIsRead) {
    const mUnZip::KeepOpen keep;
    WriteArchive(ArchivePath(), {{"Result.xml", "first"}, {"SI.xml", "s"}});
    EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 100).start, "first");
    EXPECT_EQ(Contents(Read({"Result.xml"})), QStringList{"Result.xml=first"});

    EXPECT_EQ(mUnZip::LookInto(ArchivePath(), "Result.xml", 100).start, "first");
    const QString other = ArchivePath() + ".new";
    WriteArchive(other, {{"SI.xml", "s"}, {"Result.xml", "second, longer"}});
    ASSERT_EQ(std::rename(qPrintable(other), qPrintable(ArchivePath())), 0);
    EXPECT_EQ(Contents(Read({"Result.xml"})), QStringList{"Result.xml=second, longer"});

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
        [&] { Read(QStringList{"SI.xml"}); },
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
            EXPECT_EQ(OpenDescriptorsOf(ArchivePath()), 1) << "read " << i << " in a scope";
        }
        EXPECT_EQ(OpenDescriptorsOf(ArchivePath()), 0) << "read " << i << " after the scope";
    }
}

TEST_F(Unzip, AMissingLibraryIsAnErrorFromTheWrapper) {
    WriteArchive(ArchivePath(), {{"Result.xml", "r"}});
    ZipLibrary::SetLibraryName("libtallyview-no-such-zip.so.0");
    try {
        Read(QStringList{"Result.xml"});
        ZipLibrary::SetLibraryName("");
        FAIL() << "no error";
    } catch (const ReadError& error) {
        ZipLibrary::SetLibraryName("");
        EXPECT_EQ(error.source(), "mZipCode::Unzip");
        EXPECT_EQ(error.description(), "Required file is missing or currupted : libtallyview-no-such-zip.so.0");
    }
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
