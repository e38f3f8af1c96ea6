// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/listview/ListModel.h"

#include "controls/ControlError.h"
#include "controls/SystemColors.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <new>

// The control is the model's QObject parent, so Qt destroys the model with the control.
ListModel::ListModel(ListView* control) : QAbstractTableModel(control), m_control(control) {}

int ListModel::ColumnIndexOf(qint64 id) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].id == id) return int(i);
    return -1;
}

int ListModel::GroupIndexOf(qint64 id) const {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].id == id) return int(i);
    return -1;
}

// Brings each row's position back in line with its vector index, from from to the end.
void ListModel::Renumber(int from) {
    for (int i = from; i < RowCount(); ++i) rows[size_t(i)]->position = i;
}

// ---- display rows ----

void ListModel::RebuildDisplay() {
    // Clears the display entries and releases their memory, and marks every row as not shown. When
    // groups are not shown, the display is unused: rows map one-to-one onto view rows.
    m_display.clear();
    m_display.shrink_to_fit();
    for (const auto& row : rows) row->displayRow = -1;
    if (!Grouped()) return;
    // Windows shows no row outside a group while groups are shown; so do we.
    std::vector<std::vector<pcListItem*>> members(groups.size());
    QHash<qint64, int> groupPlace;
    for (size_t g = 0; g < groups.size(); ++g) groupPlace.insert(groups[g].id, int(g));
    for (const auto& row : rows) {
        const auto it = groupPlace.constFind(row->groupId);
        if (it != groupPlace.constEnd()) members[size_t(*it)].push_back(row.get());
    }
    // Hidden groups are left out entirely; collapsed groups show only their header. For example, A
    // (2 rows), B collapsed (1 row) and C hidden give header A, row, row, header B; the rows of B
    // and C keep displayRow -1.
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].state & GroupStateHidden) continue;
        m_display.push_back({nullptr, int(g)});
        if (groups[g].state & GroupStateCollapsed) continue;
        for (pcListItem* row : members[g]) {
            row->displayRow = int(m_display.size());
            m_display.push_back({row, int(g)});
        }
    }
}

// While grouped, the result is -1 for rows not shown.
int ListModel::DisplayRowOf(const pcListItem* row) const {
    if (!Grouped()) return row->position;
    return row->displayRow;
}

// Returns null for indexes out of range and for group header entries.
pcListItem* ListModel::RowOfDisplay(int displayRow) const {
    if (!Grouped()) return displayRow >= 0 && displayRow < RowCount() ? RowAt(displayRow) : nullptr;
    if (displayRow < 0 || size_t(displayRow) >= m_display.size()) return nullptr;
    return m_display[size_t(displayRow)].row;
}

const ListGroup* ListModel::GroupOfDisplay(int displayRow) const {
    if (!Grouped() || displayRow < 0 || size_t(displayRow) >= m_display.size()) return nullptr;
    const DisplayEntry& entry = m_display[size_t(displayRow)];
    return entry.row ? nullptr : &groups[size_t(entry.group)];
}

// ---- changes ----

QString ListModel::KeyOf(const pcListItem* row) {
    // An automatic key is computed from the id when asked for; for example, id 42 gives "C42".
    // Otherwise the extras key is used, which is empty for a row without extras.
    return row->autoKey ? QStringLiteral("C") + QString::number(row->id) : row->Extras().key;
}

pcListItem* ListModel::LiveRow(qint64 id, const pcListItem* row) const {
    pcListItem* found = rowsById.value(id, nullptr);
    // The id must still map to exactly the row the handle holds; otherwise ItemDoesNotExist is
    // raised.
    if (!found || found != row) throw ControlError(ControlError::ItemDoesNotExist);
    return found;
}

pcListItem* ListModel::RowByKey(const QString& key) const {
    const QString folded = Fold(key);
    // Keys set by the program are found first, in rowKeys under their folded form.
    if (pcListItem* row = rowKeys.value(folded, nullptr)) return row;
    // "C" and digits: the automatic key of that row, when it still has it.
    if (folded.size() < 2 || folded.front() != u'c') return nullptr;
    bool number = false;
    const qint64 id = folded.mid(1).toLongLong(&number);
    // The digits must round-trip exactly. For example, "c007" parses to 7, but "7" differs from
    // "007", so no row matches.
    if (!number || QString::number(id) != folded.mid(1)) return nullptr;
    pcListItem* row = rowsById.value(id, nullptr);
    // A row given its own key no longer answers to its "C" plus id form.
    return row && row->autoKey ? row : nullptr;
}

void ListModel::SetKey(pcListItem* row, const QString& key) {
    // When the new key folds to the current one, only the stored spelling changes. A row with an
    // automatic key keeps it unchanged.
    if (Fold(key) == Fold(KeyOf(row))) {
        if (!row->autoKey) row->EditExtras().key = key;
        return;
    }
    // RowByKey checks both program keys and the automatic keys of other rows. An empty key skips
    // the check and is not registered.
    if (!key.isEmpty() && RowByKey(key)) throw ControlError(ControlError::KeyAlreadyUsed);
    // The previous program key leaves rowKeys before the new one is added.
    if (!row->autoKey && !row->Extras().key.isEmpty()) rowKeys.remove(Fold(row->Extras().key));
    row->autoKey = false;
    row->EditExtras().key = key;
    if (!key.isEmpty()) rowKeys.insert(Fold(key), row);
}

void ListModel::AppendRows(int count, const std::function<void(int index, pcListItem& row)>& fill) {
    if (count <= 0) return;
    const int first = RowCount();
    // Column 0 shows the row's text, so a row carries one cell per column after the first.
    const size_t cells = columns.size() > 1 ? columns.size() - 1 : 0;
    // Everything that can fail comes before the views are told: a failure leaves the list as it was.
    rows.reserve(rows.size() + size_t(count));
    rowsById.reserve(rowsById.size() + count);
    std::vector<RowPtr> built;
    built.reserve(size_t(count));
    // Many rows go into the arena: a few huge pages instead of two heap blocks per row. Each
    // row's texts are built on the heap and moved over, so the heap reuses one block for all.
    const bool bulk = count >= RowArena::MinimumRows;
    for (int i = 0; i < count; ++i) {
        void* room = bulk ? arena.Allocate(sizeof(pcListItem)) : nullptr;
        RowPtr row(room ? new (room) pcListItem : new pcListItem);
        row->inArena = room != nullptr;
        row->id = ListView::NextRowId();
        row->autoKey = true;
        row->position = first + i;
        fill(i, *row);
        // The cell count is normalised after fill, so rows match the column count whatever fill
        // set.
        row->texts.setCellCount(int(cells));
        if (bulk) row->texts.moveInto(arena);
        built.push_back(std::move(row));
    }
    // While grouped, new rows appear inside their groups rather than at the end, so the model is
    // reset instead of given a row insertion.
    const bool grouped = Grouped();
    if (grouped)
        beginResetModel();
    else
        beginInsertRows(QModelIndex(), first, first + count - 1);
    for (RowPtr& row : built) {
        rowsById.insert(row->id, row.get());
        rows.push_back(std::move(row));
    }
    if (grouped) {
        RebuildDisplay();
        endResetModel();
    } else {
        endInsertRows();
    }
}

void ListModel::InsertRow(int position, RowPtr row) {
    pcListItem* raw = row.get();
    rowsById.insert(raw->id, raw);
    if (!raw->autoKey && !raw->Extras().key.isEmpty()) rowKeys.insert(Fold(raw->Extras().key), raw);
    // The inserted row is sized to the current columns, exactly like appended rows.
    raw->texts.setCellCount(columns.size() > 1 ? int(columns.size() - 1) : 0);
    if (Grouped()) {
        beginResetModel();
        rows.insert(rows.begin() + position, std::move(row));
        Renumber(position);
        RebuildDisplay();
        endResetModel();
        return;
    }
    beginInsertRows(QModelIndex(), position, position);
    rows.insert(rows.begin() + position, std::move(row));
    Renumber(position);
    endInsertRows();
}

// The row is taken before erase so that its id and key can still be unregistered.
void ListModel::RemoveRow(int position) {
    pcListItem* row = RowAt(position);
    const bool grouped = Grouped();
    if (grouped)
        beginResetModel();
    else
        beginRemoveRows(QModelIndex(), position, position);
    rowsById.remove(row->id);
    if (!row->autoKey && !row->Extras().key.isEmpty()) rowKeys.remove(Fold(row->Extras().key));
    rows.erase(rows.begin() + position);
    // Arena memory is released only once no rows are left, because arena rows are destroyed one by
    // one but never freed individually.
    if (rows.empty()) arena.Release();
    Renumber(position);
    if (grouped) {
        RebuildDisplay();
        endResetModel();
    } else {
        endRemoveRows();
    }
}

void ListModel::ClearRows() {
    beginResetModel();
    // Swapped out, so that the memory of a long list goes at once.
    std::vector<RowPtr>().swap(rows);
    arena.Release();
    rowsById = {};
    rowKeys = {};
    RebuildDisplay();
    endResetModel();
}

void ListModel::InsertColumn(int place, ListColumn column) {
    beginInsertColumns(QModelIndex(), place, place);
    columns.insert(columns.begin() + place, std::move(column));
    // Cells stay with their columns: a column put in front of sub-items moves them on.
    const size_t cell = size_t(std::max(place - 1, 0));
    for (const auto& row : rows) {
        // With only one column, there are no cells to insert.
        if (columns.size() < 2) continue;
        // Short rows are first padded to columns - 2 cells, so the insert is in range and ends at
        // columns - 1. For example, with 3 columns a row with no cells goes to 1, then 2.
        if (size_t(row->texts.cellCount()) < columns.size() - 2) row->texts.setCellCount(int(columns.size() - 2));
        row->texts.insertCell(int(cell));
        if (!row->extras) continue;
        pcListItemExtras& extras = *row->extras;
        // Icon and tile flags are shifted only when the vector reaches that far; shorter vectors
        // are left as they are.
        if (cell < extras.cellIcons.size()) extras.cellIcons.insert(extras.cellIcons.begin() + long(cell), -1);
        if (cell < extras.showInTile.size()) extras.showInTile.insert(extras.showInTile.begin() + long(cell), false);
    }
    endInsertColumns();
}

void ListModel::RemoveColumn(int place) {
    beginRemoveColumns(QModelIndex(), place, place);
    columns.erase(columns.begin() + place);
    for (const auto& row : rows) {
        if (place == 0) {
            // The first column holds the row's text; the next column's cells take its place.
            row->texts.setText(row->texts.cell(0));
            row->texts.removeCell(0);
        } else {
            row->texts.removeCell(place - 1);
        }
        if (!row->extras) continue;
        pcListItemExtras& extras = *row->extras;
        // Removing column 0 leaves the cell icon and tile vectors as they are.
        if (place > 0 && size_t(place - 1) < extras.cellIcons.size())
            extras.cellIcons.erase(extras.cellIcons.begin() + (place - 1));
        if (place > 0 && size_t(place - 1) < extras.showInTile.size())
            extras.showInTile.erase(extras.showInTile.begin() + (place - 1));
    }
    endRemoveColumns();
}

void ListModel::RowChanged(const pcListItem* row) {
    // Rows not currently displayed emit nothing. Otherwise the whole row, across all columns, is
    // marked changed.
    const int display = DisplayRowOf(row);
    if (display < 0) return;
    emit dataChanged(index(display, 0), index(display, std::max(0, columnCount() - 1)));
}

void ListModel::ColumnChanged(int place) {
    emit headerDataChanged(Qt::Horizontal, place, place);
    if (rowCount() > 0) emit dataChanged(index(0, place), index(rowCount() - 1, place));
}

// Header rows appear and disappear with group changes, so nothing short of a reset is sent.
void ListModel::GroupsChanged() {
    beginResetModel();
    RebuildDisplay();
    endResetModel();
}

void ListModel::RefreshAll() {
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Persistent indexes, such as the selection and current item, are remembered by row pointer before
// sorting and mapped to the rows' new display places afterwards. Header entries and rows no longer
// shown get invalid indexes.
void ListModel::Sort(const std::function<bool(const pcListItem*, const pcListItem*)>& less) {
    emit layoutAboutToBeChanged();
    const QModelIndexList persistent = persistentIndexList();
    std::vector<pcListItem*> before;
    before.reserve(size_t(persistent.size()));
    for (const QModelIndex& index : persistent) before.push_back(RowOfDisplay(index.row()));

    // The stable sort keeps rows that compare equal in their previous order.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return less(a.get(), b.get()); });
    Renumber(0);
    RebuildDisplay();

    QModelIndexList after;
    after.reserve(persistent.size());
    for (qsizetype i = 0; i < persistent.size(); ++i) {
        const pcListItem* row = before[size_t(i)];
        const int display = row ? DisplayRowOf(row) : -1;
        after.append(display < 0 ? QModelIndex() : index(display, persistent[i].column()));
    }
    changePersistentIndexList(persistent, after);
    emit layoutChanged();
}

// ---- QAbstractItemModel ----

int ListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // While grouped, the count includes the group header entries.
    return Grouped() ? int(m_display.size()) : RowCount();
}

int ListModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // There is always at least one column, so rows still show their text when no columns are
    // defined.
    return std::max(1, int(columns.size()));
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int column = index.column();
    // Header entries answer only the display text in column 0 and the roles the delegate uses to
    // draw them.
    if (const ListGroup* group = GroupOfDisplay(index.row())) {
        switch (role) {
            case Qt::DisplayRole: return column == 0 ? group->header : QString();
            case IsGroupHeaderRole: return true;
            case GroupAlignRole: return group->align;
            default: return {};
        }
    }
    const pcListItem* row = RowOfDisplay(index.row());
    if (!row) return {};
    const ListViewSettings& s = m_control->m_settings;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return (column == 0 ? row->texts.text() : row->texts.cell(column - 1)).toString();
        case Qt::DecorationRole: {
            if (column == 0) {
                // The large image list is used in the icon and tile views; the other views use the
                // small image list.
                const bool large = s.View == ListView::ViewIcon || s.View == ListView::ViewTile;
                const QPixmap image = m_control->ImageFor(large ? ListView::ImlLarge : ListView::ImlSmall, row->icon);
                return image.isNull() ? QVariant() : QVariant(image);
            }
            // A sub-item image is shown only when sub-item images are on and the row's cellIcons
            // reaches that column.
            if (m_control->m_subItemImages && size_t(column - 1) < row->Extras().cellIcons.size()) {
                const QPixmap image =
                    m_control->ImageFor(ListView::ImlSmall, row->Extras().cellIcons[size_t(column - 1)]);
                return image.isNull() ? QVariant() : QVariant(image);
            }
            return {};
        }
        case Qt::TextAlignmentRole: {
            // Cell alignment applies only in the report view.
            if (s.View != ListView::ViewReport || size_t(column) >= columns.size()) return {};
            const int align = columns[size_t(column)].alignment;
            return int((align == 2   ? Qt::AlignRight
                        : align == 1 ? Qt::AlignHCenter
                                     : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        }
        case Qt::ForegroundRole: {
            // Colours come only with CustomDraw. The row's colour, or else the control's
            // ForeColor, is adjusted by Readable so it stays legible on the cell's actual
            // background.
            if (!s.CustomDraw) return {};
            const QColor color = TranslateColor(row->foreColor != OleColors::Default ? row->foreColor : s.ForeColor,
                                                m_control->palette());
            if (!color.isValid()) return {};
            // A colour chosen for a light list (blue group rows) stays readable on a dark one.
            OleColor back = row->Extras().backColor != OleColors::Default ? row->Extras().backColor : s.BackColor;
            QColor behind = TranslateColor(back, m_control->palette());
            if (!behind.isValid()) behind = m_control->palette().color(QPalette::Base);
            return QVariant(QBrush(SystemColors::Readable(color, behind)));
        }
        case Qt::BackgroundRole: {
            // No background is given when a background picture is set, so the picture shows
            // through. A disabled control uses ButtonFace.
            if (!s.CustomDraw || !m_control->m_backgroundPicture.isNull()) return {};
            OleColor back = row->Extras().backColor != OleColors::Default ? row->Extras().backColor : s.BackColor;
            if (!s.Enabled) back = SystemColors::ButtonFace;
            const QColor color = TranslateColor(back, m_control->palette());
            return color.isValid() ? QVariant(QBrush(color)) : QVariant();
        }
        case Qt::FontRole:
            if (s.CustomDraw && row->Extras().font) return *row->Extras().font;
            return {};
        case Qt::CheckStateRole:
            if (column == 0 && s.CheckBoxes) return row->checked ? Qt::Checked : Qt::Unchecked;
            return {};
        // The raw row pointer lets the delegate read the row's fields directly.
        case RowPointerRole: return QVariant::fromValue(static_cast<void*>(const_cast<pcListItem*>(row)));
        default: return {};
    }
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    pcListItem* row = RowOfDisplay(index.row());
    if (!row) return false;
    // The check box is toggled here without raising any event.
    if (role == Qt::CheckStateRole && index.column() == 0) {
        row->checked = value.toInt() == Qt::Checked;
        RowChanged(row);
        return true;
    }
    if (role == Qt::EditRole && index.column() == 0) {
        QString text = value.toString();
        bool cancel = false;
        // The handler may change the text or set cancel. Only a text that is not cancelled is
        // stored.
        emit m_control->AfterLabelEdit(cListItem(m_control, row), text, cancel);
        if (cancel || !rowsById.contains(row->id)) return false;
        row->texts.setText(text);
        RowChanged(row);
        return true;
    }
    return false;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    // An invalid index is the empty area of the view, which accepts drops.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    // Group headers are enabled but cannot be selected, edited or dragged.
    if (GroupOfDisplay(index.row())) return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const ListViewSettings& s = m_control->m_settings;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0 && s.LabelEdit) flags |= Qt::ItemIsEditable;
    if (index.column() == 0 && s.CheckBoxes) flags |= Qt::ItemIsUserCheckable;
    if (s.OLEDragMode != 0) flags |= Qt::ItemIsDragEnabled;
    if (s.OLEDropMode != 0) flags |= Qt::ItemIsDropEnabled;
    return flags;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= columns.size()) return {};
    const ListColumn& column = columns[size_t(section)];
    switch (role) {
        case Qt::DisplayRole: return column.caption;
        case Qt::TextAlignmentRole:
            return int((column.alignment == 2   ? Qt::AlignRight
                        : column.alignment == 1 ? Qt::AlignHCenter
                                                : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        case Qt::DecorationRole: {
            // The header's iconIndex takes precedence over smallIcon.
            const int icon = column.iconIndex >= 0 ? column.iconIndex : column.smallIcon;
            const QPixmap image = m_control->ImageFor(ListView::ImlColumnHeader, icon);
            return image.isNull() ? QVariant() : QVariant(image);
        }
        default: return {};
    }
}

QStringList ListModel::mimeTypes() const { return {ListView::DragMimeType()}; }

QMimeData* ListModel::mimeData(const QModelIndexList& indexes) const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The payload starts with the control's address, then lists the row ids.
    out << quint64(reinterpret_cast<quintptr>(m_control));
    QList<qint64> ids;
    for (const QModelIndex& index : indexes) {
        const pcListItem* row = RowOfDisplay(index.row());
        // Each selected cell is its own index, so ids are deduplicated and a row is listed once.
        if (row && !ids.contains(row->id)) ids.append(row->id);
    }
    out << ids;
    auto* data = new QMimeData;
    data->setData(ListView::DragMimeType(), bytes);
    QStringList texts;
    // The plain-text form is each row's text, joined with newlines.
    for (qint64 id : ids) texts << rowsById.value(id)->texts.text().toString();
    data->setText(texts.join(u'\n'));
    return data;
}

Qt::DropActions ListModel::supportedDragActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::DropActions ListModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

bool ListModel::canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const {
    // Drops are accepted whenever OLEDropMode is not 0, regardless of their data or position.
    return m_control->m_settings.OLEDropMode != 0;
}

// Drops are the host's to handle, through OLEDragDrop; the model never moves rows itself.
bool ListModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) { return false; }
