#include "mNumberFormat.h"

#include <cmath>
#include <cstdio>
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
    if (locale != cachedLocale || locale.numberOptions() != cachedLocale.numberOptions()) {
        cachedLocale = locale;
        cached = StyleOf(locale);
    }
    return cached;
}

QString LocalDigits(const QByteArray& ascii, char16_t zero) {
    QString out;
    out.reserve(ascii.size());
    for (const char c : ascii) out.append(QChar(char16_t(zero + (c - '0'))));
    return out;
}

}  // namespace

QString FormatNumber(double value, int decimals, const QLocale& locale) {
    if (!std::isfinite(value)) return locale.toString(value);
    decimals = qBound(0, decimals, 30);

    // Fifteen significant digits: d.dddddddddddddde±x
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    QByteArray digits;
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.append(*p);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);

    // digits holds the value as 0.DDD... x 10^(exponent + 1); keep the digits up to the
    // wanted decimal place and round the rest away from zero.
    int intDigits = exponent + 1;
    const int keep = intDigits + decimals;
    if (keep < 0) {
        digits.clear();
    } else if (keep < digits.size()) {
        const bool up = digits.at(keep) >= '5';
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.prepend('1');
                ++intDigits;
            }
        }
    } else {
        digits.append(QByteArray(keep - digits.size(), '0'));
    }

    // Split into whole and fractional digits.
    QByteArray whole;
    QByteArray fraction;
    if (intDigits <= 0) {
        whole = "0";
        const QByteArray lead(qMin(-intDigits, decimals), '0');
        fraction = (lead + digits).left(decimals);
    } else {
        whole = digits.left(intDigits);
        fraction = digits.mid(intDigits);
    }
    fraction = fraction.leftJustified(decimals, '0', true);
    while (whole.size() > 1 && whole.startsWith('0')) whole.remove(0, 1);
    if (whole.isEmpty()) whole = "0";

    const NumberStyle& style = CachedStyle(locale);
    QString text;
    const QString wholeText = LocalDigits(whole, style.zero);
    if (style.primaryGroup > 0 && wholeText.size() > style.primaryGroup) {
        QStringList parts;
        qsizetype end = wholeText.size();
        int size = style.primaryGroup;
        while (end > size) {
            parts.prepend(wholeText.mid(end - size, size));
            end -= size;
            size = style.secondaryGroup;
        }
        parts.prepend(wholeText.left(end));
        text = parts.join(style.group);
    } else {
        text = wholeText;
    }
    if (decimals > 0) text += style.decimal + LocalDigits(fraction, style.zero);

    const bool isZero = whole.count('0') == whole.size() && fraction.count('0') == fraction.size();
    if (value < 0 && !isZero) text.prepend(style.minus);
    return text;
}

}  // namespace mNumberFormat
