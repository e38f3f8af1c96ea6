// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/listview/ListView.h"
#include "controls/listview/RowArena.h"

#include <QAbstractTableModel>
#include <QHash>

#include <functional>
#include <memory>
#include <vector>

// The rows, columns, groups and work areas of one ListView, and the Qt model its views show.
// Rows are kept by position; every row also knows its position, so that a handle finds its row
// (by ID) and the row's position without searching. While groups are shown the view's rows are
// the group headers followed by their rows; otherwise view row and position are the same.
class ListModel final : public QAbstractTableModel {
public:
    enum Roles { IsGroupHeaderRole = Qt::UserRole + 1, GroupAlignRole, RowPointerRole };

    explicit ListModel(ListView* control);

    // ---- storage ----
    RowArena arena;  // rows appended in bulk, and their texts; declared first, so it goes last
    std::vector<RowPtr> rows;
    QHash<qint64, pcListItem*> rowsById;
    QHash<QString, pcListItem*> rowKeys;  // case-folded keys
    std::vector<ListColumn> columns;
    std::vector<ListGroup> groups;
    QHash<QString, qint64> groupKeys;  // case-folded keys
    std::vector<ListWorkArea> workAreas;
    bool groupsEnabled = false;

    static QString Fold(const QString& key) { return key.toCaseFolded(); }

    pcListItem* RowAt(int position) const { return rows[size_t(position)].get(); }
    // The row a handle made for it refers to, while it is in the list; raises ItemDoesNotExist
    // once it was removed.
    pcListItem* LiveRow(qint64 id, const pcListItem* row) const;

    // Keys of rows: an automatic key ("C" and the row's id) is not stored but made when asked
    // for, and found by its id.
    static QString KeyOf(const pcListItem* row);
    pcListItem* RowByKey(const QString& key) const;
    void SetKey(pcListItem* row, const QString& key);  // throws KeyAlreadyUsed

    // Appends count rows at the end in one change; fill sets each row up (its id and automatic
    // key are given).
    void AppendRows(int count, const std::function<void(int index, pcListItem& row)>& fill);
    int RowCount() const { return int(rows.size()); }
    int ColumnIndexOf(qint64 id) const;
    int GroupIndexOf(qint64 id) const;
    bool Grouped() const { return groupsEnabled && !groups.empty(); }

    // ---- changes (each tells the views) ----
    void InsertRow(int position, RowPtr row);
    void RemoveRow(int position);
    void ClearRows();
    void InsertColumn(int place, ListColumn column);
    void RemoveColumn(int place);
    void RowChanged(const pcListItem* row);
    void ColumnChanged(int place);
    void GroupsChanged();  // groups added, removed, renamed, collapsed
    void Sort(const std::function<bool(const pcListItem*, const pcListItem*)>& less);
    void RefreshAll();

    // ---- view rows ----
    int DisplayRowOf(const pcListItem* row) const;   // -1 when not shown
    pcListItem* RowOfDisplay(int displayRow) const;  // nullptr for a group header
    const ListGroup* GroupOfDisplay(int displayRow) const;

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const override;
    bool dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) override;

private:
    struct DisplayEntry {
        pcListItem* row;  // nullptr: the header of `group`
        int group;
    };
    void RebuildDisplay();
    void Renumber(int from);

    ListView* m_control;
    std::vector<DisplayEntry> m_display;
};
