// SPDX-License-Identifier: GPL-3.0-or-later
// CSV and JSON of what the window shows.
#include "app/MemoryDocument.h"
#include "output/mAppWriteData.h"
#include "reading/NumberReading.h"
#include "system/mNumberFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// One parameter row: `name` labels the case in test output, `field` is the raw text and `expected`
// is what the CSV writer must turn it into.
struct CsvCase {
    const char* name;
    QString field;
    QString expected;
};
// Makes gtest print only the case name when a case fails, instead of trying to print the QString
// members.
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvFields : public testing::TestWithParam<CsvCase> {};

// Each case is checked twice: once through the single-field function, and once through a whole
// written row, so that the row path cannot quote differently.
TEST_P(CsvFields, AreQuotedOnlyWhereNeeded) {
    EXPECT_EQ(mAppWriteData::CsvField(GetParam().field), GetParam().expected);
    // The rows quote alike.
    MemoryDocument doc;
    // The same text goes into both the name and the unit of a Result row. Value and status stay
    // empty, so the written field is framed by commas on both sides, which the contains check
    // below relies on.
    doc.setRowCell(doc.appendRow(RowKind::Result, GetParam().field), RowText::Unit, GetParam().field);
    EXPECT_TRUE(mAppWriteData::CsvRows(doc, "a.3dr").contains(("," + GetParam().expected + ",").toUtf8()));
}

// RFC 4180 rules: a comma, quote, CR or LF forces quotes, and an inner quote is doubled. Empty
// text stays empty, and non-ASCII text passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvFields,
                         testing::Values(CsvCase{"plain", "Graphics test 1", "Graphics test 1"},
                                         CsvCase{"comma", "Fill Rate, Multi", "\"Fill Rate, Multi\""},
                                         CsvCase{"quote", "The \"Pro\" test", "\"The \"\"Pro\"\" test\""},
                                         CsvCase{"line_feed", "two\nlines", "\"two\nlines\""},
                                         CsvCase{"carriage_return", "a\rb", "\"a\rb\""}, CsvCase{"empty", "", ""},
                                         CsvCase{"non_ascii", "Quasar\u2122 \u00B5s", "Quasar\u2122 \u00B5s"}),
                         testing_support::CaseName());

// A text that a spreadsheet would run as a formula is written as text, with a leading quote
// mark; numbers, negative ones among them, are left as they are.
INSTANTIATE_TEST_SUITE_P(
    Formulas, CsvFields,
    testing::Values(CsvCase{"equals", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
                    CsvCase{"at", "@SUM(A1:A2)", "'@SUM(A1:A2)"}, CsvCase{"minus_expression", "-2+3", "'-2+3"},
                    CsvCase{"plus", "+cmd", "'+cmd"},
                    CsvCase{"hyperlink", "=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
                    CsvCase{"tab", "\tx", "'\tx"}, CsvCase{"carriage_return_first", "\rx", "\"'\rx\""},
                    CsvCase{"lone_minus", "-", "'-"}, CsvCase{"negative_number", "-5", "-5"},
                    CsvCase{"negative_decimal", "-4.5", "-4.5"}, CsvCase{"signed_exponent", "+1.5e-3", "+1.5e-3"},
                    CsvCase{"minus_inside", "a-b", "a-b"}),
    testing_support::CaseName());

// A document as a reader leaves it: a line before any group, two groups, awkward names.
MemoryDocument Sample() {
    // Shown text and plain value are stored apart. The tests below expect CSV and JSON to write
    // the plain value, for example "6183" for the shown "6,183.0", while JSON also keeps the shown
    // text.
    MemoryDocument doc;
    doc.setSummaryText(SummaryLine::Model, "Contoso, Inc. \"Vantage\"");
    doc.setSummaryText(SummaryLine::App, "3DMark06 1.1.0");
    auto line = [&](const QString& name, const QString& shown, const QString& plain, const QString& unit) {
        const int row = doc.appendRow(RowKind::Result, name);
        doc.setRowCell(row, RowText::Value, shown);
        doc.setRowCell(row, RowText::Unit, unit);
        doc.setRowCell(row, RowText::Status, "OK");
        if (!plain.isNull()) doc.setRowValue(row, plain);
    };
    // This result comes before any group row, so its CSV group column is empty. In JSON it falls
    // into a first group whose name is "".
    line("Before, any group", "1.0", "1", "u");
    doc.appendRow(RowKind::Group, "Main Test Results");
    line("Score", "6,183.0", "6183", "3DMarks");
    doc.appendRow(RowKind::Group, "Feature \"Tests\"");
    // The plain value comes from PlainNumber, so it must read back as exactly 1.0/3.0. The CSV
    // test expects it as 0.3333333333333333.
    line("Two\nlines", "0.3", mNumberFormat::PlainNumber(1.0 / 3.0), "fps");
    // A plain value with a leading preset letter: the writers split "P12018" into the letter P and
    // the number 12018.
    line("Preset score", "P12,018", "P12018", "");
    // A plain value that is not a number: CSV writes it as it stands, and JSON writes a null value
    // with no preset key.
    line("Not a number", "true", "true", "");
    return doc;
}

// One document as the tool writes it, read back.
QJsonObject WrittenObject(const ShownDocument& doc, const QString& file) {
    // DocumentBytes in JSON form holds an array of documents, so the first element is the object
    // for this one. The parse error uses EXPECT, so the test still goes on to its own checks.
    QJsonParseError error;
    const QJsonDocument parsed =
        QJsonDocument::fromJson(mAppWriteData::DocumentBytes(doc, file, mAppWriteData::Format::Json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return parsed.array().first().toObject();
}

TEST(Csv, OneRowPerResultLineWithItsGroupAndSummary) {
    const QByteArray csv = mAppWriteData::CsvHeader() + mAppWriteData::CsvRows(Sample(), "/runs/a,b.3dr");
    EXPECT_TRUE(
        csv.startsWith("file,application,system model,processor,physical memory,graphic,video memory,"
                       "operating system,group,name,value,unit,status,preset\r\n"));
    // Group rows write no line of their own. The LF inside "Two\nlines" is not part of a CRLF
    // pair, so only the header and the five result lines are counted.
    EXPECT_EQ(csv.count("\r\n"), 6);  // header and five lines; the name's own LF is quoted
    // The file name is quoted for its comma. After the application and model, the five other
    // summary columns and the group column are empty, and the preset column at the end is empty
    // too.
    EXPECT_TRUE(
        csv.contains("\"/runs/a,b.3dr\",3DMark06 1.1.0,\"Contoso, Inc. \"\"Vantage\"\"\",,,,,,,"
                     "\"Before, any group\",1,u,OK,\r\n"));
    EXPECT_TRUE(csv.contains(",Main Test Results,Score,6183,3DMarks,OK,\r\n"));
    EXPECT_TRUE(csv.contains(",\"Feature \"\"Tests\"\"\",\"Two\nlines\",0.3333333333333333,fps,OK,\r\n"));
    // A score with its preset letter: the number, and the letter in a column of its own.
    EXPECT_TRUE(csv.contains(",Preset score,12018,,OK,P\r\n"));
    EXPECT_TRUE(csv.contains(",Not a number,true,,OK,\r\n"));
}

// What a row is travels with it: a heading whose name begins with a blank is still a heading.
TEST(Csv, AGroupWhoseNameBeginsWithABlankStaysAGroup) {
    MemoryDocument doc;
    doc.appendRow(RowKind::Group, " Graphics");
    doc.setRowCell(doc.appendRow(RowKind::Result, " Score"), RowText::Value, "1.0");
    const QByteArray csv = mAppWriteData::CsvRows(doc, "a.3dr");
    // Only the result row makes a line; the group row, with its leading blank, is still recognised
    // by its kind.
    EXPECT_EQ(csv.count("\r\n"), 1);
    // No plain value was set on this row, and its value column carries the shown "1.0". Leading
    // blanks need no quotes and are kept.
    EXPECT_TRUE(csv.endsWith(", Graphics, Score,1.0,,,\r\n")) << csv.constData();
    const QJsonArray groups = WrittenObject(doc, "a.3dr")["groups"].toArray();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].toObject()["name"].toString(), " Graphics");
}

TEST(PlainNumbers, ReadBackAsTheSameDouble) {
    // The values cover ones with no exact binary form, the smallest subnormal and a huge negative.
    // The comma check rules out any grouping or decimal comma.
    for (const double value : {1.0 / 3.0, 6183.0, 0.1, 452.1, 1e-7, 123456789.123456789, -2.5e300, 5e-324}) {
        const QByteArray plain = mNumberFormat::PlainNumber(value).toLatin1();
        EXPECT_FALSE(plain.contains(',')) << plain.constData();
        double back = 0;
        // The from_chars result is ignored: if parsing fails, `back` stays 0, and since every
        // value here is nonzero the comparison then fails.
        std::from_chars(plain.constData(), plain.constData() + plain.size(), back);
        EXPECT_EQ(back, value) << plain.constData();
    }
}

TEST(Json, GroupsRowsAndValuesAsNumbersWhereTheyAreOne) {
    const QJsonObject object = WrittenObject(Sample(), "/runs/a.3dr");
    EXPECT_EQ(object["file"].toString(), "/runs/a.3dr");
    EXPECT_EQ(object["summary"].toObject()["System Model"].toString(), "Contoso, Inc. \"Vantage\"");
    // All seven summary keys are present even when unset, matching the seven summary columns of
    // the CSV header.
    EXPECT_EQ(object["summary"].toObject().size(), 7);
    const QJsonArray groups = object["groups"].toArray();
    // Three groups: the nameless one for the row before any group, plus the two named groups.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].toObject()["name"].toString(), "");
    EXPECT_EQ(groups[1].toObject()["name"].toString(), "Main Test Results");
    const QJsonArray rows = groups[2].toObject()["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    // "value" holds the number read from the plain text, while "text" keeps the shown cell as it
    // stands.
    EXPECT_EQ(rows[0].toObject()["value"].toDouble(), 1.0 / 3.0);
    EXPECT_EQ(rows[0].toObject()["text"].toString(), "0.3");
    EXPECT_EQ(rows[0].toObject()["name"].toString(), "Two\nlines");
    EXPECT_EQ(rows[1].toObject()["value"].toDouble(), 12018);
    EXPECT_EQ(rows[1].toObject()["preset"].toString(), "P");
    EXPECT_EQ(rows[1].toObject()["text"].toString(), "P12,018");
    // The "true" row has no number, so its value is null and, having no letter, it carries no
    // "preset" key.
    EXPECT_TRUE(rows[2].toObject()["value"].isNull());
    EXPECT_FALSE(rows[2].toObject().contains("preset"));
    EXPECT_EQ(mAppWriteData::JsonError("x.3dr", "Unable to open x.3dr")["error"].toString(), "Unable to open x.3dr");
}

// Documents whose JSON is written a piece at a time, with what is hard to lay out: no rows, a
// group without rows, every control character, quotes and backslashes, text beyond ASCII, a file
// name Qt can only escape, warnings, keys of the caller's before and after the groups, and plain
// values of every kind.
std::vector<std::pair<std::string, MemoryDocument>> AwkwardDocuments() {
    std::vector<std::pair<std::string, MemoryDocument>> docs;
    docs.emplace_back("empty", MemoryDocument());
    MemoryDocument lonely;
    lonely.appendRow(RowKind::Group, "No rows here");
    lonely.appendRow(RowKind::Group, "Nor here");
    docs.emplace_back("groups_without_rows", std::move(lonely));
    MemoryDocument awkward;
    QString controls;
    // Every control character from U+0001 to U+001F; NUL is left out.
    for (char16_t c = 1; c < 0x20; ++c) controls += QChar(c);
    // DEL, quote, backslash and slash are added, then text beyond ASCII, including one character
    // outside the Basic Multilingual Plane that takes a surrogate pair.
    awkward.setSummaryText(SummaryLine::Processor, controls + "\x7f\"\\/ Quasar\u2122 \U0001F600");
    awkward.appendRow(RowKind::Result, "Before " + controls);
    awkward.appendRow(RowKind::Group, "\"Quoted\" \\ group \u00B5");
    // Plain texts around the edge of what reads as a number: signed zero, leading zeros, a bare
    // point at either end, a leading plus or blank, a grouping comma, words, overflow, integers
    // beyond 2^53, a preset prefix, a non-number and a non-ASCII character.
    for (const char* plain : {"0",
                              "-0",
                              "1e-7",
                              "0.1",
                              "-2.5",
                              "007",
                              "1.",
                              ".5",
                              "+5",
                              " 12",
                              "12,345",
                              "inf",
                              "nan",
                              "1.5e300",
                              "1e400",
                              "123456789012345678",
                              "9007199254740993",
                              "0.30000000000000004",
                              "P12018",
                              "X1.5e3",
                              "abc",
                              "",
                              "\u0663"}) {
        const int row = awkward.appendRow(RowKind::Result, QString::fromUtf8(plain));
        awkward.setRowValue(row, QString::fromUtf8(plain));
        // A tab is added to the shown cell, so the JSON "text" carries a control character and
        // differs from the plain value.
        awkward.setRowCell(row, RowText::Value, QString::fromUtf8(plain) + "\t");
    }
    awkward.addWarning("First warning");
    awkward.addWarning("Second \"warning\"");
    docs.emplace_back("awkward", std::move(awkward));
    docs.emplace_back("sample", Sample());
    return docs;
}

// The text is laid out as Qt lays out the same object: read back and written again by Qt, it is
// byte for byte what was written; every value is QLocale's reading of the plain value.
TEST(Json, WrittenAPieceAtATimeIsLaidOutAsQtLaysItOut) {
    // QJsonObject keeps its keys sorted, so these caller keys land both before and after "groups".
    // The piecewise writer has to place them where Qt would.
    const QJsonObject more{{"details", mAppWriteData::DetailsJson({{"Processor", {{"Name", "Quasar"}}}})},
                           {"monitoring", QJsonObject{{"tests", QJsonArray{}}, {"frames", 1.5}}},
                           {"zeta", QJsonArray{QJsonObject{}, "", QJsonValue()}}};
    for (const auto& [name, doc] : AwkwardDocuments()) {
        for (const QString& file :
             {QStringLiteral("/runs/a.3dr"), QStringLiteral("bad") + QChar(0xD800) + QStringLiteral("name.3dr")}) {
            for (const QJsonObject& extra : {QJsonObject(), more}) {
                SCOPED_TRACE(name + " " + file.toStdString() + (extra.isEmpty() ? "" : " with more"));
                QByteArray text;
                // The sink gathers every piece and returns true, so the writer runs to the end.
                ASSERT_TRUE(mAppWriteData::WriteJson(doc, file, extra, [&](const QByteArray& piece) {
                    text += piece;
                    return true;
                }));
                QJsonParseError error;
                // The pieces form one object; brackets are added so it is read back as an array,
                // the way WrittenObject reads a whole document.
                const QJsonDocument parsed = QJsonDocument::fromJson("[" + text + "]", &error);
                ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
                const QJsonObject object = parsed.array().first().toObject();
                // This is the core layout check: Qt writing the parsed object again must give
                // exactly the bytes that were written piece by piece.
                EXPECT_EQ(mAppWriteData::JsonText(object), text);
                EXPECT_EQ(object["file"].toString(), file);
                for (auto it = extra.begin(); it != extra.end(); ++it) EXPECT_EQ(object[it.key()], it.value());
                int row = 0;
                // `row` walks the document in step with the JSON, skipping group rows, so each
                // written line is matched to its own result row.
                for (const QJsonValue group : object["groups"].toArray()) {
                    for (const QJsonValue line : group.toObject()["rows"].toArray()) {
                        while (doc.rowKind(row) == RowKind::Group) ++row;
                        // The expected value is worked out independently: strip the preset letter,
                        // then read with the C locale. "P12018" gives 12018, and "abc" fails to
                        // read, so it must be null.
                        const PresetValue plain = SplitPreset(doc.rowValue(row));
                        bool number = false;
                        const double value = QLocale::c().toDouble(plain.number, &number);
                        const QJsonValue written = line.toObject()["value"];
                        if (number && std::isfinite(value))
                            EXPECT_EQ(written.toDouble(), value) << doc.rowValue(row).toStdString();
                        else
                            EXPECT_TRUE(written.isNull()) << doc.rowValue(row).toStdString();
                        EXPECT_EQ(line.toObject()["text"].toString(), doc.rowCell(row, RowText::Value));
                        ++row;
                    }
                }
                int results = 0;
                // Every non-group row must appear exactly once across all groups, including the
                // row before any group.
                for (int r = 0; r < doc.rowCount(); ++r) results += doc.rowKind(r) != RowKind::Group;
                int written = 0;
                for (const QJsonValue group : object["groups"].toArray())
                    written += int(group.toObject()["rows"].toArray().size());
                EXPECT_EQ(written, results);
            }
        }
    }
}

TEST(Json, NumbersAreWrittenAsQtWritesThem) {
    for (const double value :
         {0.0, -0.0, 1.0, -1.0, 0.1, 1.0 / 3.0, -2.5, 1e-7, 1e21, 1e300, 5e-324, 123456.789, 9007199254740992.0,
          9007199254740994.0, -9007199254740992.0, 18014398509481984.0, std::nan(""), HUGE_VAL}) {
        // Qt writes a one-element array compactly as "[x]", and the slice strips both brackets to
        // leave Qt's text for the number.
        const QByteArray qt = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        EXPECT_EQ(mAppWriteData::JsonNumber(value), qt.sliced(1, qt.size() - 2)) << value;
    }
    // Fractions of every size, from random bits and from decimals as the files write them.
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        // Odd rounds use raw bit patterns, reaching every exponent. Even rounds divide an integer
        // below 1e8 by 10^0 to 10^12; for example 1234567 with a remainder of 3 gives 1234.567.
        double value = i % 2 ? std::bit_cast<double>(bits) : double(bits % 100000000) / std::pow(10.0, int(bits % 13));
        // Non-finite bit patterns are skipped; NaN and infinity are already compared in the fixed
        // list above.
        if (!std::isfinite(value)) continue;
        const QByteArray qt = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // ASSERT stops at the first mismatch rather than reporting one for each of the 100000
        // rounds.
        ASSERT_EQ(mAppWriteData::JsonNumber(value), qt.sliced(1, qt.size() - 2)) << value;
    }
}

// A row's plain text is written as the number it reads as, whether or not it is read to write it.
TEST(Json, APlainValueIsWrittenAsTheNumberItReadsAs) {
    // The reference path reads the whole number with ReadPlain, then formats it with JsonNumber,
    // or writes null when nothing reads. The direct JsonNumberOfPlain must give the same bytes.
    const auto slow = [](QByteArrayView plain) {
        const std::optional<double> value = NumberReading::ReadPlain(plain);
        return value ? mAppWriteData::JsonNumber(*value) : QByteArray("null");
    };
    for (const char* plain : {"0",
                              "-0",
                              "-0.000",
                              "7",
                              "-7",
                              "100",
                              "1000000",
                              "123456789012345",
                              "1234567890123456",
                              "0.5",
                              "-0.5",
                              "16622.50",
                              "0.001",
                              "0.0001",
                              "0.00012",
                              "-0.0000001",
                              "12345678901234.5",
                              "1.23456789012345",
                              "1.234567890123456",
                              "007",
                              "00.5",
                              ".5",
                              "5.",
                              "1e5",
                              "+3",
                              " 12",
                              "12 ",
                              "-",
                              "",
                              "1,5",
                              "0x10",
                              "99999999999999.9",
                              "0.000000000000001",
                              "1.000",
                              "-12.50"})
        EXPECT_EQ(mAppWriteData::JsonNumberOfPlain(plain), slow(plain)) << plain;
    // Decimals as the files write them: every length of whole and fraction, signs, trailing zeros.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        // One text in five gets a minus sign.
        std::string text = bits % 5 == 0 ? "-" : "";
        // `whole` sets the count of whole digits, 0 to 16, where 0 still writes a single "0".
        // `fraction` sets 0 to 18 fraction digits.
        const int whole = int(bits >> 3) % 17, fraction = int(bits >> 8) % 19;
        text += whole == 0 ? "0" : std::to_string(1 + (bits >> 13) % 9);
        for (int d = 1; d < whole; ++d) text += char('0' + (random() % 10));
        // With no fraction digits, one round in seven still ends in a bare point, as in "5.".
        if (fraction > 0 || bits % 7 == 0) text += '.';
        // When bits % 3 is 0, the last fraction digit is forced to 0 to give a trailing zero, as
        // in "-12.50".
        for (int d = 0; d < fraction; ++d) text += char('0' + (d + 1 == fraction && bits % 3 == 0 ? 0 : random() % 10));
        const QByteArrayView plain(text.data(), qsizetype(text.size()));
        ASSERT_EQ(mAppWriteData::JsonNumberOfPlain(plain), slow(plain)) << text;
    }
}

// A long output goes a piece at a time, none much above 64 KB, and stops when the sink refuses.
TEST(DataOutput, ALongOutputGoesInPiecesAndStopsWhenRefused) {
    MemoryDocument doc;
    doc.appendRow(RowKind::Group, "Many");
    // With 20000 rows of values such as 4999.75, the output is far longer than one piece.
    for (int i = 0; i < 20000; ++i) {
        const int row = doc.appendRow(RowKind::Result, "Line " + QString::number(i));
        doc.setRowValue(row, QString::number(i * 0.25));
    }
    using Writer = std::function<bool(const mAppWriteData::ByteSink&)>;
    const std::vector<std::pair<std::string, Writer>> writers{
        {"csv", [&](const mAppWriteData::ByteSink& sink) { return mAppWriteData::WriteCsvRows(doc, "a.3dr", sink); }},
        {"json",
         [&](const mAppWriteData::ByteSink& sink) { return mAppWriteData::WriteJson(doc, "a.3dr", {}, sink); }}};
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        QByteArray all;
        int pieces = 0;
        qsizetype largest = 0;
        EXPECT_TRUE(write([&](const QByteArray& piece) {
            all += piece;
            ++pieces;
            largest = std::max(largest, piece.size());
            return true;
        }));
        EXPECT_GT(pieces, 10);
        // No piece may exceed 66 KB.
        EXPECT_LT(largest, 66 * 1024);
        // The pieces joined must equal the all-at-once output. For JSON, DocumentBytes has two
        // bytes of array framing before the object and three after it, which WriteJson does not
        // emit.
        EXPECT_EQ(all,
                  name == "csv"
                      ? mAppWriteData::CsvRows(doc, "a.3dr")
                      : mAppWriteData::DocumentBytes(doc, "a.3dr", mAppWriteData::Format::Json).sliced(2).chopped(3));
        int calls = 0;
        // This sink always returns false, since `++calls > 1 && false` is false on every call, and
        // it counts how often it was called. The writer must return false and must not call again
        // after the first refusal.
        EXPECT_FALSE(write([&](const QByteArray&) { return ++calls > 1 && false; }));
        EXPECT_EQ(calls, 1);
    }
}

TEST(FormatOfFile, GoesByTheExtensionInAnyCase) {
    using mAppWriteData::Format;
    // The extension is matched regardless of case, and a name with no known extension falls back
    // to Text.
    EXPECT_EQ(mAppWriteData::FormatOfFile("/a/report.CSV"), Format::Csv);
    EXPECT_EQ(mAppWriteData::FormatOfFile("report.json"), Format::Json);
    EXPECT_EQ(mAppWriteData::FormatOfFile("report.txt"), Format::Text);
    EXPECT_EQ(mAppWriteData::FormatOfFile("report"), Format::Text);
}

}  // namespace
