// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/listview/ListViewHandles.h"
#include "system/OleColors.h"

#include <QFont>
#include <QIcon>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class cImageList;
class ListModel;
class QAbstractItemView;
class QListView;
class QModelIndex;
class QStackedLayout;
class QTreeView;
template <class Base>
class ListViewItemView;

// The settings a form stores for a list view, applied when the control is sited, in the order
// in which ApplySettings lists them.
struct ListViewSettings {
    QFont Font;
    OleColor ForeColor = OleColors::SystemFlag | 8;  // window text
    OleColor BackColor = OleColors::SystemFlag | 5;  // window background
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
    enum BorderStyles { BorderNone = 0, BorderSunken = 1, BorderThin = 2 };
    enum ColumnAlignments { ColumnLeft = 0, ColumnCentre = 1, ColumnRight = 2 };
    enum ViewMode { ViewIcon = 0, ViewReport = 1, ViewSmallIcon = 2, ViewList = 3, ViewTile = 4 };
    enum ImageListKind { ImlLarge = 0, ImlSmall = 1, ImlState = 2, ImlColumnHeader = 0x8000, ImlTile = 0x8001 };
    enum SortTypes {
        SortText = 0,
        SortTextNoCase = 1,
        SortNumeric = 2,
        SortDate = 3,
        SortIcon = 4,
        SortChecked = 5,
        SortIndent = 6,
        SortSelected = 7,
        SortTag = 8,
        SortItemData = 9
    };

    explicit ListView(QWidget* parent = nullptr, const ListViewSettings& settings = {});
    ~ListView() override;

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
    void BeforeLabelEdit(cListItem item, bool& cancel);
    void AfterLabelEdit(cListItem item, QString& newText, bool& cancel);
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void OLEStartDrag(QMimeData* data, Qt::DropActions& allowedEffects);
    void OLEDragOver(const QMimeData* data, Qt::DropAction& effect, int button, int shift, double x, double y,
                     int state);
    void OLEDragDrop(const QMimeData* data, Qt::DropAction& effect, int button, int shift, double x, double y);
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
    // The first cell of a row in the views; invalid while the row is not shown (a collapsed group).
    QModelIndex ModelIndexOf(const pcListItem* row) const;
    pcListItem* RowAtPoint(const QPoint& viewportPoint, QAbstractItemView* view) const;
    QPixmap ImageFor(int kind, int index) const;
    QSize ImageSizeFor(int kind) const;
    int ShiftState() const;
    void StartDrag(Qt::DropActions supported);
    double ToScale(double pixels, bool vertical = false) const;
    double FromScale(double value, bool vertical = false) const;

    ListViewSettings m_settings;
    bool m_headerDragDrop = false;
    bool m_subItemImages = false;
    int m_tileLines = 2;
    int m_iconSpaceX = -1;
    int m_iconSpaceY = -1;
    int m_scaleModeInForce = 1;  // what User (0) keeps
    QPixmap m_backgroundPicture;
    qintptr m_imageLists[5] = {};
    qint64 m_hotRowId = 0;

    ListModel* m_model = nullptr;
    ListViewItemView<QTreeView>* m_report = nullptr;
    ListViewItemView<QListView>* m_icons = nullptr;
    QStackedLayout* m_stack = nullptr;
    class QTimer* m_trackTimer = nullptr;
    class QTimer* m_workAreaTimer = nullptr;
};
