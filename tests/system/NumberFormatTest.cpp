// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "system/mNumberFormat.h"

#include <gtest/gtest.h>

using mNumberFormat::FormatNumber;

namespace {

struct FormatCase {
    const char* name;
    double value;
    int decimals;
    QString expected;
};

class NumberFormatting : public testing::TestWithParam<FormatCase> {};

// Every case uses the US English locale, so groups of three digits are split by commas and the
// decimal separator is a period.
TEST_P(NumberFormatting, RoundsHalfAwayFromZeroWithGrouping) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().decimals, english), GetParam().expected);
}

// Worked cases: 0.35 is stored in binary just below 0.35, yet "0.4" is expected, so rounding
// follows the decimal value. 999.95 carries into a new whole digit and a new group, giving
// "1,000.0". -0.04 rounds to zero and shows no minus sign. 123456789012345678 keeps only its
// leading significant digits, with zeros after them.
INSTANTIATE_TEST_SUITE_P(
    English, NumberFormatting,
    testing::Values(FormatCase{"tenth", 4521 * 0.1, 1, "452.1"}, FormatCase{"grouping", 12345, 1, "12,345.0"},
                    FormatCase{"leading_zero", 0.5, 1, "0.5"}, FormatCase{"half_up_from_binary_below", 0.35, 1, "0.4"},
                    FormatCase{"half_up_exact", 2.25, 1, "2.3"}, FormatCase{"carry_into_whole", 0.96, 1, "1.0"},
                    FormatCase{"carry_adds_digit", 999.95, 1, "1,000.0"},
                    FormatCase{"small_rounds_to_zero", 0.04, 1, "0.0"},
                    FormatCase{"negative_zero_has_no_sign", -0.04, 1, "0.0"},
                    FormatCase{"negative", -1234.56, 1, "-1,234.6"},
                    FormatCase{"negative_half_away_from_zero", -2.5, 0, "-3"}, FormatCase{"whole_half", 1.5, 0, "2"},
                    FormatCase{"tiny", 1e-300, 1, "0.0"}, FormatCase{"millions", 1234567.0, 0, "1,234,567"},
                    FormatCase{"beyond_fifteen_digits", 123456789012345678.0, 1, "123,456,789,012,346,000.0"},
                    FormatCase{"huge", 1e20, 0, "100,000,000,000,000,000,000"}),
    testing_support::CaseName());

// German uses a period to group and a comma for decimals, and French uses a comma for decimals.
// For Hindi the expected text comes from QLocale's own toString, so the check follows whatever
// grouping Qt gives.
TEST(NumberFormatting, FollowsOtherLocales) {
    EXPECT_EQ(FormatNumber(12345, 1, QLocale(QLocale::German, QLocale::Germany)), "12.345,0");
    EXPECT_EQ(FormatNumber(-0.5, 1, QLocale(QLocale::French, QLocale::France)), QString("-0,5"));
    // Indian grouping: three digits, then twos.
    EXPECT_EQ(FormatNumber(1234567, 0, QLocale(QLocale::Hindi, QLocale::India)),
              QLocale(QLocale::Hindi, QLocale::India).toString(1234567));
}

}  // namespace
