// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/listview/ListView.h"

#include <QHelpEvent>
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
    bool DragEvent(QEvent* event) const;
    void PaintBackground(QAbstractItemView* view) const;

private:
    ListView* m_control;
};

// A Qt item view of a ListView: the report view is a tree view, the icon, list and tile views
// are a list view; both hand editing, tips, drags and the background to the shared behaviour.
template <class Base>
class ListViewItemView final : public Base {
public:
    explicit ListViewItemView(ListView* control) : Base(control), m_behaviour(control) {}

    // Places an icon where the control says (the list view's own placement is protected).
    void PlaceAt(const QPoint& at, const QModelIndex& index) { Base::setPositionForIndex(at, index); }

protected:
    using EditTrigger = typename Base::EditTrigger;

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        if ((this->model()->flags(index) & Qt::ItemIsEditable) &&
            (trigger & this->editTriggers() || trigger == Base::AllEditTriggers) && !m_behaviour.AllowEdit(this, index))
            return false;
        return Base::edit(index, trigger, event);
    }
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) return m_behaviour.ShowToolTip(this, static_cast<QHelpEvent*>(event));
        return Base::viewportEvent(event);
    }
    void startDrag(Qt::DropActions supported) override { m_behaviour.StartDrag(this, supported); }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (!m_behaviour.DragEvent(e)) Base::dragEnterEvent(e);
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (!m_behaviour.DragEvent(e)) Base::dragMoveEvent(e);
    }
    void dragLeaveEvent(QDragLeaveEvent* e) override {
        if (!m_behaviour.DragEvent(e)) Base::dragLeaveEvent(e);
    }
    void dropEvent(QDropEvent* e) override {
        if (!m_behaviour.DragEvent(e)) Base::dropEvent(e);
    }
    void paintEvent(QPaintEvent* event) override {
        m_behaviour.PaintBackground(this);
        Base::paintEvent(event);
    }

private:
    ListViewBehaviour m_behaviour;
};

using ReportView = ListViewItemView<QTreeView>;
using IconView = ListViewItemView<QListView>;
