// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "app/StartUpChecks.h"
#include "app/mAppCommon.h"
#include "app/mAppReadMark.h"
#include "reading/ZipLibrary.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The single result is named "Suite CPU Suite"; the PCMark rules turn it into a header row "CPU
// Suite".
const QString OneResult = Results(
    "<PCMark05_Results><Result><Name>Suite CPU Suite</Name>"
    "<Value base=\"10\" exp=\"0\" unit=\"Marks\">5</Value><Status>0</Status><Group>1</Group>"
    "<Sub/></Result></PCMark05_Results>");

// Records the busy pointer's changes.
class WatchedDocument final : public DocumentView {
public:
    void setCaption(const QString& c) override { doc.setCaption(c); }
    void setSummaryText(SummaryLine l, const QString& t) override { doc.setSummaryText(l, t); }
    // Stays true only while busy was on for every row appended; a single row written while not
    // busy makes it false for good.
    int appendRow(RowKind k, const QString& t) override {
        busyWhileWriting = busyWhileWriting && busy;
        return doc.appendRow(k, t);
    }
    void setRowCell(int r, RowText c, const QString& t) override { doc.setRowCell(r, c, t); }
    void clearRows() override { doc.clearRows(); }
    void setStatusText(const QString& t) override {
        statusHistory << t;
        doc.setStatusText(t);
    }
    // Each change is recorded in order, so a load is expected to give exactly {true, false}.
    void setBusy(bool b) override {
        busy = b;
        busyChanges << b;
    }
    void addWarning(const QString& t) override { doc.addWarning(t); }
    void clearWarnings() override { doc.clearWarnings(); }
    MemoryDocument doc;
    bool busy = false;
    bool busyWhileWriting = true;
    QList<bool> busyChanges;
    QStringList statusHistory;
};

TEST(LoadResultFile, ShowsTheDocumentWithItsExactPath) {
    RecordingPrompts prompts;
    const ResultArchive archive("run1.pcr", FullSystemInfo("PCMark05"), OneResult);
    // This yields "<dir>/../<dirname>/run1.pcr", which names the same file without being a clean
    // path; the test checks that the document keeps this exact text.
    const QString path = QFileInfo(archive.path()).path() + "/../" +
                         QFileInfo(QFileInfo(archive.path()).path()).fileName() + "/run1.pcr";
    WatchedDocument view;
    ASSERT_TRUE(mAppReadMark::LoadResultFile(path, view));
    EXPECT_EQ(view.doc.caption(), "run1.pcr - Tallyview");
    EXPECT_EQ(view.doc.statusText(), path);
    // The status passes through "Processing .." before settling on the path.
    EXPECT_EQ(view.statusHistory, (QStringList{"Processing ..", path}));
    EXPECT_EQ(view.busyChanges, (QList<bool>{true, false}));
    EXPECT_TRUE(view.busyWhileWriting);
    EXPECT_EQ(mAppReadMark::Document().DocumentPath, path);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(LoadResultFile, TheExtensionPicksTheReaderWhateverItsCase) {
    RecordingPrompts prompts;
    // An upper-case ".PCR" still selects the PCMark reader.
    const ResultArchive archive("RUN1.PCR", FullSystemInfo("PCMark05"), OneResult);
    MemoryDocument view;
    ASSERT_TRUE(mAppReadMark::LoadResultFile(archive.path(), view));
    // Only the PCMark rules make a header of a suite's name and give it no line.
    ASSERT_EQ(view.rowCount(), 1);
    EXPECT_EQ(view.rowText(0), "CPU Suite");
}

struct FailureCase {
    const char* name;
    QString fileName;
    QString systemInfo;
    QStringList expectedMessages;
};

class LoadFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(LoadFailure, TellsTheUserAndGoesBackToReady) {
    RecordingPrompts prompts;
    const ResultArchive archive(GetParam().fileName, GetParam().systemInfo, OneResult);
    WatchedDocument view;
    // The caption is set first so the test can show that a failed read leaves it untouched.
    view.setCaption("earlier - Tallyview");
    EXPECT_FALSE(mAppReadMark::LoadResultFile(archive.path(), view));
    EXPECT_EQ(prompts.texts(), GetParam().expectedMessages);
    for (const auto& m : prompts.messages) EXPECT_EQ(m.icon, Prompts::Icon::Warning);
    // The status returns to "Ready" and busy goes on then off, so these failures arise after
    // reading has begun.
    EXPECT_EQ(view.doc.statusText(), "Ready");
    EXPECT_EQ(view.doc.caption(), "earlier - Tallyview");
    EXPECT_EQ(view.busyChanges, (QList<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailure,
    testing::Values(
        FailureCase{"no_reader_for_the_extension", "run1.txt", FullSystemInfo(), {"Unable to open run1.txt"}},
        FailureCase{"no_extension", "run1", FullSystemInfo(), {"Unable to open run1"}},
        FailureCase{"the_reason_under_the_headline",
                    "run1.3dr",
                    SystemInfo("<x/>"),
                    {"Unable to open run1.3dr\n\nThe document has no element Motherboard_Info."}}),
    testing_support::CaseName());

TEST(LoadResultFile, AMissingFileSaysSoWithTheSystemText) {
    RecordingPrompts prompts;
    WatchedDocument view;
    view.doc.setStatusText("/earlier/run0.3dr");
    // A missing file is reported with the system's text, leaves the earlier status in place and
    // never sets busy: the check happens before reading starts.
    EXPECT_FALSE(mAppReadMark::LoadResultFile("/no/such/run1.3dr", view));
    EXPECT_EQ(prompts.texts(), QStringList{"Unable to open run1.3dr\n\nNo such file or directory"});
    EXPECT_EQ(view.doc.statusText(), "/earlier/run0.3dr");
    EXPECT_TRUE(view.busyChanges.isEmpty());
}

TEST(CloseResultFile, EmptiesTheView) {
    MemoryDocument view;
    view.setCaption("run1.3dr - Tallyview");
    view.setSummaryText(SummaryLine::OS, "os");
    view.appendRow(RowKind::Result, "row");
    view.setStatusText("/results/run1.3dr");
    // Closing resets the caption to "Tallyview", clears the summary and the rows, and sets the
    // status to "Ready".
    mAppCommon::CloseResultFile(view);
    EXPECT_EQ(view.caption(), "Tallyview");
    EXPECT_EQ(view.summaryText(SummaryLine::OS), "");
    EXPECT_EQ(view.rowCount(), 0);
    EXPECT_EQ(view.statusText(), "Ready");
}

TEST(CheckRequiredLibraries, PassesWithTheZipLibrary) {
    RecordingPrompts prompts;
    EXPECT_TRUE(StartUpChecks::CheckRequiredLibraries());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(StartUpChecks::RequiredLibraries().contains(ZipLibrary::LibraryName()));
}

TEST(CheckRequiredLibraries, AMissingLibraryIsOneErrorBox) {
    RecordingPrompts prompts;
    // A name that no file has, so the check must fail.
    ZipLibrary::SetLibraryName("libtallyview-missing.so.1");
    const bool ok = StartUpChecks::CheckRequiredLibraries();
    ZipLibrary::SetLibraryName("");
    EXPECT_FALSE(ok);
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The text is compared verbatim, with the library name after the colon.
    EXPECT_EQ(prompts.messages[0].text, "Required file is missing or currupted : libtallyview-missing.so.1");
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Critical);
    // Exactly one box, marked Critical, with only an Ok button.
    EXPECT_EQ(prompts.messages[0].buttons, Prompts::Buttons::Ok);
}

}  // namespace
