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
    // Each call starts from a fresh DocumentState, so no path or data from an earlier read carries
    // over. m_view is not reset, though: rows and warnings pile up across reads within one test
    // unless the test clears them, as the loops below do.
    bool Read3D(const QString& path) {
        m_state = DocumentState{};
        m_state.DocumentPath = path;
        return ResultReaders::Read3DMarkResult(m_state, m_view);
    }

    // Declared first, so it is built before the state and view and outlives them. The tests read
    // its messages after a read to see which prompts that read raised.
    RecordingPrompts m_prompts;
    DocumentState m_state;
    MemoryDocument m_view;
};

// A file is read in memory: nothing appears in the temporary folder, not even while it is read,
// and a temporary folder no one can use does not stop it.
TEST_F(Readers, ReadTheWholeFileWithoutWritingAnything) {
    // An archive holding the full system information and the one-result document, read once
    // through a watching view and once into m_view.
    const ResultArchive archive("run1.3dr", FullSystemInfo(), OneResult);
    // TMPDIR is put back before the first assertion, because ASSERT_TRUE returns from the test on
    // failure and would otherwise leave the variable pointing at the temporary base.
    const QByteArray old = qgetenv("TMPDIR");
    QTemporaryDir base;
    qputenv("TMPDIR", base.path().toLocal8Bit());
    // A plain file takes the name a per-user folder under TMPDIR would have, so any attempt to
    // create that folder there would fail.
    const QString unusable = base.filePath("tallyview-" + QString::number(getuid()));
    WriteFile(unusable, "not a folder");
    QStringList seen;
    // The summary comes before the rows: what is in the folders by then is seen mid-read.
    struct Watching final : DocumentView {
        MemoryDocument shown;
        std::function<void()> onSummary;
        void setCaption(const QString& caption) override { shown.setCaption(caption); }
        void setSummaryText(SummaryLine line, const QString& text) override {
            shown.setSummaryText(line, text);
            onSummary();
        }
        int appendRow(RowKind kind, const QString& name) override { return shown.appendRow(kind, name); }
        void setRowCell(int row, RowText cell, const QString& text) override { shown.setRowCell(row, cell, text); }
        void appendRows(RowTable&& rows) override { shown.appendRows(std::move(rows)); }
        void clearRows() override { shown.clearRows(); }
        void setStatusText(const QString& text) override { shown.setStatusText(text); }
        void setBusy(bool busy) override { shown.setBusy(busy); }
        void addWarning(const QString& text) override { shown.addWarning(text); }
        void clearWarnings() override { shown.clearWarnings(); }
    } watching;
    // Lists both the TMPDIR folder and the archive's own folder at the moment a summary line is
    // set, which the comment above places before any rows are added.
    watching.onSummary = [&] { seen << FolderEntries(base.path()) << FolderEntries(QFileInfo(archive.path()).path()); };
    m_state.DocumentPath = archive.path();
    // The state is filled by hand rather than through Read3D, because the view passed in here is
    // the watching one, not m_view.
    const bool ok = ResultReaders::Read3DMarkResult(m_state, watching);
    qputenv("TMPDIR", old);
    ASSERT_TRUE(ok);
    // onSummary runs once for each summary line set, so the same listings repeat; removing
    // duplicates leaves only distinct entries. The expected result is just the placeholder file
    // and the archive itself, meaning neither folder gained anything during the read.
    seen.removeDuplicates();
    EXPECT_EQ(seen, (QStringList{QFileInfo(unusable).fileName(), "run1.3dr"}));
    EXPECT_EQ(watching.shown.rowCount(), 2);
    ASSERT_TRUE(Read3D(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark06 1.1.0");
    ASSERT_EQ(m_view.rowCount(), 2);
    // The result's name "Score Total" is shown without its first word, and this row starts with
    // three blanks.
    EXPECT_EQ(m_view.rowText(1), "   Total");
    EXPECT_EQ(m_view.rowCell(1, RowText::Value), "100.0");
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(Readers, FindTheMembersInAnyLetterCase) {
    // The members are named si.xml and RESULT.XML, differing only in letter case from SI.xml and
    // Result.xml, which the other tests use.
    const ResultArchive archive("run1.3dr",
                                {{"si.xml", FullSystemInfo().toUtf8()}, {"RESULT.XML", OneResult.toUtf8()}});
    ASSERT_TRUE(Read3D(archive.path()));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "3DMark06 1.1.0");
    EXPECT_EQ(m_view.rowCount(), 2);
}

TEST_F(Readers, AMissingSystemInformationIsReported) {
    // Without the system information member the read fails outright: it returns false, adds no
    // rows, and raises a single prompt naming the missing Motherboard_Info element.
    const ResultArchive archive("run1.3dr", {{"Result.xml", OneResult.toUtf8()}});
    EXPECT_FALSE(Read3D(archive.path()));
    EXPECT_EQ(m_prompts.texts(), QStringList{"The document has no element Motherboard_Info."});
    EXPECT_EQ(m_view.rowCount(), 0);
}

// A read that fails for want of a usable archive says why, and leaves nothing behind.
struct ExtractionFailure {
    const char* name;
    // Each case builds its file inside the given temporary folder, which lives only for the one
    // test.
    std::function<QString(QTemporaryDir&)> make;  // writes the file to read, answers its path
    QString reason;
};

class FailedExtraction : public Readers, public testing::WithParamInterface<ExtractionFailure> {};

TEST_P(FailedExtraction, SaysWhyAndLeavesNothing) {
    QTemporaryDir dir;
    const QString path = GetParam().make(dir);
    EXPECT_FALSE(Read3D(path));
    EXPECT_EQ(m_prompts.texts(), QStringList{GetParam().reason});
    EXPECT_EQ(m_view.rowCount(), 0);
    // After a failed read the reader's temporary folder must hold no entries. On failure, its
    // listing is joined into the message.
    EXPECT_TRUE(FolderEntries(TempFolder()).isEmpty()) << FolderEntries(TempFolder()).join(u',').toStdString();
}

// Writes the members as a ZIP named run1.3dr inside dir and returns that path, so each failure
// case names its file the same way.
QString WriteArchiveIn(QTemporaryDir& dir, const std::vector<resultgen::ZipMember>& members) {
    const QString path = dir.filePath("run1.3dr");
    WriteArchive(path, members);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedExtraction,
    testing::Values(ExtractionFailure{"without_results",
                                      [](QTemporaryDir& dir) {
                                          // Only the system information member is written, so the
                                          // archive lacks Result.xml.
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
                                          // A folder takes the file's name, so opening it fails
                                          // with the system's own "Is a directory." text.
                                          QDir(dir.path()).mkdir("run1.3dr");
                                          return dir.filePath("run1.3dr");
                                      },
                                      "Is a directory."}),
    testing_support::CaseName());

// Unlike a missing member, a Result.xml that is broken or empty does not fail the read. The read
// returns true, the summary is shown, no prompt is raised, and the reason goes to the view's
// warnings only.
TEST_F(Readers, AResultDocumentWithoutRowsShowsTheSummaryAndSaysWhy) {
    const std::pair<QString, QString> cases[] = {
        {"<Results><Result>", "Result.xml is not well-formed: no results shown"},
        {"<Benchmark_Results/>", "Result.xml holds no results."},
    };
    for (const auto& [xml, warning] : cases) {
        const ResultArchive archive("run1.3dr", FullSystemInfo(), xml);
        // m_view is shared by both loop passes, so without this call the second pass would see the
        // first pass's warning as well.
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
// Lets gtest print a case by its name instead of dumping the structure's bytes.
void PrintTo(const BrokenDocument& fault, std::ostream* os) { *os << fault.name; }

// Every entry makes the document not well-formed, whether by an extra root, a bare or undefined
// entity, a bad attribute, a bad comment, trailing text or a broken UTF-8 sequence.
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
    // The insertion point is the last "</", the start of the root's end tag. For example,
    // "<a><b/></a>" with inside "<x/>" becomes "<a><b/><x/></a>", and after is then appended
    // behind it.
    bytes.insert(bytes.lastIndexOf("</"), fault.inside);
    return bytes + fault.after;
}

class BrokenResultDocuments : public Readers, public testing::WithParamInterface<BrokenDocument> {};

// A broken Result.xml costs only the rows: the read still succeeds, shows the summary from the
// system information, and raises no prompt.
TEST_P(BrokenResultDocuments, GiveTheSummaryAndAnEmptyList) {
    const ResultArchive archive(
        "run1.3dr", {{"SI.xml", FullSystemInfo().toUtf8()}, {"Result.xml", WithFault(OneResult, GetParam())}});
    EXPECT_TRUE(Read3D(archive.path()));
    EXPECT_EQ(m_view.rowCount(), 0);
    EXPECT_EQ(m_view.summaryText(SummaryLine::Model), "Contoso Computers Vantage 7700 Workstation");
    EXPECT_TRUE(m_prompts.messages.empty());
}

// The same faults in the system information stop the read: it returns false and no summary or rows
// are shown.
TEST_P(BrokenResultDocuments, InTheSystemInformationKeepTheFileFromOpening) {
    const ResultArchive archive(
        "run1.3dr", {{"SI.xml", WithFault(FullSystemInfo(), GetParam())}, {"Result.xml", OneResult.toUtf8()}});
    EXPECT_FALSE(Read3D(archive.path()));
    EXPECT_EQ(m_view.rowCount(), 0);
    EXPECT_EQ(m_view.summaryText(SummaryLine::Model), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenResultDocuments, testing::ValuesIn(BrokenDocuments), testing_support::CaseName());

// The second result's value is 1 scaled by (-8)^0.5, which has no real value, the case ScaledValue
// refuses. The read returns false with one warning prompt. The view keeps three rows: the two from
// the first result, plus the row for "Two", which is already in place when its value fails.
TEST_F(Readers, AnErrorInTheRowsKeepsEarlierRows) {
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
}

TEST_F(Readers, DocumentsNamedOnlyWithDotsAreReadLikeAnyOther) {
    // Names made only of dots in front of the extension, up to three of them.
    for (const QString& name : {QString(".3dr"), QString("..3dr"), QString("...3dr")}) {
        const ResultArchive archive(name, FullSystemInfo(), OneResult);
        ASSERT_TRUE(Read3D(archive.path())) << name.toStdString();
        EXPECT_EQ(m_view.rowCount(), 2);
        // m_view carries over between names, so its rows are cleared to let each pass count only
        // its own two.
        m_view.clearRows();
    }
}

// Two files of one base name are read each for itself, even at once on two threads.
TEST_F(Readers, FilesOfOneBaseNameAreEachReadForThemselves) {
    // Both archives are named run1.3dr but sit in different folders; only the first holds
    // Result.xml.
    QTemporaryDir a, b;
    WriteArchive(a.filePath("run1.3dr"), {{"SI.xml", FullSystemInfo().toUtf8()}, {"Result.xml", OneResult.toUtf8()}});
    WriteArchive(b.filePath("run1.3dr"), {{"SI.xml", FullSystemInfo().toUtf8()}});
    // The pair is read twenty times, so the two threads' reads get many chances to overlap.
    for (int round = 0; round < 20; ++round) {
        DocumentState first{a.filePath("run1.3dr")}, second{b.filePath("run1.3dr")};
        MemoryDocument firstView, secondView;
        bool firstOk = false;
        std::thread other([&] {
            // The other thread's read gets its own RecordingPrompts; the check after the loop
            // looks only at the fixture's record.
            const testing_support::RecordingPrompts quiet;
            firstOk = ResultReaders::Read3DMarkResult(first, firstView);
        });
        const bool secondOk = ResultReaders::Read3DMarkResult(second, secondView);
        // The thread is joined before any ASSERT, because returning early would destroy a joinable
        // std::thread, and that calls std::terminate.
        other.join();
        ASSERT_TRUE(firstOk);
        ASSERT_EQ(firstView.rowCount(), 2);
        ASSERT_FALSE(secondOk);
    }
    // The last prompt recorded is the missing Result.xml of the second archive, the one read on
    // this thread.
    EXPECT_EQ(m_prompts.texts().last(), "Result.xml is missing.");
}

TEST_F(Readers, ThePCMarkReaderUsesItsOwnWordAndGroups) {
    const ResultArchive archive("run1.pcr", FullSystemInfo("PCMark05 1.2.0"),
                                Results("<PCMark05_Results><Result><Name>Suite CPU Suite</Name>"
                                        "<Value base=\"10\" exp=\"0\" unit=\"Marks\">5</Value><Status>0</Status>"
                                        "<Group>1</Group><Sub/></Result></PCMark05_Results>",
                                        "Doc"));
    // A local state is used because Read3D always calls the 3DMark reader, while this test needs
    // the PCMark one.
    DocumentState state;
    state.DocumentPath = archive.path();
    ASSERT_TRUE(ResultReaders::ReadPCMarkResult(state, m_view));
    EXPECT_EQ(m_view.summaryText(SummaryLine::App), "PCMark05 1.2.0");
    ASSERT_EQ(m_view.rowCount(), 1);
    // The name "Suite CPU Suite" loses its first word and, unlike the 3DMark rows above, is shown
    // without leading blanks. It is the only row.
    EXPECT_EQ(m_view.rowText(0), "CPU Suite");
}

}  // namespace

namespace {

struct ContentCase {
    const char* name;
    // When set, it is stored as data/Result.xml, inside a folder rather than at the archive's
    // root.
    QByteArray result;  // Result.xml; none when empty
    bool runRecord;     // an Arielle.xml beside it
    ResultKinds::Kind expected;
    // Defaults to the empty string, so most cases leave it out; the test adds the member only when
    // the first character is not zero.
    const char* beside = "";  // one more member, when named
};
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class KindOfContent : public testing::TestWithParam<ContentCase> {};

// The kind an archive's content shows, from one look at its member names and the head of its
// Result.xml.
TEST_P(KindOfContent, ComesFromTheMembersAndTheRootOfResultXml) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run.3dr");
    // SI.xml is always present, so each case differs only in Result.xml, the run record and the
    // one extra member.
    std::vector<resultgen::ZipMember> members{{"SI.xml", "<SystemInfo/>"}};
    if (!GetParam().result.isEmpty()) members.push_back({"data/Result.xml", GetParam().result});
    if (GetParam().runRecord) members.push_back({"Arielle.xml", "<set/>"});
    if (*GetParam().beside) members.push_back({GetParam().beside, "<handle/>"});
    // WriteZip returns an empty text on success; anything else is its error.
    ASSERT_TRUE(resultgen::WriteZip(path, members).isEmpty());
    EXPECT_EQ(ResultKinds::KindOfContent(path), GetParam().expected);
}

QByteArray Utf16(const char* text) {
    // A byte-order mark FF FE is followed by each character and a zero byte, giving little-endian
    // UTF-16 for ASCII input. For example, "<a" becomes FF FE 3C 00 61 00.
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
    // Older-style Result elements under a lower-case root named benchmark, the root the current
    // kind also uses.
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
    // Only the head of a 3DMark 11 document, with its application_info element left open.
    const QByteArray eleven = "<?xml version=\"1.0\" encoding=\"utf-8\"?><benchmark><application_info>";
    struct Content {
        const char* name;
        std::vector<resultgen::ZipMember> members;
        // The expected kind for each of the four extensions, in the same order as the pairs in the
        // loop below.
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
    // One folder serves every case. The file path depends only on the extension, so each pass
    // writes over the file left by the previous one.
    QTemporaryDir dir;
    for (const Content& content : contents) {
        for (size_t layout = 0; layout < std::size(layouts); ++layout) {
            std::vector<resultgen::ZipMember> members;
            // Only the member names change with the layout; their contents stay the same.
            for (const resultgen::ZipMember& m : content.members) members.push_back({layouts[layout](m.name), m.data});
            for (const auto& [extension, expected] :
                 {std::pair{"3dr", content.threeDr}, std::pair{"PCR", content.pcr},
                  std::pair{"3dmark-result", content.current}, std::pair{"3DMark-11-Result", content.eleven}}) {
                SCOPED_TRACE(std::string(content.name) + ", layout " + std::to_string(layout) + ", ." + extension);
                const QString path = dir.filePath(QStringLiteral("run.") + QLatin1String(extension));
                ASSERT_TRUE(resultgen::WriteZip(path, members).isEmpty());
                // For example, "a root benchmark alone" follows the name for all four extensions.
                // The older PCMark results, by contrast, read as PCMark under every extension
                // except .3dr.
                EXPECT_EQ(ResultKinds::KindToRead(path), expected);
            }
        }
    }
}

}  // namespace
