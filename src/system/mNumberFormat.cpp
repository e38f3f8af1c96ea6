// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mNumberFormat {
namespace {

// How a locale writes numbers, read off its own formatting of a long integer.
struct NumberStyle {
    QString group;
    QString decimal;
    QString minus;
    char16_t zero = u'0';
    int primaryGroup = 0;    // digits in the group next to the separator; 0: no grouping
    int secondaryGroup = 0;  // digits in every further group
};

NumberStyle StyleOf(const QLocale& locale) {
    NumberStyle style;
    style.group = locale.groupSeparator();
    style.decimal = locale.decimalPoint();
    style.minus = locale.negativeSign();
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1) style.zero = zero.front().unicode();

    const QString sample = locale.toString(Q_INT64_C(1234567890123456789));
    int digits = 0;
    int groups[2] = {0, 0};
    int found = 0;
    for (qsizetype i = sample.size() - 1; i >= 0 && found < 2; --i) {
        if (sample.at(i).isDigit()) {
            ++digits;
        } else if (!style.group.isEmpty() && sample.mid(i, style.group.size()) == style.group) {
            groups[found++] = digits;
            digits = 0;
        }
    }
    style.primaryGroup = groups[0];
    style.secondaryGroup = groups[1] ? groups[1] : groups[0];
    return style;
}

const NumberStyle& CachedStyle(const QLocale& locale) {
    thread_local QLocale cachedLocale(QLocale::c());
    thread_local NumberStyle cached = StyleOf(cachedLocale);
    if (locale != cachedLocale) {
        cachedLocale = locale;
        cached = StyleOf(locale);
    }
    return cached;
}

}  // namespace

QString FormatNumber(double value, int decimals, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    decimals = qBound(0, decimals, 30);

    // Fifteen significant digits: d.dddddddddddddde±x
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 14);
    *written.ptr = 0;
    // Room for every whole digit of the largest double, the decimals and a carry.
    char digits[400];
    int count = 0;
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits[count++] = *p;
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);

    // digits holds the value as 0.DDD... x 10^(exponent + 1); keep the digits up to the
    // wanted decimal place and round the rest away from zero.
    int intDigits = exponent + 1;
    const int keep = intDigits + decimals;
    int first = 0;  // index of the first kept digit (1 after a carry made room in front)
    digits[count] = 0;
    std::memmove(digits + 1, digits, size_t(count));
    digits[0] = '0';
    first = 1;
    if (keep < 0) {
        count = 0;
    } else if (keep < count) {
        const bool up = digits[first + keep] >= '5';
        count = keep;
        if (up) {
            int i = first + count - 1;
            for (; i >= first && digits[i] == '9'; --i) digits[i] = '0';
            if (i >= first) {
                ++digits[i];
            } else {
                digits[--first] = '1';
                ++count;
                ++intDigits;
            }
        }
    } else {
        for (; count < keep; ++count) digits[first + count] = '0';
    }
    const char* kept = digits + first;

    const NumberStyle& style = CachedStyle(locale);

    // The text is built in a local buffer and made a QString once.
    char16_t out[1024];
    int length = 0;
    const auto put = [&](const QString& text) {
        for (const QChar c : text)
            if (length < int(std::size(out))) out[length++] = c.unicode();
    };
    const auto putDigit = [&](char c) {
        if (length < int(std::size(out))) out[length++] = char16_t(style.zero + (c - '0'));
    };

    // Whole part: the kept digits before the decimal place, or 0.
    const int wholeCount = qMax(0, intDigits);
    bool nonZero = false;
    if (wholeCount == 0) {
        putDigit('0');
    } else {
        int start = 0;
        while (start < wholeCount - 1 && kept[start] == '0') ++start;
        const int digitsLeft = wholeCount - start;
        for (int i = 0; i < digitsLeft; ++i) {
            const char c = kept[start + i];
            nonZero = nonZero || c != '0';
            putDigit(c);
            // A separator goes where the digits still to write complete a group.
            const int left = digitsLeft - 1 - i;
            if (left > 0 && style.primaryGroup > 0 &&
                (left == style.primaryGroup ||
                 (left > style.primaryGroup && (left - style.primaryGroup) % style.secondaryGroup == 0)))
                put(style.group);
        }
    }
    if (decimals > 0) {
        put(style.decimal);
        for (int i = 0; i < decimals; ++i) {
            // Fraction digit i is kept digit intDigits + i, or one of the zeros before them.
            const int at = intDigits + i;
            const char c = at < 0 ? '0' : kept[at];
            nonZero = nonZero || c != '0';
            putDigit(c);
        }
    }
    QString text;
    if (value < 0 && nonZero) text = style.minus;
    text.append(reinterpret_cast<const QChar*>(out), length);
    return text;
}

}  // namespace mNumberFormat

namespace mNumberFormat {

QString PlainNumber(double value) {
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, qsizetype(written.ptr - buffer));
}

}  // namespace mNumberFormat
