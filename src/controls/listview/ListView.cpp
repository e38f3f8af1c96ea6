// SPDX-License-Identifier: GPL-3.0-or-later
// The list view widget: its two Qt views, its settings and properties, and its image lists.

#include "controls/listview/ListView.h"

#include "controls/ScaleModes.h"
#include "controls/SystemColors.h"
#include "controls/cImageList.h"
#include "controls/listview/ListDelegate.h"
#include "controls/listview/ListModel.h"
#include "controls/listview/ListViewViews.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>

namespace {

// Program-wide counters shared by every ListView; rows and groups draw from the same counter, so a
// row and a group never get the same ID. Both are only ever pre-incremented, so the first ID
// handed out is 1 and 0 is never issued, which lets m_hotRowId start at 0 and match no row.
qint64 g_rowIds = 0;  // rows and groups
qint64 g_columnIds = 0;

}  // namespace

qint64 ListView::NextRowId() { return ++g_rowIds; }

qint64 ListView::NextColumnId() { return ++g_columnIds; }

// A type of the control's own, so a drop target can tell rows dragged from a list view apart from
// ordinary text or files.
QString ListView::DragMimeType() { return QStringLiteral("application/x-tallyview-listview-rows"); }

// The model inserts all count rows as one change; fill is called once per new row with its index
// in the batch.
void ListView::AppendRows(int count, const std::function<void(int index, pcListItem& row)>& fill) {
    m_model->AppendRows(count, fill);
}

// One model and one delegate serve both views, so rows, colours and editing look the same in every
// view mode.
ListView::ListView(QWidget* parent, const ListViewSettings& settings) : QWidget(parent), m_settings(settings) {
    m_model = new ListModel(this);
    auto* delegate = new ListDelegate(this, this);

    m_report = new ReportView(this);
    m_report->setModel(m_model);
    m_report->setItemDelegate(delegate);
    // The tree view is used as a flat table: no expand decorations and no expansion, one row per
    // model row.
    m_report->setRootIsDecorated(false);
    m_report->setItemsExpandable(false);
    m_report->setUniformRowHeights(true);
    m_report->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_report->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_report->header()->setStretchLastSection(false);
    m_report->header()->setSectionsClickable(true);
    // Qt's own header sorting stays off; a header click only raises ColumnClick below.
    m_report->setSortingEnabled(false);

    m_icons = new IconView(this);
    m_icons->setModel(m_model);
    // The icon view uses the report's selection model, so the selection and current row survive a
    // switch between view modes.
    m_icons->setSelectionModel(m_report->selectionModel());
    m_icons->setItemDelegate(delegate);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setUniformItemSizes(false);

    // The stack holds both views and shows one at a time; ApplyView chooses which one.
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_report);
    m_stack->addWidget(m_icons);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_report);

    // Both views and their viewports are filtered so eventFilter sees their keys and mouse events;
    // mouse tracking makes moves without a pressed button reach it too.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        view->viewport()->setMouseTracking(true);
    }
    connect(m_report->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Ignores clicks while the header is not clickable and clicks on a section the model has
        // no column for.
        if (!m_report->header()->sectionsClickable() || size_t(section) >= m_model->columns.size()) return;
        emit ColumnClick(cColumn(this, m_model->columns[size_t(section)].id));
    });
    // A reset rebuilds every row, so group spans and work-area positions must be worked out again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        ApplyGroupSpans();
        ScheduleWorkAreaLayout();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { ScheduleWorkAreaLayout(); });

    // Hover selection: after 400 ms on one row, that row becomes current. If the row was removed
    // meanwhile, rowsById gives nullptr, the index is invalid and nothing happens; TrackSelect is
    // checked again when the timer fires.
    m_trackTimer = new QTimer(this);
    m_trackTimer->setSingleShot(true);
    m_trackTimer->setInterval(400);
    connect(m_trackTimer, &QTimer::timeout, this, [this] {
        const QModelIndex index = ModelIndexOf(m_model->rowsById.value(m_hotRowId, nullptr));
        if (index.isValid() && m_settings.TrackSelect) CurrentView()->setCurrentIndex(index);
    });
    // With a zero interval the work-area layout runs once control returns to the event loop, not
    // inside the call that asked for it.
    m_workAreaTimer = new QTimer(this);
    m_workAreaTimer->setSingleShot(true);
    m_workAreaTimer->setInterval(0);
    connect(m_workAreaTimer, &QTimer::timeout, this, [this] { LayoutWorkAreas(); });

    // User mode keeps the mode that was in force before it; at construction there is none, so User
    // falls back to twips.
    m_scaleModeInForce = m_settings.ScaleMode == ScaleModes::User ? ScaleModes::Twips : m_settings.ScaleMode;
    // Called last because every setter touches the views, model and timers created above.
    ApplySettings();
}

ListView::~ListView() {
    // Handles find their control through a guarded pointer and raise "Object has been
    // unloaded." from now on.
}

// setEnabled and setFont here are the control's own: they change the inner views, not this widget.
// setBackgroundPicture runs after the colours because it calls ApplyColors again, and
// HeaderTrackSelect runs after HeaderButtons, so its value decides whether header sections are
// clickable.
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

// The report view for ViewReport; the icon view serves the other four modes.
QAbstractItemView* ListView::CurrentView() const {
    return m_settings.View == ViewReport ? static_cast<QAbstractItemView*>(m_report)
                                         : static_cast<QAbstractItemView*>(m_icons);
}

QAbstractItemView* ListView::hWndListView() const { return CurrentView(); }

// The in-place editor is a QLineEdit inside the visible view's viewport. Focus anywhere else, or
// on another kind of widget, gives nullptr.
QWidget* ListView::hWndEdit() const {
    QWidget* focus = QApplication::focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(focus);
    return edit && CurrentView()->viewport()->isAncestorOf(edit) ? edit : nullptr;
}

// Converts with m_scaleModeInForce, not the stored ScaleMode, so while ScaleMode is User the last
// other mode still applies.
double ListView::ToScale(double pixels, bool vertical) const {
    return ScaleModes::FromPixels(pixels, m_scaleModeInForce,
                                  vertical ? ScaleModes::Axis::Vertical : ScaleModes::Axis::Horizontal);
}

double ListView::FromScale(double value, bool vertical) const {
    return ScaleModes::ToPixels(value, m_scaleModeInForce,
                                vertical ? ScaleModes::Axis::Vertical : ScaleModes::Axis::Horizontal);
}

// ---- properties ----

void ListView::setView(int view) {
    // Out-of-range views are clamped, for example 7 becomes 4 (tile) and -1 becomes 0 (icon).
    m_settings.View = qBound(0, view, 4);
    ApplyView();
}

void ListView::ApplyView() {
    const int view = m_settings.View;
    if (view == ViewReport) {
        m_stack->setCurrentWidget(m_report);
        setFocusProxy(m_report);
    } else {
        // List mode flows top to bottom and wraps into columns; the icon modes flow left to right
        // and wrap into rows. Only large icons wrap their text.
        m_icons->setViewMode(view == ViewList ? QListView::ListMode : QListView::IconMode);
        m_icons->setFlow(view == ViewList ? QListView::TopToBottom : QListView::LeftToRight);
        m_icons->setWrapping(true);
        m_icons->setWordWrap(view == ViewIcon);
        // Large icons use the large list, tiles the tile list, small icons and list mode the small
        // list.
        const QSize iconSize = view == ViewIcon   ? ImageSizeFor(ImlLarge)
                               : view == ViewTile ? ImageSizeFor(ImlTile)
                                                  : ImageSizeFor(ImlSmall);
        m_icons->setIconSize(iconSize);
        // Icons move freely only with work areas or with AutoArrange off, and never in list mode;
        // with AutoArrange on and no work areas the movement is static.
        const bool freeMovement = !m_model->workAreas.empty() || !m_settings.AutoArrange;
        m_icons->setMovement(view == ViewList || !freeMovement ? QListView::Static : QListView::Free);
        m_icons->setSpacing(view == ViewIcon ? 4 : 1);
        // A fixed grid needs both spacings set above zero and an icon or small-icon view; QSize()
        // removes the grid otherwise.
        if (m_iconSpaceX > 0 && m_iconSpaceY > 0 && (view == ViewIcon || view == ViewSmallIcon))
            m_icons->setGridSize(QSize(m_iconSpaceX, m_iconSpaceY));
        else
            m_icons->setGridSize(QSize());
        // Every row is visited so rows hidden in list mode are shown again in the other modes; the
        // rows for which GroupOfDisplay returns a group are hidden only in list mode.
        for (int r = 0; r < m_model->rowCount(); ++r)
            m_icons->setRowHidden(r, view == ViewList && m_model->GroupOfDisplay(r) != nullptr);
        m_stack->setCurrentWidget(m_icons);
        setFocusProxy(m_icons);
        m_icons->doItemsLayout();
    }
    // Must follow the movement setting above, since ApplyDragDrop forces static movement while
    // dragging is on.
    ApplyDragDrop();
    ApplyEditTriggers();
    m_model->RefreshAll();
    ScheduleWorkAreaLayout();
}

void ListView::setMultiSelect(bool value) {
    m_settings.MultiSelect = value;
    // Both views get the mode because they share one selection model.
    const auto mode = value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    m_report->setSelectionMode(mode);
    m_icons->setSelectionMode(mode);
}

void ListView::setLabelEdit(bool value) {
    m_settings.LabelEdit = value;
    ApplyEditTriggers();
}

void ListView::ApplyEditTriggers() {
    // With LabelEdit on, editing starts with the platform's edit key or a click on an already
    // selected item.
    const auto triggers = m_settings.LabelEdit ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                               : QAbstractItemView::NoEditTriggers;
    m_report->setEditTriggers(triggers);
    m_icons->setEditTriggers(triggers);
}

void ListView::setFullRowSelect(bool value) {
    m_settings.FullRowSelect = value;
    // Draws the focus frame across the whole row instead of the first cell only.
    m_report->setAllColumnsShowFocus(value);
    m_report->viewport()->update();
}

void ListView::setHideSelection(bool value) {
    m_settings.HideSelection = value;
    CurrentView()->viewport()->update();
}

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

// Stopping the timer keeps a hover begun before the change from still selecting a row.
void ListView::setTrackSelect(bool value) {
    m_settings.TrackSelect = value;
    if (!value) m_trackTimer->stop();
}

void ListView::setOneClickActivate(bool value) { m_settings.OneClickActivate = value; }

void ListView::setItemBorderSelect(bool value) {
    m_settings.ItemBorderSelect = value;
    m_icons->viewport()->update();
}

void ListView::setAutoArrange(bool value) {
    m_settings.AutoArrange = value;
    // The report view has no use for it; ApplyView reads the setting again when an icon view is
    // shown.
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
    // NoScrollBar hides both bars of both views; FlatScrollBar is applied as a style sheet on each
    // bar.
    const auto policy = m_settings.NoScrollBar ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    for (QAbstractScrollArea* area :
         {static_cast<QAbstractScrollArea*>(m_report), static_cast<QAbstractScrollArea*>(m_icons)}) {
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

void ListView::setHeaderButtons(bool value) {
    m_settings.HeaderButtons = value;
    m_report->header()->setSectionsClickable(value);
}

// The second header setting works on the same push-button style in the opposite sense, and
// adds hot tracking of the header items.
void ListView::setHeaderTrackSelect(bool value) {
    // This writes the same clickable flag as setHeaderButtons, so the later call wins: with both
    // settings true (the defaults) in ApplySettings' order, sections end up not clickable and
    // ColumnClick is not raised.
    m_settings.HeaderTrackSelect = value;
    m_report->header()->setSectionsClickable(!value);
    m_report->header()->setHighlightSections(value);
}

void ListView::setHeaderDragDrop(bool value) {
    // Not part of ListViewSettings, so ApplySettings leaves it alone.
    m_headerDragDrop = value;
    m_report->header()->setSectionsMovable(value);
}

void ListView::ApplyHeader() { m_report->header()->setVisible(!m_settings.NoColumnHeaders); }

void ListView::setDoubleBuffer(bool value) { m_settings.DoubleBuffer = value; }

// The model redraws every cell so sub-item images appear or disappear at once.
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

void ListView::ApplyColors() {
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        QPalette palette = view->palette();
        // OLE colours are resolved against the application palette; a colour that gives an invalid
        // QColor leaves that palette entry as it was.
        const QColor fore = TranslateColor(m_settings.ForeColor, QApplication::palette());
        const QColor back = TranslateColor(m_settings.BackColor, QApplication::palette());
        if (fore.isValid()) palette.setColor(QPalette::Text, fore);
        if (back.isValid()) palette.setColor(QPalette::Base, back);
        view->setPalette(palette);
        // The viewport fills its own background only when no picture is loaded; a file that failed
        // to load gives a null pixmap, so the fill stays on.
        view->viewport()->setAutoFillBackground(m_backgroundPicture.isNull());
    }
    // The header's empty end is the header's colour, not the window's behind the control.
    QPalette header = m_report->header()->palette();
    // The button colour is used so the empty end of the header matches its sections.
    header.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    m_report->header()->setPalette(header);
    m_model->RefreshAll();
}

void ListView::setEnabled(bool value) {
    m_settings.Enabled = value;
    // Only the inner views are disabled; the model refresh redraws the rows in their disabled
    // look.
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

void ListView::ApplyFrame() {
    for (QFrame* frame : {static_cast<QFrame*>(m_report), static_cast<QFrame*>(m_icons)}) {
        // A BorderStyle of zero or less means no frame. A flat appearance or a thin border gives a
        // one-pixel plain box. Otherwise, for example Appearance 1 with BorderStyle 1, the frame
        // is a two-pixel sunken panel.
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
    // Clamped to 0..7. Choosing User keeps the previous mode in force, so going from mode 3 to
    // User still converts in mode 3.
    m_settings.ScaleMode = qBound(0, mode, 7);
    if (m_settings.ScaleMode != ScaleModes::User) m_scaleModeInForce = m_settings.ScaleMode;
}

void ListView::setFont(const QFont& font) {
    m_settings.Font = font;
    m_report->setFont(font);
    m_report->header()->setFont(font);
    m_icons->setFont(font);
}

void ListView::setBackgroundPicture(const QString& fileName) {
    m_settings.BackgroundPicture = fileName;
    // An empty name clears the picture; ApplyColors then turns the viewport background fill back
    // on.
    m_backgroundPicture = fileName.isEmpty() ? QPixmap() : QPixmap(fileName);
    ApplyColors();
    CurrentView()->viewport()->update();
}

void ListView::setTileBackgroundPicture(bool value) {
    m_settings.TileBackgroundPicture = value;
    CurrentView()->viewport()->update();
}

void ListView::setBackgroundPictureXOffset(int percent) {
    // The offset is only stored as a percentage; the repaint uses it.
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

void ListView::ApplyDragDrop() {
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        // Any non-zero mode switches dragging or dropping on. Both on gives DragDrop, one of them
        // DragOnly or DropOnly, neither NoDragDrop.
        view->setDragEnabled(m_settings.OLEDragMode != 0);
        view->setAcceptDrops(m_settings.OLEDropMode != 0);
        view->viewport()->setAcceptDrops(m_settings.OLEDropMode != 0);
        view->setDropIndicatorShown(m_settings.OLEDropMode != 0);
        view->setDragDropMode(m_settings.OLEDragMode != 0 && m_settings.OLEDropMode != 0 ? QAbstractItemView::DragDrop
                              : m_settings.OLEDragMode != 0                              ? QAbstractItemView::DragOnly
                              : m_settings.OLEDropMode != 0                              ? QAbstractItemView::DropOnly
                                                            : QAbstractItemView::NoDragDrop);
    }
    // Free icon movement would drag icons around instead of starting the host's drag.
    if (m_settings.View != ViewReport && m_settings.OLEDragMode != 0) m_icons->setMovement(QListView::Static);
}

// Without an explicit spacing this is the current grid width, which is -1 when no grid is set.
int ListView::IconSpaceX() const { return m_iconSpaceX > 0 ? m_iconSpaceX : m_icons->gridSize().width(); }
int ListView::IconSpaceY() const { return m_iconSpaceY > 0 ? m_iconSpaceY : m_icons->gridSize().height(); }

void ListView::setIconSpaceX(int pixels) {
    // A value of zero or less removes the custom grid the next time ApplyView runs.
    m_iconSpaceX = pixels;
    if (m_settings.View != ViewReport) ApplyView();
}

void ListView::setIconSpaceY(int pixels) {
    m_iconSpaceY = pixels;
    if (m_settings.View != ViewReport) ApplyView();
}

void ListView::setTileViewItemLines(int lines) {
    // Negative line counts become 0; only the tile view needs a new layout.
    m_tileLines = qMax(0, lines);
    if (m_settings.View == ViewTile) m_icons->doItemsLayout();
}

// A null list passes handle 0, which empties the slot.
void ListView::setImageList(int kind, const cImageList* list) { setImageList(kind, list ? list->hIml() : 0); }

void ListView::setImageList(int kind, qintptr hIml) {
    int slot = -1;
    // The five kinds map to the five slots of m_imageLists; any other kind is ignored.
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
    // Icon sizes in ApplyView come from the lists, so the icon view is set up again before the
    // rows are redrawn.
    if (m_settings.View != ViewReport) ApplyView();
    m_model->RefreshAll();
}

QPixmap ListView::ImageFor(int kind, int index) const {
    if (index < 0) return {};
    // Any kind other than the first four uses slot 4, the tile list.
    const int slot = kind == ImlLarge          ? 0
                     : kind == ImlSmall        ? 1
                     : kind == ImlState        ? 2
                     : kind == ImlColumnHeader ? 3
                                               : 4;
    // A slot whose handle no longer resolves to a list gives an empty pixmap, just like an empty
    // slot.
    const cImageList* list = cImageList::FromHandle(m_imageLists[slot]);
    return list ? list->ItemPicture(index) : QPixmap();
}

QSize ListView::ImageSizeFor(int kind) const {
    const int slot = kind == ImlLarge          ? 0
                     : kind == ImlSmall        ? 1
                     : kind == ImlState        ? 2
                     : kind == ImlColumnHeader ? 3
                                               : 4;
    if (const cImageList* list = cImageList::FromHandle(m_imageLists[slot]))
        return {list->IconSizeX(), list->IconSizeY()};
    // Without a list, large and tile images default to 32×32 and the others to 16×16.
    return kind == ImlLarge || kind == ImlTile ? QSize(32, 32) : QSize(16, 16);
}
