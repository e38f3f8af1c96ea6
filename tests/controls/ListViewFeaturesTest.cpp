// SPDX-License-Identifier: GPL-3.0-or-later
// The list view's properties, events, views and further features: sorting, groups, work
// areas, tiles, label editing, drag and drop.
#include "Screenshot.h"
#include "TestSupport.h"
#include "controls/ControlError.h"
#include "controls/cImageList.h"
#include "controls/listview/ListSort.h"
#include "controls/listview/ListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Builds a report list with Name and Value columns; row n has key "rn", text "Row n" and n x 10 in
// the Value column.
std::unique_ptr<ListView> ReportList(int rows = 3) {
    auto list = std::make_unique<ListView>();
    list->setView(ListView::ViewReport);
    list->Columns().Add({}, QString("name"), "Name", {}, 2000);
    list->Columns().Add({}, QString("value"), "Value", {}, 1500);
    for (int i = 1; i <= rows; ++i) {
        cListItem row = list->ListItems().Add({}, QString("r%1").arg(i), QString("Row %1").arg(i));
        row.SubItems().Item(1).setCaption(QString::number(i * 10));
    }
    list->resize(320, 200);
    return list;
}

// Positions count from 1 like ListItems, while model rows count from 0, hence position - 1; the
// point is the centre of the row's first cell.
QPoint CenterOfRow(ListView& list, int position) {
    QAbstractItemView* view = list.hWndListView();
    const QModelIndex index = view->model()->index(position - 1, 0);
    return view->visualRect(index).center();
}

// These are the values a freshly built list reports before any setting is changed.
TEST(ListViewProperties, HaveTheirDefaults) {
    ListView list;
    EXPECT_EQ(list.View(), 0);
    EXPECT_FALSE(list.MultiSelect());
    EXPECT_TRUE(list.LabelEdit());
    EXPECT_FALSE(list.FullRowSelect());
    EXPECT_TRUE(list.HideSelection());
    EXPECT_TRUE(list.InfoTips());
    EXPECT_FALSE(list.LabelTips());
    EXPECT_FALSE(list.GridLines());
    EXPECT_FALSE(list.CheckBoxes());
    EXPECT_TRUE(list.AutoArrange());
    EXPECT_TRUE(list.HeaderButtons());
    EXPECT_TRUE(list.HeaderTrackSelect());
    EXPECT_FALSE(list.HeaderDragDrop());
    EXPECT_TRUE(list.CustomDraw());
    EXPECT_EQ(list.ForeColor(), OleColors::SystemFlag | 8);
    EXPECT_EQ(list.BackColor(), OleColors::SystemFlag | 5);
    EXPECT_TRUE(list.Enabled());
    EXPECT_EQ(list.Appearance(), 1);
    EXPECT_EQ(list.BorderStyle(), 1);
    EXPECT_EQ(list.ScaleMode(), 1);
    EXPECT_EQ(list.BackgroundPicture(), "");
    EXPECT_TRUE(list.TileBackgroundPicture());
    EXPECT_EQ(list.OLEDragMode(), 0);
    EXPECT_EQ(list.OLEDropMode(), 0);
}

// Settings passed to the constructor must already be applied to the inner view widget, checked
// here through the Qt properties each one maps to.
TEST(ListViewProperties, StoredSettingsAreInEffectOnceSited) {
    ListViewSettings settings;
    settings.View = ListView::ViewReport;
    settings.MultiSelect = true;
    settings.LabelEdit = false;
    settings.FullRowSelect = true;
    settings.NoColumnHeaders = true;
    settings.NoScrollBar = true;
    settings.BorderStyle = 0;
    settings.Enabled = false;
    settings.OLEDragMode = 1;
    ListView list(nullptr, settings);
    // The report view is expected to be a QTreeView; the cast would give null if another kind of
    // view had been built.
    auto* view = qobject_cast<QTreeView*>(list.hWndListView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(view->allColumnsShowFocus());
    EXPECT_TRUE(view->header()->isHidden());
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(view->isEnabled());
    EXPECT_TRUE(view->dragEnabled());
}

// Each case gives the number passed to setView and either expects a QTreeView (report) or a
// QListView with the given view mode and flow.
struct ViewCase {
    const char* name;
    int view;
    bool report;
    QListView::ViewMode mode;
    QListView::Flow flow;
};

class ListViewViews : public testing::TestWithParam<ViewCase> {};

TEST_P(ListViewViews, ShowTheRowsInTheirArrangement) {
    auto list = ReportList(6);
    // Both image lists are created before any images are added; the large one cuts 32-pixel
    // squares and the small one keeps the 16-pixel default.
    cImageList large, small;
    large.setIconSizeX(32);
    large.setIconSizeY(32);
    large.Create();
    small.Create();
    QImage strip(64, 32, QImage::Format_RGB32);
    strip.fill(Qt::magenta);
    QPainter painter(&strip);
    painter.fillRect(4, 4, 24, 24, QColor(30, 80, 200));
    painter.fillRect(36, 4, 24, 24, QColor(200, 80, 30));
    painter.end();
    large.AddFromHandle(strip);
    // Scaling the strip to 32 x 16 lets the small list cut the same two pictures at 16 pixels.
    small.AddFromHandle(strip.scaled(32, 16));
    list->setImageList(ListView::ImlLarge, &large);
    // setImageList accepts either the list object or its handle; both forms are used here.
    list->setImageList(ListView::ImlSmall, small.hIml());
    for (int i = 1; i <= 6; ++i) list->ListItems().Item(i).setIconIndex(0);
    list->setView(GetParam().view);
    list->resize(640, 240);
    list->show();
    QApplication::processEvents();
    QAbstractItemView* view = list->hWndListView();
    if (GetParam().report) {
        EXPECT_NE(qobject_cast<QTreeView*>(view), nullptr);
    } else {
        auto* icons = qobject_cast<QListView*>(view);
        ASSERT_NE(icons, nullptr);
        EXPECT_EQ(icons->viewMode(), GetParam().mode);
        EXPECT_EQ(icons->flow(), GetParam().flow);
    }
    const QRect first = view->visualRect(view->model()->index(0, 0));
    const QRect second = view->visualRect(view->model()->index(1, 0));
    EXPECT_FALSE(first.isEmpty());
    // Report and list views run top to bottom, so the second row lies lower; the icon and tile
    // views run left to right, so it lies further right.
    if (GetParam().report || GetParam().flow == QListView::TopToBottom)
        EXPECT_GT(second.top(), first.top());
    else
        EXPECT_GT(second.left(), first.left());
    // HitTest takes coordinates in the control's scale units, here 15 for every pixel; at the
    // first row's centre it must find the row whose 1-based Index is 1.
    EXPECT_EQ(list->HitTest(list->ScaleWidth() * 0 + 15.0 * first.center().x(), 15.0 * first.center().y())->Index(), 1);
    EXPECT_FALSE(
        testing_support::SaveScreenshot(list.get(), QString("listview-view-%1").arg(GetParam().name)).isEmpty());
}

// View numbers 0 to 4 are paired with the widget and arrangement each view is expected to produce.
INSTANTIATE_TEST_SUITE_P(All, ListViewViews,
                         testing::Values(ViewCase{"large_icons", 0, false, QListView::IconMode, QListView::LeftToRight},
                                         ViewCase{"report", 1, true, QListView::ListMode, QListView::TopToBottom},
                                         ViewCase{"small_icons", 2, false, QListView::IconMode, QListView::LeftToRight},
                                         ViewCase{"list", 3, false, QListView::ListMode, QListView::TopToBottom},
                                         ViewCase{"tile", 4, false, QListView::IconMode, QListView::LeftToRight}),
                         testing_support::CaseName());

TEST(ListViewEvents, ClicksRaiseItemClickOrClickThenMouseUp) {
    auto list = ReportList();
    list->show();
    QApplication::processEvents();
    QStringList events;
    QObject::connect(list.get(), &ListView::ItemClick, [&](cListItem item) { events << "ItemClick " + item.Text(); });
    QObject::connect(list.get(), &ListView::Click, [&] { events << "Click"; });
    QObject::connect(list.get(), &ListView::MouseDown,
                     [&](int button, int, double, double) { events << QString("MouseDown %1").arg(button); });
    QObject::connect(list.get(), &ListView::MouseUp,
                     [&](int button, int, double, double) { events << QString("MouseUp %1").arg(button); });
    QObject::connect(list.get(), &ListView::ItemDblClick,
                     [&](cListItem item) { events << "ItemDblClick " + item.Text(); });
    QObject::connect(list.get(), &ListView::DblClick, [&] { events << "DblClick"; });
    QWidget* viewport = list->hWndListView()->viewport();

    // The left click on row 2 gives MouseDown 1, ItemClick, MouseUp 1; the right click below the
    // rows gives MouseDown 2, Click, MouseUp 2, so Click is raised only where no row was hit.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CenterOfRow(*list, 2));
    // Five pixels above the viewport's bottom lies below the three rows, so this click hits no
    // row.
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(10, viewport->height() - 5));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, CenterOfRow(*list, 1));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(10, viewport->height() - 5));
    EXPECT_EQ(events.mid(0, 6),
              (QStringList{"MouseDown 1", "ItemClick Row 2", "MouseUp 1", "MouseDown 2", "Click", "MouseUp 2"}));
    EXPECT_TRUE(events.contains("ItemDblClick Row 1"));
    EXPECT_TRUE(events.contains("DblClick"));
    // The double click in empty space leaves the selection as the double click on row 1 set it.
    EXPECT_TRUE(list->ListItems().Item(1).Selected());  // clicks only select rows
    EXPECT_EQ(list->SelectedItem()->Text(), "Row 1");
}

TEST(ListViewEvents, KeysAndResizeAreRaised) {
    auto list = ReportList();
    list->show();
    QApplication::processEvents();
    QList<int> down, press, up;
    int resizes = 0;
    QObject::connect(list.get(), &ListView::KeyDown, [&](int key, int) { down << key; });
    QObject::connect(list.get(), &ListView::KeyPress, [&](int ascii) { press << ascii; });
    QObject::connect(list.get(), &ListView::KeyUp, [&](int key, int) { up << key; });
    QObject::connect(list.get(), &ListView::Resize, [&] { ++resizes; });
    // Both KeyDown and KeyUp report 65 for A and 40 for Down, while KeyPress carries only 'a',
    // since Down produces no character.
    QTest::keyClick(list->hWndListView(), Qt::Key_A);
    QTest::keyClick(list->hWndListView(), Qt::Key_Down);
    EXPECT_EQ(down, (QList<int>{65, 40}));
    EXPECT_EQ(press, QList<int>{'a'});
    EXPECT_EQ(up, (QList<int>{65, 40}));
    list->resize(400, 250);
    // Resize may be raised more than once for one resize, so the test only asks for at least one.
    EXPECT_GE(resizes, 1);
}

TEST(ListViewTips, InfoTipsShowARowsToolTipTextAndLabelTipsACutText) {
    auto list = ReportList();
    list->ListItems().Item(1).setToolTipText("The first row");
    list->ListItems().Item(2).setText(QString("A row text far too long for its narrow column ").repeated(3));
    list->show();
    QApplication::processEvents();
    QWidget* viewport = list->hWndListView()->viewport();
    // Any tip is hidden first and the test waits up to two seconds for it to close; a ToolTip help
    // event then goes straight to the viewport, and the text shown, or an empty string, is
    // returned.
    auto tipAt = [&](const QPoint& at) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(CenterOfRow(*list, 1)), "The first row");
    // Row 2 has no ToolTipText, so info tips show nothing for it.
    EXPECT_EQ(tipAt(CenterOfRow(*list, 2)), "");
    list->setInfoTips(false);
    EXPECT_EQ(tipAt(CenterOfRow(*list, 1)), "");
    list->setLabelTips(true);
    // With label tips on, row 2's text is too long for its narrow column and is shown in full; row
    // 3 fits and gets no tip.
    EXPECT_EQ(tipAt(CenterOfRow(*list, 2)), list->ListItems().Item(2).Text());
    EXPECT_EQ(tipAt(CenterOfRow(*list, 3)), "");
}

struct SortCase {
    const char* name;
    int sortType;
    int sortOrder;
    QStringList values;    // cell of the sort column, per row in adding order
    QStringList expected;  // the same cells after sorting
    // Cases sort under US English unless they give a locale of their own.
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
};

class ListViewSorting : public testing::TestWithParam<SortCase> {};

TEST_P(ListViewSorting, OrdersRowsByTheSortColumn) {
    // The default locale is saved here and restored before the checks, so a failing case cannot
    // leave another locale in effect for later tests.
    const QLocale before;
    QLocale::setDefault(GetParam().locale);
    ListView list;
    list.setView(ListView::ViewReport);
    list.Columns().Add({}, {}, "Name");
    list.Columns().Add({}, {}, "Key");
    int n = 0;
    for (const QString& value : GetParam().values) {
        cListItem row = list.ListItems().Add({}, {}, QString("row%1").arg(++n));
        row.SubItems().Item(1).setCaption(value);
        // Every sort source is derived from the same value, so whichever sort type a case selects,
        // rows are ordered by that value: tag, item data, indent, icon index and check state.
        row.setTag(value);
        row.setItemData(value.toLongLong());
        row.setIndent(value.toInt());
        row.setIconIndex(value.toInt());
        row.setChecked(value == "1");
    }
    // The values sit in column 2; SortItems orders the rows by that column's sort type and order.
    list.Columns().Item(2).setSortType(GetParam().sortType);
    list.Columns().Item(2).setSortOrder(GetParam().sortOrder);
    list.ListItems().SortItems();
    QStringList after;
    for (int i = 1; i <= list.ListItems().Count(); ++i) after << list.ListItems().Item(i).SubItems().Item(1).Caption();
    QLocale::setDefault(before);
    EXPECT_EQ(after, GetParam().expected);
}

// Order 1 ascends, 2 descends and 0 leaves rows alone. Plain text puts "B" before "a" and "b"; the
// caseless type keeps "b" and "B" in the order they were added. Numbers follow the locale's
// grouping, so "n/a" counts as 0 and lands between -1,000 and 950.25, and German "10.000" is ten
// thousand. "inf", "nan" and "-inf" all count as 0 and keep their added order. Non-dates come
// before dates.
INSTANTIATE_TEST_SUITE_P(
    Types, ListViewSorting,
    testing::Values(SortCase{"text_ascending", 0, 1, {"b", "B", "a"}, {"B", "a", "b"}},
                    SortCase{"text_descending", 0, 2, {"b", "B", "a"}, {"b", "a", "B"}},
                    SortCase{"text_without_case_keeps_equal_rows_in_order", 1, 1, {"b", "B", "a"}, {"a", "b", "B"}},
                    SortCase{"numeric", 2, 1, {"10", "9", "100"}, {"9", "10", "100"}},
                    // The list's own numbers carry the locale's grouping; what reads as no number is 0.
                    SortCase{"numeric_grouped",
                             2,
                             1,
                             {"6,183.0", "950.25", "-1,000", "n/a", "12,000.5"},
                             {"-1,000", "n/a", "950.25", "6,183.0", "12,000.5"}},
                    SortCase{"numeric_grouped_german",
                             2,
                             2,
                             {"2,5", "999,9", "1.234,5", "10.000"},
                             {"10.000", "1.234,5", "999,9", "2,5"},
                             QLocale(QLocale::German, QLocale::Germany)},
                    SortCase{"numeric_without_nan_or_infinity",
                             2,
                             1,
                             {"inf", "5", "nan", "-inf", "1"},
                             {"inf", "nan", "-inf", "1", "5"}},
                    SortCase{"date_with_non_dates_first",
                             3,
                             1,
                             {"2024-05-01", "not a date", "2023-01-31"},
                             {"not a date", "2023-01-31", "2024-05-01"}},
                    SortCase{"icon", 4, 2, {"1", "3", "2"}, {"3", "2", "1"}},
                    SortCase{"checked", 5, 2, {"0", "1", "0"}, {"1", "0", "0"}},
                    SortCase{"indent", 6, 1, {"2", "0", "1"}, {"0", "1", "2"}},
                    SortCase{"tag", 8, 1, {"c", "a", "b"}, {"a", "b", "c"}},
                    SortCase{"item_data", 9, 2, {"5", "50", "7"}, {"50", "7", "5"}},
                    SortCase{"no_sort_column_changes_nothing", 0, 0, {"b", "a"}, {"b", "a"}}),
    testing_support::CaseName());

TEST(ListSort, ReadsNumbersAndDatesWithoutAWidget) {
    const QLocale us(QLocale::English, QLocale::UnitedStates), german(QLocale::German, QLocale::Germany);
    // US "6,183.0" and German "1.234,5" use their grouping; German "2.5" falls back to plain C;
    // spaces around " -12.5 " are ignored; nan, inf, "&H10", empty text and "12 fps" all read as
    // 0.
    const struct {
        const char* text;
        const QLocale& locale;
        double number;
    } numbers[] = {
        {"6,183.0", us, 6183.0}, {" -12.5 ", us, -12.5}, {"1.234,5", german, 1234.5},
        {"2.5", german, 2.5},  // not German, but plain C
        {"nan", us, 0.0},        {"inf", us, 0.0},       {"&H10", us, 0.0},
        {"", us, 0.0},           {"12 fps", us, 0.0},
    };
    for (const auto& c : numbers) EXPECT_EQ(SortNumber(QString(c.text), c.locale), c.number) << c.text;
    EXPECT_EQ(SortDate("3/4/2024", us), QDateTime(QDate(2024, 3, 4), QTime(0, 0)));
    // A text that is no date is expected to sort before a date around the year 200, which keeps
    // non-dates ahead of real dates.
    EXPECT_LT(SortDate("soon", us), SortDate("0001-01-02", us).addYears(200));

    pcListItem a, b;
    // Row a has text "b" and cell "10", row b has text "a" and cell "9", so text and number order
    // disagree on the cell.
    a.texts.assign(u"b", {}, {u"10"});
    b.texts.assign(u"a", {}, {u"9"});
    EXPECT_GT(CompareRows(a, b, {0, ListView::SortText, false}, us), 0);
    EXPECT_GT(CompareRows(a, b, {1, ListView::SortNumeric, false}, us), 0);
    EXPECT_LT(CompareRows(a, b, {1, ListView::SortText, false}, us), 0);     // "10" before "9" as text
    // Neither row has a cell in column 2, so both read as 0 and compare equal.
    EXPECT_EQ(CompareRows(a, b, {2, ListView::SortNumeric, false}, us), 0);  // no such cell: both 0
    // The predicate marks only a as selected, and a selected row compares above an unselected one.
    EXPECT_GT(CompareRows(a, b, {0, ListView::SortSelected, false}, us, [&](const pcListItem& r) { return &r == &a; }),
              0);
}

// A descending sort by selection moves the only selected row, row 3, to the top, and the row keeps
// its selection.
TEST(ListViewSorting, SelectedRowsSortByTheirSelection) {
    auto list = ReportList(3);
    list->setMultiSelect(true);
    list->ListItems().Item(3).setSelected(true);
    list->Columns().Item(1).setSortType(ListView::SortSelected);
    list->Columns().Item(1).setSortOrder(2);
    list->ListItems().SortItems();
    EXPECT_EQ(list->ListItems().Item(1).Text(), "Row 3");
    EXPECT_TRUE(list->ListItems().Item(1).Selected());
}

TEST(ListViewGroups, ShowHeadersWithTheirRowsAndKeepPositions) {
    auto list = ReportList(4);
    cItemGroups groups = list->ItemGroups();
    cItemGroup even = groups.Add({}, QString("even"), "Even rows");
    // Inserting at position 1 puts "odd" ahead of "even", which moves to position 2.
    cItemGroup odd = groups.Add(VIndex(1), QString("odd"), "Odd rows");
    EXPECT_EQ(odd.Index(), 1);
    EXPECT_EQ(even.Index(), 2);
    // "EVEN" clashes with the existing "even", so keys are compared without case, and adding it
    // throws.
    EXPECT_THROW(groups.Add({}, QString("EVEN")), ControlError);
    // A group added without a key receives a generated key beginning with "C".
    EXPECT_EQ(groups.Add().Key().left(1), "C");  // default keys as for rows
    // Odd-numbered rows join the odd group and even-numbered rows the even group.
    for (int i = 1; i <= 4; ++i) list->ListItems().Item(i).setGroup(i % 2 ? odd : even);
    groups.setEnabled(true);
    list->show();
    QApplication::processEvents();

    QAbstractItemView* view = list->hWndListView();
    QStringList shown;
    // The view's model rows include group headers as well as list rows.
    for (int r = 0; r < view->model()->rowCount(); ++r) shown << view->model()->index(r, 0).data().toString();
    // The third group has no rows; its header shows alone. Rows keep their positions.
    EXPECT_EQ(shown.mid(0, 6), (QStringList{"Odd rows", "Row 1", "Row 3", "Even rows", "Row 2", "Row 4"}));
    EXPECT_EQ(list->ListItems().Item(2).Text(), "Row 2");
    EXPECT_EQ(list->ListItems().Item(2).Group()->Key(), "even");
    // Header rows span all columns in the tree view.
    EXPECT_TRUE(qobject_cast<QTreeView*>(view)->isFirstColumnSpanned(0, QModelIndex()));
    EXPECT_FALSE(testing_support::SaveScreenshot(list.get(), "listview-groups").isEmpty());

    // Collapsing hides the group's rows but keeps its header.
    odd.setstate(GroupStateCollapsed);
    shown.clear();
    for (int r = 0; r < view->model()->rowCount(); ++r) shown << view->model()->index(r, 0).data().toString();
    EXPECT_EQ(shown.mid(0, 4), (QStringList{"Odd rows", "Even rows", "Row 2", "Row 4"}));

    // Rows outside any group are not shown while groups are; all come back when they are off.
    list->ListItems().Add({}, {}, "Loose");
    // With odd collapsed the five rows are its header, Even rows, Row 2, Row 4 and the empty third
    // group's header; the loose row is not among them.
    EXPECT_EQ(view->model()->rowCount(), 5);
    groups.setEnabled(false);
    // With groups off the five rows are Row 1 to Row 4 followed by the loose row.
    EXPECT_EQ(view->model()->rowCount(), 5);
    EXPECT_EQ(view->model()->index(4, 0).data().toString(), "Loose");

    // Removing a group leaves its rows ungrouped, and the held handle to the removed group throws
    // on use.
    groups.Remove("odd");
    EXPECT_FALSE(list->ListItems().Item(1).Group().has_value());
    EXPECT_THROW(odd.Header(), ControlError);
}

// In the icon view a header takes a line of its own: the first row starts below it, and the header
// is wider than half the viewport.
TEST(ListViewGroups, ShowInTheIconViewsAsLinesOfTheirOwn) {
    auto list = ReportList(3);
    cItemGroup group = list->ItemGroups().Add({}, {}, "Group");
    for (int i = 1; i <= 3; ++i) list->ListItems().Item(i).setGroup(group);
    list->ItemGroups().setEnabled(true);
    list->setView(ListView::ViewIcon);
    list->show();
    QApplication::processEvents();
    QAbstractItemView* view = list->hWndListView();
    const QRect header = view->visualRect(view->model()->index(0, 0));
    const QRect first = view->visualRect(view->model()->index(1, 0));
    EXPECT_GE(first.top(), header.bottom());
    EXPECT_GT(header.width(), view->viewport()->width() / 2);
}

TEST(ListViewWorkAreas, PlaceTheIconsInsideTheirRectangles) {
    auto list = ReportList(4);
    list->setScaleMode(3);  // pixels
    list->setView(ListView::ViewIcon);
    list->resize(500, 400);
    // In pixels, the area spans x 200 to 450 and y 150 to 350.
    cWorkArea area = list->WorkAreas().Add(200, 150, 250, 200, QString("right"));
    EXPECT_EQ(list->WorkAreas().Count(), 1);
    EXPECT_DOUBLE_EQ(area.Width(), 250);
    list->show();
    QApplication::processEvents();
    // Arrange is what places the icons within the work area.
    list->Arrange();
    QApplication::processEvents();
    QAbstractItemView* view = list->hWndListView();
    for (int r = 0; r < 4; ++r) {
        const QRect item = view->visualRect(view->model()->index(r, 0));
        EXPECT_GE(item.left(), 200) << r;
        EXPECT_GE(item.top(), 150) << r;
        EXPECT_LE(item.left(), 450) << r;
    }
    // Removal finds "right" by "RIGHT", so keys ignore case; afterwards the held area throws on
    // use.
    list->WorkAreas().Remove("RIGHT");
    EXPECT_EQ(list->WorkAreas().Count(), 0);
    EXPECT_THROW(area.Key(), ControlError);
}

TEST(ListViewTiles, ShowTheRowTextAndTheCellsChosenForTiles) {
    auto list = ReportList(2);
    list->Columns().Add({}, {}, "Third");
    cListItem row = list->ListItems().Item(1);
    // Tile cells are chosen per cell: cell 2 has a caption but is not set to show.
    row.SubItems().Item(1).setShowInTile(true);
    row.SubItems().Item(2).setCaption("hidden in tiles");
    EXPECT_TRUE(row.SubItems().Item(1).ShowInTile());
    EXPECT_FALSE(row.SubItems().Item(2).ShowInTile());
    list->setTileViewItemLines(2);
    list->setView(ListView::ViewTile);
    list->show();
    QApplication::processEvents();
    QAbstractItemView* view = list->hWndListView();
    const QRect tile = view->visualRect(view->model()->index(0, 0));
    // The row text plus two item lines make the tile at least three font lines tall.
    EXPECT_GE(tile.height(), 3 * QFontMetrics(view->font()).height());
    EXPECT_FALSE(testing_support::SaveScreenshot(list.get(), "listview-tiles").isEmpty());
}

TEST(ListViewLabelEdit, BeforeLabelEditCanCancelAndAfterLabelEditCanReject) {
    auto list = ReportList();
    list->show();
    list->activateWindow();
    QApplication::processEvents();
    bool cancelBefore = true;
    bool rejectAfter = false;
    QStringList events;
    QObject::connect(list.get(), &ListView::BeforeLabelEdit, [&](cListItem item, bool& cancel) {
        events << "Before " + item.Text();
        cancel = cancelBefore;
    });
    QObject::connect(list.get(), &ListView::AfterLabelEdit, [&](cListItem item, QString& text, bool& cancel) {
        events << "After " + item.Text() + " -> " + text;
        cancel = rejectAfter;
    });
    cListItem row = list->ListItems().Item(1);
    // With cancelBefore set, BeforeLabelEdit cancels the edit and no editor opens.
    row.StartEdit();
    EXPECT_EQ(list->hWndEdit(), nullptr);
    cancelBefore = false;
    row.StartEdit();
    auto* editor = qobject_cast<QLineEdit*>(list->hWndEdit());
    ASSERT_NE(editor, nullptr);
    editor->setText("Renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits on the next turn of the loop
    EXPECT_EQ(row.Text(), "Renamed");

    rejectAfter = true;
    row.StartEdit();
    editor = qobject_cast<QLineEdit*>(list->hWndEdit());
    ASSERT_NE(editor, nullptr);
    editor->setText("Rejected");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits on the next turn of the loop
    // Cancelling in AfterLabelEdit keeps the old text.
    EXPECT_EQ(row.Text(), "Renamed");
    // Both StartEdit calls raise BeforeLabelEdit, even the cancelled one; AfterLabelEdit sees the
    // current text and the proposed one.
    EXPECT_EQ(events, (QStringList{"Before Row 1", "Before Row 1", "After Row 1 -> Renamed", "Before Renamed",
                                   "After Renamed -> Rejected"}));

    // With LabelEdit off, StartEdit opens no editor at all.
    list->setLabelEdit(false);
    row.StartEdit();
    EXPECT_EQ(list->hWndEdit(), nullptr);
}

TEST(ListViewDragDrop, RowsTravelAsDragDataAndDropsReachTheHost) {
    auto source = ReportList();
    source->setOLEDragMode(1);
    auto target = ReportList();
    target->setOLEDropMode(1);
    target->show();
    QApplication::processEvents();

    QAbstractItemView* view = source->hWndListView();
    // Model row 1 is Row 2; its drag data carries the list's own MIME type.
    std::unique_ptr<QMimeData> data(view->model()->mimeData({view->model()->index(1, 0)}));
    ASSERT_TRUE(data->hasFormat(ListView::DragMimeType()));
    EXPECT_EQ(source->ItemFromDragData(data.get())->Text(), "Row 2");
    // The target cannot resolve the data, so drag data identifies a row only within the list that
    // produced it.
    EXPECT_FALSE(target->ItemFromDragData(data.get()).has_value());
    EXPECT_EQ(data->text(), "Row 2");

    QStringList events;
    // The state argument is expected to be 0 on enter and 2 on move; setting the effect to copy
    // accepts the drag.
    QObject::connect(target.get(), &ListView::OLEDragOver,
                     [&](const QMimeData*, Qt::DropAction& effect, int, int, double, double, int state) {
                         events << QString("over %1").arg(state);
                         effect = Qt::CopyAction;
                     });
    QObject::connect(target.get(), &ListView::OLEDragDrop,
                     [&](const QMimeData* dropped, Qt::DropAction& effect, int, int, double x, double y) {
                         events << "drop " + source->ItemFromDragData(dropped)->Text();
                         EXPECT_GT(x, 0);
                         EXPECT_GT(y, 0);
                         effect = Qt::CopyAction;
                     });
    QWidget* viewport = target->hWndListView()->viewport();
    const QPoint at = CenterOfRow(*target, 1);
    // The drag events go straight to the viewport, with no real drag taking place.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(events, (QStringList{"over 0", "over 2", "drop Row 2"}));
    EXPECT_EQ(target->ListItems().Count(), 3);  // the host decides what a drop does
}

TEST(ListViewRows, CheckSelectCutHotAndScroll) {
    auto list = ReportList(40);
    list->setCheckBoxes(true);
    list->setMultiSelect(true);
    list->show();
    QApplication::processEvents();
    cListItem row = list->ListItems().Item(2);
    row.setChecked(true);
    // Row 2 is model row 1; its check shows in the model's CheckStateRole.
    EXPECT_EQ(list->hWndListView()->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    row.setSelected(true);
    list->ListItems().Item(4).setSelected(true);
    EXPECT_TRUE(row.Selected());
    EXPECT_TRUE(list->ListItems().Item(4).Selected());
    // With rows 2 and 4 both selected, SelectedItem reports Row 2.
    EXPECT_EQ(list->SelectedItem()->Text(), "Row 2");
    row.setCut(true);
    row.setHot(true);
    EXPECT_TRUE(row.Cut());
    EXPECT_TRUE(row.Hot());
    // Forty rows do not fit in 200 pixels, so a page holds more than 3 rows and fewer than 40.
    const int perPage = list->ListItems().CountPerPage();
    EXPECT_GT(perPage, 3);
    EXPECT_LT(perPage, 40);
    // Bringing row 40 into view scrolls down, so OriginY and the row's Top are both positive.
    list->ListItems().Item(40).EnsureVisible();
    EXPECT_GT(list->OriginY(), 0);
    EXPECT_GT(list->ListItems().Item(40).Top(), 0);
    // An oversized upward scroll is clamped at the top, bringing OriginY back to 0.
    list->Scroll(0, -100000);
    EXPECT_EQ(list->OriginY(), 0);
}

}  // namespace
