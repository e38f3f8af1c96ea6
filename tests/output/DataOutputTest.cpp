// SPDX-License-Identifier: GPL-3.0-or-later
// CSV and JSON of what the window shows.
#include "app/MemoryDocument.h"
#include "output/mAppWriteData.h"
#include "system/mNumberFormat.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

struct CsvCase {
    const char* name;
    QString field;
    QString expected;
};
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvFields : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvFields, AreQuotedOnlyWhereNeeded) {
    EXPECT_EQ(mAppWriteData::CsvField(GetParam().field), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvFields,
                         testing::Values(CsvCase{"plain", "Graphics test 1", "Graphics test 1"},
                                         CsvCase{"comma", "Fill Rate, Multi", "\"Fill Rate, Multi\""},
                                         CsvCase{"quote", "The \"Pro\" test", "\"The \"\"Pro\"\" test\""},
                                         CsvCase{"line_feed", "two\nlines", "\"two\nlines\""},
                                         CsvCase{"carriage_return", "a\rb", "\"a\rb\""}, CsvCase{"empty", "", ""},
                                         CsvCase{"non_ascii", "Quasar\u2122 \u00B5s", "Quasar\u2122 \u00B5s"}),
                         testing_support::CaseName());

// A document as a reader leaves it: a line before any group, two groups, awkward names.
MemoryDocument Sample() {
    MemoryDocument doc;
    doc.setSummaryText(SummaryLine::Model, "Contoso, Inc. \"Vantage\"");
    doc.setSummaryText(SummaryLine::App, "3DMark06 1.1.0");
    auto line = [&](const QString& name, const QString& shown, const QString& plain, const QString& unit) {
        const int row = doc.appendRow(RowKind::Result, name);
        doc.setRowCell(row, 1, shown);
        doc.setRowCell(row, 2, unit);
        doc.setRowCell(row, 3, "OK");
        if (!plain.isNull()) doc.setRowValue(row, plain);
    };
    line("Before, any group", "1.0", "1", "u");
    doc.setRowForeColor(doc.appendRow(RowKind::Group, "Main Test Results"), OleColors::Blue);
    line("Score", "6,183.0", "6183", "3DMarks");
    doc.setRowForeColor(doc.appendRow(RowKind::Group, "Feature \"Tests\""), OleColors::Blue);
    line("Two\nlines", "0.3", mNumberFormat::PlainNumber(1.0 / 3.0), "fps");
    line("Preset score", "P12,018", "P12018", "");
    line("Not a number", "true", "true", "");
    return doc;
}

TEST(Csv, OneRowPerResultLineWithItsGroupAndSummary) {
    const QByteArray csv = mAppWriteData::CsvHeader() + mAppWriteData::CsvRows(Sample(), "/runs/a,b.3dr");
    EXPECT_TRUE(
        csv.startsWith("file,application,system model,processor,physical memory,graphic,video memory,"
                       "operating system,group,name,value,unit,status,preset\r\n"));
    EXPECT_EQ(csv.count("\r\n"), 6);  // header and five lines; the name's own LF is quoted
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
    doc.setRowCell(doc.appendRow(RowKind::Result, " Score"), 1, "1.0");
    const QByteArray csv = mAppWriteData::CsvRows(doc, "a.3dr");
    EXPECT_EQ(csv.count("\r\n"), 1);
    EXPECT_TRUE(csv.endsWith(", Graphics, Score,1.0,,,\r\n")) << csv.constData();
    const QJsonArray groups = mAppWriteData::JsonObject(doc, "a.3dr")["groups"].toArray();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].toObject()["name"].toString(), " Graphics");
}

TEST(PlainNumbers, ReadBackAsTheSameDouble) {
    for (const double value : {1.0 / 3.0, 6183.0, 0.1, 452.1, 1e-7, 123456789.123456789, -2.5e300, 5e-324}) {
        const QByteArray plain = mNumberFormat::PlainNumber(value).toLatin1();
        EXPECT_FALSE(plain.contains(',')) << plain.constData();
        double back = 0;
        std::from_chars(plain.constData(), plain.constData() + plain.size(), back);
        EXPECT_EQ(back, value) << plain.constData();
    }
}

TEST(Json, GroupsRowsAndValuesAsNumbersWhereTheyAreOne) {
    const QJsonObject object = mAppWriteData::JsonObject(Sample(), "/runs/a.3dr");
    EXPECT_EQ(object["file"].toString(), "/runs/a.3dr");
    EXPECT_EQ(object["summary"].toObject()["System Model"].toString(), "Contoso, Inc. \"Vantage\"");
    EXPECT_EQ(object["summary"].toObject().size(), 7);
    const QJsonArray groups = object["groups"].toArray();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].toObject()["name"].toString(), "");
    EXPECT_EQ(groups[1].toObject()["name"].toString(), "Main Test Results");
    const QJsonArray rows = groups[2].toObject()["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toObject()["value"].toDouble(), 1.0 / 3.0);
    EXPECT_EQ(rows[0].toObject()["text"].toString(), "0.3");
    EXPECT_EQ(rows[0].toObject()["name"].toString(), "Two\nlines");
    EXPECT_EQ(rows[1].toObject()["value"].toDouble(), 12018);
    EXPECT_EQ(rows[1].toObject()["preset"].toString(), "P");
    EXPECT_EQ(rows[1].toObject()["text"].toString(), "P12,018");
    EXPECT_TRUE(rows[2].toObject()["value"].isNull());
    EXPECT_FALSE(rows[2].toObject().contains("preset"));
    // The text written reads back the same.
    const QByteArray text = mAppWriteData::DocumentBytes(Sample(), "/runs/a.3dr", mAppWriteData::Format::Json);
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(parsed.array().first().toObject(), object);
    EXPECT_EQ(mAppWriteData::JsonError("x.3dr", "Unable to open x.3dr")["error"].toString(), "Unable to open x.3dr");
}

TEST(FormatOfFile, GoesByTheExtensionInAnyCase) {
    using mAppWriteData::Format;
    EXPECT_EQ(mAppWriteData::FormatOfFile("/a/report.CSV"), Format::Csv);
    EXPECT_EQ(mAppWriteData::FormatOfFile("report.json"), Format::Json);
    EXPECT_EQ(mAppWriteData::FormatOfFile("report.txt"), Format::Text);
    EXPECT_EQ(mAppWriteData::FormatOfFile("report"), Format::Text);
}

}  // namespace
