// SPDX-License-Identifier: GPL-3.0-or-later
// Work areas: the WorkAreas collection, cWorkArea and the placing of icons inside them.

#include "controls/listview/ListLookup.h"
#include "controls/listview/ListModel.h"
#include "controls/listview/ListViewViews.h"

#include <QTimer>

#include <cmath>

namespace {

// The id counter is shared by all controls. Ids start at 1 and are never reused.
qint64 g_workAreaIds = 0;

}  // namespace

void ListView::ScheduleWorkAreaLayout() {
    // The layout is scheduled only when work areas exist and the view is neither report nor list.
    if (!m_model->workAreas.empty() && m_settings.View != ViewReport && m_settings.View != ViewList)
        m_workAreaTimer->start();
}

// Places the icons inside the work areas, filling each area in rows and going on to the next
// when one is full; what does not fit stays in the last area.
void ListView::LayoutWorkAreas() {
    if (m_model->workAreas.empty() || m_settings.View == ViewReport || m_settings.View == ViewList) return;
    // With Static movement the icons keep the list view's own layout.
    if (m_icons->movement() == QListView::Static) return;
    size_t area = 0;
    QPoint at = m_model->workAreas.front().rect.topLeft();
    int lineHeight = 0;
    QStyleOptionViewItem option;
    option.initFrom(m_icons);
    option.font = m_icons->font();
    option.widget = m_icons;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const QModelIndex index = m_model->index(r, 0);
        // Each item gets a 4-pixel gap added to its width and its height.
        const QSize size = m_icons->itemDelegate()->sizeHint(option, index) + QSize(4, 4);
        QRect rect = m_model->workAreas[area].rect;
        // QRect::right() is left + width - 1, hence the + 1. For example, an area at x 0, 200
        // wide, with at.x 150 and an item 60 wide gives 210 > 200, so the item wraps. An item
        // already at the left edge never wraps, even if it is too wide.
        if (at.x() + size.width() > rect.right() + 1 && at.x() > rect.left()) {
            at = QPoint(rect.left(), at.y() + lineHeight);
            lineHeight = 0;
        }
        // Past the bottom, placement moves to the next area. In the last area, items keep going
        // down past its bottom.
        if (at.y() + size.height() > rect.bottom() + 1 && area + 1 < m_model->workAreas.size()) {
            rect = m_model->workAreas[++area].rect;
            at = rect.topLeft();
            lineHeight = 0;
        }
        m_icons->PlaceAt(at, index);
        at.rx() += size.width();
        lineHeight = qMax(lineHeight, size.height());
    }
    m_icons->viewport()->update();
}

// ---- work areas ----

cWorkArea cWorkAreas::Add(double left, double Top, double Width, double Height, const std::optional<QString>& Key) {
    ListView* control = Control();
    ListModel* model = control->m_model;
    ListWorkArea area;
    // The id is taken before the key check, so a duplicate key that throws still uses up an id.
    area.id = ++g_workAreaIds;
    if (Key && !Key->isEmpty()) {
        for (const ListWorkArea& existing : model->workAreas)
            if (existing.key.compare(*Key, Qt::CaseInsensitive) == 0) throw ControlError(ControlError::KeyAlreadyUsed);
        area.key = *Key;
    } else {
        // The made-up key is "W" followed by the id, for example W3. It is not checked against
        // keys already in use.
        area.key = QStringLiteral("W") + QString::number(area.id);
    }
    area.rect = QRect(int(std::lround(control->FromScale(left))), int(std::lround(control->FromScale(Top, true))),
                      int(std::lround(control->FromScale(Width))), int(std::lround(control->FromScale(Height, true))));
    const qint64 id = area.id;
    model->workAreas.push_back(std::move(area));
    // ApplyView runs after the area is added, in every view except report.
    if (control->m_settings.View != ListView::ViewReport) control->ApplyView();
    return cWorkArea(control, id);
}

namespace {

int FindWorkArea(ListModel* model, const VIndex& Index) {
    // PlaceOf gets the area count, a key search that ignores letter case and returns -1 when
    // nothing matches, and the error to raise for an index that does not resolve.
    return PlaceOf(
        Index, qsizetype(model->workAreas.size()),
        [model](const QString& key) {
            for (size_t i = 0; i < model->workAreas.size(); ++i)
                if (model->workAreas[i].key.compare(key, Qt::CaseInsensitive) == 0) return int(i);
            return -1;
        },
        ControlError::SubscriptOutOfRange);
}

}  // namespace

cWorkArea cWorkAreas::Item(const VIndex& Index) const {
    ListView* control = Control();
    return cWorkArea(control, control->m_model->workAreas[size_t(FindWorkArea(control->m_model, Index))].id);
}

int cWorkAreas::Count() const { return int(Control()->m_model->workAreas.size()); }

void cWorkAreas::Remove(const VIndex& Index) {
    ListView* control = Control();
    // The resolved 0-based place is the offset into the vector.
    control->m_model->workAreas.erase(control->m_model->workAreas.begin() + FindWorkArea(control->m_model, Index));
    if (control->m_settings.View != ListView::ViewReport) control->ApplyView();
}

void cWorkAreas::Clear() {
    ListView* control = Control();
    control->m_model->workAreas.clear();
    if (control->m_settings.View != ListView::ViewReport) control->ApplyView();
}

// A linear search by id. A handle whose area has been removed throws ItemDoesNotExist.
std::pair<ListView*, ListWorkArea*> cWorkArea::Find() const {
    ListView* control = Alive(m_control);
    for (ListWorkArea& area : control->m_model->workAreas)
        if (area.id == m_id) return {control, &area};
    throw ControlError(ControlError::ItemDoesNotExist);
}

double cWorkArea::left() const {
    const auto [c, a] = Find();
    return c->ToScale(a->rect.left());
}
double cWorkArea::Top() const {
    const auto [c, a] = Find();
    return c->ToScale(a->rect.top(), true);
}
double cWorkArea::Width() const {
    const auto [c, a] = Find();
    return c->ToScale(a->rect.width());
}
double cWorkArea::Height() const {
    const auto [c, a] = Find();
    return c->ToScale(a->rect.height(), true);
}

void cWorkArea::setleft(double value) {
    const auto [c, a] = Find();
    // moveLeft keeps the width. By contrast, setWidth and setHeight keep the left and top edges.
    a->rect.moveLeft(int(std::lround(c->FromScale(value))));
    c->ScheduleWorkAreaLayout();
}

void cWorkArea::setTop(double value) {
    const auto [c, a] = Find();
    a->rect.moveTop(int(std::lround(c->FromScale(value, true))));
    c->ScheduleWorkAreaLayout();
}

void cWorkArea::setWidth(double value) {
    const auto [c, a] = Find();
    a->rect.setWidth(int(std::lround(c->FromScale(value))));
    c->ScheduleWorkAreaLayout();
}

void cWorkArea::setHeight(double value) {
    const auto [c, a] = Find();
    a->rect.setHeight(int(std::lround(c->FromScale(value, true))));
    c->ScheduleWorkAreaLayout();
}

QString cWorkArea::Key() const { return Find().second->key; }
void cWorkArea::setKey(const QString& key) { Find().second->key = key; }
qint64 cWorkArea::ItemData() const { return Find().second->itemData; }
void cWorkArea::setItemData(qint64 value) { Find().second->itemData = value; }
QString cWorkArea::Tag() const { return Find().second->tag; }
void cWorkArea::setTag(const QString& tag) { Find().second->tag = tag; }

int cWorkArea::Index() const {
    const auto [c, a] = Find();
    // The position is the pointer's distance from the start of the vector, plus 1. For example,
    // the third area gives 2 + 1 = 3.
    return int(a - c->m_model->workAreas.data()) + 1;
}
