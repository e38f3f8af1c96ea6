// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/listview/ListItemData.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

// How rows are ordered by one column, apart from any widget: the control finds the key column
// and the selection, this decides the order.
struct ListSortKey {
    int column = 0;  // 0: the row's own text; n: its sub-item n
    int type = 0;    // ListView::SortTypes
    bool descending = false;
};

// A cell as a number: in the locale's format (the list's own numbers carry its grouping), else
// in the C format; anything else, NaN and infinity are 0, so that the order stays total.
double SortNumber(QStringView text, const QLocale& locale);

// A cell as a date: ISO, US and German forms or the locale's short date; anything else sorts
// before every date.
QDateTime SortDate(const QString& text, const QLocale& locale);

// Below zero when a comes before b in ascending order, above when after, zero when equal. For
// SortSelected, selected tells which rows are selected.
int CompareRows(const pcListItem& a, const pcListItem& b, const ListSortKey& key, const QLocale& locale,
                const std::function<bool(const pcListItem&)>& selected = {});
