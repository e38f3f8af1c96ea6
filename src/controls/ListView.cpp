/*
 * Implements a list control as a QWidget that stacks a QTreeView-based report view and a
 * QListView-based icon view over one ListModel. The two views share a delegate and the report's
 * selection model. Property setters store into m_settings and then call an Apply step that pushes
 * the setting into both views. The event filter and ListViewBehaviour turn Qt input, tool-tip and
 * drag events into the control's signals, with 1/2/4 button bits, a shift state and coordinates
 * converted to the scale mode in force. The collection handles (cListItems, cColumns, cItemGroups,
 * cWorkAreas) and element handles (cListItem, cSubItem, cColumn, cItemGroup, cWorkArea) keep only
 * the control pointer and an id. Each access looks the element up again through Find and throws
 * ControlError when the control pointer is null or the element has gone.
 */
#include "ListView.h"

#include "ControlError.h"
#include "ListModel.h"
#include "ListViewViews.h"
#include "OleColorQt.h"
#include "ScaleMode.h"
#include "VirtualKeys.h"
#include "cImageList.h"

#include <QApplication>
#include <QGuiApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDate>
#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QToolTip>

#include <cmath>

// ---- counters ----

namespace {

// Shared by every ListView in the process, and used for both rows and groups, so a row and a group
// never get the same id; pre-increment makes the first id 1, leaving 0 free to mean "no row" or
// "no group".
qint64 g_rowIds = 0;     // rows and groups
// Separate sequence for columns, also starting at 1; cColumns::Add builds the automatic key "H"
// plus this id from it.
qint64 g_columnIds = 0;
// Incremented directly in cWorkAreas::Add, which builds the automatic key "W" plus the id from it.
qint64 g_workAreaIds = 0;

// Maps one pressed or released button to the bit values MouseDown and MouseUp report: left 1,
// right 2, middle 4; any other button gives 0.
int VbButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

// The same bits ORed together for the set of held buttons, e.g. left and right held together give
// 1 | 2 = 3.
int VbButtons(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Used by every key, mouse and drag signal so that they all report the modifiers the same way.
int VbShift(Qt::KeyboardModifiers modifiers) { return VirtualKeys::ModifierState(modifiers); }

}  // namespace

// Pre-increment: the first row or group gets id 1.
qint64 ListView::NextRowId() { return ++g_rowIds; }

// Bulk insertion handed straight to the model, which calls fill once for each new row.
void ListView::AppendRows(int count, const std::function<void(int index, pcListItem& row)>& fill) {
    m_model->AppendRows(count, fill);
}

qint64 ListView::NextColumnId() { return ++g_columnIds; }

// StartDrag hands the selected rows to ListModel::mimeData; ItemFromDragData only resolves data
// that carries this format.
QString ListView::DragMimeType() { return QStringLiteral("application/x-tallyview-listview-rows"); }

// ---- shared view behaviour ----

bool ListViewBehaviour::AllowEdit(QAbstractItemView*, const QModelIndex& index) const {
    // Editing is refused for a display row that RowOfDisplay maps to no item, for any column but
    // the first, and whenever LabelEdit is off.
    pcListItem* row = m_control->m_model->RowOfDisplay(index.row());
    if (!row || index.column() != 0 || !m_control->m_settings.LabelEdit) return false;
    // cancel goes to BeforeLabelEdit by reference; a connected slot that sets it true vetoes the
    // edit, and with no slot connected the edit goes ahead.
    bool cancel = false;
    emit m_control->BeforeLabelEdit(cListItem(m_control, row), cancel);
    return !cancel;
}

bool ListViewBehaviour::ShowToolTip(QAbstractItemView* view, QHelpEvent* event) const {
    const QModelIndex index = view->indexAt(event->pos());
    const pcListItem* row = index.isValid() ? m_control->m_model->RowOfDisplay(index.row()) : nullptr;
    QString tip;
    // The item's own tool tip wins when InfoTips is on. Otherwise, with LabelTips, a cell shows
    // its full text when that text is wider than the cell less 8 pixels: text 120 pixels wide in a
    // 100-pixel cell gives 120 > 92, so a tip is shown.
    if (row && m_control->m_settings.InfoTips && !row->toolTipText.isEmpty()) {
        tip = row->toolTipText;
    } else if (row && m_control->m_settings.LabelTips) {
        // The whole text of a cell that does not fit.
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect rect = view->visualRect(index);
        if (QFontMetrics(view->font()).horizontalAdvance(text) > rect.width() - 8) tip = text;
    }
    // Hiding explicitly removes a tip left over from the previous cell when the pointer moves onto
    // a cell that has none.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}

// Builds the data from the selected rows, lets the host add to it and narrow the allowed actions,
// then runs a blocking QDrag and reports the outcome through OLECompleteDrag.
void ListViewBehaviour::StartDrag(QAbstractItemView* view, Qt::DropActions supported) const {
    const QModelIndexList indexes = view->selectionModel()->selectedRows();
    if (indexes.isEmpty()) return;
    QMimeData* data = m_control->m_model->mimeData(indexes);
    // The host can put its own formats into the same QMimeData before the drag starts.
    emit m_control->OLESetData(data, ListView::DragMimeType());
    // allowed is passed by reference to OLEStartDrag; the host may narrow it, and IgnoreAction
    // cancels the drag before it starts.
    Qt::DropActions allowed = supported;
    emit m_control->OLEStartDrag(data, allowed);
    if (allowed == Qt::IgnoreAction) {
        // No QDrag has taken ownership of the data yet, so it has to be freed here.
        delete data;
        return;
    }
    // Parented to the view; setMimeData hands the data's ownership to the QDrag.
    auto* drag = new QDrag(view);
    drag->setMimeData(data);
    // Raised each time the drop target proposes a different action during the drag.
    QObject::connect(drag, &QDrag::actionChanged, m_control, [this](Qt::DropAction action) {
        bool defaultCursors = true;
        emit m_control->OLEGiveFeedback(action, defaultCursors);
    });
    // exec blocks until the drop or cancel; CopyAction is the action used when no modifier chooses
    // another.
    const Qt::DropAction result = drag->exec(allowed, Qt::CopyAction);
    emit m_control->OLECompleteDrag(result);
}

bool ListViewBehaviour::DragEvent(QEvent* event) const {
    // With OLEDropMode 0 nothing is raised and false is returned, leaving the event to the caller.
    if (m_control->m_settings.OLEDropMode == 0) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Starts as the action Qt proposes; OLEDragOver takes it by reference so the host can
            // change or refuse it.
            Qt::DropAction effect = drag->proposedAction();
            const QPointF at = drag->position();
            // The last argument is the drag state: 0 on enter, 2 while moving over, and 1 for
            // leave further down. Positions are converted with ToScale on each axis.
            emit m_control->OLEDragOver(drag->mimeData(), effect, VbButtons(drag->buttons()),
                                        VbShift(drag->modifiers()), m_control->ToScale(at.x()),
                                        m_control->ToScale(at.y(), true),
                                        event->type() == QEvent::DragEnter ? 0 : 2);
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
            // A leave event carries no data or position, so null data, zeros and state 1 are sent.
            emit m_control->OLEDragOver(nullptr, effect, 0, 0, 0, 0, 1);
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // As for DragOver, the host may replace the proposed action through OLEDragDrop's
            // reference argument.
            Qt::DropAction effect = drop->proposedAction();
            const QPointF at = drop->position();
            emit m_control->OLEDragDrop(drop->mimeData(), effect, VbButtons(drop->buttons()),
                                        VbShift(drop->modifiers()), m_control->ToScale(at.x()),
                                        m_control->ToScale(at.y(), true));
            // The host's action is set on the event before it is accepted, so the drag source
            // learns which action took place.
            drop->setDropAction(effect);
            if (effect == Qt::IgnoreAction)
                drop->ignore();
            else
                drop->accept();
            return true;
        }
        default:
            return false;
    }
}

// Paints only while a picture is loaded; without one the viewport's own background fill, switched
// on in ApplyColors, paints instead.
void ListViewBehaviour::PaintBackground(QAbstractItemView* view) const {
    const QPixmap& picture = m_control->m_backgroundPicture;
    if (picture.isNull()) return;
    QPainter painter(view->viewport());
    // ApplyColors turns the viewport's automatic fill off while a picture is set, so the Base
    // colour is painted here first.
    painter.fillRect(view->viewport()->rect(), view->palette().brush(QPalette::Base));
    const ListViewSettings& s = m_control->m_settings;
    if (s.TileBackgroundPicture) {
        painter.drawTiledPixmap(view->viewport()->rect(), picture);
        return;
    }
    const QRect area = view->viewport()->rect();
    // The offsets are percentages clamped to 0..100 that place the picture between the left or top
    // edge and the opposite edge. Viewport 300 wide, picture 100 wide, XOffset 50: x = (300 - 100)
    // * 50 / 100 = 100, centred. A picture wider than the viewport gives a negative x.
    const int x = (area.width() - picture.width()) * qBound(0, s.BackgroundPictureXOffset, 100) / 100;
    const int y = (area.height() - picture.height()) * qBound(0, s.BackgroundPictureYOffset, 100) / 100;
    painter.drawPixmap(x, y, picture);
}

// ---- ListView ----

ListView::ListView(QWidget* parent, const ListViewSettings& settings)
    : QWidget(parent), m_settings(settings) {
    // Parented to this widget, which thus owns the model.
    m_model = new ListModel(this);
    // One delegate serves both views.
    auto* delegate = new ListDelegate(this, this);

    // The tree view is used as a flat table: no root decoration and no expansion.
    m_report = new ReportView(this);
    m_report->setModel(m_model);
    m_report->setItemDelegate(delegate);
    m_report->setRootIsDecorated(false);
    m_report->setItemsExpandable(false);
    // Uniform row heights let the tree view size all rows from one row.
    m_report->setUniformRowHeights(true);
    m_report->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_report->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_report->header()->setStretchLastSection(false);
    m_report->header()->setSectionsClickable(true);
    // Header-driven sorting is off; order comes only from cListItems::SortItems through
    // model->Sort.
    m_report->setSortingEnabled(false);

    m_icons = new IconView(this);
    m_icons->setModel(m_model);
    // The icon view shares the report's selection model, so the selection survives a View change,
    // and the code that reads m_report's selection model sees selections made in either view.
    m_icons->setSelectionModel(m_report->selectionModel());
    m_icons->setItemDelegate(delegate);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setUniformItemSizes(false);

    // The stack shows one view at a time; ApplyView chooses which one and moves the focus proxy
    // with it.
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_report);
    m_stack->addWidget(m_icons);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_report);

    // Keys arrive at the view and mouse events at its viewport, so both are filtered; eventFilter
    // acts only for the view currently shown. Mouse tracking delivers moves without a button held,
    // which hot tracking needs.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        view->viewport()->setMouseTracking(true);
    }
    // ColumnClick gets a handle built from the column's id rather than its position. Clicks are
    // ignored while the header is not clickable or when the section number lies past the column
    // list.
    connect(m_report->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (!m_report->header()->sectionsClickable() || size_t(section) >= m_model->columns.size()) return;
        emit ColumnClick(cColumn(this, m_model->columns[size_t(section)].id));
    });
    // After a reset, group rows are made to span the report's width again and icons are placed
    // into the work areas again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        ApplyGroupSpans();
        ScheduleWorkAreaLayout();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { ScheduleWorkAreaLayout(); });

    // Track selection: once the pointer has rested 400 ms on one row, that row becomes the current
    // one.
    m_trackTimer = new QTimer(this);
    m_trackTimer->setSingleShot(true);
    m_trackTimer->setInterval(400);
    connect(m_trackTimer, &QTimer::timeout, this, [this] {
        // The hot row is looked up by id when the timer fires, so a row removed in the meantime,
        // or hot id 0 after the pointer left, changes nothing.
        pcListItem* row = m_model->rowsById.value(m_hotRowId, nullptr);
        const int display = row ? m_model->DisplayRowOf(row) : -1;
        if (display >= 0 && m_settings.TrackSelect) CurrentView()->setCurrentIndex(m_model->index(display, 0));
    });
    // A zero-interval single-shot timer merges many layout requests into one LayoutWorkAreas call
    // on the next pass of the event loop.
    m_workAreaTimer = new QTimer(this);
    m_workAreaTimer->setSingleShot(true);
    m_workAreaTimer->setInterval(0);
    connect(m_workAreaTimer, &QTimer::timeout, this, [this] { LayoutWorkAreas(); });

    // The User mode has no fixed conversion, so twips are used until some other mode is chosen.
    m_scaleModeInForce = m_settings.ScaleMode == ScaleModes::User ? ScaleModes::Twips : m_settings.ScaleMode;
    // Pushes each stored setting through its setter so that both views match m_settings from the
    // start.
    ApplySettings();
}

ListView::~ListView() {
    // Handles find their control through a guarded pointer and raise "Object has been
    // unloaded." from now on.
}

// Each setter reads the other settings from m_settings, which already holds all of them, so
// several Apply steps, ApplyView above all, run more than once here.
void ListView::ApplySettings() {
    setFont(m_settings.Font);
    setForeColor(m_settings.ForeColor);
    setBackColor(m_settings.BackColor);
    setView(m_settings.View);
    setMultiSelect(m_settings.MultiSelect);
    setLabelEdit(m_settings.LabelEdit);
    setGridLines(m_settings.GridLines);
    setFullRowSelect(m_settings.FullRowSelect);
    setAutoArrange(m_settings.AutoArrange);
    setBackgroundPicture(m_settings.BackgroundPicture);
    setAppearance(m_settings.Appearance);
    setBorderStyle(m_settings.BorderStyle);
    setCheckBoxes(m_settings.CheckBoxes);
    setTrackSelect(m_settings.TrackSelect);
    setCustomDraw(m_settings.CustomDraw);
    setEnabled(m_settings.Enabled);
    setFlatScrollBar(m_settings.FlatScrollBar);
    setHeaderButtons(m_settings.HeaderButtons);
    setHeaderTrackSelect(m_settings.HeaderTrackSelect);
    setHideSelection(m_settings.HideSelection);
    setInfoTips(m_settings.InfoTips);
    setLabelTips(m_settings.LabelTips);
    setNoScrollBar(m_settings.NoScrollBar);
    setOneClickActivate(m_settings.OneClickActivate);
    setOLEDropMode(m_settings.OLEDropMode);
    setOLEDragMode(m_settings.OLEDragMode);
    setItemBorderSelect(m_settings.ItemBorderSelect);
    setScaleMode(m_settings.ScaleMode);
    setDoubleBuffer(m_settings.DoubleBuffer);
    setNoColumnHeaders(m_settings.NoColumnHeaders);
    setTileBackgroundPicture(m_settings.TileBackgroundPicture);
    setBackgroundPictureXOffset(m_settings.BackgroundPictureXOffset);
    setBackgroundPictureYOffset(m_settings.BackgroundPictureYOffset);
}

// Only ViewReport shows the tree view; the four other view values share the QListView.
QAbstractItemView* ListView::CurrentView() const {
    return m_settings.View == ViewReport ? static_cast<QAbstractItemView*>(m_report)
                                         : static_cast<QAbstractItemView*>(m_icons);
}

QAbstractItemView* ListView::hWndListView() const { return CurrentView(); }

// The label editor is the focused QLineEdit inside the visible view's viewport; nullptr when no
// label is being edited.
QWidget* ListView::hWndEdit() const {
    QWidget* focus = QApplication::focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(focus);
    return edit && CurrentView()->viewport()->isAncestorOf(edit) ? edit : nullptr;
}

// Pixels to the scale mode in force; vertical selects the vertical axis of the conversion.
double ListView::ToScale(double pixels, bool vertical) const {
    return ScaleModes::FromPixels(pixels, m_scaleModeInForce,
                                  vertical ? ScaleModes::Axis::Vertical : ScaleModes::Axis::Horizontal);
}

// The inverse of ToScale, from the scale mode in force back to pixels.
double ListView::FromScale(double value, bool vertical) const {
    return ScaleModes::ToPixels(value, m_scaleModeInForce,
                                vertical ? ScaleModes::Axis::Vertical : ScaleModes::Axis::Horizontal);
}

// ---- properties ----

void ListView::setView(int view) {
    // Values outside 0..4 are clamped, e.g. 7 becomes 4.
    m_settings.View = qBound(0, view, 4);
    ApplyView();
}

void ListView::ApplyView() {
    const int view = m_settings.View;
    if (view == ViewReport) {
        m_stack->setCurrentWidget(m_report);
        setFocusProxy(m_report);
    } else {
        // List view fills columns top to bottom; the icon, small icon and tile views fill rows
        // left to right; all of them wrap.
        m_icons->setViewMode(view == ViewList ? QListView::ListMode : QListView::IconMode);
        m_icons->setFlow(view == ViewList ? QListView::TopToBottom : QListView::LeftToRight);
        m_icons->setWrapping(true);
        m_icons->setWordWrap(view == ViewIcon);
        // Large images for icon view, tile images for tile view, small images otherwise;
        // ImageSizeFor falls back to 32x32 or 16x16 when no list is set.
        const QSize iconSize = view == ViewIcon ? ImageSizeFor(ImlLarge)
                               : view == ViewTile ? ImageSizeFor(ImlTile)
                                                  : ImageSizeFor(ImlSmall);
        m_icons->setIconSize(iconSize);
        // Icons move freely only when work areas exist or AutoArrange is off; list view is always
        // static. ApplyDragDrop below can force Static again.
        const bool freeMovement = !m_model->workAreas.empty() || !m_settings.AutoArrange;
        m_icons->setMovement(view == ViewList || !freeMovement ? QListView::Static : QListView::Free);
        m_icons->setSpacing(view == ViewIcon ? 4 : 1);
        // The explicit spacing applies only when both IconSpaceX and IconSpaceY are positive and
        // the view is icon or small icon; otherwise an empty grid size leaves cell sizes to
        // QListView.
        if (m_iconSpaceX > 0 && m_iconSpaceY > 0 && (view == ViewIcon || view == ViewSmallIcon))
            m_icons->setGridSize(QSize(m_iconSpaceX, m_iconSpaceY));
        else
            m_icons->setGridSize(QSize());
        // Group rows are hidden in list view, and shown again when another icon-style view is
        // chosen.
        for (int r = 0; r < m_model->rowCount(); ++r)
            m_icons->setRowHidden(r, view == ViewList && m_model->GroupOfDisplay(r) != nullptr);
        m_stack->setCurrentWidget(m_icons);
        setFocusProxy(m_icons);
        m_icons->doItemsLayout();
    }
    // Must run after setMovement above, because ApplyDragDrop may override the movement with
    // Static.
    ApplyDragDrop();
    ApplyEditTriggers();
    // Item sizes change with the view, so the model is refreshed and a work-area layout is
    // requested.
    m_model->RefreshAll();
    ScheduleWorkAreaLayout();
}

void ListView::setMultiSelect(bool value) {
    m_settings.MultiSelect = value;
    // Extended selection allows Ctrl and Shift clicks; both views get the same mode so it holds
    // after a View change.
    const auto mode = value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    m_report->setSelectionMode(mode);
    m_icons->setSelectionMode(mode);
}

void ListView::setLabelEdit(bool value) {
    m_settings.LabelEdit = value;
    ApplyEditTriggers();
}

// With LabelEdit on, editing starts from the platform's edit key or a click on an already selected
// item; AllowEdit can still refuse it.
void ListView::ApplyEditTriggers() {
    const auto triggers = m_settings.LabelEdit
                              ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                              : QAbstractItemView::NoEditTriggers;
    m_report->setEditTriggers(triggers);
    m_icons->setEditTriggers(triggers);
}

void ListView::setFullRowSelect(bool value) {
    m_settings.FullRowSelect = value;
    // Full-row focus is drawn across every column of the report.
    m_report->setAllColumnsShowFocus(value);
    m_report->viewport()->update();
}

void ListView::setHideSelection(bool value) {
    m_settings.HideSelection = value;
    CurrentView()->viewport()->update();
}

// Both flags are read by ShowToolTip at each tool-tip event, so nothing needs repainting.
void ListView::setInfoTips(bool value) { m_settings.InfoTips = value; }
void ListView::setLabelTips(bool value) { m_settings.LabelTips = value; }

void ListView::setGridLines(bool value) {
    m_settings.GridLines = value;
    m_report->viewport()->update();
}

void ListView::setCheckBoxes(bool value) {
    m_settings.CheckBoxes = value;
    m_model->RefreshAll();
}

void ListView::setTrackSelect(bool value) {
    m_settings.TrackSelect = value;
    // Stopping the timer keeps a pending hover from selecting a row after TrackSelect is turned
    // off.
    if (!value) m_trackTimer->stop();
}

// Read in eventFilter on each mouse move and release.
void ListView::setOneClickActivate(bool value) { m_settings.OneClickActivate = value; }

void ListView::setItemBorderSelect(bool value) {
    m_settings.ItemBorderSelect = value;
    m_icons->viewport()->update();
}

// Only the icon-style views use AutoArrange, through the free-movement choice in ApplyView.
void ListView::setAutoArrange(bool value) {
    m_settings.AutoArrange = value;
    if (m_settings.View != ViewReport) ApplyView();
}

void ListView::setNoScrollBar(bool value) {
    m_settings.NoScrollBar = value;
    ApplyScrollBars();
}

void ListView::setFlatScrollBar(bool value) {
    m_settings.FlatScrollBar = value;
    ApplyScrollBars();
}

void ListView::ApplyScrollBars() {
    // NoScrollBar forces both bars off on both views; otherwise they appear as needed.
    const auto policy = m_settings.NoScrollBar ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(m_report), static_cast<QAbstractScrollArea*>(m_icons)}) {
        area->setHorizontalScrollBarPolicy(policy);
        area->setVerticalScrollBarPolicy(policy);
        // Flat scroll bars: no bevelled frame around the bar.
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            bar->setStyleSheet(m_settings.FlatScrollBar ? QStringLiteral("QScrollBar { border: none; }") : QString());
    }
}

void ListView::setNoColumnHeaders(bool value) {
    m_settings.NoColumnHeaders = value;
    ApplyHeader();
}

// Clickable sections are also the condition under which the header slot raises ColumnClick.
void ListView::setHeaderButtons(bool value) {
    m_settings.HeaderButtons = value;
    m_report->header()->setSectionsClickable(value);
}

// The second header setting works on the same push-button style in the opposite sense, and
// adds hot tracking of the header items.
void ListView::setHeaderTrackSelect(bool value) {
    // The later of setHeaderButtons and setHeaderTrackSelect decides clickability; ApplySettings
    // calls this one second, so HeaderTrackSelect true leaves the header unclickable.
    m_settings.HeaderTrackSelect = value;
    m_report->header()->setSectionsClickable(!value);
    m_report->header()->setHighlightSections(value);
}

// Movable sections change the visual order that SortItems and cColumn::Position read.
void ListView::setHeaderDragDrop(bool value) {
    m_headerDragDrop = value;
    m_report->header()->setSectionsMovable(value);
}

// Hiding the header leaves the columns and their widths in place.
void ListView::ApplyHeader() { m_report->header()->setVisible(!m_settings.NoColumnHeaders); }

void ListView::setDoubleBuffer(bool value) { m_settings.DoubleBuffer = value; }

// Kept outside m_settings; the refresh makes the views redraw the cells with the new setting.
void ListView::setSubItemImages(bool value) {
    m_subItemImages = value;
    m_model->RefreshAll();
}

void ListView::setCustomDraw(bool value) {
    m_settings.CustomDraw = value;
    m_model->RefreshAll();
}

void ListView::setForeColor(OleColor color) {
    m_settings.ForeColor = color;
    ApplyColors();
}

void ListView::setBackColor(OleColor color) {
    m_settings.BackColor = color;
    ApplyColors();
}

// Colours are translated against the application palette; an invalid result leaves the view's own
// Text or Base colour. Auto fill is on only without a background picture.
void ListView::ApplyColors() {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        QPalette palette = view->palette();
        const QColor fore = TranslateColor(m_settings.ForeColor, QApplication::palette());
        const QColor back = TranslateColor(m_settings.BackColor, QApplication::palette());
        if (fore.isValid()) palette.setColor(QPalette::Text, fore);
        if (back.isValid()) palette.setColor(QPalette::Base, back);
        view->setPalette(palette);
        view->viewport()->setAutoFillBackground(m_backgroundPicture.isNull());
    }
    // The header's empty end is the header's colour, not the window's behind the control.
    QPalette header = m_report->header()->palette();
    // The header's Window colour is set to the application's Button colour.
    header.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    m_report->header()->setPalette(header);
    m_model->RefreshAll();
}

// Only the two views are enabled or disabled; the refresh redraws the items.
void ListView::setEnabled(bool value) {
    m_settings.Enabled = value;
    m_report->setEnabled(value);
    m_icons->setEnabled(value);
    m_model->RefreshAll();
}

void ListView::setAppearance(int value) {
    m_settings.Appearance = value;
    ApplyFrame();
}

void ListView::setBorderStyle(int value) {
    m_settings.BorderStyle = value;
    ApplyFrame();
}

// Three cases: BorderStyle 0 or less gives no frame; flat Appearance 0 or BorderStyle 2 gives a
// one-pixel plain box; anything else a sunken two-pixel panel, e.g. Appearance 1 with BorderStyle
// 1.
void ListView::ApplyFrame() {
    for (QFrame* frame : {static_cast<QFrame*>(m_report), static_cast<QFrame*>(m_icons)}) {
        if (m_settings.BorderStyle <= 0) {
            frame->setFrameStyle(QFrame::NoFrame);
        } else if (m_settings.Appearance == 0 || m_settings.BorderStyle == 2) {
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);  // flat single line, or thin
            frame->setLineWidth(1);
        } else {
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            frame->setLineWidth(2);
        }
    }
}

void ListView::setScaleMode(int mode) {
    // Clamped to 0..7. Choosing User stores it but leaves the previous mode in force, so ToScale
    // and FromScale keep converting as before.
    m_settings.ScaleMode = qBound(0, mode, 7);
    if (m_settings.ScaleMode != ScaleModes::User) m_scaleModeInForce = m_settings.ScaleMode;
}

// The header is given the font explicitly, along with both views.
void ListView::setFont(const QFont& font) {
    m_settings.Font = font;
    m_report->setFont(font);
    m_report->header()->setFont(font);
    m_icons->setFont(font);
}

void ListView::setBackgroundPicture(const QString& fileName) {
    m_settings.BackgroundPicture = fileName;
    // A file that cannot be loaded gives a null pixmap, the same as no picture, so PaintBackground
    // draws nothing.
    m_backgroundPicture = fileName.isEmpty() ? QPixmap() : QPixmap(fileName);
    // Called to switch the viewports' automatic fill off or on to match the new picture.
    ApplyColors();
    CurrentView()->viewport()->update();
}

void ListView::setTileBackgroundPicture(bool value) {
    m_settings.TileBackgroundPicture = value;
    CurrentView()->viewport()->update();
}

// Stored unclamped; PaintBackground clamps at drawing time, so 150 places the picture as 100 does.
void ListView::setBackgroundPictureXOffset(int percent) {
    m_settings.BackgroundPictureXOffset = percent;
    CurrentView()->viewport()->update();
}

void ListView::setBackgroundPictureYOffset(int percent) {
    m_settings.BackgroundPictureYOffset = percent;
    CurrentView()->viewport()->update();
}

void ListView::setOLEDragMode(int mode) {
    m_settings.OLEDragMode = mode;
    ApplyDragDrop();
}

void ListView::setOLEDropMode(int mode) {
    m_settings.OLEDropMode = mode;
    ApplyDragDrop();
}

// Non-zero OLEDragMode enables dragging; non-zero OLEDropMode makes both the view and its viewport
// accept drops and shows the indicator. The two settings together choose one of the four
// DragDropMode values.
void ListView::ApplyDragDrop() {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        view->setDragEnabled(m_settings.OLEDragMode != 0);
        view->setAcceptDrops(m_settings.OLEDropMode != 0);
        view->viewport()->setAcceptDrops(m_settings.OLEDropMode != 0);
        view->setDropIndicatorShown(m_settings.OLEDropMode != 0);
        view->setDragDropMode(m_settings.OLEDragMode != 0 && m_settings.OLEDropMode != 0 ? QAbstractItemView::DragDrop
                              : m_settings.OLEDragMode != 0 ? QAbstractItemView::DragOnly
                              : m_settings.OLEDropMode != 0 ? QAbstractItemView::DropOnly
                                                            : QAbstractItemView::NoDragDrop);
    }
    // Free icon movement would drag icons around instead of starting the host's drag.
    if (m_settings.View != ViewReport && m_settings.OLEDragMode != 0) m_icons->setMovement(QListView::Static);
}

// Without an explicit spacing these report the icon view's grid size, which is QSize() with width
// and height -1 when no grid is set.
int ListView::IconSpaceX() const { return m_iconSpaceX > 0 ? m_iconSpaceX : m_icons->gridSize().width(); }
int ListView::IconSpaceY() const { return m_iconSpaceY > 0 ? m_iconSpaceY : m_icons->gridSize().height(); }

// Zero or negative clears the explicit spacing, since ApplyView needs both values positive.
void ListView::setIconSpaceX(int pixels) {
    m_iconSpaceX = pixels;
    if (m_settings.View != ViewReport) ApplyView();
}

void ListView::setIconSpaceY(int pixels) {
    m_iconSpaceY = pixels;
    if (m_settings.View != ViewReport) ApplyView();
}

// Negative counts become 0; the layout is redone only in tile view.
void ListView::setTileViewItemLines(int lines) {
    m_tileLines = qMax(0, lines);
    if (m_settings.View == ViewTile) m_icons->doItemsLayout();
}

// Passes the list's handle; a null list passes 0, which clears the slot.
void ListView::setImageList(int kind, const cImageList* list) { setImageList(kind, list ? list->hIml() : 0); }

// Maps each image-list kind to one of five slots; an unknown kind returns at once and changes
// nothing.
void ListView::setImageList(int kind, qintptr hIml) {
    int slot = -1;
    switch (kind) {
        case ImlLarge: slot = 0; break;
        case ImlSmall: slot = 1; break;
        case ImlState: slot = 2; break;
        case ImlColumnHeader: slot = 3; break;
        case ImlTile: slot = 4; break;
        default: return;
    }
    // Something that is not the handle of an image list is ignored.
    if (hIml && !cImageList::FromHandle(hIml)) return;
    m_imageLists[slot] = hIml;
    // Icon sizes in ApplyView come from the image lists, so the icon view is set up again.
    if (m_settings.View != ViewReport) ApplyView();
    m_model->RefreshAll();
}

// A negative index gives a null pixmap. Any kind not matched earlier falls to slot 4, e.g.
// ImlState maps to slot 2 and an unknown kind to slot 4.
QPixmap ListView::ImageFor(int kind, int index) const {
    if (index < 0) return {};
    const int slot = kind == ImlLarge ? 0 : kind == ImlSmall ? 1 : kind == ImlState ? 2 : kind == ImlColumnHeader ? 3 : 4;
    const cImageList* list = cImageList::FromHandle(m_imageLists[slot]);
    return list ? list->ItemPicture(index) : QPixmap();
}

QSize ListView::ImageSizeFor(int kind) const {
    const int slot = kind == ImlLarge ? 0 : kind == ImlSmall ? 1 : kind == ImlState ? 2 : kind == ImlColumnHeader ? 3 : 4;
    if (const cImageList* list = cImageList::FromHandle(m_imageLists[slot]))
        return {list->IconSizeX(), list->IconSizeY()};
    // Without a list: 32x32 for the large and tile kinds, 16x16 for the rest.
    return kind == ImlLarge || kind == ImlTile ? QSize(32, 32) : QSize(16, 16);
}

// ---- read-only properties and methods ----

double ListView::ScaleWidth() const { return ToScale(CurrentView()->viewport()->width()); }
// The visible area and the scroll bar positions of the current view, converted with ToScale on
// each axis.
double ListView::ScaleHeight() const { return ToScale(CurrentView()->viewport()->height(), true); }
double ListView::OriginX() const { return ToScale(CurrentView()->horizontalScrollBar()->value()); }
double ListView::OriginY() const { return ToScale(CurrentView()->verticalScrollBar()->value(), true); }

// Report view counts whole rows that fit vertically; the other views count columns times rows. The
// first item's rectangle gives the item size, or a fallback from the font height. Viewport 400x300
// with items 80x54 gives 5 * 5 = 25.
int ListView::ListItemsPerPage() const {
    QAbstractItemView* view = CurrentView();
    const QSize area = view->viewport()->size();
    QSize item = m_model->rowCount() > 0 ? view->visualRect(m_model->index(0, 0)).size() : QSize();
    if (!item.isValid() || item.isEmpty()) {
        // Fallback when there are no rows or the first rectangle is empty: font height plus 4,
        // full width in report view, else 80 wide and 34 taller.
        const int height = QFontMetrics(m_settings.Font).height() + 4;
        item = m_settings.View == ViewReport ? QSize(area.width(), height) : QSize(80, height + 34);
    }
    if (m_settings.View == ViewReport) return qMax(0, area.height() / qMax(1, item.height()));
    return qMax(0, (area.width() / qMax(1, item.width())) * (area.height() / qMax(1, item.height())));
}

std::optional<cListItem> ListView::SelectedItem() const {
    QAbstractItemView* view = CurrentView();
    QItemSelectionModel* selection = view->selectionModel();
    const QModelIndex current = selection->currentIndex();
    // The focused current row wins if it is selected; otherwise the topmost selected row. nullopt
    // when nothing selected maps to an item.
    if (view->hasFocus() && current.isValid() && selection->isRowSelected(current.row(), QModelIndex())) {
        if (pcListItem* row = m_model->RowOfDisplay(current.row())) return cListItem(const_cast<ListView*>(this), row);
    }
    QModelIndexList rows = selection->selectedRows();
    // QModelIndex orders by row first, so the sort puts the topmost selected row first.
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& index : rows)
        if (pcListItem* row = m_model->RowOfDisplay(index.row())) return cListItem(const_cast<ListView*>(this), row);
    return std::nullopt;
}

// The data holds the address of the control that started the drag and the dragged row ids; only
// data from this same control resolves, and only to the first id.
std::optional<cListItem> ListView::ItemFromDragData(const QMimeData* data) const {
    if (!data || !data->hasFormat(DragMimeType())) return std::nullopt;
    QDataStream in(data->data(DragMimeType()));
    quint64 control = 0;
    QList<qint64> ids;
    in >> control >> ids;
    // Comparing with this control's address rejects data from another ListView even when it
    // carries the same format.
    if (control != quint64(reinterpret_cast<quintptr>(this)) || ids.isEmpty()) return std::nullopt;
    pcListItem* row = m_model->rowsById.value(ids.first(), nullptr);
    if (!row) return std::nullopt;
    return cListItem(const_cast<ListView*>(this), row);
}

void ListView::Refresh() {
    m_model->RefreshAll();
    CurrentView()->viewport()->update();
}

// The argument is ignored; report view has nothing to arrange.
void ListView::Arrange(int) {
    if (m_settings.View == ViewReport) return;
    m_icons->doItemsLayout();
    LayoutWorkAreas();
}

// Both values are in scroll bar units; the scroll bars clamp them to their ranges.
void ListView::Scroll(int dx, int dy) {
    QAbstractItemView* view = CurrentView();
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + dx);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + dy);
}

pcListItem* ListView::RowAtPoint(const QPoint& point, QAbstractItemView* view) const {
    const QModelIndex index = view->indexAt(point);
    return index.isValid() ? m_model->RowOfDisplay(index.row()) : nullptr;
}

// Converts scale units to pixels on each axis and rounds to the nearest pixel before the lookup in
// the visible view.
std::optional<cListItem> ListView::HitTest(double x, double y) const {
    pcListItem* row = RowAtPoint(QPoint(int(std::lround(FromScale(x))), int(std::lround(FromScale(y, true)))),
                                 CurrentView());
    if (!row) return std::nullopt;
    return cListItem(const_cast<ListView*>(this), row);
}

int ListView::DisplayRowOf(const pcListItem* row) const { return m_model->DisplayRowOf(row); }

// In report view every group row spans all columns; in list view group rows are also hidden. Runs
// on model reset and after a column is added.
void ListView::ApplyGroupSpans() {
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_report->setFirstColumnSpanned(r, QModelIndex(), m_model->GroupOfDisplay(r) != nullptr);
    if (m_settings.View == ViewList)
        for (int r = 0; r < m_model->rowCount(); ++r) m_icons->setRowHidden(r, m_model->GroupOfDisplay(r) != nullptr);
}

// Only icon-style views with work areas schedule a layout; a call while one is pending restarts
// the timer, so one layout follows.
void ListView::ScheduleWorkAreaLayout() {
    if (!m_model->workAreas.empty() && m_settings.View != ViewReport && m_settings.View != ViewList)
        m_workAreaTimer->start();
}

// Places the icons inside the work areas, filling each area in rows and going on to the next
// when one is full; what does not fit stays in the last area.
void ListView::LayoutWorkAreas() {
    // Nothing is placed when there are no work areas, in report or list view, or while movement is
    // Static.
    if (m_model->workAreas.empty() || m_settings.View == ViewReport || m_settings.View == ViewList) return;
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
        // Each item takes its delegate size plus 4 pixels of margin in each direction.
        const QSize size = m_icons->itemDelegate()->sizeHint(option, index) + QSize(4, 4);
        QRect rect = m_model->workAreas[area].rect;
        // Starts a new line when the item would cross the area's right edge, unless it is the
        // first in the line, so an item wider than the area still gets one. Area 200 wide, items
        // 84 wide: x goes 0, 84, then 168 + 84 = 252 > 200, so it wraps.
        if (at.x() + size.width() > rect.right() + 1 && at.x() > rect.left()) {
            at = QPoint(rect.left(), at.y() + lineHeight);
            lineHeight = 0;
        }
        // Moves to the next area when the item would cross the bottom and another area remains; in
        // the last area items keep going below its bottom.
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

int ListView::ShiftState() const { return VbShift(QApplication::keyboardModifiers()); }

// ---- events ----

QString ListView::SelectedRowsText() const {
    // The report's selection model is shared with the icon view, so this covers a selection made
    // in either view.
    const QItemSelectionModel* selection = m_report->selectionModel();
    QStringList lines;
    // Goes in display order, so the copied lines follow what is shown; display rows without an
    // item are skipped.
    for (int display = 0; display < m_model->rowCount(); ++display) {
        const pcListItem* row = m_model->RowOfDisplay(display);
        if (!row || !selection->isRowSelected(display, QModelIndex())) continue;
        // The name as a spreadsheet takes it: without the blanks that indent it.
        QString text = row->text;
        // Only leading spaces are stripped, not tabs.
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == u' ') ++blanks;
        QStringList cells{text.mid(blanks)};
        // One field per column after the first; a missing cell gives an empty field, e.g. 3
        // columns and one cell give "Name\tA\t".
        for (size_t column = 1; column < m_model->columns.size(); ++column)
            cells << (qsizetype(column - 1) < row->cells.size() ? row->cells[qsizetype(column - 1)] : QString());
        lines << cells.join(u'\t');
    }
    // Lines are joined without a trailing newline; empty when nothing is selected, and
    // CopySelectedRows then leaves the clipboard alone.
    return lines.join(u'\n');
}

void ListView::CopySelectedRows() {
    const QString text = SelectedRowsText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ScheduleWorkAreaLayout();
    emit Resize();
}

// Focus is passed on to the visible view.
void ListView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    CurrentView()->setFocus();
}

// Key events come from the visible view and mouse events from its viewport; events of the hidden
// view are ignored. false is returned except for Copy, so the views still handle everything else.
bool ListView::eventFilter(QObject* watched, QEvent* event) {
    QAbstractItemView* view = CurrentView();
    if (watched == view) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The Copy shortcut is consumed here: the view never sees it and no KeyDown is raised
            // for it.
            if (key->matches(QKeySequence::Copy)) {
                CopySelectedRows();
                return true;
            }
            emit KeyDown(VirtualKeys::FromQtKey(key->key()), VbShift(key->modifiers()));
            // KeyPress is raised only for a character code of 8 or more.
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
            // Hot tracking runs only with TrackSelect or OneClickActivate; empty space gives hot
            // id 0.
            if (m_settings.TrackSelect || m_settings.OneClickActivate) {
                pcListItem* row = RowAtPoint(mouse->position().toPoint(), view);
                const qint64 hot = row ? row->id : 0;
                if (hot != m_hotRowId) {
                    m_hotRowId = hot;
                    // In one-click mode a hand cursor marks the item under the pointer.
                    view->viewport()->setCursor(hot && m_settings.OneClickActivate ? Qt::PointingHandCursor
                                                                                   : Qt::ArrowCursor);
                    view->viewport()->update();
                    // Each change of hot row restarts the timer, so selection happens only after
                    // the pointer rests 400 ms on one row.
                    if (hot && m_settings.TrackSelect) m_trackTimer->start();
                }
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            pcListItem* row = RowAtPoint(mouse->position().toPoint(), view);
            // ItemClick fires on release. In one-click mode a left release also raises
            // ItemDblClick, but only if the row is still in rowsById after the ItemClick handlers
            // ran.
            if (row) {
                emit ItemClick(cListItem(this, row));
                // One-click activation: a single click starts the row as a double click does.
                if (m_settings.OneClickActivate && mouse->button() == Qt::LeftButton &&
                    m_model->rowsById.contains(row->id))
                    emit ItemDblClick(cListItem(this, row));
            } else {
                // A release over empty space raises Click instead.
                emit Click();
            }
            emit MouseUp(VbButton(mouse->button()), VbShift(mouse->modifiers()), ToScale(mouse->position().x()),
                         ToScale(mouse->position().y(), true));
            break;
        }
        // A double click on an item raises ItemDblClick; on empty space, DblClick.
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (pcListItem* row = RowAtPoint(mouse->position().toPoint(), view))
                emit ItemDblClick(cListItem(this, row));
            else
                emit DblClick();
            break;
        }
        // Leaving the viewport clears the hot row; a pending track timer then finds id 0 and
        // selects nothing.
        case QEvent::Leave:
            if (m_hotRowId) {
                m_hotRowId = 0;
                view->viewport()->update();
            }
            break;
        default:
            break;
    }
    return false;
}

// ---- collections ----

cColumns ListView::Columns() { return cColumns(this); }
cListItems ListView::ListItems() { return cListItems(this); }
cItemGroups ListView::ItemGroups() { return cItemGroups(this); }
cWorkAreas ListView::WorkAreas() { return cWorkAreas(this); }

// Each collection's guard: a null control pointer throws ObjectUnloaded.
ListView* cColumns::Control() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    return m_control;
}
ListView* cListItems::Control() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    return m_control;
}
ListView* cItemGroups::Control() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    return m_control;
}
ListView* cWorkAreas::Control() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    return m_control;
}

// ---- cListItems ----

cListItem cListItems::Add(const std::optional<VIndex>& Index, const std::optional<QString>& Key,
                          const QString& Text, const std::optional<int>& Icon, const std::optional<int>& SmallIcon) {
    // Order of checks: a non-empty key must not be in use (KeyAlreadyUsed); a given index must be
    // numeric (TypeMismatch) and at least 1 (FailedToAddItem). An id is taken first, so a failed
    // Add still moves the counter on.
    ListView* control = Control();
    ListModel* model = control->m_model;
    auto row = std::make_unique<pcListItem>();
    row->id = ListView::NextRowId();
    if (Key && !Key->isEmpty()) {
        if (model->RowByKey(*Key)) throw ControlError(ControlError::KeyAlreadyUsed);
        row->key = *Key;
    } else {
        row->autoKey = true;
    }
    // Positions are 1-based and appending is the default; with 3 rows, Index 10 is clamped to 4
    // and appends, Index 2 inserts at model row 1.
    qint64 position = model->RowCount() + 1;
    if (Index) {
        if (!Index->IsNumeric()) throw ControlError(ControlError::TypeMismatch);
        position = Index->Position();
    }
    // The list refuses a place before the first row; a place past the end appends.
    if (position < 1) throw ControlError(ControlError::FailedToAddItem);
    position = qMin<qint64>(position, model->RowCount() + 1);
    row->text = Text;
    row->icon = Icon.value_or(-1);
    row->smallIcon = SmallIcon.value_or(-1);
    // The pointer is taken before the move; the model owns the row from then on.
    pcListItem* raw = row.get();
    model->InsertRow(int(position - 1), std::move(row));
    return cListItem(control, raw);
}

namespace {

// A numeric index is a 1-based position, any other is a key for RowByKey; both failures throw
// SubscriptOutOfRange.
pcListItem* FindRow(ListModel* model, const VIndex& Index) {
    if (Index.IsNumeric()) {
        const qint64 position = Index.Position();
        if (position < 1 || position > model->RowCount()) throw ControlError(ControlError::SubscriptOutOfRange);
        return model->RowAt(int(position - 1));
    }
    pcListItem* row = model->RowByKey(Index.Text());
    if (!row) throw ControlError(ControlError::SubscriptOutOfRange);
    return row;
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
    // A hot id left on the removed row would stay set, so it is cleared first.
    if (control->m_hotRowId == row->id) control->m_hotRowId = 0;
    // The model works with 0-based positions.
    control->m_model->RemoveRow(row->position);
}

// Only ControlError is caught, so a collection whose control is gone also answers false.
bool cListItems::Exists(const VIndex& Index) const {
    try {
        Item(Index);
        return true;
    } catch (const ControlError&) {
        return false;
    }
}

int cListItems::CountPerPage() const { return Control()->ListItemsPerPage(); }

namespace {

// A cell as a number: written in the locale's format (the list's own numbers carry its grouping),
// else in the C format; anything else, and NaN or infinity, is 0 so that the order stays total.
double SortNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    // Text not in the locale's format is tried in the C format, with "." as decimal point and no
    // grouping.
    if (!ok) value = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

}  // namespace

// Sorts the rows by one key column with the column's SortType and SortOrder; nothing happens when
// no column has a SortOrder.
void cListItems::SortItems() {
    ListView* control = Control();
    ListModel* model = control->m_model;
    const ListColumn* key = nullptr;
    int keyColumn = -1;
    // The sort key: the first column in display order whose SortOrder is set.
    QHeaderView* header = control->m_report->header();
    // Columns are checked in header order, so a column dragged to the front is chosen over one
    // earlier in the model.
    for (int visual = 0; visual < int(model->columns.size()); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && size_t(logical) < model->columns.size() && model->columns[size_t(logical)].sortOrder != 0) {
            key = &model->columns[size_t(logical)];
            keyColumn = logical;
            break;
        }
    }
    if (!key) return;
    const int type = key->sortType;
    // SortOrder 2 is descending; any other non-zero value ascending.
    const bool descending = key->sortOrder == 2;
    QItemSelectionModel* selection = control->m_report->selectionModel();
    const QLocale locale;
    // Column 0 reads the item text; others read cells[column - 1], with a missing cell giving an
    // empty string.
    auto cellText = [keyColumn](const pcListItem* row) {
        if (keyColumn == 0) return row->text;
        return keyColumn - 1 < row->cells.size() ? row->cells[keyColumn - 1] : QString();
    };
    // Each format is tried as a date-time, then as a date, then the locale's short date; text that
    // parses as none sorts as 1 January of year 100, so such rows group together ahead of ordinary
    // dates.
    auto asDate = [](const QString& text) {
        for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("M/d/yyyy"), QStringLiteral("d.M.yyyy"),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("M/d/yyyy h:mm:ss AP")}) {
            const QDateTime moment = QDateTime::fromString(text.trimmed(), format);
            if (moment.isValid()) return moment;
            const QDate date = QDate::fromString(text.trimmed(), format);
            if (date.isValid()) return QDateTime(date, QTime(0, 0));
        }
        const QDate locale = QLocale().toDate(text.trimmed(), QLocale::ShortFormat);
        if (locale.isValid()) return QDateTime(locale, QTime(0, 0));
        return QDateTime(QDate(100, 1, 1), QTime(0, 0));  // not a date
    };
    // Selection is read through the shared selection model; a row not displayed counts as
    // unselected.
    auto selected = [model, selection](const pcListItem* row) {
        const int display = model->DisplayRowOf(row);
        return display >= 0 && selection->isRowSelected(display, QModelIndex());
    };
    // Returns negative, zero or positive; an unknown SortType makes every pair equal.
    auto compare = [&](const pcListItem* a, const pcListItem* b) -> int {
        switch (type) {
            case ListView::SortText: return QString::compare(cellText(a), cellText(b), Qt::CaseSensitive);
            case ListView::SortTextNoCase: return QString::compare(cellText(a), cellText(b), Qt::CaseInsensitive);
            case ListView::SortNumeric: {
                const double x = SortNumber(cellText(a), locale), y = SortNumber(cellText(b), locale);
                return x < y ? -1 : x > y ? 1 : 0;
            }
            case ListView::SortDate: {
                const QDateTime x = asDate(cellText(a)), y = asDate(cellText(b));
                return x < y ? -1 : x > y ? 1 : 0;
            }
            // Icon index order; -1 for no icon sorts first when ascending.
            case ListView::SortIcon: return a->icon - b->icon;
            case ListView::SortChecked: return int(a->checked) - int(b->checked);
            case ListView::SortIndent: return a->indent - b->indent;
            case ListView::SortSelected: return int(selected(a)) - int(selected(b));
            case ListView::SortTag: return QString::compare(a->tag, b->tag);
            case ListView::SortItemData: return a->itemData < b->itemData ? -1 : a->itemData > b->itemData ? 1 : 0;
            default: return 0;
        }
    };
    // The sign becomes a strict ordering; descending tests order > 0, so equal keys stay equal in
    // both directions.
    model->Sort([&](const pcListItem* a, const pcListItem* b) {
        const int order = compare(a, b);
        return descending ? order > 0 : order < 0;
    });
}

// ---- cListItem ----

pcListItem* cListItem::Find() const {
    // Resolves the handle: throws ObjectUnloaded for a null control, and ItemDoesNotExist unless
    // the id is still in rowsById and maps to the same row object the handle was made with.
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    pcListItem* row = m_control->m_model->rowsById.value(m_rowId, nullptr);
    if (!row || row != m_row) throw ControlError(ControlError::ItemDoesNotExist);
    return row;
}

QString cListItem::Text() const { return Find()->text; }

void cListItem::setText(const QString& text) {
    pcListItem* row = Find();
    // RowChanged tells the model the row's data changed so the views redraw it.
    row->text = text;
    m_control->m_model->RowChanged(row);
}

// Read through ListModel::KeyOf rather than the field, since rows added without a key are marked
// autoKey.
QString cListItem::Key() const { return ListModel::KeyOf(Find()); }

// The key rules are left to ListModel::SetKey.
void cListItem::setKey(const QString& key) { m_control->m_model->SetKey(Find(), key); }

// The model's position is 0-based.
int cListItem::Index() const { return Find()->position + 1; }

OleColor cListItem::ForeColor() const { return Find()->foreColor; }

void cListItem::setForeColor(OleColor color) {
    pcListItem* row = Find();
    row->foreColor = color;
    m_control->m_model->RowChanged(row);
}

OleColor cListItem::BackColor() const { return Find()->backColor; }

void cListItem::setBackColor(OleColor color) {
    pcListItem* row = Find();
    row->backColor = color;
    m_control->m_model->RowChanged(row);
}

std::optional<QFont> cListItem::Font() const { return Find()->font; }

void cListItem::setFont(const std::optional<QFont>& font) {
    pcListItem* row = Find();
    row->font = font;
    m_control->m_model->RowChanged(row);
}

QString cListItem::ToolTipText() const { return Find()->toolTipText; }
// No RowChanged here: the tip text is read when a tip is next shown.
void cListItem::setToolTipText(const QString& text) { Find()->toolTipText = text; }
qint64 cListItem::ItemData() const { return Find()->itemData; }
void cListItem::setItemData(qint64 value) { Find()->itemData = value; }
QString cListItem::Tag() const { return Find()->tag; }
void cListItem::setTag(const QString& tag) { Find()->tag = tag; }
int cListItem::IconIndex() const { return Find()->icon; }

void cListItem::setIconIndex(int index) {
    pcListItem* row = Find();
    row->icon = index;
    m_control->m_model->RowChanged(row);
}

int cListItem::SmallIcon() const { return Find()->smallIcon; }
void cListItem::setSmallIcon(int index) { Find()->smallIcon = index; }
int cListItem::StateIconIndex() const { return Find()->stateIcon; }

void cListItem::setStateIconIndex(int index) {
    pcListItem* row = Find();
    row->stateIcon = index;
    m_control->m_model->RowChanged(row);
}

bool cListItem::Checked() const { return Find()->checked; }

void cListItem::setChecked(bool checked) {
    pcListItem* row = Find();
    row->checked = checked;
    m_control->m_model->RowChanged(row);
}

// The control holds one hot id, so at most one item is hot at a time.
bool cListItem::Hot() const { return Find()->id == m_control->m_hotRowId; }

// Setting hot replaces whichever row was hot; clearing changes nothing unless this row is the hot
// one.
void cListItem::setHot(bool hot) {
    pcListItem* row = Find();
    if (hot)
        m_control->m_hotRowId = row->id;
    else if (m_control->m_hotRowId == row->id)
        m_control->m_hotRowId = 0;
    m_control->CurrentView()->viewport()->update();
}

bool cListItem::Cut() const { return Find()->cut; }

void cListItem::setCut(bool cut) {
    pcListItem* row = Find();
    row->cut = cut;
    m_control->m_model->RowChanged(row);
}

int cListItem::Indent() const { return Find()->indent; }

void cListItem::setIndent(int indent) {
    pcListItem* row = Find();
    // Negative indents are stored as 0.
    row->indent = qMax(0, indent);
    m_control->m_model->RowChanged(row);
}

bool cListItem::Selected() const {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    // Read from the report's selection model, which the icon view shares.
    return display >= 0 && m_control->m_report->selectionModel()->isRowSelected(display, QModelIndex());
}

void cListItem::setSelected(bool selected) {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    if (display < 0) return;
    QItemSelectionModel* selection = m_control->m_report->selectionModel();
    const QModelIndex index = m_control->m_model->index(display, 0);
    auto flags = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows;
    // In single-select mode selecting clears the others first; deselecting never touches other
    // rows.
    if (selected && !m_control->m_settings.MultiSelect) flags |= QItemSelectionModel::Clear;
    selection->select(index, flags);
}

double cListItem::Top() const {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    if (display < 0) return 0;
    // visualRect is in viewport coordinates, so Top and left change with scrolling; a row not
    // displayed gives 0.
    return m_control->ToScale(m_control->CurrentView()->visualRect(m_control->m_model->index(display, 0)).top(), true);
}

double cListItem::left() const {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    if (display < 0) return 0;
    return m_control->ToScale(m_control->CurrentView()->visualRect(m_control->m_model->index(display, 0)).left());
}

// Icons move only where they can be placed freely.
void cListItem::setTop(double top) {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    if (display < 0 || m_control->m_settings.View == ListView::ViewReport || m_control->m_icons->movement() == QListView::Static)
        return;
    const QModelIndex index = m_control->m_model->index(display, 0);
    // visualRect is viewport-relative, so the scroll value is added back to keep the unchanged
    // coordinate in content coordinates: left 10 with horizontal scroll 50 gives x 60.
    const QPoint at(m_control->m_icons->visualRect(index).left() + m_control->m_icons->horizontalScrollBar()->value(),
                    int(std::lround(m_control->FromScale(top, true))));
    m_control->m_icons->PlaceAt(at, index);
}

void cListItem::setleft(double left) {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    if (display < 0 || m_control->m_settings.View == ListView::ViewReport || m_control->m_icons->movement() == QListView::Static)
        return;
    const QModelIndex index = m_control->m_model->index(display, 0);
    const QPoint at(int(std::lround(m_control->FromScale(left))),
                    m_control->m_icons->visualRect(index).top() + m_control->m_icons->verticalScrollBar()->value());
    m_control->m_icons->PlaceAt(at, index);
}

std::optional<cItemGroup> cListItem::Group() const {
    pcListItem* row = Find();
    // Group id 0, or a group that has since been removed, gives nullopt.
    if (!row->groupId || m_control->m_model->GroupIndexOf(row->groupId) < 0) return std::nullopt;
    return cItemGroup(m_control, row->groupId);
}

void cListItem::setGroup(const std::optional<cItemGroup>& group) {
    pcListItem* row = Find();
    qint64 id = 0;
    if (group) {
        // The group's Find throws when the group is gone; a group of another control throws
        // TypeMismatch.
        const auto [control, found] = group->Find();
        if (control != m_control) throw ControlError(ControlError::TypeMismatch);
        id = found->id;
    }
    row->groupId = id;
    // Stored always but applied only while grouping is on; cItemGroups::setEnabled calls
    // GroupsChanged when it is turned on.
    if (m_control->m_model->groupsEnabled) m_control->m_model->GroupsChanged();
}

cSubItems cListItem::SubItems() const {
    pcListItem* row = Find();
    // The subitems carry the same control, id and row pointer, and check them again on each call.
    return cSubItems(m_control, row->id, row);
}

void cListItem::StartEdit() {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    // Nothing happens when the row has no display position.
    if (display < 0) return;
    QAbstractItemView* view = m_control->CurrentView();
    const QModelIndex index = m_control->m_model->index(display, 0);
    view->setCurrentIndex(index);
    view->edit(index);
}

void cListItem::EnsureVisible() {
    pcListItem* row = Find();
    const int display = m_control->DisplayRowOf(row);
    // Nothing happens when the row has no display position.
    if (display >= 0) m_control->CurrentView()->scrollTo(m_control->m_model->index(display, 0));
}

// ---- cSubItems / cSubItem ----

cSubItem cSubItems::Item(int Index) const {
    const int count = Count();  // first: the control and the row still exist
    // 1-based over the columns after the first: with 4 columns, 1..3.
    if (Index < 1 || Index > count) throw ControlError(ControlError::SubscriptOutOfRange);
    return cSubItem(m_control, m_rowId, m_row, Index);
}

int cSubItems::Count() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    pcListItem* row = m_control->m_model->rowsById.value(m_rowId, nullptr);
    if (!row || row != m_row) throw ControlError(ControlError::ItemDoesNotExist);
    // Every column after the first has one subitem; no columns gives 0.
    return qMax(0, int(m_control->m_model->columns.size()) - 1);
}

pcListItem* cSubItem::Find() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    pcListItem* row = m_control->m_model->rowsById.value(m_rowId, nullptr);
    if (!row || row != m_row) throw ControlError(ControlError::ItemDoesNotExist);
    // Checked against the current column count, so a handle held across a column removal can throw
    // CellOutOfRange.
    if (m_cell < 1 || m_cell > int(m_control->m_model->columns.size()) - 1) throw ControlError(ControlError::CellOutOfRange);
    // Cells are grown on access so cells[m_cell - 1] is valid; even reading Caption can enlarge
    // row->cells.
    if (row->cells.size() < m_cell) row->cells.resize(m_cell);
    return row;
}

QString cSubItem::Caption() const { return Find()->cells[m_cell - 1]; }

void cSubItem::setCaption(const QString& caption) {
    pcListItem* row = Find();
    row->cells[m_cell - 1] = caption;
    m_control->m_model->RowChanged(row);
}

int cSubItem::IconIndex() const {
    pcListItem* row = Find();
    // An icon never set gives -1.
    return size_t(m_cell - 1) < row->cellIcons.size() ? row->cellIcons[size_t(m_cell - 1)] : -1;
}

void cSubItem::setIconIndex(int index) {
    pcListItem* row = Find();
    // New slots are filled with -1, meaning no icon, as IconIndex reads it.
    if (row->cellIcons.size() < size_t(m_cell)) row->cellIcons.resize(size_t(m_cell), -1);
    row->cellIcons[size_t(m_cell - 1)] = index;
    m_control->m_model->RowChanged(row);
}

bool cSubItem::ShowInTile() const {
    pcListItem* row = Find();
    return size_t(m_cell - 1) < row->showInTile.size() && row->showInTile[size_t(m_cell - 1)];
}

void cSubItem::setShowInTile(bool show) {
    pcListItem* row = Find();
    // New slots are filled with false.
    if (row->showInTile.size() < size_t(m_cell)) row->showInTile.resize(size_t(m_cell), false);
    row->showInTile[size_t(m_cell - 1)] = show;
    m_control->m_model->RowChanged(row);
}

int cSubItem::Index() const {
    // Called only for its checks; the number itself is the stored cell.
    Find();
    return m_cell;
}

// ---- cColumns / cColumn ----

std::optional<cColumn> cColumns::Add(const std::optional<VIndex>& Index, const std::optional<QString>& Key,
                                     const QString& Text, const std::optional<int>& SmallIcon, double Width) {
    // Column keys are compared exactly, with case, unlike groups and work areas. An empty or
    // absent key gets "H" plus the id.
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
    // Index names the key of an existing column and the new column goes before it: columns A, B, C
    // with Index "B" give place 1. An unknown key throws ObjectNotSet.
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
    // Width comes in scale units and becomes pixels; a negative result becomes 0.
    const int pixels = int(std::lround(control->FromScale(Width)));
    const qint64 id = column.id;
    model->InsertColumn(place, std::move(column));
    control->m_report->header()->resizeSection(place, qMax(0, pixels));
    // The new column changes the report's columns, so group rows are spanned again.
    control->ApplyGroupSpans();
    return cColumn(control, id);
}

namespace {

// A numeric index is a 1-based position, any other an exact key; both failures throw ObjectNotSet,
// not the SubscriptOutOfRange that rows use.
int FindColumn(ListModel* model, const VIndex& Index) {
    if (Index.IsNumeric()) {
        const qint64 position = Index.Position();
        if (position < 1 || position > qint64(model->columns.size())) throw ControlError(ControlError::ObjectNotSet);
        return int(position - 1);
    }
    const QString key = Index.Text();
    for (size_t i = 0; i < model->columns.size(); ++i)
        if (model->columns[i].key == key) return int(i);
    throw ControlError(ControlError::ObjectNotSet);
}

}  // namespace

cColumn cColumns::Item(const VIndex& Index) const {
    ListView* control = Control();
    return cColumn(control, control->m_model->columns[size_t(FindColumn(control->m_model, Index))].id);
}

int cColumns::Count() const { return int(Control()->m_model->columns.size()); }

bool cColumns::Exists(const VIndex& Index) const {
    try {
        Item(Index);
        return true;
    } catch (const ControlError&) {
        return false;
    }
}

void cColumns::Remove(const VIndex& Index) {
    ListView* control = Control();
    control->m_model->RemoveColumn(FindColumn(control->m_model, Index));
}

void cColumns::Clear() {
    ListView* control = Control();
    while (!control->m_model->columns.empty()) control->m_model->RemoveColumn(int(control->m_model->columns.size()) - 1);
}

// The handle keeps only the column id; the place is looked up on each call, so it follows
// insertions and removals.
std::pair<ListView*, int> cColumn::Find() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    const int place = m_control->m_model->ColumnIndexOf(m_id);
    if (place < 0) throw ControlError(ControlError::ObjectNotSet);
    return {m_control, place};
}

// Generates a getter and setter pair for a ListColumn field; each setter notifies the model
// through ColumnChanged.
#define COLUMN_FIELD(Getter, Setter, Type, field)                  \
    Type cColumn::Getter() const {                                 \
        const auto [control, place] = Find();                      \
        return control->m_model->columns[size_t(place)].field;     \
    }                                                              \
    void cColumn::Setter(Type value) {                             \
        const auto [control, place] = Find();                      \
        control->m_model->columns[size_t(place)].field = value;    \
        control->m_model->ColumnChanged(place);                    \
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

// The column's own current key is allowed; a key used by any other column throws KeyAlreadyUsed.
void cColumn::setKey(const QString& key) {
    const auto [control, place] = Find();
    for (size_t i = 0; i < control->m_model->columns.size(); ++i)
        if (int(i) != place && control->m_model->columns[i].key == key) throw ControlError(ControlError::KeyAlreadyUsed);
    control->m_model->columns[size_t(place)].key = key;
}

QString cColumn::Tag() const {
    const auto [control, place] = Find();
    return control->m_model->columns[size_t(place)].tag;
}

void cColumn::setTag(const QString& tag) {
    const auto [control, place] = Find();
    control->m_model->columns[size_t(place)].tag = tag;
}

double cColumn::Width() const {
    const auto [control, place] = Find();
    // The header section is looked up by model index, since the header's logical order is the
    // model's column order.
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
    // Clamped to 0..2.
    control->m_model->columns[size_t(place)].alignment = qBound(0, alignment, 2);
    control->m_model->ColumnChanged(place);
}

// Position is the 1-based place in the header's visual order; Index is the 1-based model place.
// They differ after a header drag.
int cColumn::Position() const {
    const auto [control, place] = Find();
    return control->m_report->header()->visualIndex(place) + 1;
}

void cColumn::setPosition(int position) {
    const auto [control, place] = Find();
    QHeaderView* header = control->m_report->header();
    // Clamped to the header: position 99 with 4 columns moves the section to visual index 3, the
    // last.
    const int to = qBound(0, position - 1, header->count() - 1);
    header->moveSection(header->visualIndex(place), to);
}

int cColumn::Index() const { return Find().second + 1; }

// ---- groups ----

cItemGroup cItemGroups::Add(const std::optional<VIndex>& Index, const std::optional<QString>& Key, const QString& Text) {
    // Groups take ids from the row counter. Keys equal after ListModel::Fold are duplicates; an
    // empty or absent key gets "C" plus the id; positions follow the same rules as
    // cListItems::Add.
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
    qint64 position = qint64(model->groups.size()) + 1;
    if (Index) {
        if (!Index->IsNumeric()) throw ControlError(ControlError::TypeMismatch);
        position = Index->Position();
    }
    if (position < 1) throw ControlError(ControlError::FailedToAddItem);
    position = qMin<qint64>(position, qint64(model->groups.size()) + 1);
    group.header = Text;
    const qint64 id = group.id;
    // groupKeys maps folded keys to ids and is kept in step with groups on each add, remove, clear
    // and key change.
    model->groupKeys.insert(ListModel::Fold(group.key), id);
    model->groups.insert(model->groups.begin() + (position - 1), std::move(group));
    if (model->groupsEnabled) model->GroupsChanged();
    return cItemGroup(control, id);
}

namespace {

// A numeric index is a 1-based position; text goes through the folded key map, and GroupIndexOf
// turns the id into the current place. Both failures throw SubscriptOutOfRange.
int FindGroup(ListModel* model, const VIndex& Index) {
    if (Index.IsNumeric()) {
        const qint64 position = Index.Position();
        if (position < 1 || position > qint64(model->groups.size())) throw ControlError(ControlError::SubscriptOutOfRange);
        return int(position - 1);
    }
    const auto it = model->groupKeys.constFind(ListModel::Fold(Index.Text()));
    const int place = it == model->groupKeys.constEnd() ? -1 : model->GroupIndexOf(*it);
    if (place < 0) throw ControlError(ControlError::SubscriptOutOfRange);
    return place;
}

}  // namespace

cItemGroup cItemGroups::Item(const VIndex& Index) const {
    ListView* control = Control();
    return cItemGroup(control, control->m_model->groups[size_t(FindGroup(control->m_model, Index))].id);
}

int cItemGroups::Count() const { return int(Control()->m_model->groups.size()); }

bool cItemGroups::Exists(const VIndex& Index) const {
    try {
        Item(Index);
        return true;
    } catch (const ControlError&) {
        return false;
    }
}

void cItemGroups::Remove(const VIndex& Index) {
    ListView* control = Control();
    ListModel* model = control->m_model;
    const int place = FindGroup(model, Index);
    model->groupKeys.remove(ListModel::Fold(model->groups[size_t(place)].key));
    const qint64 id = model->groups[size_t(place)].id;
    model->groups.erase(model->groups.begin() + place);
    // Rows of the removed group go back to group id 0, no group.
    for (const auto& row : model->rows)
        if (row->groupId == id) row->groupId = 0;
    // The views are updated whether or not grouping is on.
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

void cItemGroups::setEnabled(bool enabled) {
    ListView* control = Control();
    control->m_model->groupsEnabled = enabled;
    control->m_model->GroupsChanged();
}

// The pointer into groups stays valid only until a group is inserted or erased.
std::pair<ListView*, ListGroup*> cItemGroup::Find() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    const int place = m_control->m_model->GroupIndexOf(m_id);
    if (place < 0) throw ControlError(ControlError::ItemDoesNotExist);
    return {m_control, &m_control->m_model->groups[size_t(place)]};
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
    // Clamped to 0..2.
    group->align = qBound(0, align, 2);
    control->m_model->GroupsChanged();
}

int cItemGroup::state() const { return Find().second->state; }

void cItemGroup::setstate(int state) {
    const auto [control, group] = Find();
    group->state = state;
    control->m_model->GroupsChanged();
}

int cItemGroup::GroupType() const { return Find().second->groupType; }
// Stored without GroupsChanged.
void cItemGroup::setGroupType(int type) { Find().second->groupType = type; }
QString cItemGroup::Key() const { return Find().second->key; }

void cItemGroup::setKey(const QString& key) {
    const auto [control, group] = Find();
    ListModel* model = control->m_model;
    const QString folded = ListModel::Fold(key);
    // A key that folds to the group's own current key is allowed; the old map entry is dropped
    // before the new one is added.
    if (folded != ListModel::Fold(group->key) && model->groupKeys.contains(folded))
        throw ControlError(ControlError::KeyAlreadyUsed);
    model->groupKeys.remove(ListModel::Fold(group->key));
    group->key = key;
    model->groupKeys.insert(folded, group->id);
}

int cItemGroup::Index() const {
    const auto [control, group] = Find();
    return control->m_model->GroupIndexOf(group->id) + 1;
}

// ---- work areas ----

cWorkArea cWorkAreas::Add(double left, double Top, double Width, double Height, const std::optional<QString>& Key) {
    // Work-area keys are compared without case; an empty or absent key gets "W" plus the id. The
    // rectangle is converted from scale units on each axis and rounded.
    ListView* control = Control();
    ListModel* model = control->m_model;
    ListWorkArea area;
    area.id = ++g_workAreaIds;
    if (Key && !Key->isEmpty()) {
        for (const ListWorkArea& existing : model->workAreas)
            if (existing.key.compare(*Key, Qt::CaseInsensitive) == 0) throw ControlError(ControlError::KeyAlreadyUsed);
        area.key = *Key;
    } else {
        area.key = QStringLiteral("W") + QString::number(area.id);
    }
    area.rect = QRect(int(std::lround(control->FromScale(left))), int(std::lround(control->FromScale(Top, true))),
                      int(std::lround(control->FromScale(Width))), int(std::lround(control->FromScale(Height, true))));
    const qint64 id = area.id;
    model->workAreas.push_back(std::move(area));
    // Work areas make icon movement free in ApplyView, which also schedules their layout.
    if (control->m_settings.View != ListView::ViewReport) control->ApplyView();
    return cWorkArea(control, id);
}

namespace {

// A numeric index is a 1-based position, any other a key compared without case; both failures
// throw SubscriptOutOfRange.
int FindWorkArea(ListModel* model, const VIndex& Index) {
    if (Index.IsNumeric()) {
        const qint64 position = Index.Position();
        if (position < 1 || position > qint64(model->workAreas.size())) throw ControlError(ControlError::SubscriptOutOfRange);
        return int(position - 1);
    }
    for (size_t i = 0; i < model->workAreas.size(); ++i)
        if (model->workAreas[i].key.compare(Index.Text(), Qt::CaseInsensitive) == 0) return int(i);
    throw ControlError(ControlError::SubscriptOutOfRange);
}

}  // namespace

cWorkArea cWorkAreas::Item(const VIndex& Index) const {
    ListView* control = Control();
    return cWorkArea(control, control->m_model->workAreas[size_t(FindWorkArea(control->m_model, Index))].id);
}

int cWorkAreas::Count() const { return int(Control()->m_model->workAreas.size()); }

void cWorkAreas::Remove(const VIndex& Index) {
    ListView* control = Control();
    control->m_model->workAreas.erase(control->m_model->workAreas.begin() + FindWorkArea(control->m_model, Index));
    // ApplyView redoes the icon movement and layout without the removed area.
    if (control->m_settings.View != ListView::ViewReport) control->ApplyView();
}

void cWorkAreas::Clear() {
    ListView* control = Control();
    control->m_model->workAreas.clear();
    if (control->m_settings.View != ListView::ViewReport) control->ApplyView();
}

// Linear search by id; the pointer stays valid only until workAreas changes.
std::pair<ListView*, ListWorkArea*> cWorkArea::Find() const {
    if (!m_control) throw ControlError(ControlError::ObjectUnloaded);
    for (ListWorkArea& area : m_control->m_model->workAreas)
        if (area.id == m_id) return {m_control, &area};
    throw ControlError(ControlError::ItemDoesNotExist);
}

double cWorkArea::left() const { const auto [c, a] = Find(); return c->ToScale(a->rect.left()); }
double cWorkArea::Top() const { const auto [c, a] = Find(); return c->ToScale(a->rect.top(), true); }
double cWorkArea::Width() const { const auto [c, a] = Find(); return c->ToScale(a->rect.width()); }
double cWorkArea::Height() const { const auto [c, a] = Find(); return c->ToScale(a->rect.height(), true); }

void cWorkArea::setleft(double value) {
    const auto [c, a] = Find();
    // moveLeft keeps the width and setWidth keeps the left edge; each change schedules a new
    // layout.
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
    // The place comes from the pointer's distance into the vector, 1-based.
    return int(a - c->m_model->workAreas.data()) + 1;
}
