/*
 * Declares a list view widget and the object model reached through it: plain structs hold the
 * rows, columns, groups and work areas, and small handle and collection classes give access to
 * them. A handle stores a QPointer to the control plus an id, and some handles also keep a row
 * pointer; its private Find looks the data up again through the control. Collections come from
 * ListView's Columns, ListItems, ItemGroups and WorkAreas, and each collection makes the handles
 * for its own kind. ListViewSettings holds the form-stored properties, and most inline getters
 * read them from m_settings. The widget keeps one ListModel, a QTreeView-based view, a
 * QListView-based view and a stacked layout, all reached through pointers.
 */
#pragma once

#include "OleColor.h"
#include "VIndex.h"

#include <QFont>
#include <QIcon>
#include <QMimeData>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <variant>
#include <vector>

class cImageList;
class ListModel;
class ListView;
class QAbstractItemView;
class QListView;
class QStackedLayout;
class QTreeView;
// Only names are declared here. The header uses these types through pointers alone, or as template
// arguments in those pointer types.
template <class Base>
class ListViewItemView;

// The data of one row, owned by its control.
struct pcListItem {
    // Handles find a row by this id, not by position; cListItem copies it into m_rowId when it is
    // made. Values come from ListView::NextRowId.
    qint64 id = 0;
    QString key;           // empty with autoKey: the key is "C" and the id, made when asked for
    bool autoKey = false;
    QString text;
    // Sub-items 1.. (column 2 onwards), kept in the row itself up to four: a list of many
    // thousands of rows is one allocation less per row.
    QVarLengthArray<QString, 4> cells;
    std::vector<int> cellIcons;      // image index per sub-item, -1 for none
    std::vector<bool> showInTile;    // per sub-item
    // -1 by default, as are smallIcon and stateIcon, the same value cellIcons uses for no image.
    int icon = -1;
    int smallIcon = -1;
    int stateIcon = -1;
    OleColor backColor = OleColors::Default;
    OleColor foreColor = OleColors::Default;
    // Holds no value unless the row is given a font of its own; Font() and setFont() pass the
    // optional through as is.
    std::optional<QFont> font;
    QString toolTipText;
    QString tag;
    qint64 itemData = 0;
    int indent = 0;
    bool checked = false;
    bool cut = false;
    qint64 groupId = 0;  // 0: in no group
    int position = 0;    // current 0-based position
};

// cColumn handles reach this by id through Find, which returns the control and an int. The column
// width is not a field here.
struct ListColumn {
    qint64 id = 0;
    QString key;
    QString caption;
    int smallIcon = -1;
    int alignment = 0;  // 0 left, 1 centre, 2 right
    int iconIndex = -1;
    bool imageOnRight = false;
    int sortOrder = 0;  // 0 none, 1 ascending, 2 descending
    int sortType = 0;
    qint64 itemData = 0;
    QString tag;
};

// cItemGroup::Find hands back a pointer to this struct. Rows name their group through
// pcListItem::groupId.
struct ListGroup {
    qint64 id = 0;
    QString key;
    QString header;
    int align = 0;      // 0 left, 1 centre, 2 right
    int state = 0;      // GroupStateCollapsed, GroupStateHidden
    int groupType = 0;
};

// The rect is stored in pixels, but cWorkArea reads and writes left, Top, Width and Height as
// doubles in ScaleMode units, so values are converted on each access.
struct ListWorkArea {
    qint64 id = 0;
    QString key;
    QRect rect;  // pixels
    qint64 itemData = 0;
    QString tag;
};

// ---- handles: light views that find their control (and row or column) again on every use ----

class cColumn {
public:
    QString Text() const;
    void setText(const QString& text);
    QString Key() const;
    void setKey(const QString& key);
    double Width() const;  // ScaleMode units
    void setWidth(double width);
    int Alignment() const;
    void setAlignment(int alignment);
    int IconIndex() const;
    void setIconIndex(int index);
    bool ImageOnRight() const;
    void setImageOnRight(bool value);
    int SortOrder() const;
    void setSortOrder(int order);
    int SortType() const;
    void setSortType(int type);
    int Position() const;  // 1-based display order
    void setPosition(int position);
    qint64 ItemData() const;
    void setItemData(qint64 value);
    QString Tag() const;
    void setTag(const QString& tag);
    int Index() const;  // 1-based place in the column table

private:
    friend class cColumns;
    friend class ListView;
    // Private, so only the class itself and its friends cColumns and ListView can make column
    // handles.
    cColumn(ListView* control, qint64 id) : m_control(control), m_id(id) {}
    // Gives the control together with an int for the column matching m_id. m_control is a
    // QPointer, so it reads as null once the ListView has been destroyed.
    std::pair<ListView*, int> Find() const;
    QPointer<ListView> m_control;
    qint64 m_id;
};

// Holds nothing but the control pointer. Count, Item and the other members work on the control's
// column data at the moment of each call.
class cColumns {
public:
    // Index: the key of the column before which the new one goes; Width in ScaleMode units.
    std::optional<cColumn> Add(const std::optional<VIndex>& Index = {},
                               const std::optional<QString>& Key = {}, const QString& Text = {},
                               const std::optional<int>& SmallIcon = {}, double Width = 0);
    cColumn Item(const VIndex& Index) const;
    int Count() const;
    bool Exists(const VIndex& Index) const;
    void Remove(const VIndex& Index);
    void Clear();

private:
    friend class ListView;
    explicit cColumns(ListView* control) : m_control(control) {}
    // Turns the QPointer into a plain pointer for the other members. This is where a destroyed
    // control shows up as null.
    ListView* Control() const;
    QPointer<ListView> m_control;
};

// Points at one cell of one row. It keeps both the row id and a raw row pointer, and m_cell says
// which sub-item it is.
class cSubItem {
public:
    QString Caption() const;
    void setCaption(const QString& caption);
    int IconIndex() const;
    void setIconIndex(int index);
    bool ShowInTile() const;
    void setShowInTile(bool show);
    int Index() const;

private:
    friend class cSubItems;
    cSubItem(ListView* control, qint64 rowId, pcListItem* row, int cell)
        : m_control(control), m_rowId(rowId), m_row(row), m_cell(cell) {}
    // Returns the row as a pcListItem pointer. Both m_rowId and the cached m_row are available to
    // it.
    pcListItem* Find() const;
    QPointer<ListView> m_control;
    qint64 m_rowId;
    pcListItem* m_row;
    int m_cell;
};

// Made only by cListItem, its friend, from that handle's control, row id and row pointer. The
// cSubItem handles it hands out therefore share those three values.
class cSubItems {
public:
    cSubItem Item(int Index) const;
    int Count() const;

private:
    friend class cListItem;
    cSubItems(ListView* control, qint64 rowId, pcListItem* row)
        : m_control(control), m_rowId(rowId), m_row(row) {}
    QPointer<ListView> m_control;
    qint64 m_rowId;
    pcListItem* m_row;
};

class cItemGroup;

// A handle to one row. Most properties map to pcListItem fields. Hot and Selected have no field in
// the row, and Index follows the row's current position.
class cListItem {
public:
    QString Text() const;
    void setText(const QString& text);
    QString Key() const;
    void setKey(const QString& key);
    int Index() const;  // 1-based current position
    OleColor ForeColor() const;
    void setForeColor(OleColor color);
    OleColor BackColor() const;
    void setBackColor(OleColor color);
    std::optional<QFont> Font() const;
    void setFont(const std::optional<QFont>& font);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    qint64 ItemData() const;
    void setItemData(qint64 value);
    QString Tag() const;
    void setTag(const QString& tag);
    int IconIndex() const;
    void setIconIndex(int index);
    int SmallIcon() const;
    void setSmallIcon(int index);
    int StateIconIndex() const;
    void setStateIconIndex(int index);
    bool Checked() const;
    void setChecked(bool checked);
    bool Hot() const;
    void setHot(bool hot);
    bool Cut() const;
    void setCut(bool cut);
    int Indent() const;
    void setIndent(int indent);
    bool Selected() const;
    void setSelected(bool selected);
    double Top() const;   // ScaleMode units, relative to the list's client area
    void setTop(double top);
    double left() const;
    void setleft(double left);
    // Returns an optional, so a row outside any group can answer with no value.
    // pcListItem::groupId is 0 in that case.
    std::optional<cItemGroup> Group() const;
    void setGroup(const std::optional<cItemGroup>& group);
    cSubItems SubItems() const;
    void StartEdit();
    void EnsureVisible();

    // Compares row ids only. Two handles that differ in control pointer or cached row pointer
    // still count as equal when the ids match.
    bool operator==(const cListItem& other) const { return m_rowId == other.m_rowId; }

private:
    friend class cListItems;
    friend class ListView;
    friend class ListModel;
    friend class ListViewBehaviour;
    // Reads row->id right away, so row must not be null. Only the listed friends can make row
    // handles.
    cListItem(ListView* control, pcListItem* row) : m_control(control), m_rowId(row->id), m_row(row) {}
    pcListItem* Find() const;
    QPointer<ListView> m_control;
    qint64 m_rowId;
    pcListItem* m_row;
};

// Like cColumns, it holds only the control pointer and reads the control's rows on every call.
class cListItems {
public:
    // Index: the 1-based position the row takes (missing: last).
    cListItem Add(const std::optional<VIndex>& Index = {}, const std::optional<QString>& Key = {},
                  const QString& Text = {}, const std::optional<int>& Icon = {},
                  const std::optional<int>& SmallIcon = {});
    cListItem Item(const VIndex& Index) const;
    int Count() const;
    void Clear();
    void Remove(const VIndex& Index);
    bool Exists(const VIndex& Index) const;
    int CountPerPage() const;
    void SortItems();

private:
    friend class ListView;
    explicit cListItems(ListView* control) : m_control(control) {}
    ListView* Control() const;
    QPointer<ListView> m_control;
};

// These values are distinct bits, 1 and 2, and they are the meanings of ListGroup::state.
constexpr int GroupStateCollapsed = 1;
constexpr int GroupStateHidden = 2;

// Keeps the control and the group id. Find returns a pointer to the matching ListGroup alongside
// the control.
class cItemGroup {
public:
    QString Header() const;
    void setHeader(const QString& header);
    int Align() const;
    void setAlign(int align);
    int state() const;
    void setstate(int state);
    int GroupType() const;
    void setGroupType(int type);
    QString Key() const;
    void setKey(const QString& key);
    int Index() const;

private:
    friend class cItemGroups;
    friend class cListItem;
    cItemGroup(ListView* control, qint64 id) : m_control(control), m_id(id) {}
    std::pair<ListView*, ListGroup*> Find() const;
    QPointer<ListView> m_control;
    qint64 m_id;
};

// Besides the groups themselves, this collection carries the control's grouped-display switch
// through Enabled and setEnabled.
class cItemGroups {
public:
    cItemGroup Add(const std::optional<VIndex>& Index = {}, const std::optional<QString>& Key = {},
                   const QString& Text = {});
    cItemGroup Item(const VIndex& Index) const;
    int Count() const;
    bool Exists(const VIndex& Index) const;
    void Remove(const VIndex& Index);
    void Clear();
    // Grouped display on or off.
    bool Enabled() const;
    void setEnabled(bool enabled);

private:
    friend class ListView;
    explicit cItemGroups(ListView* control) : m_control(control) {}
    ListView* Control() const;
    QPointer<ListView> m_control;
};

// Every position and size accessor uses doubles in ScaleMode units, while the stored
// ListWorkArea::rect is in pixels.
class cWorkArea {
public:
    double left() const;
    void setleft(double value);
    double Top() const;
    void setTop(double value);
    double Width() const;
    void setWidth(double value);
    double Height() const;
    void setHeight(double value);
    QString Key() const;
    void setKey(const QString& key);
    qint64 ItemData() const;
    void setItemData(qint64 value);
    QString Tag() const;
    void setTag(const QString& tag);
    int Index() const;

private:
    friend class cWorkAreas;
    cWorkArea(ListView* control, qint64 id) : m_control(control), m_id(id) {}
    std::pair<ListView*, ListWorkArea*> Find() const;
    QPointer<ListView> m_control;
    qint64 m_id;
};

class cWorkAreas {
public:
    // Position and size in ScaleMode units.
    cWorkArea Add(double left, double Top, double Width, double Height,
                  const std::optional<QString>& Key = {});
    cWorkArea Item(const VIndex& Index) const;
    int Count() const;
    void Remove(const VIndex& Index);
    void Clear();

private:
    friend class ListView;
    explicit cWorkAreas(ListView* control) : m_control(control) {}
    ListView* Control() const;
    QPointer<ListView> m_control;
};

// The settings a form stores for a list view, applied when the control is sited, in the order
// in which ApplySettings lists them.
struct ListViewSettings {
    QFont Font;
    OleColor ForeColor = OleColors::SystemFlag | 8;   // window text
    OleColor BackColor = OleColors::SystemFlag | 5;   // window background
    int View = 0;
    bool MultiSelect = false;
    bool LabelEdit = true;
    bool GridLines = false;
    bool FullRowSelect = false;
    bool AutoArrange = true;
    QString BackgroundPicture;
    int Appearance = 1;
    int BorderStyle = 1;
    bool CheckBoxes = false;
    bool TrackSelect = false;
    bool CustomDraw = true;
    bool Enabled = true;
    bool FlatScrollBar = false;
    bool HeaderButtons = true;
    bool HeaderTrackSelect = true;
    bool HideSelection = true;
    bool InfoTips = true;
    bool LabelTips = false;
    bool NoScrollBar = false;
    bool OneClickActivate = false;
    int OLEDropMode = 0;
    int OLEDragMode = 0;
    bool ItemBorderSelect = false;
    int ScaleMode = 1;
    bool DoubleBuffer = false;
    bool NoColumnHeaders = false;
    bool TileBackgroundPicture = true;
    // Given as a percentage, the unit setBackgroundPictureXOffset takes; the Y offset below uses
    // the same unit.
    int BackgroundPictureXOffset = 0;
    int BackgroundPictureYOffset = 0;
};

// A list of rows with columns of cells, shown as large icons, a report (rows and columns),
// small icons, a list or tiles. Rows can carry their own colours, fonts and tooltips, be
// grouped under group headers, checked, edited in place, sorted and dragged; every part of
// it is reached through the collection and handle classes above, which raise ControlError.
class ListView : public QWidget {
    Q_OBJECT

public:
    // View is stored as a plain int in m_settings.View, and these are the names for its values.
    enum ViewMode { ViewIcon = 0, ViewReport = 1, ViewSmallIcon = 2, ViewList = 3, ViewTile = 4 };
    // ImlColumnHeader and ImlTile lie far outside 0..4, while m_imageLists has only five slots. A
    // kind therefore has to be mapped to a slot; it cannot be used directly as an array index.
    enum ImageListKind { ImlLarge = 0, ImlSmall = 1, ImlState = 2, ImlColumnHeader = 0x8000,
                         ImlTile = 0x8001 };
    enum SortTypes { SortText = 0, SortTextNoCase = 1, SortNumeric = 2, SortDate = 3, SortIcon = 4,
                     SortChecked = 5, SortIndent = 6, SortSelected = 7, SortTag = 8,
                     SortItemData = 9 };

    // The settings argument is kept in m_settings, which the inline property getters below read.
    explicit ListView(QWidget* parent = nullptr, const ListViewSettings& settings = {});
    ~ListView() override;

    // Each of these four returns a new collection object by value, bound to this control. The
    // control stores none of them as members.
    cColumns Columns();
    cListItems ListItems();
    cItemGroups ItemGroups();
    cWorkAreas WorkAreas();

    // ---- properties ----
    int View() const { return m_settings.View; }
    void setView(int view);
    bool MultiSelect() const { return m_settings.MultiSelect; }
    void setMultiSelect(bool value);
    bool LabelEdit() const { return m_settings.LabelEdit; }
    void setLabelEdit(bool value);
    bool FullRowSelect() const { return m_settings.FullRowSelect; }
    void setFullRowSelect(bool value);
    bool HideSelection() const { return m_settings.HideSelection; }
    void setHideSelection(bool value);
    bool InfoTips() const { return m_settings.InfoTips; }
    void setInfoTips(bool value);
    bool LabelTips() const { return m_settings.LabelTips; }
    void setLabelTips(bool value);
    bool GridLines() const { return m_settings.GridLines; }
    void setGridLines(bool value);
    bool CheckBoxes() const { return m_settings.CheckBoxes; }
    void setCheckBoxes(bool value);
    bool TrackSelect() const { return m_settings.TrackSelect; }
    void setTrackSelect(bool value);
    bool OneClickActivate() const { return m_settings.OneClickActivate; }
    void setOneClickActivate(bool value);
    bool ItemBorderSelect() const { return m_settings.ItemBorderSelect; }
    void setItemBorderSelect(bool value);
    bool AutoArrange() const { return m_settings.AutoArrange; }
    void setAutoArrange(bool value);
    bool NoScrollBar() const { return m_settings.NoScrollBar; }
    void setNoScrollBar(bool value);
    bool NoColumnHeaders() const { return m_settings.NoColumnHeaders; }
    void setNoColumnHeaders(bool value);
    bool HeaderButtons() const { return m_settings.HeaderButtons; }
    void setHeaderButtons(bool value);
    bool HeaderTrackSelect() const { return m_settings.HeaderTrackSelect; }
    void setHeaderTrackSelect(bool value);
    // Unlike most properties, HeaderDragDrop, SubItemImages, TileViewItemLines and the icon
    // spacing live in their own members, not in ListViewSettings.
    bool HeaderDragDrop() const { return m_headerDragDrop; }
    void setHeaderDragDrop(bool value);
    bool FlatScrollBar() const { return m_settings.FlatScrollBar; }
    void setFlatScrollBar(bool value);
    bool DoubleBuffer() const { return m_settings.DoubleBuffer; }
    void setDoubleBuffer(bool value);
    bool SubItemImages() const { return m_subItemImages; }
    void setSubItemImages(bool value);
    bool CustomDraw() const { return m_settings.CustomDraw; }
    void setCustomDraw(bool value);
    OleColor ForeColor() const { return m_settings.ForeColor; }
    void setForeColor(OleColor color);
    OleColor BackColor() const { return m_settings.BackColor; }
    void setBackColor(OleColor color);
    bool Enabled() const { return m_settings.Enabled; }
    void setEnabled(bool value);
    int Appearance() const { return m_settings.Appearance; }
    void setAppearance(int value);
    int BorderStyle() const { return m_settings.BorderStyle; }
    void setBorderStyle(int value);
    int ScaleMode() const { return m_settings.ScaleMode; }
    void setScaleMode(int mode);
    QFont Font() const { return m_settings.Font; }
    void setFont(const QFont& font);
    QString BackgroundPicture() const { return m_settings.BackgroundPicture; }
    void setBackgroundPicture(const QString& fileName);
    bool TileBackgroundPicture() const { return m_settings.TileBackgroundPicture; }
    void setTileBackgroundPicture(bool value);
    int BackgroundPictureXOffset() const { return m_settings.BackgroundPictureXOffset; }
    void setBackgroundPictureXOffset(int percent);
    int BackgroundPictureYOffset() const { return m_settings.BackgroundPictureYOffset; }
    void setBackgroundPictureYOffset(int percent);
    int OLEDragMode() const { return m_settings.OLEDragMode; }
    void setOLEDragMode(int mode);
    int OLEDropMode() const { return m_settings.OLEDropMode; }
    void setOLEDropMode(int mode);
    int IconSpaceX() const;
    void setIconSpaceX(int pixels);
    int IconSpaceY() const;
    void setIconSpaceY(int pixels);
    int TileViewItemLines() const { return m_tileLines; }
    void setTileViewItemLines(int lines);

    // Write-only: one of the five image lists, as an object or as its handle.
    void setImageList(int kind, const cImageList* list);
    void setImageList(int kind, qintptr hIml);

    // ---- read-only ----
    QWidget* hWnd() { return this; }
    QAbstractItemView* hWndListView() const;
    QWidget* hWndEdit() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    double OriginX() const;
    double OriginY() const;
    int ListItemsPerPage() const;
    std::optional<cListItem> SelectedItem() const;
    std::optional<cListItem> ItemFromDragData(const QMimeData* data) const;

    // ---- methods ----
    void Refresh();
    void Arrange(int mode = 0);
    void Scroll(int dx, int dy);
    std::optional<cListItem> HitTest(double x, double y) const;

    // Applies every setting in the order the control has always applied them when sited.
    void ApplySettings();
    const ListViewSettings& Settings() const { return m_settings; }

    // Appends count rows with automatic keys at the end in one change, each set up by fill:
    // for lists of many thousands of rows, where adding them one by one would redraw each time.
    void AppendRows(int count, const std::function<void(int index, pcListItem& row)>& fill);

    // Program-wide ID counters (rows and groups share one).
    static qint64 NextRowId();
    static qint64 NextColumnId();

    // The MIME type of the rows a drag of a list view carries.
    static QString DragMimeType();

signals:
    void Click();
    void DblClick();
    void ItemClick(cListItem item);
    void ItemDblClick(cListItem item);
    void ColumnClick(cColumn column);
    // Handlers set cancel to stop the edit. Arguments passed by reference reach the emitter only
    // through direct connections; queued connections copy them.
    void BeforeLabelEdit(cListItem item, bool& cancel);
    // Handlers may both change newText and set cancel, with the same direct-connection condition
    // as BeforeLabelEdit.
    void AfterLabelEdit(cListItem item, QString& newText, bool& cancel);
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // data is passed non-const so handlers can fill it, and allowedEffects comes back by
    // reference.
    void OLEStartDrag(QMimeData* data, Qt::DropActions& allowedEffects);
    void OLEDragOver(const QMimeData* data, Qt::DropAction& effect, int button, int shift,
                     double x, double y, int state);
    void OLEDragDrop(const QMimeData* data, Qt::DropAction& effect, int button, int shift,
                     double x, double y);
    // defaultCursors comes back by reference, so a handler can say whether the default drag
    // cursors are used.
    void OLEGiveFeedback(Qt::DropAction effect, bool& defaultCursors);
    void OLESetData(QMimeData* data, const QString& format);
    void OLECompleteDrag(Qt::DropAction effect);
    void Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ListModel;
    friend class ListDelegate;
    friend class cColumn;
    friend class cColumns;
    friend class cListItem;
    friend class cListItems;
    friend class cSubItem;
    friend class cSubItems;
    friend class cItemGroup;
    friend class cItemGroups;
    friend class cWorkArea;
    friend class cWorkAreas;
    friend class ListViewBehaviour;

    QAbstractItemView* CurrentView() const;
    void ApplyView();
    void ApplyColors();
    // The selected rows (group headers left out) as text for other programs: one line per row,
    // its cells separated by tabs, the name without the blanks before it; Ctrl+C copies it.
    QString SelectedRowsText() const;
    void CopySelectedRows();
    void ApplyFrame();
    void ApplyHeader();
    void ApplyScrollBars();
    void ApplyDragDrop();
    void ApplyEditTriggers();
    void ApplyGroupSpans();
    void ScheduleWorkAreaLayout();
    void LayoutWorkAreas();
    int DisplayRowOf(const pcListItem* row) const;
    pcListItem* RowAtPoint(const QPoint& viewportPoint, QAbstractItemView* view) const;
    QPixmap ImageFor(int kind, int index) const;
    QSize ImageSizeFor(int kind) const;
    int ShiftState() const;
    void StartDrag(Qt::DropActions supported);
    // ToScale turns pixels into ScaleMode units and FromScale does the reverse. vertical picks the
    // axis to convert on.
    double ToScale(double pixels, bool vertical = false) const;
    double FromScale(double value, bool vertical = false) const;

    // Backs most property getters, and holds the values ApplySettings applies.
    ListViewSettings m_settings;
    bool m_headerDragDrop = false;
    bool m_subItemImages = false;
    int m_tileLines = 2;
    // Stays -1 until set, like m_iconSpaceY.
    int m_iconSpaceX = -1;
    int m_iconSpaceY = -1;
    int m_scaleModeInForce = 1;  // what User (0) keeps
    QPixmap m_backgroundPicture;
    // Five slots for the five ImageListKind values, stored as handles, with zero in any slot not
    // set.
    qintptr m_imageLists[5] = {};
    // A single id, so at most one row can be marked hot at any time.
    qint64 m_hotRowId = 0;

    ListModel* m_model = nullptr;
    // m_report wraps a QTreeView and m_icons a QListView, both through the ListViewItemView
    // template.
    ListViewItemView<QTreeView>* m_report = nullptr;
    ListViewItemView<QListView>* m_icons = nullptr;
    QStackedLayout* m_stack = nullptr;
    class QTimer* m_trackTimer = nullptr;
    // Goes with ScheduleWorkAreaLayout and LayoutWorkAreas, the declared pair that lays out work
    // areas.
    class QTimer* m_workAreaTimer = nullptr;
};
