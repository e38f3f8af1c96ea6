// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "ZipWriter.h"
#include "app/MemoryDocument.h"
#include "reading/ResultKinds.h"
#include "reading/ResultReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

const QString OneResult = Results(
    "<Result><Name>Score Total</Name><Value base=\"10\" exp=\"0\" unit=\"Marks\">100</Value>"
    "<Status>0</Status><Group>-1</Group></Result>");

class Readers : public testing::Test {
protected:
    bool Read3D(const QString& path) {
        m_state = DocumentState{};
        m_state.DocumentPath = path;
        return ResultReaders::Read3DMarkResult(m_state, m_view);
    }
    QString ExtractFolder() const { return TempFolder() + "run1"; }

    RecordingPrompts m_prompts;
    DocumentState m_state;
    MemoryDocument m_view;
};

TEST_F(Readers, ReadTheWholeFileAndRemoveTheExtractionFolder) {
    const ResultArchive archive("run1.3dr", FullSystemInfo(), OneResult);
    ASSERT_TRUE(Read3D(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark06 1.1.0");
    ASSERT_EQ(m_view.rowCount(), 2);
    EXPECT_EQ(m_view.rowText(1), "   Total");
    EXPECT_EQ(m_view.rowCell(1, RowText::Value), "100.0");
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(m_state.ExtractFolder, ExtractFolder());
    EXPECT_EQ(m_state.ResultXmlPath, ExtractFolder() + "/Result.xml");
    EXPECT_EQ(m_state.SystemInfoXmlPath, ExtractFolder() + "/SI.xml");
    EXPECT_FALSE(QFileInfo::exists(ExtractFolder()));
}

TEST_F(Readers, FindTheMembersInAnyLetterCase) {
    const ResultArchive archive("run1.3dr",
                                {{"si.xml", FullSystemInfo().toUtf8()}, {"RESULT.XML", OneResult.toUtf8()}});
    ASSERT_TRUE(Read3D(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark06 1.1.0");
    EXPECT_EQ(m_view.rowCount(), 2);
    EXPECT_EQ(m_state.ResultXmlPath, ExtractFolder() + "/RESULT.XML");
    EXPECT_EQ(m_state.SystemInfoXmlPath, ExtractFolder() + "/si.xml");
}

TEST_F(Readers, AMissingSystemInformationIsReportedAndCleanedUp) {
    const ResultArchive archive("run1.3dr", {{"Result.xml", OneResult.toUtf8()}});
    EXPECT_FALSE(Read3D(archive.path()));
    EXPECT_EQ(m_prompts.texts(), QStringList{"The document has no element Motherboard_Info."});
    EXPECT_EQ(m_view.rowCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(ExtractFolder()));
}

// A read that fails for want of a usable archive says why, and leaves nothing unpacked.
struct ExtractionFailure {
    const char* name;
    std::function<QString(QTemporaryDir&)> make;  // writes the file to read, answers its path
    QString reason;
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

class FailedExtraction : public Readers, public testing::WithParamInterface<ExtractionFailure> {};

TEST_P(FailedExtraction, SaysWhyAndLeavesNothing) {
    QTemporaryDir dir;
    const QString path = GetParam().make(dir);
    // A write past the limit fails instead of ending the process, as in the programs.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit limit{GetParam().fileSizeLimit, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool ok = Read3D(path);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(m_prompts.texts(), QStringList{GetParam().reason});
    EXPECT_EQ(m_view.rowCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(ExtractFolder()));
    EXPECT_TRUE(FolderEntries(TempFolder()).isEmpty()) << FolderEntries(TempFolder()).join(u',').toStdString();
}

QString WriteArchiveIn(QTemporaryDir& dir, const std::vector<resultgen::ZipMember>& members) {
    const QString path = dir.filePath("run1.3dr");
    WriteArchive(path, members);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedExtraction,
    testing::Values(ExtractionFailure{"without_results",
                                      [](QTemporaryDir& dir) {
                                          return WriteArchiveIn(dir, {{"SI.xml", FullSystemInfo().toUtf8()}});
                                      },
                                      "Result.xml is missing."},
                    ExtractionFailure{"not_an_archive",
                                      [](QTemporaryDir& dir) {
                                          WriteFile(dir.filePath("run1.3dr"), "plain text");
                                          return dir.filePath("run1.3dr");
                                      },
                                      "The file is not a ZIP archive."},
                    ExtractionFailure{"a_folder",
                                      [](QTemporaryDir& dir) {
                                          QDir(dir.path()).mkdir("run1.3dr");
                                          return dir.filePath("run1.3dr");
                                      },
                                      "Is a directory."},
                    // The members are written (SI.xml first), then Result.xml does not fit: SI.xml goes too.
                    ExtractionFailure{"no_room_for_a_member",
                                      [](QTemporaryDir& dir) {
                                          return WriteArchiveIn(dir,
                                                                {{"SI.xml", FullSystemInfo().toUtf8()},
                                                                 {"Result.xml", QByteArray(64 * 1024, ' ') + "<r/>"}});
                                      },
                                      "Result.xml cannot be written: File too large.", 32 * 1024}),
    testing_support::CaseName());

TEST_F(Readers, AResultDocumentWithoutRowsShowsTheSummaryAndSaysWhy) {
    const std::pair<QString, QString> cases[] = {
        {"<Results><Result>", "Result.xml is not well-formed: no results shown"},
        {"<Benchmark_Results/>", "Result.xml holds no results."},
    };
    for (const auto& [xml, warning] : cases) {
        const ResultArchive archive("run1.3dr", FullSystemInfo(), xml);
        m_view.clearWarnings();
        EXPECT_TRUE(Read3D(archive.path()));
        EXPECT_EQ(m_view.rowCount(), 0);
        EXPECT_EQ(m_view.summaryText(SummaryLine::Model), "Contoso Computers Vantage 7700 Workstation");
        EXPECT_TRUE(m_prompts.messages.empty());
        EXPECT_EQ(m_view.warnings(), QStringList{warning});
    }
}

// A fault of well-formedness: a piece written inside the root element, and one after it.
struct BrokenDocument {
    const char* name;
    QByteArray inside;
    QByteArray after;
};
void PrintTo(const BrokenDocument& fault, std::ostream* os) { *os << fault.name; }

const BrokenDocument BrokenDocuments[] = {
    {"second_root", "", "<Benchmark_Results/>"},
    {"bare_ampersand", "<Note>R&D</Note>", ""},
    {"less_than_in_attribute", "<Note unit=\"a<b\"/>", ""},
    {"duplicate_attribute", "<Note unit=\"a\" unit=\"a\"/>", ""},
    {"double_dash_in_comment", "<!-- a -- b -->", ""},
    {"text_after_root", "", "trailing"},
    {"invalid_utf8", "<Note>Sc\xC3\x28re</Note>", ""},
    {"undefined_entity", "<Note>&score;</Note>", ""},
};

// The document with the fault placed before its last end tag and after it.
QByteArray WithFault(const QString& document, const BrokenDocument& fault) {
    QByteArray bytes = document.toUtf8();
    bytes.insert(bytes.lastIndexOf("</"), fault.inside);
    return bytes + fault.after;
}

class BrokenResultDocuments : public Readers, public testing::WithParamInterface<BrokenDocument> {};

TEST_P(BrokenResultDocuments, GiveTheSummaryAndAnEmptyList) {
    const ResultArchive archive(
        "run1.3dr", {{"SI.xml", FullSystemInfo().toUtf8()}, {"Result.xml", WithFault(OneResult, GetParam())}});
    EXPECT_TRUE(Read3D(archive.path()));
    EXPECT_EQ(m_view.rowCount(), 0);
    EXPECT_EQ(m_view.summaryText(SummaryLine::Model), "Contoso Computers Vantage 7700 Workstation");
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_P(BrokenResultDocuments, InTheSystemInformationKeepTheFileFromOpening) {
    const ResultArchive archive(
        "run1.3dr", {{"SI.xml", WithFault(FullSystemInfo(), GetParam())}, {"Result.xml", OneResult.toUtf8()}});
    EXPECT_FALSE(Read3D(archive.path()));
    EXPECT_EQ(m_view.rowCount(), 0);
    EXPECT_EQ(m_view.summaryText(SummaryLine::Model), "");
    EXPECT_FALSE(QFileInfo::exists(ExtractFolder()));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenResultDocuments, testing::ValuesIn(BrokenDocuments), testing_support::CaseName());

TEST_F(Readers, AnErrorInTheRowsKeepsEarlierRowsAndRemovesTheFolder) {
    const ResultArchive archive("run1.3dr", FullSystemInfo(),
                                Results("<Result><Name>a One</Name><Value base=\"10\" exp=\"0\" unit=\"u\">1</Value>"
                                        "<Status>0</Status><Group>-1</Group></Result>"
                                        "<Result><Name>a Two</Name><Value base=\"-8\" exp=\"0.5\" unit=\"u\">1</Value>"
                                        "<Status>0</Status><Group>-1</Group></Result>"));
    EXPECT_FALSE(Read3D(archive.path()));
    ASSERT_EQ(m_prompts.messages.size(), 1u);
    EXPECT_EQ(m_prompts.messages[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(m_view.rowCount(), 3);
    EXPECT_EQ(m_view.rowText(2), "   Two");
    EXPECT_FALSE(QFileInfo::exists(ExtractFolder()));
}

TEST_F(Readers, DocumentsNamedOnlyWithDotsUseAFolderInsideTheTemporaryFolder) {
    for (const QString& name : {QString(".3dr"), QString("..3dr"), QString("...3dr")}) {
        const ResultArchive archive(name, FullSystemInfo(), OneResult);
        ASSERT_TRUE(Read3D(archive.path())) << name.toStdString();
        EXPECT_EQ(m_state.ExtractFolder, TempFolder() + "result");
        EXPECT_TRUE(QFileInfo::exists(TempFolder())) << "the temporary folder itself stays";
    }
}

// What a failed read left in the folder of a base name never passes for another file's.
TEST_F(Readers, TheSameBaseNameUsesTheSameFolderWithoutWhatAnEarlierReadLeft) {
    const ResultArchive first("run1.3dr", {{"Result.xml", "<first/>"}, {"SI.xml", "<bad"}});
    const ResultArchive second("run1.3dr", {{"SI.xml", FullSystemInfo().toUtf8()}});
    EXPECT_FALSE(Read3D(first.path()));
    EXPECT_FALSE(QFileInfo::exists(ExtractFolder()));
    // What another read left there (a crash, say) is not taken for this file's.
    QDir().mkpath(ExtractFolder());
    WriteFile(ExtractFolder() + "/Result.xml", OneResult.toUtf8());
    EXPECT_FALSE(Read3D(second.path()));
    EXPECT_EQ(m_prompts.texts().last(), "Result.xml is missing.");
    EXPECT_FALSE(QFileInfo::exists(ExtractFolder()));
}

// The temporary folder as another user or a careless script could leave it: the read fails with
// the reason, and nothing in the folder is touched.
TEST_F(Readers, AnUnusableTemporaryFolderFailsWithItsReason) {
    const ResultArchive archive("run1.3dr", FullSystemInfo(), OneResult);
    const QByteArray old = qgetenv("TMPDIR");
    for (const bool asFile : {true, false}) {
        QTemporaryDir base;
        qputenv("TMPDIR", base.path().toLocal8Bit());
        const QString folder = base.filePath("tallyview-" + QString::number(getuid()));
        if (asFile) {
            WriteFile(folder, "not a folder");
        } else {
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther);
        }
        m_prompts.messages.clear();
        const bool ok = Read3D(archive.path());
        qputenv("TMPDIR", old);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(m_state.ExtractFolder.isEmpty());
        EXPECT_EQ(m_prompts.texts(),
                  QStringList{QStringLiteral("The temporary folder %1 cannot be used: %2.")
                                  .arg(folder, asFile ? "it is not a folder" : "others may use it too")});
        EXPECT_EQ(FolderEntries(base.path()), QStringList{"tallyview-" + QString::number(getuid())});
        if (!asFile) {
            EXPECT_TRUE(FolderEntries(folder).isEmpty());
        }
    }
}

// A lock folder that others may use gives no lock worth having: no read without it.
TEST_F(Readers, AnUnusableLockFolderFailsTheReadWithItsReason) {
    const ResultArchive archive("run1.3dr", FullSystemInfo(), OneResult);
    const QByteArray old = qgetenv("TMPDIR");
    QTemporaryDir base;
    qputenv("TMPDIR", base.path().toLocal8Bit());
    const QString locks = base.filePath("tallyview-" + QString::number(getuid()) + "-locks");
    QDir().mkpath(locks);
    QFile::setPermissions(locks, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                     QFile::WriteOther | QFile::ExeOther);
    const bool ok = Read3D(archive.path());
    qputenv("TMPDIR", old);
    EXPECT_FALSE(ok);
    EXPECT_EQ(m_prompts.texts(),
              QStringList{QStringLiteral("The temporary folder %1 cannot be used: others may use it too.").arg(locks)});
    EXPECT_EQ(m_view.rowCount(), 0);
    EXPECT_TRUE(FolderEntries(base.filePath("tallyview-" + QString::number(getuid()))).isEmpty());
}

TEST_F(Readers, ThePCMarkReaderUsesItsOwnWordAndGroups) {
    const ResultArchive archive("run1.pcr", FullSystemInfo("PCMark05 1.2.0"),
                                Results("<PCMark05_Results><Result><Name>Suite CPU Suite</Name>"
                                        "<Value base=\"10\" exp=\"0\" unit=\"Marks\">5</Value><Status>0</Status>"
                                        "<Group>1</Group><Sub/></Result></PCMark05_Results>",
                                        "Doc"));
    DocumentState state;
    state.DocumentPath = archive.path();
    ASSERT_TRUE(ResultReaders::ReadPCMarkResult(state, m_view));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "PCMark05 1.2.0");
    ASSERT_EQ(m_view.rowCount(), 1);
    EXPECT_EQ(m_view.rowText(0), "CPU Suite");
}

}  // namespace

namespace {

struct ContentCase {
    const char* name;
    QByteArray result;  // Result.xml; none when empty
    bool runRecord;     // an Arielle.xml beside it
    ResultKinds::Kind expected;
    const char* beside = "";  // one more member, when named
};
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class KindOfContent : public testing::TestWithParam<ContentCase> {};

// The kind an archive's content shows, from one look at its member names and the head of its
// Result.xml.
TEST_P(KindOfContent, ComesFromTheMembersAndTheRootOfResultXml) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run.3dr");
    std::vector<resultgen::ZipMember> members{{"SI.xml", "<SystemInfo/>"}};
    if (!GetParam().result.isEmpty()) members.push_back({"data/Result.xml", GetParam().result});
    if (GetParam().runRecord) members.push_back({"Arielle.xml", "<set/>"});
    if (*GetParam().beside) members.push_back({GetParam().beside, "<handle/>"});
    ASSERT_TRUE(resultgen::WriteZip(path, members).isEmpty());
    EXPECT_EQ(ResultKinds::KindOfContent(path), GetParam().expected);
}

QByteArray Utf16(const char* text) {
    QByteArray bytes("\xff\xfe");
    for (const char* c = text; *c; ++c) bytes.append(*c).append('\0');
    return bytes;
}

using ResultKinds::Kind;
INSTANTIATE_TEST_SUITE_P(
    Heads, KindOfContent,
    testing::Values(ContentCase{"current_export", "<?xml version=\"1.0\"?>\r\n<benchmark><results/></benchmark>", false,
                                Kind::Current3DMark},
                    ContentCase{"run_record_wins", "<Results/>", true, Kind::Current3DMark},
                    ContentCase{"three_d_mark_11", "<!-- made by hand --><benchmark_run version=\"1\"/>", false,
                                Kind::ThreeDMark11},
                    ContentCase{"older_3dmark", "<?xml version=\"1.0\"?><Results><Name>3DMark06</Name></Results>",
                                false, Kind::ThreeDMark},
                    ContentCase{"older_pcmark_in_utf16",
                                Utf16("<?xml version=\"1.0\"?><Results><N>PCMark Vantage</N></Results>"), false,
                                Kind::PCMark},
                    // "<3" and "< " open no element: the first name after them is the root.
                    ContentCase{"no_name_after_the_first_angle", "<3 < x<benchmark.run-1:a/>", false, Kind::ThreeDMark},
                    ContentCase{"name_stops_at_its_last_name_character", "<benchmark/>", false, Kind::Current3DMark},
                    ContentCase{"three_d_mark_11_as_it_is", "<?xml version=\"1.0\"?><benchmark><application_info/>",
                                false, Kind::ThreeDMark11, "Handle.xml"},
                    ContentCase{"older_results_under_a_root_benchmark",
                                "<benchmark>\r\n <Result><Name>Score Total</Name>", false, Kind::ThreeDMark},
                    ContentCase{"older_results_beat_package_parts", "<benchmark><Result>", false, Kind::ThreeDMark,
                                "[Content_Types].xml"},
                    ContentCase{"results_in_lower_case_are_no_older_results", "<benchmark><results><result>", false,
                                Kind::Current3DMark},
                    ContentCase{"no_element_at_all", "just text", false, Kind::Unknown},
                    ContentCase{"no_result_xml", "", false, Kind::Unknown}),
    testing_support::CaseName());

}  // namespace

namespace {

using ResultKinds::Kind;

// The kind a file is read as, over what it holds, where its members lie and what its name says:
// the name decides unless the content shows a sign that cannot belong to the named kind.
TEST(KindToRead, TheNameDecidesUnlessTheContentCannotBeOfItsKind) {
    const QByteArray older =
        "<?xml version=\"1.0\"?>\r\n<benchmark><Result><Name>Score Total</Name>"
        "<Value base=\"10\" exp=\"0\" unit=\"Marks\">100</Value><Status>0</Status>"
        "<Group>-1</Group></Result></benchmark>";
    const QByteArray olderPCMark =
        "<Benchmark_Results><PCMark05><Result><Name>PCMark Score</Name>"
        "<Value base=\"10\" exp=\"0\" unit=\"\">1</Value><Status>0</Status>"
        "<Group>-1</Group></Result></PCMark05></Benchmark_Results>";
    const QByteArray current =
        "<benchmark><results><result><passIndex>-1</passIndex>"
        "<TimeSpyPerformance3DMarkScore>1</TimeSpyPerformance3DMarkScore></result>"
        "</results></benchmark>";
    const QByteArray eleven = "<?xml version=\"1.0\" encoding=\"utf-8\"?><benchmark><application_info>";
    struct Content {
        const char* name;
        std::vector<resultgen::ZipMember> members;
        Kind threeDr, pcr, current, eleven;  // read as, by the name's extension
    };
    const Content contents[] = {
        {"older results under a root benchmark",
         {{"SI.xml", "<s/>"}, {"Result.xml", older}},
         Kind::ThreeDMark,
         Kind::PCMark,
         Kind::ThreeDMark,
         Kind::ThreeDMark},
        {"older PCMark results",
         {{"SI.xml", "<s/>"}, {"Result.xml", olderPCMark}},
         Kind::ThreeDMark,
         Kind::PCMark,
         Kind::PCMark,
         Kind::PCMark},
        {"a run record",
         {{"Arielle.xml", "<benchmark/>"}, {"Result.xml", current}, {"SI.xml", "<s/>"}},
         Kind::Current3DMark,
         Kind::Current3DMark,
         Kind::Current3DMark,
         Kind::Current3DMark},
        {"3DMark 11's package parts beside a root benchmark",
         {{"SI.xml", "<s/>"}, {"Result.xml", eleven}, {"Handle.xml", "<handle/>"}, {"[Content_Types].xml", "<T/>"}},
         Kind::ThreeDMark11,
         Kind::ThreeDMark11,
         Kind::ThreeDMark11,
         Kind::ThreeDMark11},
        {"a root benchmark alone",
         {{"SI.xml", "<s/>"}, {"Result.xml", current}},
         Kind::ThreeDMark,
         Kind::PCMark,
         Kind::Current3DMark,
         Kind::ThreeDMark11},
    };
    // Where the members lie: at the root, in a folder, in other letter cases.
    const std::function<QString(const QString&)> layouts[] = {
        [](const QString& name) { return name; },
        [](const QString& name) { return QStringLiteral("Run 1/") + name; },
        [](const QString& name) { return name.startsWith(u'R') ? name.toLower() : name.toUpper(); },
    };
    QTemporaryDir dir;
    for (const Content& content : contents) {
        for (size_t layout = 0; layout < std::size(layouts); ++layout) {
            std::vector<resultgen::ZipMember> members;
            for (const resultgen::ZipMember& m : content.members) members.push_back({layouts[layout](m.name), m.data});
            for (const auto& [extension, expected] :
                 {std::pair{"3dr", content.threeDr}, std::pair{"PCR", content.pcr},
                  std::pair{"3dmark-result", content.current}, std::pair{"3DMark-11-Result", content.eleven}}) {
                SCOPED_TRACE(std::string(content.name) + ", layout " + std::to_string(layout) + ", ." + extension);
                const QString path = dir.filePath(QStringLiteral("run.") + QLatin1String(extension));
                ASSERT_TRUE(resultgen::WriteZip(path, members).isEmpty());
                EXPECT_EQ(ResultKinds::KindToRead(path), expected);
            }
        }
    }
}

}  // namespace
