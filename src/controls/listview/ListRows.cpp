// SPDX-License-Identifier: GPL-3.0-or-later
// Rows and their cells: the ListItems collection, cListItem and the sub-items.

#include "controls/listview/ListLookup.h"
#include "controls/listview/ListModel.h"
#include "controls/listview/ListSort.h"
#include "controls/listview/ListViewViews.h"

#include <QHeaderView>
#include <QScrollBar>

#include <cmath>

// ---- collections ----

cColumns ListView::Columns() { return cColumns(this); }
cListItems ListView::ListItems() { return cListItems(this); }
cItemGroups ListView::ItemGroups() { return cItemGroups(this); }
cWorkAreas ListView::WorkAreas() { return cWorkAreas(this); }

// Every collection method reaches the control through here, so the control is passed through Alive
// before the model is touched.
ListView* ListCollection::Control() const { return Alive(m_control); }

// ---- cListItems ----

cListItem cListItems::Add(const std::optional<VIndex>& Index, const std::optional<QString>& Key, const QString& Text,
                          const std::optional<int>& Icon, const std::optional<int>& SmallIcon) {
    ListView* control = Control();
    ListModel* model = control->m_model;
    // The row gets a new id from NextRowId; handles find their row again by this id, not by
    // position.
    RowPtr row(new pcListItem);
    row->id = ListView::NextRowId();
    // An empty key counts as no key: the row gets an automatic key ("C" and its id) that is made
    // when asked for and never stored.
    if (Key && !Key->isEmpty()) {
        // Keys are kept case-folded in the model's key table, so a key that differs only in case
        // from an existing one is also refused.
        if (model->RowByKey(*Key)) throw ControlError(ControlError::KeyAlreadyUsed);
        row->EditExtras().key = *Key;
    } else {
        row->autoKey = true;
    }
    // Index is 1-based and defaults to one past the last row, which appends; with 3 rows the
    // default is 4, and the row goes to 0-based place 3.
    qint64 position = model->RowCount() + 1;
    if (Index) {
        // A key string is not accepted as the place of a new row; only a number is.
        if (!Index->IsNumeric()) throw ControlError(ControlError::TypeMismatch);
        position = Index->Position();
    }
    // The list refuses a place before the first row; a place past the end appends.
    if (position < 1) throw ControlError(ControlError::FailedToAddItem);
    // A place past the end is clamped to append: with 3 rows, an Index of 10 becomes 4.
    position = qMin<qint64>(position, model->RowCount() + 1);
    row->texts.setText(Text);
    row->icon = Icon.value_or(-1);
    if (SmallIcon) row->EditExtras().smallIcon = *SmallIcon;
    // The pointer is taken before the row is moved into the model, so the returned handle can
    // still refer to it.
    pcListItem* raw = row.get();
    // InsertRow takes a 0-based place and tells the views about the change.
    model->InsertRow(int(position - 1), std::move(row));
    return cListItem(control, raw);
}

namespace {

// PlaceOf turns a numeric or key index into a 0-based place among RowCount rows, using the lambda
// to look up keys and raising SubscriptOutOfRange for a bad index.
pcListItem* FindRow(ListModel* model, const VIndex& Index) {
    const int place = PlaceOf(
        Index, model->RowCount(),
        [model](const QString& key) {
            // The lambda gives the row's stored 0-based position, or -1 for a key that matches no
            // row.
            const pcListItem* row = model->RowByKey(key);
            return row ? row->position : -1;
        },
        ControlError::SubscriptOutOfRange);
    // RowAt does no bounds check of its own; the place comes straight from PlaceOf.
    return model->RowAt(place);
}

}  // namespace

cListItem cListItems::Item(const VIndex& Index) const {
    ListView* control = Control();
    return cListItem(control, FindRow(control->m_model, Index));
}

int cListItems::Count() const { return Control()->m_model->RowCount(); }

void cListItems::Clear() { Control()->m_model->ClearRows(); }

void cListItems::Remove(const VIndex& Index) {
    ListView* control = Control();
    pcListItem* row = FindRow(control->m_model, Index);
    // A hot id of 0 means no row is hot; it is cleared here so the control does not keep the id of
    // a removed row.
    if (control->m_hotRowId == row->id) control->m_hotRowId = 0;
    // The row's own position field gives its place, so no search is needed.
    control->m_model->RemoveRow(row->position);
}

bool cListItems::Exists(const VIndex& Index) const {
    return Finds([&] { Item(Index); });
}

int cListItems::CountPerPage() const { return Control()->ListItemsPerPage(); }

void cListItems::SortItems() {
    ListView* control = Control();
    ListModel* model = control->m_model;
    // The sort key: the first column in display order whose SortOrder is set.
    QHeaderView* header = control->m_report->header();
    const ListColumn* column = nullptr;
    ListSortKey key;
    for (int visual = 0; visual < int(model->columns.size()) && !column; ++visual) {
        const int logical = header->logicalIndex(visual);
        // logicalIndex gives -1 for a missing section, and the header may have more sections than
        // the model has columns; both cases are skipped.
        if (logical >= 0 && size_t(logical) < model->columns.size() && model->columns[size_t(logical)].sortOrder != 0) {
            column = &model->columns[size_t(logical)];
            key.column = logical;
        }
    }
    // When no column has a SortOrder, the rows are left as they are.
    if (!column) return;
    key.type = column->sortType;
    // A SortOrder of 2 sorts descending; any other nonzero value sorts ascending.
    key.descending = column->sortOrder == 2;
    const QItemSelectionModel* selection = control->m_report->selectionModel();
    // The selection model works in view rows, which may include group headers, so each row is
    // first mapped to its display row; a row that is not shown counts as unselected.
    auto selected = [model, selection](const pcListItem& row) {
        const int display = model->DisplayRowOf(&row);
        return display >= 0 && selection->isRowSelected(display, QModelIndex());
    };
    const QLocale locale;
    // Descending flips the test to order > 0 instead of swapping the arguments, so equal rows are
    // never "less" in either direction.
    model->Sort([&](const pcListItem* a, const pcListItem* b) {
        const int order = CompareRows(*a, *b, key, locale, selected);
        return key.descending ? order > 0 : order < 0;
    });
}

// ---- cListItem ----

pcListItem* cListItem::Find() const { return Alive(m_control)->m_model->LiveRow(m_rowId, m_row); }

QString cListItem::Text() const { return Find()->texts.text().toString(); }

void cListItem::setText(const QString& text) {
    pcListItem* row = Find();
    row->texts.setText(text);
    // Setters that change what a row shows call RowChanged so the views redraw that row.
    m_control->m_model->RowChanged(row);
}

QString cListItem::Key() const { return ListModel::KeyOf(Find()); }

void cListItem::setKey(const QString& key) { m_control->m_model->SetKey(Find(), key); }

// The stored position is 0-based, and the public Index is 1-based.
int cListItem::Index() const { return Find()->position + 1; }

OleColor cListItem::ForeColor() const { return Find()->foreColor; }

void cListItem::setForeColor(OleColor color) {
    pcListItem* row = Find();
    row->foreColor = color;
    m_control->m_model->RowChanged(row);
}

OleColor cListItem::BackColor() const { return Find()->Extras().backColor; }

void cListItem::setBackColor(OleColor color) {
    pcListItem* row = Find();
    row->EditExtras().backColor = color;
    m_control->m_model->RowChanged(row);
}

std::optional<QFont> cListItem::Font() const { return Find()->Extras().font; }

void cListItem::setFont(const std::optional<QFont>& font) {
    pcListItem* row = Find();
    row->EditExtras().font = font;
    m_control->m_model->RowChanged(row);
}

QString cListItem::ToolTipText() const { return Find()->Extras().toolTipText; }
// This setter, like those for ItemData, Tag and SmallIcon, does not call RowChanged, so the views
// are not told about the change.
void cListItem::setToolTipText(const QString& text) { Find()->EditExtras().toolTipText = text; }
qint64 cListItem::ItemData() const { return Find()->Extras().itemData; }
void cListItem::setItemData(qint64 value) { Find()->EditExtras().itemData = value; }
QString cListItem::Tag() const { return Find()->texts.tag().toString(); }
void cListItem::setTag(const QString& tag) { Find()->texts.setTag(tag); }
int cListItem::IconIndex() const { return Find()->icon; }

void cListItem::setIconIndex(int index) {
    pcListItem* row = Find();
    row->icon = index;
    m_control->m_model->RowChanged(row);
}

int cListItem::SmallIcon() const { return Find()->Extras().smallIcon; }
void cListItem::setSmallIcon(int index) { Find()->EditExtras().smallIcon = index; }
int cListItem::StateIconIndex() const { return Find()->Extras().stateIcon; }

void cListItem::setStateIconIndex(int index) {
    pcListItem* row = Find();
    row->EditExtras().stateIcon = index;
    m_control->m_model->RowChanged(row);
}

bool cListItem::Checked() const { return Find()->checked; }

void cListItem::setChecked(bool checked) {
    pcListItem* row = Find();
    row->checked = checked;
    m_control->m_model->RowChanged(row);
}

// The hot row is kept on the control as a row id, not on the row.
bool cListItem::Hot() const { return Find()->id == m_control->m_hotRowId; }

void cListItem::setHot(bool hot) {
    pcListItem* row = Find();
    if (hot)
        m_control->m_hotRowId = row->id;
    else if (m_control->m_hotRowId == row->id)
        m_control->m_hotRowId = 0;
    // Hot state is not part of the row's data, so the current view's viewport is repainted
    // directly instead of through RowChanged.
    m_control->CurrentView()->viewport()->update();
}

bool cListItem::Cut() const { return Find()->Extras().cut; }

void cListItem::setCut(bool cut) {
    pcListItem* row = Find();
    row->EditExtras().cut = cut;
    m_control->m_model->RowChanged(row);
}

int cListItem::Indent() const { return Find()->Extras().indent; }

void cListItem::setIndent(int indent) {
    pcListItem* row = Find();
    // Negative indents are clamped: setting -3 stores 0.
    row->EditExtras().indent = qMax(0, indent);
    m_control->m_model->RowChanged(row);
}

bool cListItem::Selected() const {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    // An invalid index means the row is not shown, which reads as unselected.
    return index.isValid() && m_control->m_report->selectionModel()->isRowSelected(index.row(), QModelIndex());
}

void cListItem::setSelected(bool selected) {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    if (!index.isValid()) return;
    auto flags = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows;
    // In single-select mode, selecting also clears the rest of the selection first; deselecting
    // never touches other rows.
    if (selected && !m_control->m_settings.MultiSelect) flags |= QItemSelectionModel::Clear;
    m_control->m_report->selectionModel()->select(index, flags);
}

double cListItem::Top() const {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    // Top reads 0 for a row that is not shown.
    return index.isValid() ? m_control->ToScale(m_control->CurrentView()->visualRect(index).top(), true) : 0;
}

double cListItem::left() const {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    return index.isValid() ? m_control->ToScale(m_control->CurrentView()->visualRect(index).left()) : 0;
}

// Icons move only where they can be placed freely.
void cListItem::setTop(double top) {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    IconView* icons = m_control->m_icons;
    // Nothing moves in report view or when the icon view's movement is Static.
    if (!index.isValid() || m_control->m_settings.View == ListView::ViewReport ||
        icons->movement() == QListView::Static)
        return;
    // The current left is kept, with the scroll offset added to turn viewport coordinates into
    // content coordinates. The new top is converted from the control's scale to pixels and
    // rounded.
    icons->PlaceAt(QPoint(icons->visualRect(index).left() + icons->horizontalScrollBar()->value(),
                          int(std::lround(m_control->FromScale(top, true)))),
                   index);
}

void cListItem::setleft(double left) {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    IconView* icons = m_control->m_icons;
    if (!index.isValid() || m_control->m_settings.View == ListView::ViewReport ||
        icons->movement() == QListView::Static)
        return;
    // The same conversion as setTop, with the axes swapped: the new left is converted and the
    // current top is kept with its scroll offset.
    icons->PlaceAt(QPoint(int(std::lround(m_control->FromScale(left))),
                          icons->visualRect(index).top() + icons->verticalScrollBar()->value()),
                   index);
}

std::optional<cItemGroup> cListItem::Group() const {
    pcListItem* row = Find();
    // A group id whose group no longer exists reads as no group, so the id can outlive its group
    // without harm.
    if (!row->groupId || m_control->m_model->GroupIndexOf(row->groupId) < 0) return std::nullopt;
    return cItemGroup(m_control, row->groupId);
}

void cListItem::setGroup(const std::optional<cItemGroup>& group) {
    pcListItem* row = Find();
    qint64 id = 0;
    if (group) {
        const auto [control, found] = group->Find();
        // A group handle from another control is refused; passing no group stores id 0, which
        // clears the row's group.
        if (control != m_control) throw ControlError(ControlError::TypeMismatch);
        id = found->id;
    }
    row->groupId = id;
    // The view rows only change when groups are shown, so otherwise only the id is stored.
    if (m_control->m_model->groupsEnabled) m_control->m_model->GroupsChanged();
}

cSubItems cListItem::SubItems() const {
    pcListItem* row = Find();
    return cSubItems(m_control, row->id, row);
}

void cListItem::StartEdit() {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    if (!index.isValid()) return;
    QAbstractItemView* view = m_control->CurrentView();
    // The index is made current before editing starts.
    view->setCurrentIndex(index);
    view->edit(index);
}

void cListItem::EnsureVisible() {
    const QModelIndex index = m_control->ModelIndexOf(Find());
    if (index.isValid()) m_control->CurrentView()->scrollTo(index);
}

// ---- cSubItems / cSubItem ----

cSubItem cSubItems::Item(int Index) const {
    const int count = Count();  // first: the control and the row still exist
    // Sub-items are 1-based and number one fewer than the columns, because column 0 holds the
    // row's own text; with 4 columns they are 1 to 3.
    if (Index < 1 || Index > count) throw ControlError(ControlError::SubscriptOutOfRange);
    return cSubItem(m_control, m_rowId, m_row, Index);
}

int cSubItems::Count() const {
    Alive(m_control)->m_model->LiveRow(m_rowId, m_row);
    // With no columns at all, qMax gives 0 instead of -1.
    return qMax(0, int(m_control->m_model->columns.size()) - 1);
}

pcListItem* cSubItem::Find() const {
    pcListItem* row = Alive(m_control)->m_model->LiveRow(m_rowId, m_row);
    // The cell is checked on every access, because columns can be removed after the handle was
    // made; sub-item 3 of a list that now has 3 columns raises CellOutOfRange.
    if (m_cell < 1 || m_cell > int(m_control->m_model->columns.size()) - 1)
        throw ControlError(ControlError::CellOutOfRange);
    return row;
}

// Sub-item n is stored as cell n-1 of the row's texts.
QString cSubItem::Caption() const { return Find()->texts.cell(m_cell - 1).toString(); }

void cSubItem::setCaption(const QString& caption) {
    pcListItem* row = Find();
    row->texts.setCell(m_cell - 1, caption);
    m_control->m_model->RowChanged(row);
}

int cSubItem::IconIndex() const {
    pcListItem* row = Find();
    const std::vector<int>& icons = row->Extras().cellIcons;
    // The icon list may be shorter than the number of cells; a missing entry reads as -1.
    return size_t(m_cell - 1) < icons.size() ? icons[size_t(m_cell - 1)] : -1;
}

void cSubItem::setIconIndex(int index) {
    pcListItem* row = Find();
    std::vector<int>& icons = row->EditExtras().cellIcons;
    // The list grows only when written, filling with -1: setting cell 3 on an empty list gives
    // [-1, -1, index].
    if (icons.size() < size_t(m_cell)) icons.resize(size_t(m_cell), -1);
    icons[size_t(m_cell - 1)] = index;
    m_control->m_model->RowChanged(row);
}

bool cSubItem::ShowInTile() const {
    pcListItem* row = Find();
    const std::vector<bool>& shown = row->Extras().showInTile;
    return size_t(m_cell - 1) < shown.size() && shown[size_t(m_cell - 1)];
}

void cSubItem::setShowInTile(bool show) {
    pcListItem* row = Find();
    std::vector<bool>& shown = row->EditExtras().showInTile;
    // The list grows the same way, with new entries set to false.
    if (shown.size() < size_t(m_cell)) shown.resize(size_t(m_cell), false);
    shown[size_t(m_cell - 1)] = show;
    m_control->m_model->RowChanged(row);
}

int cSubItem::Index() const {
    // Find is called only to check the row and cell; the stored number is returned.
    Find();
    return m_cell;
}
