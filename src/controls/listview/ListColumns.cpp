// SPDX-License-Identifier: GPL-3.0-or-later
// Columns: the Columns collection and cColumn.

#include "controls/listview/ListLookup.h"
#include "controls/listview/ListModel.h"
#include "controls/listview/ListViewViews.h"

#include <QHeaderView>

#include <cmath>

// ---- cColumns / cColumn ----

std::optional<cColumn> cColumns::Add(const std::optional<VIndex>& Index, const std::optional<QString>& Key,
                                     const QString& Text, const std::optional<int>& SmallIcon, double Width) {
    // Builds the new column, then inserts it. A non-empty key must not equal any existing column
    // key exactly, compared case-sensitively, or KeyAlreadyUsed is raised. An absent or empty key
    // becomes "H" plus the new id, so id 7 gives "H7".
    ListView* control = Control();
    ListModel* model = control->m_model;
    ListColumn column;
    column.id = ListView::NextColumnId();
    if (Key && !Key->isEmpty()) {
        for (const ListColumn& existing : model->columns)
            if (existing.key == *Key) throw ControlError(ControlError::KeyAlreadyUsed);
        column.key = *Key;
    } else {
        column.key = QStringLiteral("H") + QString::number(column.id);
    }
    // By default the column is appended. An Index puts it at the place of the column whose key
    // equals the index's text, and ObjectNotSet is raised when no key matches.
    int place = int(model->columns.size());
    if (Index) {
        const QString before = Index->Text();
        place = -1;
        for (size_t i = 0; i < model->columns.size(); ++i)
            if (model->columns[i].key == before) place = int(i);
        if (place < 0) throw ControlError(ControlError::ObjectNotSet);
    }
    column.caption = Text;
    column.smallIcon = SmallIcon.value_or(-1);
    // The width is converted from the control's scale to pixels and rounded; for example, 99.6
    // pixels gives 100. A negative result is clamped to 0 at resize.
    const int pixels = int(std::lround(control->FromScale(Width)));
    // The id is read before the column is moved into the model, because column is moved-from after
    // the next line.
    const qint64 id = column.id;
    model->InsertColumn(place, std::move(column));
    // The header section exists only once the model has inserted the column, so the width is
    // applied after InsertColumn.
    control->m_report->header()->resizeSection(place, qMax(0, pixels));
    control->ApplyGroupSpans();
    // The handle keeps the id rather than the place, so it still finds its column after others are
    // added, removed or moved.
    return cColumn(control, id);
}

namespace {

// Resolves either a 1-based position or an exact, case-sensitive key to a 0-based place.
// ObjectNotSet is raised when neither names a column.
int FindColumn(ListModel* model, const VIndex& Index) {
    return PlaceOf(
        Index, qsizetype(model->columns.size()),
        [model](const QString& key) {
            for (size_t i = 0; i < model->columns.size(); ++i)
                if (model->columns[i].key == key) return int(i);
            return -1;
        },
        ControlError::ObjectNotSet);
}

}  // namespace

cColumn cColumns::Item(const VIndex& Index) const {
    ListView* control = Control();
    return cColumn(control, control->m_model->columns[size_t(FindColumn(control->m_model, Index))].id);
}

int cColumns::Count() const { return int(Control()->m_model->columns.size()); }

bool cColumns::Exists(const VIndex& Index) const {
    // Item raises ControlError when nothing matches, and Finds turns that into false.
    return Finds([&] { Item(Index); });
}

void cColumns::Remove(const VIndex& Index) {
    ListView* control = Control();
    control->m_model->RemoveColumn(FindColumn(control->m_model, Index));
}

void cColumns::Clear() {
    ListView* control = Control();
    // Columns are removed from the last one backwards, one model removal at a time, until none are
    // left.
    while (!control->m_model->columns.empty())
        control->m_model->RemoveColumn(int(control->m_model->columns.size()) - 1);
}

// Every accessor starts here and turns the stored id into the column's current place, so places
// are never cached. Alive raises if the control is gone, and ObjectNotSet is raised if the column
// was removed.
std::pair<ListView*, int> cColumn::Find() const {
    ListView* control = Alive(m_control);
    const int place = control->m_model->ColumnIndexOf(m_id);
    if (place < 0) throw ControlError(ControlError::ObjectNotSet);
    return {control, place};
}

// Expands to a getter and a setter for one plain field. The setter calls ColumnChanged so that the
// header and the column's cells are redrawn.
#define COLUMN_FIELD(Getter, Setter, Type, field)               \
    Type cColumn::Getter() const {                              \
        const auto [control, place] = Find();                   \
        return control->m_model->columns[size_t(place)].field;  \
    }                                                           \
    void cColumn::Setter(Type value) {                          \
        const auto [control, place] = Find();                   \
        control->m_model->columns[size_t(place)].field = value; \
        control->m_model->ColumnChanged(place);                 \
    }

COLUMN_FIELD(IconIndex, setIconIndex, int, iconIndex)
COLUMN_FIELD(ImageOnRight, setImageOnRight, bool, imageOnRight)
COLUMN_FIELD(SortOrder, setSortOrder, int, sortOrder)
COLUMN_FIELD(SortType, setSortType, int, sortType)
COLUMN_FIELD(ItemData, setItemData, qint64, itemData)
#undef COLUMN_FIELD

QString cColumn::Text() const {
    const auto [control, place] = Find();
    return control->m_model->columns[size_t(place)].caption;
}

void cColumn::setText(const QString& text) {
    const auto [control, place] = Find();
    control->m_model->columns[size_t(place)].caption = text;
    control->m_model->ColumnChanged(place);
}

QString cColumn::Key() const {
    const auto [control, place] = Find();
    return control->m_model->columns[size_t(place)].key;
}

// The new key is compared exactly with every other column's key. The column's own place is
// skipped, so setting a column's current key again does not raise.
void cColumn::setKey(const QString& key) {
    const auto [control, place] = Find();
    for (size_t i = 0; i < control->m_model->columns.size(); ++i)
        if (int(i) != place && control->m_model->columns[i].key == key)
            throw ControlError(ControlError::KeyAlreadyUsed);
    // No ColumnChanged is sent, because the key is not shown in the view.
    control->m_model->columns[size_t(place)].key = key;
}

QString cColumn::Tag() const {
    const auto [control, place] = Find();
    return control->m_model->columns[size_t(place)].tag;
}

void cColumn::setTag(const QString& tag) {
    const auto [control, place] = Find();
    // The tag is stored without notifying the model, because it is never displayed.
    control->m_model->columns[size_t(place)].tag = tag;
}

double cColumn::Width() const {
    const auto [control, place] = Find();
    // The width is read back from the header in pixels and converted to the control's scale.
    return control->ToScale(control->m_report->header()->sectionSize(place));
}

void cColumn::setWidth(double width) {
    const auto [control, place] = Find();
    control->m_report->header()->resizeSection(place, qMax(0, int(std::lround(control->FromScale(width)))));
}

int cColumn::Alignment() const {
    const auto [control, place] = Find();
    return control->m_model->columns[size_t(place)].alignment;
}

void cColumn::setAlignment(int alignment) {
    const auto [control, place] = Find();
    // Alignment is clamped to 0 (left), 1 (centre) or 2 (right); for example, 5 becomes 2.
    control->m_model->columns[size_t(place)].alignment = qBound(0, alignment, 2);
    control->m_model->ColumnChanged(place);
}

int cColumn::Position() const {
    const auto [control, place] = Find();
    // Position follows the header's visual order, which changes when sections are moved, whereas
    // Index follows the model order.
    return control->m_report->header()->visualIndex(place) + 1;
}

void cColumn::setPosition(int position) {
    const auto [control, place] = Find();
    QHeaderView* header = control->m_report->header();
    // The 1-based position is clamped to the header's range. With 4 sections, 0 gives visual 0 and
    // 99 gives visual 3.
    const int to = qBound(0, position - 1, header->count() - 1);
    header->moveSection(header->visualIndex(place), to);
}

// Index is the 1-based place in the model's column list.
int cColumn::Index() const { return Find().second + 1; }
