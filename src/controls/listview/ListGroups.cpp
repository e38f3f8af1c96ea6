// SPDX-License-Identifier: GPL-3.0-or-later
// Groups of rows: the ItemGroups collection, cItemGroup and the header rows in the views.

#include "controls/listview/ListLookup.h"
#include "controls/listview/ListModel.h"
#include "controls/listview/ListViewViews.h"

// In the report view, group header rows span all columns. In the list view, header rows are
// hidden; that view shows no header rows.
void ListView::ApplyGroupSpans() {
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_report->setFirstColumnSpanned(r, QModelIndex(), m_model->GroupOfDisplay(r) != nullptr);
    if (m_settings.View == ViewList)
        for (int r = 0; r < m_model->rowCount(); ++r) m_icons->setRowHidden(r, m_model->GroupOfDisplay(r) != nullptr);
}

// ---- groups ----

cItemGroup cItemGroups::Add(const std::optional<VIndex>& Index, const std::optional<QString>& Key,
                            const QString& Text) {
    // Group keys are unique ignoring case: they are compared through Fold in groupKeys. Without a
    // key, the group gets "C" plus its id, which is drawn from the same counter as row ids.
    ListView* control = Control();
    ListModel* model = control->m_model;
    ListGroup group;
    group.id = ListView::NextRowId();
    if (Key && !Key->isEmpty()) {
        if (model->groupKeys.contains(ListModel::Fold(*Key))) throw ControlError(ControlError::KeyAlreadyUsed);
        group.key = *Key;
    } else {
        group.key = QStringLiteral("C") + QString::number(group.id);
    }
    // Only a numeric Index is accepted; anything else raises TypeMismatch. A position below 1
    // raises FailedToAddItem, and one past the end appends. For example, Index 10 with 3 groups
    // gives position 4.
    qint64 position = qint64(model->groups.size()) + 1;
    if (Index) {
        if (!Index->IsNumeric()) throw ControlError(ControlError::TypeMismatch);
        position = Index->Position();
    }
    if (position < 1) throw ControlError(ControlError::FailedToAddItem);
    position = qMin<qint64>(position, qint64(model->groups.size()) + 1);
    group.header = Text;
    const qint64 id = group.id;
    model->groupKeys.insert(ListModel::Fold(group.key), id);
    model->groups.insert(model->groups.begin() + (position - 1), std::move(group));
    // The display is rebuilt only while groups are shown, because otherwise they have no effect on
    // the views.
    if (model->groupsEnabled) model->GroupsChanged();
    return cItemGroup(control, id);
}

namespace {

// A key is folded and looked up in groupKeys, then its id is turned into a place by a linear scan.
// SubscriptOutOfRange is raised when nothing matches.
int FindGroup(ListModel* model, const VIndex& Index) {
    return PlaceOf(
        Index, qsizetype(model->groups.size()),
        [model](const QString& key) {
            const auto it = model->groupKeys.constFind(ListModel::Fold(key));
            return it == model->groupKeys.constEnd() ? -1 : model->GroupIndexOf(*it);
        },
        ControlError::SubscriptOutOfRange);
}

}  // namespace

cItemGroup cItemGroups::Item(const VIndex& Index) const {
    ListView* control = Control();
    return cItemGroup(control, control->m_model->groups[size_t(FindGroup(control->m_model, Index))].id);
}

int cItemGroups::Count() const { return int(Control()->m_model->groups.size()); }

bool cItemGroups::Exists(const VIndex& Index) const {
    return Finds([&] { Item(Index); });
}

void cItemGroups::Remove(const VIndex& Index) {
    ListView* control = Control();
    ListModel* model = control->m_model;
    const int place = FindGroup(model, Index);
    model->groupKeys.remove(ListModel::Fold(model->groups[size_t(place)].key));
    const qint64 id = model->groups[size_t(place)].id;
    model->groups.erase(model->groups.begin() + place);
    // Rows of the removed group drop to no group (0). While groups are shown, RebuildDisplay then
    // leaves those rows out.
    for (const auto& row : model->rows)
        if (row->groupId == id) row->groupId = 0;
    model->GroupsChanged();
}

void cItemGroups::Clear() {
    ListView* control = Control();
    ListModel* model = control->m_model;
    model->groups.clear();
    model->groupKeys.clear();
    for (const auto& row : model->rows) row->groupId = 0;
    model->GroupsChanged();
}

bool cItemGroups::Enabled() const { return Control()->m_model->groupsEnabled; }

// Turning groups on or off switches rowCount between plain rows and display entries, so the model
// is reset.
void cItemGroups::setEnabled(bool enabled) {
    ListView* control = Control();
    control->m_model->groupsEnabled = enabled;
    control->m_model->GroupsChanged();
}

// The returned pointer points into the groups vector, so it is valid only until groups are added
// or removed.
std::pair<ListView*, ListGroup*> cItemGroup::Find() const {
    ListView* control = Alive(m_control);
    const int place = control->m_model->GroupIndexOf(m_id);
    if (place < 0) throw ControlError(ControlError::ItemDoesNotExist);
    return {control, &control->m_model->groups[size_t(place)]};
}

QString cItemGroup::Header() const { return Find().second->header; }

void cItemGroup::setHeader(const QString& header) {
    const auto [control, group] = Find();
    group->header = header;
    control->m_model->GroupsChanged();
}

int cItemGroup::Align() const { return Find().second->align; }

void cItemGroup::setAlign(int align) {
    const auto [control, group] = Find();
    group->align = qBound(0, align, 2);
    control->m_model->GroupsChanged();
}

int cItemGroup::state() const { return Find().second->state; }

// The state's GroupStateHidden and GroupStateCollapsed bits are read by RebuildDisplay.
void cItemGroup::setstate(int state) {
    const auto [control, group] = Find();
    group->state = state;
    control->m_model->GroupsChanged();
}

int cItemGroup::GroupType() const { return Find().second->groupType; }
// The group type is stored without a model reset, since nothing shown depends on it.
void cItemGroup::setGroupType(int type) { Find().second->groupType = type; }
QString cItemGroup::Key() const { return Find().second->key; }

void cItemGroup::setKey(const QString& key) {
    const auto [control, group] = Find();
    ListModel* model = control->m_model;
    const QString folded = ListModel::Fold(key);
    // Only another group's key raises KeyAlreadyUsed. A change of case of the group's own key
    // passes; for example, "Fruit" to "FRUIT" folds to the same value.
    if (folded != ListModel::Fold(group->key) && model->groupKeys.contains(folded))
        throw ControlError(ControlError::KeyAlreadyUsed);
    // The old folded entry is removed before the new one is inserted, so groupKeys keeps one entry
    // per group.
    model->groupKeys.remove(ListModel::Fold(group->key));
    group->key = key;
    model->groupKeys.insert(folded, group->id);
}

int cItemGroup::Index() const {
    const auto [control, group] = Find();
    return control->m_model->GroupIndexOf(group->id) + 1;
}
