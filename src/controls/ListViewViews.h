/*
 * Two Qt views for a ListView control: a tree-based report view and a list-based icon view. Each
 * override hooks Qt's editing, tooltip, drag-and-drop and painting. Each view holds its own
 * ListViewBehaviour built on the same ListView. The behaviour's methods take the view as an
 * argument, so one set of code serves both view classes. IconView also makes QListView's protected
 * setPositionForIndex public, so that callers outside the view can place an item.
 */
#pragma once

#include "ListView.h"

#include <QListView>
#include <QTreeView>

// What the two views of a ListView share: label editing through BeforeLabelEdit, info and
// label tips, drags and drops through the OLE events, and the background picture.
class ListViewBehaviour {
public:
    explicit ListViewBehaviour(ListView* control) : m_control(control) {}

    bool AllowEdit(QAbstractItemView* view, const QModelIndex& index) const;
    bool ShowToolTip(QAbstractItemView* view, QHelpEvent* event) const;
    void StartDrag(QAbstractItemView* view, Qt::DropActions supported) const;
    // Unlike the other methods, this takes no view, only the event.
    bool DragEvent(QEvent* event) const;
    void PaintBackground(QAbstractItemView* view) const;

private:
    ListView* m_control;
};

class ReportView final : public QTreeView {
public:
    explicit ReportView(ListView* control);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ListViewBehaviour m_behaviour;
};

class IconView final : public QListView {
public:
    explicit IconView(ListView* control);
    using QListView::setPositionForIndex;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ListViewBehaviour m_behaviour;
};
