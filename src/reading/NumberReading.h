// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/mFileObj.h"

#include <QStringView>

#include <string_view>

namespace NumberReading {

// The leading number of a text, read the way result files write numbers: blanks, tabs and line
// feeds are skipped wherever they stand; then an optional sign, digits, optionally "." and
// more digits ("." is the only decimal separator, whatever the locale), optionally an exponent
// (E or D, an optional sign, digits). Reading stops at the first character that does not fit;
// a text without a leading number gives 0. "&H" and "&O" read the rest as a hexadecimal or
// octal whole number. Throws ReadError when the number is too large for a double.
double ReadNumber(QStringView text);
double ReadNumber(std::string_view utf8);

// mantissa × base ^ exponent. Throws ReadError when the result is not a real number or too
// large (a negative base with a fractional exponent, zero to a negative power, an overflow).
double ScaledValue(double mantissa, double base, double exponent);

// value as a fixed-point byte count with four decimal places, rounded half to even. Throws
// ReadError when it does not fit (about 9.2 × 10^14 bytes and more).
mFileObj::ByteCount ToByteCount(double value);

}  // namespace NumberReading
