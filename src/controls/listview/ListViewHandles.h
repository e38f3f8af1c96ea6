// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/VIndex.h"
#include "controls/listview/ListItemData.h"

#include <QPointer>

#include <optional>
#include <utility>

class ListView;

// A collection of a list view (its rows, columns, groups or work areas): it reaches its control
// through a guarded pointer, and raises "Object has been unloaded." once the control is gone.
class ListCollection {
protected:
    explicit ListCollection(ListView* control) : m_control(control) {}
    ListView* Control() const;
    // QPointer becomes null when the ListView is destroyed, and Control() uses that to detect the
    // unloaded control.
    QPointer<ListView> m_control;
};

// ---- handles: light views that find their control (and row or column) again on every use ----

class cColumn {
public:
    QString Text() const;
    void setText(const QString& text);
    QString Key() const;
    void setKey(const QString& key);
    double Width() const;  // ScaleMode units
    void setWidth(double width);
    int Alignment() const;
    void setAlignment(int alignment);
    int IconIndex() const;
    void setIconIndex(int index);
    bool ImageOnRight() const;
    void setImageOnRight(bool value);
    int SortOrder() const;
    void setSortOrder(int order);
    int SortType() const;
    void setSortType(int type);
    int Position() const;  // 1-based display order
    void setPosition(int position);
    qint64 ItemData() const;
    void setItemData(qint64 value);
    QString Tag() const;
    void setTag(const QString& tag);
    int Index() const;  // 1-based place in the column table

private:
    friend class cColumns;
    friend class ListView;
    // The handle keeps only the control and the column id. Because the column is found again by id
    // on each call, the handle stays valid when columns are reordered or removed before it.
    cColumn(ListView* control, qint64 id) : m_control(control), m_id(id) {}
    // This returns the control together with the column's int position, found through its id.
    std::pair<ListView*, int> Find() const;
    QPointer<ListView> m_control;
    qint64 m_id;
};

// The inheritance is private, so callers reach the control only through this class's own methods.
class cColumns : ListCollection {
public:
    // Index: the key of the column before which the new one goes; Width in ScaleMode units.
    std::optional<cColumn> Add(const std::optional<VIndex>& Index = {}, const std::optional<QString>& Key = {},
                               const QString& Text = {}, const std::optional<int>& SmallIcon = {}, double Width = 0);
    // Index is a VIndex, which can be a number or a key.
    cColumn Item(const VIndex& Index) const;
    int Count() const;
    bool Exists(const VIndex& Index) const;
    void Remove(const VIndex& Index);
    void Clear();

private:
    friend class ListView;
    explicit cColumns(ListView* control) : ListCollection(control) {}
};

class cSubItem {
public:
    QString Caption() const;
    void setCaption(const QString& caption);
    int IconIndex() const;
    void setIconIndex(int index);
    bool ShowInTile() const;
    void setShowInTile(bool show);
    int Index() const;

private:
    friend class cSubItems;
    // The handle keeps the row's id next to its raw pointer, plus the cell number that m_cell
    // selects.
    cSubItem(ListView* control, qint64 rowId, pcListItem* row, int cell)
        : m_control(control), m_rowId(rowId), m_row(row), m_cell(cell) {}
    pcListItem* Find() const;
    QPointer<ListView> m_control;
    qint64 m_rowId;
    // m_row is a raw pointer. Find, not this field alone, decides whether the row can still be
    // used.
    pcListItem* m_row;
    int m_cell;
};

class cSubItems {
public:
    cSubItem Item(int Index) const;
    int Count() const;

private:
    friend class cListItem;
    // Only cListItem can build a cSubItems handle, from the control, the row id and the row
    // pointer.
    cSubItems(ListView* control, qint64 rowId, pcListItem* row) : m_control(control), m_rowId(rowId), m_row(row) {}
    QPointer<ListView> m_control;
    qint64 m_rowId;
    pcListItem* m_row;
};

class cItemGroup;

// A handle to one row of the control. Like the other handles it holds the control through a
// QPointer and finds the row again when used.
class cListItem {
public:
    QString Text() const;
    void setText(const QString& text);
    QString Key() const;
    void setKey(const QString& key);
    int Index() const;  // 1-based current position
    OleColor ForeColor() const;
    void setForeColor(OleColor color);
    OleColor BackColor() const;
    void setBackColor(OleColor color);
    std::optional<QFont> Font() const;
    void setFont(const std::optional<QFont>& font);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    qint64 ItemData() const;
    void setItemData(qint64 value);
    QString Tag() const;
    void setTag(const QString& tag);
    int IconIndex() const;
    void setIconIndex(int index);
    int SmallIcon() const;
    void setSmallIcon(int index);
    int StateIconIndex() const;
    void setStateIconIndex(int index);
    bool Checked() const;
    void setChecked(bool checked);
    bool Hot() const;
    void setHot(bool hot);
    bool Cut() const;
    void setCut(bool cut);
    int Indent() const;
    void setIndent(int indent);
    bool Selected() const;
    void setSelected(bool selected);
    double Top() const;  // ScaleMode units, relative to the list's client area
    void setTop(double top);
    double left() const;
    void setleft(double left);
    std::optional<cItemGroup> Group() const;
    void setGroup(const std::optional<cItemGroup>& group);
    cSubItems SubItems() const;
    void StartEdit();
    void EnsureVisible();

    // Handles are equal when their row ids match, even if they were made at different times. The
    // control they belong to is not compared.
    bool operator==(const cListItem& other) const { return m_rowId == other.m_rowId; }

private:
    friend class cListItems;
    friend class ListView;
    friend class ListModel;
    friend class ListViewBehaviour;
    // The constructor reads row->id, so row must not be null. The callers shown check the row
    // before building a handle.
    cListItem(ListView* control, pcListItem* row) : m_control(control), m_rowId(row->id), m_row(row) {}
    pcListItem* Find() const;
    QPointer<ListView> m_control;
    qint64 m_rowId;
    pcListItem* m_row;
};

// Add places the row at a 1-based position given by Index. Item, Remove and Exists resolve a
// VIndex as a number or a key.
class cListItems : ListCollection {
public:
    // Index: the 1-based position the row takes (missing: last).
    cListItem Add(const std::optional<VIndex>& Index = {}, const std::optional<QString>& Key = {},
                  const QString& Text = {}, const std::optional<int>& Icon = {},
                  const std::optional<int>& SmallIcon = {});
    cListItem Item(const VIndex& Index) const;
    int Count() const;
    void Clear();
    void Remove(const VIndex& Index);
    bool Exists(const VIndex& Index) const;
    int CountPerPage() const;
    void SortItems();

private:
    friend class ListView;
    explicit cListItems(ListView* control) : ListCollection(control) {}
};

// The two group states are separate bits, 1 and 2.
constexpr int GroupStateCollapsed = 1;
constexpr int GroupStateHidden = 2;

class cItemGroup {
public:
    QString Header() const;
    void setHeader(const QString& header);
    int Align() const;
    void setAlign(int align);
    int state() const;
    void setstate(int state);
    int GroupType() const;
    void setGroupType(int type);
    QString Key() const;
    void setKey(const QString& key);
    int Index() const;

private:
    friend class cItemGroups;
    friend class cListItem;
    cItemGroup(ListView* control, qint64 id) : m_control(control), m_id(id) {}
    // This returns the control and a pointer to the group whose id is m_id.
    std::pair<ListView*, ListGroup*> Find() const;
    QPointer<ListView> m_control;
    qint64 m_id;
};

// Besides the group table, Enabled switches the grouped display of the whole control.
class cItemGroups : ListCollection {
public:
    cItemGroup Add(const std::optional<VIndex>& Index = {}, const std::optional<QString>& Key = {},
                   const QString& Text = {});
    cItemGroup Item(const VIndex& Index) const;
    int Count() const;
    bool Exists(const VIndex& Index) const;
    void Remove(const VIndex& Index);
    void Clear();
    // Grouped display on or off.
    bool Enabled() const;
    void setEnabled(bool enabled);

private:
    friend class ListView;
    explicit cItemGroups(ListView* control) : ListCollection(control) {}
};

class cWorkArea {
public:
    double left() const;
    void setleft(double value);
    double Top() const;
    void setTop(double value);
    double Width() const;
    void setWidth(double value);
    double Height() const;
    void setHeight(double value);
    QString Key() const;
    void setKey(const QString& key);
    qint64 ItemData() const;
    void setItemData(qint64 value);
    QString Tag() const;
    void setTag(const QString& tag);
    int Index() const;

private:
    friend class cWorkAreas;
    cWorkArea(ListView* control, qint64 id) : m_control(control), m_id(id) {}
    // The returned pointer points into the control's work-area vector. It stays valid only until
    // that vector is changed.
    std::pair<ListView*, ListWorkArea*> Find() const;
    QPointer<ListView> m_control;
    qint64 m_id;
};

// Work areas get their geometry in ScaleMode units when added and keep it in pixels.
class cWorkAreas : ListCollection {
public:
    // Position and size in ScaleMode units.
    cWorkArea Add(double left, double Top, double Width, double Height, const std::optional<QString>& Key = {});
    cWorkArea Item(const VIndex& Index) const;
    int Count() const;
    void Remove(const VIndex& Index);
    void Clear();

private:
    friend class ListView;
    explicit cWorkAreas(ListView* control) : ListCollection(control) {}
};
