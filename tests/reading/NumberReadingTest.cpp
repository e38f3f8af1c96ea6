// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "reading/NumberReading.h"
#include "reading/ReadError.h"

#include <QLocale>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

using namespace NumberReading;

namespace {

struct ReadCase {
    const char* name;
    QString text;
    double expected;
};

class LeadingNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumber, IsRead) { EXPECT_DOUBLE_EQ(ReadNumber(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumber,
    testing::Values(ReadCase{"whole", "4521", 4521}, ReadCase{"decimal", "12.75", 12.75},
                    ReadCase{"comma_stops_reading", "1,5", 1}, ReadCase{"blanks_anywhere", " 1 2\t3\n", 123},
                    ReadCase{"sign_and_blanks", " - 3.5", -3.5}, ReadCase{"plus", "+7", 7},
                    ReadCase{"exponent", "-3.5E2", -350}, ReadCase{"exponent_d", "1d3", 1000},
                    ReadCase{"negative_exponent", "25e-1", 2.5}, ReadCase{"exponent_without_digits", "1e", 1},
                    ReadCase{"point_first", ".5", 0.5}, ReadCase{"point_only", ".", 0}, ReadCase{"letters", "abc", 0},
                    ReadCase{"empty", "", 0}, ReadCase{"trailing_text", "60 FPS", 60}, ReadCase{"hex", "&HFF", 255},
                    ReadCase{"hex_lower", "&h1a", 26}, ReadCase{"octal", "&O17", 15},
                    ReadCase{"underflow_is_zero", "1e-400", 0}),
    testing_support::CaseName());

TEST(LeadingNumber, TooLargeIsAnError) {
    EXPECT_THROW(ReadNumber(QStringLiteral("1e400")), ReadError);
    EXPECT_THROW(ReadNumber(QString(400, u'9')), ReadError);
}

TEST(ScaledValue, MultipliesByThePower) {
    EXPECT_DOUBLE_EQ(ScaledValue(4521, 10, -1), 452.1);
    EXPECT_DOUBLE_EQ(ScaledValue(2, 2, 30), 2147483648.0);
    EXPECT_DOUBLE_EQ(ScaledValue(3, -2, 3), -24);
}

TEST(ScaledValue, ValuesWithoutARealResultAreErrors) {
    EXPECT_THROW(ScaledValue(1, -8, 0.5), ReadError);
    EXPECT_THROW(ScaledValue(1, 0, -1), ReadError);
    EXPECT_THROW(ScaledValue(1e300, 10, 300), ReadError);
}

TEST(ToByteCount, KeepsFourDecimalsAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(ToByteCount(2147483648.0).tenThousandths, 21474836480000LL);
    EXPECT_EQ(ToByteCount(1.23456).tenThousandths, 12346);
    EXPECT_EQ(ToByteCount(0.5 / 10000 * 2).tenThousandths, 1);
    EXPECT_EQ(ToByteCount(-1.5).tenThousandths, -15000);
    EXPECT_THROW(ToByteCount(1e15), ReadError);
    EXPECT_NO_THROW(ToByteCount(9.2e14));
}

// The three readings side by side: what each makes of the same texts. The lenient one takes a
// leading number, the cell reading all or nothing, the plain reading C's whole form.
TEST(NumberReadings, EachReadsItsOwnKindOfText) {
    struct Case {
        const char* text;
        double leading;
        double cell;                  // NaN: not a cell's number
        std::optional<double> plain;  // none: not a plain number
    };
    const double None = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"12.5", 12.5, 12.5, 12.5},
        {"-0.25", -0.25, -0.25, -0.25},
        {"1e+30", 1e30, 1e30, 1e30},
        {" 7 ", 7, 7, 7},
        {"\"42\"", 0, 42, std::nullopt},  // a quoted CSV cell
        {"12abc", 12, None, std::nullopt},
        {"", 0, None, std::nullopt},
        {"abc", 0, None, std::nullopt},
        {"1 000", 1000, None, std::nullopt},  // blanks inside a number only by the old rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadNumber(std::string_view(c.text)), c.leading);
        const double cell = NumberReading::ReadCell(c.text);
        if (std::isnan(c.cell))
            EXPECT_TRUE(std::isnan(cell)) << cell;
        else
            EXPECT_EQ(cell, c.cell);
        EXPECT_EQ(NumberReading::ReadPlain(QString::fromUtf8(c.text)), c.plain);
        EXPECT_EQ(NumberReading::ReadPlain(QByteArrayView(c.text)), c.plain);
    }
}

// A cell of plain decimals is read by a shorter way: the same double as the general reading, bit
// for bit, for every length of digits and fraction, zeros before and after, and either sign.
TEST(NumberReadings, ACellsShortDecimalIsTheDoubleTheGeneralReadingGives) {
    std::mt19937_64 random(20261214);
    const auto general = [](const std::string& text) {
        double value = std::numeric_limits<double>::quiet_NaN();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value
                                                                        : std::numeric_limits<double>::quiet_NaN();
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int whole = int(random() % 18), fraction = int(random() % 25);
        for (int d = 0; d < whole; ++d) text += char('0' + random() % (d == 0 && random() % 3 == 0 ? 1 : 10));
        if (random() % 5 != 0) text += '.';
        for (int d = 0; d < fraction; ++d) text += char('0' + random() % 10);
        const double expected = general(text);
        const double read = NumberReading::ReadCell(text);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(read)) << text;
        } else {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected)) << text;
        }
    }
}

// A plain value of a text (a result's value, a score) is read by a shorter way when it is a short
// plain decimal: the same double as the C locale's reading, bit for bit, over random decimals of
// every length around the cut, and the same refusals.
TEST(NumberReadings, APlainTextsShortDecimalIsTheDoubleTheCLocaleGives) {
    std::mt19937_64 random(20261215);
    const auto locale = [](const QString& text) {
        bool ok = false;
        const double value = QLocale::c().toDouble(text, &ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    };
    const auto same = [](std::optional<double> a, std::optional<double> b) {
        return a.has_value() == b.has_value() &&
               (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
    };
    for (int i = 0; i < 100000; ++i) {
        QString text = random() % 4 == 0 ? QStringLiteral("-") : QString();
        const int whole = int(random() % 20), fraction = int(random() % 22);
        for (int d = 0; d < whole; ++d) text += QChar(u'0' + int(random() % 10));
        if (random() % 4 != 0) text += u'.';
        for (int d = 0; d < fraction; ++d) text += QChar(u'0' + int(random() % 10));
        EXPECT_TRUE(same(NumberReading::ReadPlain(text), locale(text))) << text.toStdString();
    }
    for (const char* text : {"-", ".", "-.5", "5.", "1.2.3", "٣", "1e5", "+3", " 3", "0x10", "inf", "nan", "1,5"}) {
        const QString unicode = QString::fromUtf8(text);
        EXPECT_TRUE(same(NumberReading::ReadPlain(unicode), locale(unicode))) << text;
    }
}

}  // namespace
