// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/NumberReading.h"

#include "reading/ReadError.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace NumberReading {
namespace {

char16_t Unit(QChar c) { return c.unicode(); }
char16_t Unit(char c) { return static_cast<unsigned char>(c); }

bool IsSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Walks a text (UTF-16, or UTF-8 whose multi-byte characters never match anything read here),
// skipping blanks, tabs and line feeds wherever they stand.
template <typename View>
class Cursor {
public:
    explicit Cursor(View text) : m_text(text) { Skip(); }
    bool AtEnd() const { return m_pos >= qsizetype(m_text.size()); }
    char16_t Peek() const { return AtEnd() ? 0 : Unit(m_text[m_pos]); }
    void Next() {
        ++m_pos;
        Skip();
    }

private:
    void Skip() {
        while (!AtEnd() && IsSkipped(Unit(m_text[m_pos]))) ++m_pos;
    }
    View m_text;
    qsizetype m_pos = 0;
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int DigitValue(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 99;
}

ReadError Overflow() { return ReadError(QStringLiteral("A number is too large (overflow).")); }

template <typename View>
double ReadWhole(Cursor<View>& cursor, int radix) {
    double value = 0;
    while (DigitValue(cursor.Peek()) < radix) {
        value = value * radix + DigitValue(cursor.Peek());
        cursor.Next();
    }
    if (!std::isfinite(value)) throw Overflow();
    return value;
}

template <typename View>
double Read(View text) {
    Cursor<View> cursor(text);
    if (cursor.Peek() == u'&') {
        cursor.Next();
        const char16_t kind = cursor.Peek();
        if (kind == u'H' || kind == u'h') {
            cursor.Next();
            return ReadWhole(cursor, 16);
        }
        if (kind == u'O' || kind == u'o') {
            cursor.Next();
            return ReadWhole(cursor, 8);
        }
        return 0;
    }

    std::string number;
    if (cursor.Peek() == u'+' || cursor.Peek() == u'-') {
        if (cursor.Peek() == u'-') number += '-';
        cursor.Next();
    }
    bool anyDigit = false;
    while (IsDigit(cursor.Peek())) {
        number += char(cursor.Peek());
        anyDigit = true;
        cursor.Next();
    }
    if (cursor.Peek() == u'.') {
        number += '.';
        cursor.Next();
        while (IsDigit(cursor.Peek())) {
            number += char(cursor.Peek());
            anyDigit = true;
            cursor.Next();
        }
    }
    if (!anyDigit) return 0;

    const char16_t e = cursor.Peek();
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        cursor.Next();
        std::string exponent = "e";
        if (cursor.Peek() == u'+' || cursor.Peek() == u'-') {
            exponent += char(cursor.Peek());
            cursor.Next();
        }
        bool expDigit = false;
        while (IsDigit(cursor.Peek())) {
            exponent += char(cursor.Peek());
            expDigit = true;
            cursor.Next();
        }
        if (expDigit) number += exponent;
    }

    double value = 0;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small underflows to zero; too large is an error.
        const std::size_t ePos = number.find('e');
        const std::string mantissa = number.substr(0, ePos);
        const long exp = ePos == std::string::npos ? 0 : std::strtol(number.c_str() + ePos + 1, nullptr, 10);
        const std::size_t point = mantissa.find('.');
        const std::size_t firstNonZero = mantissa.find_first_not_of("-0.");
        long magnitude = exp;
        if (firstNonZero != std::string::npos) {
            const long pointPos = long(point == std::string::npos ? mantissa.size() : point);
            magnitude += pointPos - long(firstNonZero);
        }
        if (magnitude > 0) throw Overflow();
        return 0;
    }
    return value;
}

}  // namespace

double ReadNumber(QStringView text) { return Read(text); }

double ReadNumber(std::string_view utf8) { return Read(utf8); }

double ScaledValue(double mantissa, double base, double exponent) {
    if (base == 0 && exponent < 0)
        throw ReadError(QStringLiteral("A value divides by zero (zero to a negative power)."));
    // Nearly every value is written with exponent 0: any base to it is exactly 1.
    const double power = exponent == 0 ? 1.0 : std::pow(base, exponent);
    if (std::isnan(power))
        throw ReadError(QStringLiteral("A value is not a real number (a negative base with a fractional exponent)."));
    const double value = mantissa * power;
    if (!std::isfinite(value)) throw Overflow();
    return value;
}

mFileObj::ByteCount ToByteCount(double value) {
    const double scaled = value * 10000.0;
    // The largest qint64 is about 9.22e18; nearbyint rounds half to even.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2233720368547758e18) throw Overflow();
    return mFileObj::ByteCount{static_cast<qint64>(std::nearbyint(scaled))};
}

namespace {

// A plain decimal ("-12.345") of at most 15 digits is the quotient of two numbers a double holds
// exactly, its digits and a power of ten up to 10^22, and the division rounds it as reading the
// text does: the same double, without the general reader. None for any other text.
std::optional<double> ShortDecimal(std::string_view text) {
    static constexpr double Tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::uint64_t digits = 0;
    bool anyDigit = false;
    int significant = 0, fraction = -1;  // fraction: digits after the point, -1 before one
    for (const char c : text) {
        if (c == '.') {
            if (fraction >= 0 || !anyDigit) return std::nullopt;
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        if (fraction >= 0) ++fraction;
        if (digits == 0 && c == '0') continue;  // leading zeros count for nothing
        if (++significant > 15) return std::nullopt;
        digits = digits * 10 + std::uint64_t(c - '0');
    }
    if (!anyDigit || fraction == 0 || fraction > 22) return std::nullopt;
    const double value = double(digits) / Tens[std::max(fraction, 0)];
    return negative ? -value : value;
}

}  // namespace

namespace {

// A "-", digits, at most one "." and no "." at the end, read with from_chars, which reads it as
// the C locale does; none for any other text.
std::optional<double> PlainDecimal(QByteArrayView text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* digits = begin != end && *begin == '-' ? begin + 1 : begin;
    const bool plain = digits != end && std::isdigit(static_cast<unsigned char>(*digits)) &&
                       std::all_of(digits, end, [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
                       std::count(digits, end, '.') <= 1 && end[-1] != '.';
    if (!plain) return std::nullopt;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

double ReadCell(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '"')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '"')) cell.remove_suffix(1);
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    if (cell.empty()) return None;
    // Monitoring holds a hundred thousand cells, nearly all of them short decimals.
    if (const std::optional<double> quick = ShortDecimal(cell)) return *quick;
    double value = None;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) return None;
    return value;
}

std::optional<double> ReadPlain(QStringView text) {
    // A short plain decimal ("-12.5") reads alike as bytes, without the locale's machinery.
    constexpr qsizetype Short = 32;
    if (text.size() <= Short) {
        char bytes[Short];
        bool ascii = true;
        for (qsizetype i = 0; i < text.size() && ascii; ++i) {
            const char16_t c = text[i].unicode();
            ascii = c < 0x80;
            bytes[i] = char(c);
        }
        if (ascii) {
            if (const std::optional<double> value = PlainDecimal(QByteArrayView(bytes, text.size()))) return value;
        }
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> ReadPlain(QByteArrayView utf8) {
    // The plain decimals of most values ("-12.5") read alike with from_chars, without a text of
    // their own; anything else as the locale-free reading of text does.
    if (const std::optional<double> value = PlainDecimal(utf8)) return value;
    return ReadPlain(QString::fromUtf8(utf8));
}

}  // namespace NumberReading
