// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/listview/RowTexts.h"
#include "system/OleColors.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// What a list view keeps of its rows, columns, groups and work areas.

// What few rows carry, kept apart: a list of many thousands of plain rows stays small.
struct pcListItemExtras {
    QString key;                   // a key of the program's own (the row's autoKey is false)
    std::vector<int> cellIcons;    // image index per sub-item, -1 for none
    std::vector<bool> showInTile;  // per sub-item
    int smallIcon = -1;
    int stateIcon = -1;
    OleColor backColor = OleColors::Default;
    std::optional<QFont> font;
    QString toolTipText;
    qint64 itemData = 0;
    int indent = 0;
    bool cut = false;
};

// The data of one row, owned by its control.
struct pcListItem {
    qint64 id = 0;
    qint64 groupId = 0;  // 0: in no group
    RowTexts texts;      // the text, the tag and sub-items 1.. (column 2 onwards)
    std::unique_ptr<pcListItemExtras> extras;
    OleColor foreColor = OleColors::Default;
    int icon = -1;
    int position = 0;      // current 0-based position
    int displayRow = -1;   // while groups are shown: the view's row, -1 when not shown
    bool autoKey = false;  // the key is "C" and the id, made when asked for
    bool checked = false;
    bool inArena = false;  // made in its list's RowArena: destroyed, never freed, on its own

    // The extras to read (defaults when the row has none), and to change (made on first use).
    const pcListItemExtras& Extras() const { return extras ? *extras : NoExtras(); }
    pcListItemExtras& EditExtras() {
        if (!extras) extras = std::make_unique<pcListItemExtras>();
        return *extras;
    }
    static const pcListItemExtras& NoExtras() {
        static const pcListItemExtras none;
        return none;
    }
};

// Owns a row, wherever it was made.
struct RowDelete {
    void operator()(pcListItem* row) const {
        if (!row->inArena)
            delete row;
        else
            row->~pcListItem();
    }
};
using RowPtr = std::unique_ptr<pcListItem, RowDelete>;

struct ListColumn {
    qint64 id = 0;
    QString key;
    QString caption;
    int smallIcon = -1;
    int alignment = 0;  // 0 left, 1 centre, 2 right
    int iconIndex = -1;
    bool imageOnRight = false;
    int sortOrder = 0;  // 0 none, 1 ascending, 2 descending
    int sortType = 0;
    qint64 itemData = 0;
    QString tag;
};

struct ListGroup {
    qint64 id = 0;
    QString key;
    QString header;
    int align = 0;  // 0 left, 1 centre, 2 right
    int state = 0;  // GroupStateCollapsed, GroupStateHidden
    int groupType = 0;
};

struct ListWorkArea {
    qint64 id = 0;
    QString key;
    QRect rect;  // pixels
    qint64 itemData = 0;
    QString tag;
};
