// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "reading/ReadError.h"
#include "reading/ResultRows.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using ResultRows::Benchmark;
using testing_support::Results;

namespace {

// Builds one Result element. The arguments fill %1 to %5 in order: name goes in Name, group in
// Group, status in Status, value in Value, and extra is raw XML placed after Group as a fifth
// child. With the defaults the Value is 15 with exp -1, which reads as 1.5 fps.
QString R(const QString& name, const QString& group, const QString& status = "0", const QString& value = "15",
          const QString& extra = {}) {
    return QString(
               "<Result><Name>%1</Name><Value base=\"10\" exp=\"-1\" unit=\"fps\">%4</Value>"
               "<Status>%3</Status><Group>%2</Group>%5</Result>")
        .arg(name, group, status, value, extra);
}

// One text per row: "#" for a group header, then text, then the cells of a line.
QStringList Rows(const MemoryDocument& view) {
    QStringList out;
    for (int row = 0; row < view.rowCount(); ++row) {
        // A result row's text already starts with three blanks, which the expected lists keep. A
        // group gets "#" so that headers and results cannot be confused.
        QString text = view.rowKind(row) == RowKind::Group ? "#" + view.rowText(row) : view.rowText(row);
        const QString cells[] = {view.rowCell(row, RowText::Value), view.rowCell(row, RowText::Unit),
                                 view.rowCell(row, RowText::Status)};
        // Cells are added only when one of them has text. A header therefore stays "#Name", while
        // a result with only a value shows as "   Broken|3.0||".
        if (!cells[0].isEmpty() || !cells[1].isEmpty() || !cells[2].isEmpty())
            text += "|" + cells[0] + "|" + cells[1] + "|" + cells[2];
        out << text;
    }
    return out;
}

// In each case the benchmark decides how groups open, the XML is a whole results file, and
// expected is the text Rows gives for the view.
struct RowsCase {
    const char* name;
    Benchmark benchmark;
    QString xml;
    QStringList expected;
};

class ResultRowCases : public testing::TestWithParam<RowsCase> {};

TEST_P(ResultRowCases, AreBuiltInOrder) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(GetParam().xml.toUtf8()));
    MemoryDocument view;
    ResultRows::BuildResultRows(document, GetParam().benchmark, view);
    EXPECT_EQ(Rows(view), GetParam().expected);
}

// A file as written, and the same grown past a megabyte by a comment after its root, which the
// reader builds rows of on a second thread.
const std::initializer_list<bool> SmallAndLarge = {false, true};
// 1 << 20 gives 1,048,576 bytes of 'x'. Because the comment comes after the root, the file stays
// well-formed.
QByteArray Sized(const QString& xml, bool large) {
    return xml.toUtf8() + (large ? "<!--" + QByteArray(1 << 20, 'x') + "-->" : QByteArray());
}

// The reader streams the file a Result element at a time: the same rows.
TEST_P(ResultRowCases, AreTheSameWhenTheFileIsReadAResultAtATime) {
    // Each case runs twice, small and large, and both runs must give the rows the document build
    // gives.
    for (const bool large : SmallAndLarge) {
        MemoryDocument view;
        ResultRows::ReadResultRows(Sized(GetParam().xml, large), "Result.xml", GetParam().benchmark, view);
        EXPECT_EQ(Rows(view), GetParam().expected) << (large ? "large" : "small");
    }
}

// The cells of a result made by R with its defaults: 15 × 10^-1 is 1.5, the unit is fps, and
// status "0" shows as OK.
const QString Line = "|1.5|fps|OK";

// The header is the Group text after its first blank, and a row's name is the Name after its first
// blank, so "t Three" in group "X A" shows as "Three" under "A"; "-1" is the main group. Only a
// Status of "0", with blanks around it allowed, shows OK, so "00" and "0.0" show N/A. A comma ends
// the number: "10,5" reads 10, which × 0.1 gives 1.0, and "123456" gives 12,345.6.
INSTANTIATE_TEST_SUITE_P(
    ThreeDMark, ResultRowCases,
    testing::Values(RowsCase{"groups_by_key_change",
                             Benchmark::ThreeDMark,
                             Results(R("s One", "-1") + R("s Two", "-1") + R("t Three", "X A") + R("t Four", "X A") +
                                     R("u Five", "Y B")),
                             {"#Main Test Results", "   One" + Line, "   Two" + Line, "#A", "   Three" + Line,
                              "   Four" + Line, "#B", "   Five" + Line}},
                    RowsCase{"groups_that_come_back_get_a_new_header",
                             Benchmark::ThreeDMark,
                             Results(R("a 1", "g A") + R("a 2", "g B") + R("a 3", "g A")),
                             {"#A", "   1" + Line, "#B", "   2" + Line, "#A", "   3" + Line}},
                    RowsCase{"empty_first_group_has_no_header_and_empty_later_is_main",
                             Benchmark::ThreeDMark,
                             Results(R("a 1", "") + R("a 2", "g A") + R("a 3", "")),
                             {"   1" + Line, "#A", "   2" + Line, "#Main Test Results", "   3" + Line}},
                    RowsCase{"name_without_blank_is_shown_whole",
                             Benchmark::ThreeDMark,
                             Results(R("Whole", "-1")),
                             {"#Main Test Results", "   Whole" + Line}},
                    RowsCase{"only_the_status_text_0_is_ok",
                             Benchmark::ThreeDMark,
                             Results(R("a 1", "-1", "00") + R("a 2", "-1", "0.0") + R("a 3", "-1", " 0 ")),
                             {"#Main Test Results", "   1|1.5|fps|N/A", "   2|1.5|fps|N/A", "   3" + Line}},
                    RowsCase{"value_with_comma_reads_its_leading_number",
                             Benchmark::ThreeDMark,
                             Results(R("a 1", "-1", "0", "10,5") + R("a 2", "-1", "0", "123456")),
                             {"#Main Test Results", "   1|1.0|fps|OK", "   2|12,345.6|fps|OK"}},
                    RowsCase{"no_results_no_rows", Benchmark::ThreeDMark, Results(""), {}}),
    testing_support::CaseName());

// In PCMark documents only results directly under a PCMark element open groups.
QString PC(const QString& body) { return Results("<PCMark05_Results>" + body + "</PCMark05_Results>", "Doc"); }
// A Subtests element in R's extra slot becomes the Result's fifth child, and the Results it holds
// sit one level below the PCMark element.
QString Sub(const QString& body) { return "<Subtests>" + body + "</Subtests>"; }

// Directly under the PCMark element, a result with a fifth child adds only its header, while one
// with four children adds a header and a line. Under other parents, results join the open group
// and one with a fifth child is dropped, but the main group lists every result. Results before any
// PCMark parent have no group, and "pcmark05" in lower case opens none. An empty name gives a "#"
// header and an indented empty line.
INSTANTIATE_TEST_SUITE_P(
    PCMark, ResultRowCases,
    testing::Values(RowsCase{"suite_with_five_children_adds_only_its_header",
                             Benchmark::PCMark,
                             PC(R("Score Overall", "-1") +
                                R("Suite CPU Suite", "1", "0", "15", Sub(R("Test Zip", "1")))),
                             {"#Main Test Results", "   Overall" + Line, "#CPU Suite", "   Zip" + Line}},
                    RowsCase{"suite_with_four_children_adds_header_and_line",
                             Benchmark::PCMark,
                             PC(R("Suite HDD Suite", "4")),
                             {"#HDD Suite", "   HDD Suite" + Line}},
                    RowsCase{"results_under_other_parents_join_and_need_fewer_than_five",
                             Benchmark::PCMark,
                             PC(R("Suite CPU Suite", "1", "0", "15",
                                  Sub(R("Test A", "9") + R("Test B", "9", "0", "15", "<Extra/>")))),
                             {"#CPU Suite", "   A" + Line}},
                    RowsCase{"main_group_lists_every_result",
                             Benchmark::PCMark,
                             PC(R("Score Overall", "-1", "0", "15", "<Extra/>")),
                             {"#Main Test Results", "   Overall" + Line}},
                    RowsCase{"empty_name_under_a_pcmark_parent_after_a_group_gives_an_empty_blue_row",
                             Benchmark::PCMark,
                             PC(R("Suite S1", "1") + R("", "2")),
                             {"#S1", "   S1" + Line, "#", "   " + Line}},
                    RowsCase{"results_before_any_pcmark_parent_have_no_group",
                             Benchmark::PCMark,
                             Results("<Other>" + R("Test Lone", "5") + "</Other>" + "<PCMark05_Results>" +
                                         R("Suite S1", "1") + "</PCMark05_Results>",
                                     "Doc"),
                             {"   Lone" + Line, "#S1", "   S1" + Line}},
                    RowsCase{"parent_name_match_is_case_sensitive",
                             Benchmark::PCMark,
                             Results("<pcmark05>" + R("Suite S1", "1") + "</pcmark05>", "Doc"),
                             {"   S1" + Line}}),
    testing_support::CaseName());

// The second Result's Value has exp 0 and no unit attribute. The build throws ReadError after
// writing that row's name and its value 3.0, leaving its unit and status empty, and the rows
// before it stay.
TEST(ResultRows, AnErrorInARowKeepsWhatWasWrittenOfIt) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(Results(R("a 1", "-1") +
                                           "<Result><Name>b Broken</Name><Value base=\"10\" exp=\"0\">3</Value>"
                                           "<Status>0</Status><Group>-1</Group></Result>")
                                       .toUtf8()));
    MemoryDocument view;
    EXPECT_THROW(ResultRows::BuildResultRows(document, Benchmark::ThreeDMark, view), ReadError);
    EXPECT_EQ(Rows(view), (QStringList{"#Main Test Results", "   1" + Line, "   Broken|3.0||"}));
}

// The streaming reader throws the same error, and "a 3" after the broken Result never becomes a
// row.
TEST(ResultRows, AReadErrorComesAfterTheRowsBeforeItOnlyInAWellFormedFile) {
    const QString body = R("a 1", "-1") +
                         "<Result><Name>b Broken</Name><Value base=\"10\" exp=\"0\">3</Value>"
                         "<Status>0</Status><Group>-1</Group></Result>" +
                         R("a 3", "-1");
    for (const bool large : SmallAndLarge) {
        SCOPED_TRACE(large ? "large" : "small");
        MemoryDocument view;
        EXPECT_THROW(ResultRows::ReadResultRows(Sized(Results(body), large), "Result.xml", Benchmark::ThreeDMark, view),
                     ReadError);
        EXPECT_EQ(Rows(view), (QStringList{"#Main Test Results", "   1" + Line, "   Broken|3.0||"}));

        // The same error in a document that turns out not to be well-formed: an empty document.
        MemoryDocument malformed;
        // A second root element makes the document not well-formed. Then no ReadError reaches the
        // caller, and the view ends with no rows, not even those before the broken Result.
        EXPECT_NO_THROW(ResultRows::ReadResultRows(Sized(Results(body) + "<second/>", large), "Result.xml",
                                                   Benchmark::ThreeDMark, malformed));
        EXPECT_EQ(malformed.rowCount(), 0);
    }
}

// Three children, a Name and two empty elements, are too few. The error comes before any row is
// written, including a header.
TEST(ResultRows, AResultWithTooFewChildrenIsAnError) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(Results("<Result><Name>a</Name><V/><S/></Result>").toUtf8()));
    MemoryDocument view;
    EXPECT_THROW(ResultRows::BuildResultRows(document, Benchmark::ThreeDMark, view), ReadError);
    EXPECT_EQ(view.rowCount(), 0);
}

// Only the first blank splits the text, so "G1 Graphics Tests" keeps "Graphics Tests" whole. "-1"
// maps to the main header, and text without a blank, empty text included, is returned as it is.
TEST(GroupHeaderText, TakesThePartAfterTheFirstBlank) {
    EXPECT_EQ(ResultRows::GroupHeaderText("-1"), "Main Test Results");
    EXPECT_EQ(ResultRows::GroupHeaderText("G1 Graphics Tests"), "Graphics Tests");
    EXPECT_EQ(ResultRows::GroupHeaderText("Single"), "Single");
    EXPECT_EQ(ResultRows::GroupHeaderText(""), "");
}

}  // namespace
