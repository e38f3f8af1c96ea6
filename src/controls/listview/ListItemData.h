#pragma once

#include "OleColor.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QVarLengthArray>

#include <optional>
#include <vector>

// What a list view keeps of its rows, columns, groups and work areas.

// The data of one row, owned by its control.
struct pcListItem {
    qint64 id = 0;
    QString key;           // empty with autoKey: the key is "C" and the id, made when asked for
    bool autoKey = false;
    QString text;
    // Sub-items 1.. (column 2 onwards), kept in the row itself up to four: a list of many
    // thousands of rows is one allocation less per row.
    QVarLengthArray<QString, 4> cells;
    std::vector<int> cellIcons;      // image index per sub-item, -1 for none
    std::vector<bool> showInTile;    // per sub-item
    int icon = -1;
    int smallIcon = -1;
    int stateIcon = -1;
    OleColor backColor = OleColors::Default;
    OleColor foreColor = OleColors::Default;
    std::optional<QFont> font;
    QString toolTipText;
    QString tag;
    qint64 itemData = 0;
    int indent = 0;
    bool checked = false;
    bool cut = false;
    qint64 groupId = 0;  // 0: in no group
    int position = 0;    // current 0-based position
};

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
    int align = 0;      // 0 left, 1 centre, 2 right
    int state = 0;      // GroupStateCollapsed, GroupStateHidden
    int groupType = 0;
};

struct ListWorkArea {
    qint64 id = 0;
    QString key;
    QRect rect;  // pixels
    qint64 itemData = 0;
    QString tag;
};
