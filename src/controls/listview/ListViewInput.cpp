// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard, mouse, drags and drops of the list view, passed on as its events.

#include "controls/VirtualKeys.h"
#include "controls/listview/ListModel.h"
#include "controls/listview/ListViewViews.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Maps one button to the value 1, 2 or 4. Any other button, such as an extra side button, gives 0.
int VbButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

// Combines every held button into one value. For example, left plus middle gives 1 | 4 = 5.
int VbButtons(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int VbShift(Qt::KeyboardModifiers modifiers) { return VirtualKeys::ModifierState(modifiers); }

}  // namespace

// Builds mime data for the selected rows, then raises OLESetData so handlers can add formats.
// OLEStartDrag may then narrow the allowed actions; if a handler sets them to IgnoreAction, no
// drag starts.
void ListViewBehaviour::StartDrag(QAbstractItemView* view, Qt::DropActions supported) const {
    const QModelIndexList indexes = view->selectionModel()->selectedRows();
    if (indexes.isEmpty()) return;
    QMimeData* data = m_control->m_model->mimeData(indexes);
    emit m_control->OLESetData(data, ListView::DragMimeType());
    Qt::DropActions allowed = supported;
    emit m_control->OLEStartDrag(data, allowed);
    if (allowed == Qt::IgnoreAction) {
        // The data is deleted here because no QDrag has taken ownership of it yet.
        delete data;
        return;
    }
    auto* drag = new QDrag(view);
    drag->setMimeData(data);
    // OLEGiveFeedback is raised each time the proposed action changes. The defaultCursors value a
    // handler sets is not read back.
    QObject::connect(drag, &QDrag::actionChanged, m_control, [this](Qt::DropAction action) {
        bool defaultCursors = true;
        emit m_control->OLEGiveFeedback(action, defaultCursors);
    });
    // exec blocks until the drop or the cancel, with copy as the default action. Its result,
    // IgnoreAction when cancelled, is passed to OLECompleteDrag.
    const Qt::DropAction result = drag->exec(allowed, Qt::CopyAction);
    emit m_control->OLECompleteDrag(result);
}

bool ListViewBehaviour::DragEvent(QEvent* event) const {
    // With OLEDropMode 0 this returns false, so the view's own drag handling runs instead.
    if (m_control->m_settings.OLEDropMode == 0) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            Qt::DropAction effect = drag->proposedAction();
            const QPointF at = drag->position();
            emit m_control->OLEDragOver(drag->mimeData(), effect, VbButtons(drag->buttons()),
                                        VbShift(drag->modifiers()), m_control->ToScale(at.x()),
                                        m_control->ToScale(at.y(), true), event->type() == QEvent::DragEnter ? 0 : 2);
            // A handler refuses the drag by setting effect to IgnoreAction. Any other effect it
            // sets becomes the drop action that is accepted.
            if (effect == Qt::IgnoreAction) {
                drag->ignore();
            } else {
                drag->setDropAction(effect);
                drag->accept();
            }
            return true;
        }
        case QEvent::DragLeave: {
            Qt::DropAction effect = Qt::IgnoreAction;
            // On leave, the event is raised with no data, no buttons or shift keys, and zero
            // coordinates.
            emit m_control->OLEDragOver(nullptr, effect, 0, 0, 0, 0, 1);
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            Qt::DropAction effect = drop->proposedAction();
            const QPointF at = drop->position();
            emit m_control->OLEDragDrop(drop->mimeData(), effect, VbButtons(drop->buttons()),
                                        VbShift(drop->modifiers()), m_control->ToScale(at.x()),
                                        m_control->ToScale(at.y(), true));
            // The effect the OLEDragDrop handler left becomes the drop's action. IgnoreAction
            // refuses the drop.
            drop->setDropAction(effect);
            if (effect == Qt::IgnoreAction)
                drop->ignore();
            else
                drop->accept();
            return true;
        }
        default: return false;
    }
}

int ListView::ShiftState() const { return VbShift(QApplication::keyboardModifiers()); }

// ---- events ----

QString ListView::SelectedRowsText() const {
    // The report view's selection model is used whichever view is showing. The result has one
    // tab-separated line per selected row, in display order.
    const QItemSelectionModel* selection = m_report->selectionModel();
    QStringList lines;
    for (int display = 0; display < m_model->rowCount(); ++display) {
        const pcListItem* row = m_model->RowOfDisplay(display);
        if (!row || !selection->isRowSelected(display, QModelIndex())) continue;
        // The name as a spreadsheet takes it: without the blanks that indent it.
        const QStringView text = row->texts.text();
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == u' ') ++blanks;
        QStringList cells{text.mid(blanks).toString()};
        // columns.size() counts the first column too, so the sub-item cells run from 0 to size -
        // 2. For example, 3 columns give the text, then cell(0) and cell(1).
        for (size_t column = 1; column < m_model->columns.size(); ++column)
            cells << row->texts.cell(int(column - 1)).toString();
        lines << cells.join(u'\t');
    }
    // The lines are joined without a trailing newline. With nothing selected the result is empty.
    return lines.join(u'\n');
}

void ListView::CopySelectedRows() {
    const QString text = SelectedRowsText();
    // An empty text leaves the clipboard untouched.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The work-area layout goes through a timer rather than running at once during the resize.
    ScheduleWorkAreaLayout();
    emit Resize();
}

void ListView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Focus is passed on to the inner view so that keys go to it and reach the event filter.
    CurrentView()->setFocus();
}

// Watches key events of the current view and mouse events of its viewport. It returns false,
// letting the view handle them as well, for every event except the copy shortcut.
bool ListView::eventFilter(QObject* watched, QEvent* event) {
    QAbstractItemView* view = CurrentView();
    if (watched == view) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The copy shortcut is consumed: KeyDown and KeyPress are not raised for it.
            if (key->matches(QKeySequence::Copy)) {
                CopySelectedRows();
                return true;
            }
            emit KeyDown(VirtualKeys::FromQtKey(key->key()), VbShift(key->modifiers()));
            // KeyPress is raised only for characters with a code of 8 or more, so control codes
            // below backspace are skipped.
            if (!key->text().isEmpty() && key->text().at(0).unicode() >= 8) emit KeyPress(key->text().at(0).unicode());
        } else if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            emit KeyUp(VirtualKeys::FromQtKey(key->key()), VbShift(key->modifiers()));
        }
        return false;
    }
    if (watched != view->viewport()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            emit MouseDown(VbButton(mouse->button()), VbShift(mouse->modifiers()), ToScale(mouse->position().x()),
                           ToScale(mouse->position().y(), true));
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            emit MouseMove(VbButtons(mouse->buttons()), VbShift(mouse->modifiers()), ToScale(mouse->position().x()),
                           ToScale(mouse->position().y(), true));
            if (m_settings.TrackSelect || m_settings.OneClickActivate) {
                pcListItem* row = RowAtPoint(mouse->position().toPoint(), view);
                // An id of 0 stands for no row under the mouse.
                const qint64 hot = row ? row->id : 0;
                // Work is done only when the hot row changes, so moving within one row does not
                // repaint.
                if (hot != m_hotRowId) {
                    m_hotRowId = hot;
                    view->viewport()->setCursor(hot && m_settings.OneClickActivate ? Qt::PointingHandCursor
                                                                                   : Qt::ArrowCursor);
                    view->viewport()->update();
                    // The track timer starts each time the mouse enters a new row while
                    // TrackSelect is on.
                    if (hot && m_settings.TrackSelect) m_trackTimer->start();
                }
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            pcListItem* row = RowAtPoint(mouse->position().toPoint(), view);
            if (row) {
                emit ItemClick(cListItem(this, row));
                // One-click activation: a single click starts the row as a double click does.
                if (m_settings.OneClickActivate && mouse->button() == Qt::LeftButton &&
                    m_model->rowsById.contains(row->id))
                    emit ItemDblClick(cListItem(this, row));
            } else {
                // Click is raised only for a release over empty space.
                emit Click();
            }
            // MouseUp follows the click events of the same release.
            emit MouseUp(VbButton(mouse->button()), VbShift(mouse->modifiers()), ToScale(mouse->position().x()),
                         ToScale(mouse->position().y(), true));
            break;
        }
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (pcListItem* row = RowAtPoint(mouse->position().toPoint(), view))
                emit ItemDblClick(cListItem(this, row));
            else
                emit DblClick();
            break;
        }
        case QEvent::Leave:
            // Leaving the viewport clears the hot row and repaints. The cursor set on mouse move
            // is not changed here.
            if (m_hotRowId) {
                m_hotRowId = 0;
                view->viewport()->update();
            }
            break;
        default: break;
    }
    return false;
}
