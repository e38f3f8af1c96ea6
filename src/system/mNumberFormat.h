// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace mNumberFormat {

// value with exactly `decimals` digits after the decimal separator, in the locale's way:
// its digit grouping, decimal separator and minus sign, with a leading zero before the
// separator for values between -1 and 1. The value is first taken to 15 significant decimal
// digits (what a double holds reliably) and then rounded there, a half away from zero, so
// that 0.35 gives 0.4 and 2.5 gives 3. Zero never carries a minus sign.
QString FormatNumber(double value, int decimals, const QLocale& locale = QLocale());

// value for machines: "." as the decimal separator, no grouping, and the fewest digits that read
// back as the same double ("452.1", "1e+300"); "nan" and "inf" as such.
QString PlainNumber(double value);

}  // namespace mNumberFormat
