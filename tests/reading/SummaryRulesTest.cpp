// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "app/MemoryDocument.h"
#include "reading/ReadError.h"
#include "reading/SummaryRules.h"

#include <gtest/gtest.h>

using testing_support::SystemInfo;

namespace {

// Three children, so the model cases expect "Y Z": the text of the second and third child, with
// the first left out.
const QString Board = "<Motherboard_Info><A>X</A><B>Y</B><C>Z</C></Motherboard_Info>";
// The smallest operating-system section. Cases about other lines carry it because a missing or
// childless operating-system section makes the rules throw (see the failure cases).
const QString Os = "<Operating_System_Info><N>OS</N></Operating_System_Info>";

// One parameterised case. body is wrapped by SystemInfo before parsing, line chooses the one
// summary line compared, and expected is its text. word is the benchmark word the application rule
// looks for.
struct SummaryCase {
    const char* name;
    QString body;  // inside SystemInfo
    SummaryLine line;
    QString expected;
    QString word = "3DMark";
};

// A fixture with no state of its own; each instance runs ReadsTheLine on one SummaryCase.
class Summary : public testing::TestWithParam<SummaryCase> {};

// Every rule is run into a fresh MemoryDocument, but only the case's line is checked. The ASSERT
// stops a case whose XML does not parse, so a bad body is not read as a rule giving the wrong
// text.
TEST_P(Summary, ReadsTheLine) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(SystemInfo(GetParam().body).toUtf8()));
    MemoryDocument view;
    SummaryRules::ApplySummaryRules(document, GetParam().word, view);
    EXPECT_EQ(view.summaryText(GetParam().line), GetParam().expected);
}

// The value is text × base^exp bytes. For example "512", "2", "20" is 512 × 2^20 bytes, which the
// memory line shows as "512 MB". With "2", "2", "30" it is 2 × 2^30, shown as "2 GB".
QString Memory(const QString& parent, const QString& text, const QString& base, const QString& exp) {
    return QString("<%1><DoubleValue base=\"%3\" exp=\"%4\">%2</DoubleValue></%1>").arg(parent, text, base, exp);
}

// A comment counts as the first child, so it is the one skipped. Of several processor sections the
// first gives "Quasar", and Family under Cache is not read. The last memory section wins, and
// "1,5" is read as 1. The operating system's first child is its name, so a Version placed first
// gives "B (B)". The application line skips a name ending ".exe" and non-Application elements, and
// matches the word in any case.
INSTANTIATE_TEST_SUITE_P(
    Rules, Summary,
    testing::Values(
        SummaryCase{"model_skips_the_first_child", Board + Os, SummaryLine::Model, "Y Z"},
        SummaryCase{"model_counts_comments_as_children",
                    "<Motherboard_Info><!--c--><B>Y</B><C>Z</C></Motherboard_Info>" + Os, SummaryLine::Model, "Y Z"},
        SummaryCase{"processor_under_its_parent_only",
                    Board +
                        "<Cache><Family>L2</Family></Cache>"
                        "<Central_Processing_Unit><Family>Quasar</Family></Central_Processing_Unit>"
                        "<Central_Processing_Unit><Family>Second</Family></Central_Processing_Unit>" +
                        Os,
                    SummaryLine::Processor, "Quasar"},
        SummaryCase{"processor_none_stays_empty", Board + "<Cache><Family>L2</Family></Cache>" + Os,
                    SummaryLine::Processor, ""},
        SummaryCase{"memory_size", Board + Memory("Total_Physical_Memory", "512", "2", "20") + Os, SummaryLine::Memory,
                    "512 MB"},
        SummaryCase{"memory_bytes_shown", Board + Memory("Total_Physical_Memory", "2", "2", "30") + Os,
                    SummaryLine::Memory, "2 GB"},
        SummaryCase{"memory_the_last_one_wins",
                    Board + Memory("Total_Physical_Memory", "1", "2", "30") +
                        Memory("Total_Physical_Memory", "3", "2", "30") + Os,
                    SummaryLine::Memory, "3 GB"},
        SummaryCase{"memory_comma_stops_the_number", Board + Memory("Total_Physical_Memory", "1,5", "2", "30") + Os,
                    SummaryLine::Memory, "1 GB"},
        SummaryCase{"video_memory", Board + Memory("Total_Local_Video_Memory", "256", "2", "20") + Os,
                    SummaryLine::VRAM, "256 MB"},
        SummaryCase{"other_double_values_are_ignored", Board + Memory("Clock_Speed", "2", "2", "40") + Os,
                    SummaryLine::Memory, ""},
        SummaryCase{"graphic", Board + "<DirectDraw_Info><Primary_Device>TG</Primary_Device></DirectDraw_Info>" + Os,
                    SummaryLine::Graphic, "TG"},
        SummaryCase{"os_with_version_and_environment_text",
                    Board + "<Operating_System_Info><N>A</N><Version><V>B</V></Version>"
                            "<Windows_Environment>C</Windows_Environment></Operating_System_Info>",
                    SummaryLine::OS, "A (B) C"},
        SummaryCase{"os_environment_second_child",
                    Board + "<Operating_System_Info><N>A</N><Windows_Environment><x>1</x><y>SP2</y>"
                            "</Windows_Environment></Operating_System_Info>",
                    SummaryLine::OS, "A SP2"},
        SummaryCase{"os_environment_one_child_gives_its_own_text",
                    Board + "<Operating_System_Info><N>A</N><Windows_Environment><x>only</x>"
                            "</Windows_Environment></Operating_System_Info>",
                    SummaryLine::OS, "A only"},
        SummaryCase{"os_first_child_is_the_version",
                    Board + "<Operating_System_Info><Version><V>B</V></Version></Operating_System_Info>",
                    SummaryLine::OS, "B (B)"},
        SummaryCase{"application_skips_exe",
                    Board + Os +
                        "<Application><Name>3DMark06.exe</Name></Application>"
                        "<Other><Name>3DMark06 x</Name></Other>"
                        "<Application><Name>3DMark06</Name></Application>",
                    SummaryLine::App, "3DMark06"},
        SummaryCase{"application_word_ignores_case", Board + Os + "<Application><Name>pcmark05</Name></Application>",
                    SummaryLine::App, "pcmark05", "PCMark"},
        SummaryCase{"application_of_the_other_benchmark_is_ignored",
                    Board + Os + "<Application><Name>3DMark06</Name></Application>", SummaryLine::App, "", "PCMark"}),
    testing_support::CaseName());

// expectedModel is the Model line after the throw. Lines written before the failing rule are kept,
// not rolled back.
struct FailureCase {
    const char* name;
    QString body;
    QString expectedModel;  // what was written before the error
};

class SummaryFailure : public testing::TestWithParam<FailureCase> {};

// The load is not asserted; each body here is well-formed XML, and it is the rules, not parsing,
// that must raise ReadError.
TEST_P(SummaryFailure, StopsWithAnErrorAndKeepsWhatWasWritten) {
    XmlDocument document;
    document.LoadBytes(SystemInfo(GetParam().body).toUtf8());
    MemoryDocument view;
    EXPECT_THROW(SummaryRules::ApplySummaryRules(document, "3DMark", view), ReadError);
    EXPECT_EQ(view.summaryText(SummaryLine::Model), GetParam().expectedModel);
}

// The model is written first, so a motherboard failure leaves it empty while later failures keep
// "Y Z". Two motherboard children are too few, a DoubleValue without exp fails, and so does 1 ×
// 10^15.
INSTANTIATE_TEST_SUITE_P(
    Rules, SummaryFailure,
    testing::Values(
        FailureCase{"no_motherboard", Os, ""},
        FailureCase{"motherboard_with_two_children", "<Motherboard_Info><A>X</A><B>Y</B></Motherboard_Info>" + Os, ""},
        FailureCase{"no_operating_system", Board, "Y Z"},
        FailureCase{"operating_system_without_children", Board + "<Operating_System_Info/>", "Y Z"},
        FailureCase{"version_without_children",
                    Board + "<Operating_System_Info><N>A</N><Version/></Operating_System_Info>", "Y Z"},
        FailureCase{"memory_without_exp",
                    Board +
                        "<Total_Physical_Memory><DoubleValue base=\"2\">1</DoubleValue>"
                        "</Total_Physical_Memory>" +
                        Os,
                    "Y Z"},
        FailureCase{"memory_too_large", Board + Memory("Total_Physical_Memory", "1", "10", "15") + Os, "Y Z"}),
    testing_support::CaseName());

// A document that was never loaded has no motherboard section, so the first rule, the model,
// throws.
TEST(Summary, AnEmptyDocumentFailsAtTheModel) {
    XmlDocument document;
    MemoryDocument view;
    EXPECT_THROW(SummaryRules::ApplySummaryRules(document, "3DMark", view), ReadError);
}

// Each summary line, taken from the shared example system information. The OS line joins the name,
// the version in parentheses and the environment's text.
TEST(Summary, TheFullExampleDocumentGivesEveryLine) {
    XmlDocument document;
    ASSERT_TRUE(document.LoadBytes(testing_support::FullSystemInfo().toUtf8()));
    MemoryDocument view;
    SummaryRules::ApplySummaryRules(document, "3DMark", view);
    EXPECT_EQ(view.summaryText(SummaryLine::Model), "Contoso Computers Vantage 7700 Workstation");
    EXPECT_EQ(view.summaryText(SummaryLine::Processor), "Northwind Quasar X2 4800+");
    EXPECT_EQ(view.summaryText(SummaryLine::Memory), "2 GB");
    EXPECT_EQ(view.summaryText(SummaryLine::Graphic), "Tailspin Graphics TG-7900 GT");
    EXPECT_EQ(view.summaryText(SummaryLine::VRAM), "256 MB");
    EXPECT_EQ(view.summaryText(SummaryLine::OS), "Windows XP Professional (5.1.2600) Service Pack 2");
    EXPECT_EQ(view.summaryText(SummaryLine::App), "3DMark06 1.1.0");
}

}  // namespace
