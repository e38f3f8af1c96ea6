// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "system/mFileObj.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mFileObj;
using testing_support::RecordingPrompts;

namespace {

struct PathCase {
    const char* name;
    // Points at the routine under test, so one table checks several path functions.
    QString (*function)(const QString&);
    QString input;
    QString expected;
};

// Makes GoogleTest print only the case name instead of the struct's bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PathRoutines : public testing::TestWithParam<PathCase> {};

TEST_P(PathRoutines, GiveTheExpectedText) { EXPECT_EQ(GetParam().function(GetParam().input), GetParam().expected); }

// A one-character text holding U+0000.
const QString Nul(QChar(0));

// GetFileName drops one trailing separator ("/results/" gives "results") but not two ("/results//"
// gives ""), and treats a backslash as part of a name.
INSTANTIATE_TEST_SUITE_P(
    Table, PathRoutines,
    testing::Values(PathCase{"TrimAtNull_cuts_at_the_first_nul", TrimAtNull, "abc" + Nul + "def", "abc"},
                    PathCase{"TrimAtNull_nul_first_is_empty", TrimAtNull, Nul + "abc", ""},
                    PathCase{"TrimAtNull_without_nul_trims_blanks", TrimAtNull, "  abc  ", "abc"},
                    PathCase{"GetFileName_last_component", GetFileName, "/results/run1.3dr", "run1.3dr"},
                    PathCase{"GetFileName_one_trailing_separator", GetFileName, "/results/", "results"},
                    PathCase{"GetFileName_bare_name", GetFileName, "run1.3dr", "run1.3dr"},
                    PathCase{"GetFileName_root_stays", GetFileName, "/", "/"},
                    PathCase{"GetFileName_two_trailing_separators", GetFileName, "/results//", ""},
                    PathCase{"GetFileName_empty", GetFileName, "", ""},
                    PathCase{"GetFileName_backslash_is_a_character", GetFileName, "/r/a\\b.3dr", "a\\b.3dr"},
                    PathCase{"GetFileBaseName_drops_extension", GetFileBaseName, "/results/run1.3dr", "run1"},
                    PathCase{"GetFileBaseName_last_extension_only", GetFileBaseName, "/results/run.final.pcr",
                             "run.final"},
                    PathCase{"GetFileBaseName_only_dot_first", GetFileBaseName, "/results/.3dr", ""},
                    PathCase{"GetFileBaseName_no_extension", GetFileBaseName, "/results/run1", "run1"},
                    PathCase{"GetFileBaseName_blanks", GetFileBaseName, "   ", ""},
                    PathCase{"GetFileExtension_as_written", GetFileExtension, "/results/run1.3DR", "3DR"},
                    PathCase{"GetFileExtension_dot_last", GetFileExtension, "/results/run1.", ""},
                    PathCase{"GetFileExtension_dot_in_folder", GetFileExtension, "/results.old/run1", ""},
                    PathCase{"GetFileExtension_dot_first", GetFileExtension, ".pcr", "pcr"}),
    testing_support::CaseName());

TEST(FileExists, AnswersForFilesAndFoldersAndWarnsOnlyWhenAsked) {
    RecordingPrompts prompts;
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.3dr");

    // An empty path is false even with warnings on, and the check at 741 shows it gave no message.
    EXPECT_FALSE(FileExists("", true));
    EXPECT_TRUE(FileExists(dir.path(), true));
    EXPECT_FALSE(FileExists(missing, false));
    EXPECT_TRUE(prompts.messages.empty());

    EXPECT_FALSE(FileExists(missing, true));
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The warning is the system's error text followed by a newline.
    EXPECT_EQ(prompts.messages[0].text, "No such file or directory\n");
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Warning);
}

TEST(GetLongFileName, GivesAnExistingPathUnchangedAndEmptyOtherwise) {
    QTemporaryDir dir;
    const QString file = dir.filePath("run1.3dr");
    testing_support::WriteFile(file, "x");
    const QString dotted = dir.path() + "/./sub/../run1.3dr";
    QDir(dir.path()).mkdir("sub");

    // An existing path comes back as written, dots and all, not normalized; a quoted, missing or
    // empty path gives an empty text.
    EXPECT_EQ(GetLongFileName(file), file);
    EXPECT_EQ(GetLongFileName(dotted), dotted);
    EXPECT_EQ(GetLongFileName('"' + file + '"'), "");
    EXPECT_EQ(GetLongFileName(dir.filePath("missing.3dr")), "");
    EXPECT_EQ(GetLongFileName(""), "");
}

struct SizeCase {
    const char* name;
    qint64 tenThousandths;
    // The expected text under the default en_US locale, with ',' grouping.
    QString expected;
};

class ByteSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(ByteSizes, FormatWithUnitAndGrouping) {
    EXPECT_EQ(FormatByteSize(ByteCount{GetParam().tenThousandths}), GetParam().expected);
}

// Sizes are given in ten-thousandths of a byte, so 5000 is half a byte.
constexpr qint64 B = 10000;  // one byte in ten-thousandths

// 1023 bytes plus 5000 (1023.5) rounds to "1,024 bytes"; 1536 bytes is 1.5 KB and rounds to "2
// KB"; exactly 1048576 bytes stays "1,024 KB" and one byte more becomes "1 MB"; negative sizes
// stay in bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteSizes,
    testing::Values(SizeCase{"zero", 0, "0 bytes"}, SizeCase{"one_is_plural", 1 * B, "1 bytes"},
                    SizeCase{"below_1024", 1023 * B, "1,023 bytes"},
                    SizeCase{"just_below_1024_rounds_up", 1023 * B + 5000, "1,024 bytes"},
                    SizeCase{"kilobyte", 1024 * B, "1 KB"}, SizeCase{"half_rounds_away_from_zero", 1536 * B, "2 KB"},
                    SizeCase{"MiB_is_still_KB", 1048576 * B, "1,024 KB"},
                    SizeCase{"one_more_is_MB", 1048577 * B, "1 MB"}, SizeCase{"top_of_MB", 1073741823 * B, "1,024 MB"},
                    SizeCase{"between_MB_and_GB_stays_MB", 1073741823 * B + 5000, "1,024 MB"},
                    SizeCase{"GiB", 1073741824 * B, "1 GB"}, SizeCase{"two_GiB", 2147483648LL * B, "2 GB"},
                    SizeCase{"TiB", 1099511627776LL * B, "1 TB"},
                    SizeCase{"negative_counts_as_bytes", -5 * B, "-5 bytes"}),
    testing_support::CaseName());

TEST(FormatByteSize, UsesTheLocalesGroupSeparator) {
    EXPECT_EQ(FormatByteSize(ByteCount{1023 * B}), "1,023 bytes");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = FormatByteSize(ByteCount{1023 * B});
    // The default locale is restored before the check, so a failing expectation cannot leave
    // German formatting for later tests in this process.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(german, "1.023 bytes");
}

}  // namespace

namespace {

// Every byte string comes back as it was; valid UTF-8 reads as its text.
TEST(NativePath, GivesBackTheBytesOfAnyFileName) {
    // Covers valid UTF-8, Latin-1, bytes that are no UTF-8, an encoded surrogate, an overlong form
    // and a sequence cut short after a whole one.
    const QByteArray names[] = {
        "plain.3dr",
        "r\xc3\xa9sultat.3dr",    // UTF-8
        "r\xe9sultat.3dr",        // Latin-1
        "\xff\xfe\x80",           // no UTF-8 at all
        "\xed\xa0\x80.3dr",       // an encoded surrogate is not UTF-8
        "\xe0\x80\xaf",           // nor an overlong form
        "\xf0\x9f\x98\x80 \xc3",  // a whole emoji, then a cut sequence
    };
    for (const QByteArray& name : names)
        EXPECT_EQ(mFileObj::NativePath(mFileObj::PathFromNative(name)), name) << name.toHex().toStdString();
    EXPECT_EQ(mFileObj::PathFromNative("r\xc3\xa9sultat.3dr"), QString::fromUtf8("r\xc3\xa9sultat.3dr"));
    // Eight Latin-1 bytes give eight characters: the invalid byte becomes exactly one character.
    EXPECT_EQ(mFileObj::PathFromNative("r\xe9sultat").size(), 8);
    // Text that came from valid UTF-8 encodes back to the same four bytes.
    EXPECT_EQ(mFileObj::NativePath(QString::fromUtf8("\xf0\x9f\x98\x80")), "\xf0\x9f\x98\x80");
}

}  // namespace
