// SPDX-License-Identifier: GPL-3.0-or-later
// What the views do for the control: label edits, tips, the background picture, and the
// read-only properties and methods that ask the view in use.

#include "controls/listview/ListModel.h"
#include "controls/listview/ListViewViews.h"

#include <QDataStream>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

// Only column 0 of a row that exists can be edited, and only while LabelEdit is on. Past those
// checks, BeforeLabelEdit is raised with cancel set to false, and a handler that sets it to true
// refuses the edit. The view's edit override then returns false before the base edit starts.
bool ListViewBehaviour::AllowEdit(QAbstractItemView*, const QModelIndex& index) const {
    pcListItem* row = m_control->m_model->RowOfDisplay(index.row());
    if (!row || index.column() != 0 || !m_control->m_settings.LabelEdit) return false;
    bool cancel = false;
    emit m_control->BeforeLabelEdit(cListItem(m_control, row), cancel);
    return !cancel;
}

// An info tip from the row's ToolTipText wins over a label tip. The function returns true in every
// case, so the base viewportEvent never handles ToolTip events for this view.
bool ListViewBehaviour::ShowToolTip(QAbstractItemView* view, QHelpEvent* event) const {
    const QModelIndex index = view->indexAt(event->pos());
    const pcListItem* row = index.isValid() ? m_control->m_model->RowOfDisplay(index.row()) : nullptr;
    QString tip;
    if (row && m_control->m_settings.InfoTips && !row->Extras().toolTipText.isEmpty()) {
        tip = row->Extras().toolTipText;
    } else if (row && m_control->m_settings.LabelTips) {
        // The whole text of a cell that does not fit.
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect rect = view->visualRect(index);
        // The 8 pixels leave room for the cell's margins. For example, a 100-pixel cell with 95
        // pixels of text gives 95 > 92, so the tip is shown.
        if (QFontMetrics(view->font()).horizontalAdvance(text) > rect.width() - 8) tip = text;
    }
    // With no tip, any tip already on screen is hidden and the event is ignored. The function
    // still returns true, so the view does not show a tip of its own.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}
// The view's paintEvent runs this before the base paint, so items are drawn on top of the picture.
// With no picture it draws nothing and the base paint alone fills the viewport.
void ListViewBehaviour::PaintBackground(QAbstractItemView* view) const {
    const QPixmap& picture = m_control->m_backgroundPicture;
    if (picture.isNull()) return;
    QPainter painter(view->viewport());
    // The Base brush fills the viewport first because a picture that is not tiled may cover only
    // part of it.
    painter.fillRect(view->viewport()->rect(), view->palette().brush(QPalette::Base));
    const ListViewSettings& s = m_control->m_settings;
    if (s.TileBackgroundPicture) {
        painter.drawTiledPixmap(view->viewport()->rect(), picture);
        return;
    }
    const QRect area = view->viewport()->rect();
    // The offset is a percentage of the free space. For example, a 500-wide viewport and a
    // 100-wide picture at offset 50 give 400 * 50 / 100 = 200. A picture wider than the viewport
    // gets a negative x and is shifted left.
    const int x = (area.width() - picture.width()) * qBound(0, s.BackgroundPictureXOffset, 100) / 100;
    const int y = (area.height() - picture.height()) * qBound(0, s.BackgroundPictureYOffset, 100) / 100;
    painter.drawPixmap(x, y, picture);
}

// ---- read-only properties and methods ----

double ListView::ScaleWidth() const { return ToScale(CurrentView()->viewport()->width()); }
// The true argument makes ToScale convert a vertical distance.
double ListView::ScaleHeight() const { return ToScale(CurrentView()->viewport()->height(), true); }
// The origin is the scroll position, converted from pixels to ScaleMode units.
double ListView::OriginX() const { return ToScale(CurrentView()->horizontalScrollBar()->value()); }
double ListView::OriginY() const { return ToScale(CurrentView()->verticalScrollBar()->value(), true); }

// The size of one item is taken from the first row's visual rect. Report view counts whole rows
// that fit in the height; the other views count a grid of columns times rows.
int ListView::ListItemsPerPage() const {
    QAbstractItemView* view = CurrentView();
    const QSize area = view->viewport()->size();
    QSize item = m_model->rowCount() > 0 ? view->visualRect(m_model->index(0, 0)).size() : QSize();
    // This fallback is used when the list is empty or the first row has no laid-out rect yet. It
    // estimates the size from the font height.
    if (!item.isValid() || item.isEmpty()) {
        const int height = QFontMetrics(m_settings.Font).height() + 4;
        item = m_settings.View == ViewReport ? QSize(area.width(), height) : QSize(80, height + 34);
    }
    // qMax(1, ...) keeps an empty item size from dividing by zero. For example, a 300-high report
    // viewport with 20-high rows gives 15, and a 400x300 icon viewport with 80x54 items gives 5 *
    // 5 = 25.
    if (m_settings.View == ViewReport) return qMax(0, area.height() / qMax(1, item.height()));
    return qMax(0, (area.width() / qMax(1, item.width())) * (area.height() / qMax(1, item.height())));
}

// While the view has focus, the current row is returned if it is selected. Otherwise the topmost
// selected row in display order is returned, or nothing when no row is selected.
std::optional<cListItem> ListView::SelectedItem() const {
    QAbstractItemView* view = CurrentView();
    QItemSelectionModel* selection = view->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (view->hasFocus() && current.isValid() && selection->isRowSelected(current.row(), QModelIndex())) {
        if (pcListItem* row = m_model->RowOfDisplay(current.row())) return cListItem(const_cast<ListView*>(this), row);
    }
    QModelIndexList rows = selection->selectedRows();
    // Sorting by row makes the result the topmost selected row, whatever order the rows were
    // selected in.
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& index : rows)
        if (pcListItem* row = m_model->RowOfDisplay(index.row())) return cListItem(const_cast<ListView*>(this), row);
    return std::nullopt;
}

std::optional<cListItem> ListView::ItemFromDragData(const QMimeData* data) const {
    if (!data || !data->hasFormat(DragMimeType())) return std::nullopt;
    QDataStream in(data->data(DragMimeType()));
    quint64 control = 0;
    QList<qint64> ids;
    in >> control >> ids;
    // The stored pointer ties the drag to this control instance. Data from another control, or a
    // stream too short to fill control (which stays 0), is rejected.
    if (control != quint64(reinterpret_cast<quintptr>(this)) || ids.isEmpty()) return std::nullopt;
    // A row removed since the drag began is no longer in rowsById and gives no item. Only the
    // first dragged id is used.
    pcListItem* row = m_model->rowsById.value(ids.first(), nullptr);
    if (!row) return std::nullopt;
    return cListItem(const_cast<ListView*>(this), row);
}

void ListView::Refresh() {
    m_model->RefreshAll();
    CurrentView()->viewport()->update();
}

// The argument is ignored, and report view does nothing. LayoutWorkAreas runs after the list
// view's own layout, so its icon positions are the ones that remain.
void ListView::Arrange(int) {
    if (m_settings.View == ViewReport) return;
    m_icons->doItemsLayout();
    LayoutWorkAreas();
}

// dx and dy are in pixels. The scroll bars clamp the new values to their ranges.
void ListView::Scroll(int dx, int dy) {
    QAbstractItemView* view = CurrentView();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + dx);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + dy);
}

// point is in the view's viewport coordinates.
pcListItem* ListView::RowAtPoint(const QPoint& point, QAbstractItemView* view) const {
    const QModelIndex index = view->indexAt(point);
    return index.isValid() ? m_model->RowOfDisplay(index.row()) : nullptr;
}

// x and y are in ScaleMode units. They are converted to pixels and rounded to the nearest whole
// pixel before the hit test.
std::optional<cListItem> ListView::HitTest(double x, double y) const {
    pcListItem* row =
        RowAtPoint(QPoint(int(std::lround(FromScale(x))), int(std::lround(FromScale(y, true)))), CurrentView());
    if (!row) return std::nullopt;
    return cListItem(const_cast<ListView*>(this), row);
}

// A null row, or a row the model does not display (DisplayRowOf below 0), gives an invalid index.
QModelIndex ListView::ModelIndexOf(const pcListItem* row) const {
    const int display = row ? m_model->DisplayRowOf(row) : -1;
    return display >= 0 ? m_model->index(display, 0) : QModelIndex();
}
