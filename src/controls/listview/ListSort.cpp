// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/listview/ListSort.h"

#include "controls/listview/ListView.h"

#include <cmath>

// The text is parsed with the given locale first, then with the C locale, so "1.5" still parses
// where the decimal sign is a comma.
double SortNumber(QStringView text, const QLocale& locale) {
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    if (!ok) value = QLocale::c().toDouble(trimmed, &ok);
    // Unparsable, infinite or NaN text counts as 0, so such cells sort among the zeros.
    return ok && std::isfinite(value) ? value : 0.0;
}

QDateTime SortDate(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    // Each fixed format is tried first as a date with time, then as a date alone; a date alone is
    // taken at midnight.
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("M/d/yyyy"), QStringLiteral("d.M.yyyy"),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("M/d/yyyy h:mm:ss AP")}) {
        QDateTime moment = QDateTime::fromString(trimmed, format);
        if (moment.isValid()) return moment;
        const QDate date = QDate::fromString(trimmed, format);
        if (date.isValid()) return QDateTime(date, QTime(0, 0));
    }
    // If no fixed format fits, the locale's short date format is tried.
    const QDate date = locale.toDate(trimmed, QLocale::ShortFormat);
    if (date.isValid()) return QDateTime(date, QTime(0, 0));
    // All text that is not a date maps to this one fixed early moment, so such cells compare equal
    // to each other.
    return QDateTime(QDate(100, 1, 1), QTime(0, 0));  // not a date
}

namespace {

QStringView CellText(const pcListItem& row, int column) {
    // Column 0 is the row's main text, and column n comes from cell n-1.
    return column == 0 ? row.texts.text() : row.texts.cell(column - 1);
}

template <class T>
int ThreeWay(const T& x, const T& y) {
    // Only operator< is needed: ThreeWay(2, 5) gives -1, ThreeWay(5, 5) gives 0.
    return x < y ? -1 : y < x ? 1 : 0;
}

}  // namespace

int CompareRows(const pcListItem& a, const pcListItem& b, const ListSortKey& key, const QLocale& locale,
                const std::function<bool(const pcListItem&)>& selected) {
    switch (key.type) {
        // The compare result is only negative, zero or positive, not -1 or 1; SortItems checks
        // only its sign.
        case ListView::SortText: return CellText(a, key.column).compare(CellText(b, key.column), Qt::CaseSensitive);
        case ListView::SortTextNoCase:
            return CellText(a, key.column).compare(CellText(b, key.column), Qt::CaseInsensitive);
        case ListView::SortNumeric:
            return ThreeWay(SortNumber(CellText(a, key.column), locale), SortNumber(CellText(b, key.column), locale));
        case ListView::SortDate:
            return ThreeWay(SortDate(CellText(a, key.column).toString(), locale),
                            SortDate(CellText(b, key.column).toString(), locale));
        case ListView::SortIcon: return ThreeWay(a.icon, b.icon);
        case ListView::SortChecked: return ThreeWay(a.checked, b.checked);
        case ListView::SortIndent: return ThreeWay(a.Extras().indent, b.Extras().indent);
        // Without a selection test, all rows compare equal on this key.
        case ListView::SortSelected: return selected ? ThreeWay(selected(a), selected(b)) : 0;
        case ListView::SortTag: return a.texts.tag().compare(b.texts.tag());
        case ListView::SortItemData: return ThreeWay(a.Extras().itemData, b.Extras().itemData);
        // For any other sort type, every pair of rows compares equal.
        default: return 0;
    }
}
