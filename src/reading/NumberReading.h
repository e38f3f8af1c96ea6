// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/mFileObj.h"

#include <QByteArrayView>
#include <QStringView>

#include <optional>
#include <string_view>

// Every way the program reads a number from text, by what the text is:
// - ReadNumber: a number in a result file's XML, by the old files' lenient rule;
// - ReadCell: a cell of a CSV member (monitoring, storage), strictly the whole cell;
// - ReadPlain: a value written in C's form ("-12.5", "1e+30"), as the run record and our own
//   plain values hold them.
namespace NumberReading {

// The leading number of a text, read the way result files write numbers: blanks, tabs and line
// feeds are skipped wherever they stand; then an optional sign, digits, optionally "." and
// more digits ("." is the only decimal separator, whatever the locale), optionally an exponent
// (E or D, an optional sign, digits). Reading stops at the first character that does not fit;
// a text without a leading number gives 0. "&H" and "&O" read the rest as a hexadecimal or
// octal whole number. Throws ReadError when the number is too large for a double.
double ReadNumber(QStringView text);
double ReadNumber(std::string_view utf8);

// A CSV cell that is a number and nothing else, blanks and double quotes around it left out;
// NaN for an empty cell or any other text.
double ReadCell(std::string_view cell);

// A text that is a number in C's form, blanks around it allowed; none for any other text.
std::optional<double> ReadPlain(QStringView text);
std::optional<double> ReadPlain(QByteArrayView utf8);

// mantissa × base ^ exponent. Throws ReadError when the result is not a real number or too
// large (a negative base with a fractional exponent, zero to a negative power, an overflow).
double ScaledValue(double mantissa, double base, double exponent);

// value as a fixed-point byte count with four decimal places, rounded half to even. Throws
// ReadError when it does not fit (about 9.2 × 10^14 bytes and more).
mFileObj::ByteCount ToByteCount(double value);

}  // namespace NumberReading
