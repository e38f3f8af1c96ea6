// SPDX-License-Identifier: GPL-3.0-or-later
// The list view's object model: columns, rows, cells, keys, handles, errors and drawing.
#include "ControlErrors.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "controls/ControlError.h"
#include "controls/VIndex.h"
#include "controls/listview/ListView.h"
#include "controls/listview/RowArena.h"

#include <cmath>
#include <limits>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

#include <new>

#include <gtest/gtest.h>

namespace {

// The main window's results list: report view, four columns, their alignments.
std::unique_ptr<ListView> MainWindowList() {
    ListViewSettings settings;
    settings.View = ListView::ViewReport;
    settings.MultiSelect = true;
    settings.LabelEdit = false;
    settings.FullRowSelect = true;
    settings.AutoArrange = false;
    settings.BorderStyle = 2;
    settings.HeaderButtons = false;
    settings.HeaderTrackSelect = false;
    settings.HideSelection = false;
    settings.InfoTips = false;
    // The font is set in the settings before construction, so the control is built with it rather
    // than restyled afterwards.
    settings.Font = QFont(QStringLiteral("Tahoma"), 8);
    // The list has no parent widget, so the returned unique_ptr is its only owner, and resetting
    // the pointer destroys the control.
    auto list = std::make_unique<ListView>(nullptr, settings);
    list->resize(424, 162);
    // Widths are given in the control's scale: 3000 and 1440 read back as 200 and 96 pixels in the
    // report header. Add takes the insert position, key, caption and then two further arguments
    // before the width.
    cColumns columns = list->Columns();
    columns.Add({}, QString("item"), "Property", {}, 3000);
    columns.Add({}, QString("value"), "Value", {}, 1440);
    columns.Add({}, QString("unit"), "Unit", {}, 1440);
    columns.Add({}, QString("status"), "Status", {}, 1440);
    // Columns are found by their exact key. The alignments used are 2 for right and 1 for centred,
    // as the drawing test checks from the pixels; column 1 keeps 0, which is left.
    columns.Item("value").setAlignment(2);
    columns.Item("unit").setAlignment(1);
    columns.Item("status").setAlignment(1);
    return list;
}

// The three blanks before the name are stored as part of the row text. Sub-item 1 is the cell
// under the second column, so items 1 to 3 fill Value, Unit and Status.
void AddResult(ListView& list, const QString& name, const QString& value, const QString& unit, const QString& status) {
    cListItem row = list.ListItems().Add({}, {}, "   " + name);
    row.SubItems().Item(1).setCaption(value);
    row.SubItems().Item(2).setCaption(unit);
    row.SubItems().Item(3).setCaption(status);
}

void AddHeading(ListView& list, const QString& text) {
    // A heading is a row with no cells filled and a blue fore colour; it is the only row style
    // that differs from a result row.
    list.ListItems().Add({}, {}, text).setForeColor(OleColors::Blue);
}

TEST(ListViewColumns, AreAddedWithKeysCaptionsWidthsAndAlignments) {
    const auto list = MainWindowList();
    cColumns columns = list->Columns();
    ASSERT_EQ(columns.Count(), 4);
    EXPECT_EQ(columns.Item(1).Key(), "item");
    EXPECT_EQ(columns.Item(1).Text(), "Property");
    EXPECT_EQ(columns.Item("value").Text(), "Value");
    EXPECT_EQ(columns.Item(1).Alignment(), 0);
    EXPECT_EQ(columns.Item("value").Alignment(), 2);
    EXPECT_EQ(columns.Item("unit").Alignment(), 1);
    EXPECT_EQ(columns.Item("status").Alignment(), 1);
    // In report view the view widget is a QTreeView, so the cast must succeed before header
    // sections can be measured.
    auto* view = qobject_cast<QTreeView*>(list->hWndListView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->header()->sectionSize(0), 200);  // 3000 twips
    EXPECT_EQ(view->header()->sectionSize(1), 96);   // 1440 twips
    // Width reads back in the control's scale, not in pixels.
    EXPECT_DOUBLE_EQ(columns.Item(1).Width(), 3000);
    // Index and Position both count from 1, so the last of four columns has 4 for both.
    EXPECT_EQ(columns.Item(4).Index(), 4);
    EXPECT_EQ(columns.Item(4).Position(), 4);
}

TEST(ListViewColumns, KeysCompareExactlyAndDefaultToH) {
    const auto list = MainWindowList();
    cColumns columns = list->Columns();
    const qint64 before = ListView::NextColumnId();  // the next Add takes the one after
    // Column keys keep letter case, so "Value" is a fifth column beside "value", not a clash. This
    // Add uses id before+1 even though it has its own key.
    const std::optional<cColumn> added = columns.Add({}, QString("Value"), "Other");
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(columns.Item("Value").Text(), "Other");
    EXPECT_EQ(columns.Item("value").Text(), "Value");
    const std::optional<cColumn> unnamed = columns.Add();
    EXPECT_EQ(unnamed->Key(), "H" + QString::number(before + 2));
    // Before a named column.
    const std::optional<cColumn> first = columns.Add(VIndex("item"), QString("first"), "First");
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(columns.Item(2).Key(), "item");
}

TEST(ListViewRows, AreAddedFilledAndReadBackByPosition) {
    const auto list = MainWindowList();
    AddHeading(*list, "Main Test Results");
    AddResult(*list, "3DMark Score", "6,183.0", "3DMarks", "OK");
    cListItems rows = list->ListItems();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Item(1).Text(), "Main Test Results");
    EXPECT_EQ(rows.Item(1).ForeColor(), OleColors::Blue);
    EXPECT_EQ(rows.Item(2).Text(), "   3DMark Score");  // leading blanks kept
    EXPECT_EQ(rows.Item(2).ForeColor(), OleColors::Default);
    EXPECT_EQ(rows.Item(2).BackColor(), OleColors::Default);
    // A row has one sub-item fewer than there are columns, because the first column shows the
    // row's own text.
    EXPECT_EQ(rows.Item(2).SubItems().Count(), 3);
    EXPECT_EQ(rows.Item(2).SubItems().Item(1).Caption(), "6,183.0");
    EXPECT_EQ(rows.Item(2).SubItems().Item(2).Caption(), "3DMarks");
    EXPECT_EQ(rows.Item(2).SubItems().Item(3).Caption(), "OK");
    // An unset cell reads as an empty string, not as an error.
    EXPECT_EQ(rows.Item(1).SubItems().Item(1).Caption(), "");
}

TEST(ListViewRows, TextsAreStoredAndReturnedWhole) {
    const auto list = MainWindowList();
    // This text is 1005 characters long with blanks at both ends, so the checks show that nothing
    // is trimmed or truncated.
    const QString longText = "   " + QString(1000, u'x') + "  ";
    cListItem row = list->ListItems().Add({}, {}, longText);
    EXPECT_EQ(row.Text(), longText);
    row.setText(QString(600, u'y'));
    EXPECT_EQ(row.Text(), QString(600, u'y'));
    row.SubItems().Item(1).setCaption(QString(700, u'z'));
    EXPECT_EQ(row.SubItems().Item(1).Caption(), QString(700, u'z'));
}

TEST(ListViewRows, KeysDefaultToCAndARowIdThatIsNeverReused) {
    const auto list = MainWindowList();
    cListItems rows = list->ListItems();
    // The automatic key is "C" followed by the row id. Taking NextRowId before the Add and adding
    // 1 gives the number the first row receives.
    const qint64 next = ListView::NextRowId() + 1;
    EXPECT_EQ(rows.Add({}, {}, "a").Key(), "C" + QString::number(next));
    rows.Clear();
    EXPECT_EQ(rows.Count(), 0);
    rows.Clear();  // on an empty list: nothing happens
    // Clear does not reset the id counter, so the next automatic key is next+1 and not next again.
    EXPECT_EQ(rows.Add({}, {}, "b").Key(), "C" + QString::number(next + 1));
    // After Clear every earlier key can be used again.
    rows.Add({}, QString("mine"), "c");
    rows.Clear();
    // Row keys ignore letter case, so "MINE" would clash with "mine" if Clear had left it taken.
    // The Item lookup then finds the new row by its lower-case key.
    EXPECT_NO_THROW(rows.Add({}, QString("MINE"), "d"));
    EXPECT_EQ(rows.Item("mine").Text(), "d");
}

// Automatic keys are made when asked for; they still find their rows and stay taken.
TEST(ListViewRows, AutomaticKeysFindTheirRowsAndAreTaken) {
    const auto list = MainWindowList();
    cListItems rows = list->ListItems();
    const QString key = rows.Add({}, {}, "a").Key();
    EXPECT_EQ(rows.Item(key).Text(), "a");
    EXPECT_EQ(rows.Item(key.toLower()).Text(), "a");  // letter case ignored
    // An automatic key counts as taken, both as written and, since row keys ignore case, with a
    // lower-case "c".
    EXPECT_THROW(rows.Add({}, key, "b"), ControlError);
    EXPECT_THROW(rows.Add({}, "c" + key.mid(1), "b"), ControlError);
    EXPECT_THROW(rows.Item("C0" + key.mid(1)), ControlError);  // not the same number written
    // A key given later replaces the automatic one, which is free again.
    rows.Item(1).setKey("first");
    EXPECT_EQ(rows.Item("first").Text(), "a");
    EXPECT_THROW(rows.Item(key), ControlError);
    EXPECT_NO_THROW(rows.Add({}, key, "b"));
    EXPECT_EQ(rows.Item(key).Text(), "b");
}

// Many rows at once: one change of the list, the same rows as added one by one.
TEST(ListViewRows, AppendRowsAddsManyAtOnceWithAutomaticKeys) {
    const auto list = MainWindowList();
    // One row is added first, so the bulk rows follow it and their positions are shifted by one.
    list->ListItems().Add({}, QString("before"), "x");
    int inserts = 0;
    // The count comes from the model behind the view; a single rowsInserted shows the whole batch
    // was announced once.
    QObject::connect(list->findChild<QAbstractItemView*>()->model(), &QAbstractItemModel::rowsInserted,
                     [&] { ++inserts; });
    // The callback is called with i from 0 to count-1 and fills a row in place. texts.assign takes
    // the text, the tag and the cell captions.
    list->AppendRows(2000, [](int i, pcListItem& row) {
        row.texts.assign(QStringLiteral("   Test %1").arg(i), {}, {QString::number(i), u"FPS", u"OK"});
        // Every tenth row is blue, starting with i = 0.
        if (i % 10 == 0) row.foreColor = OleColors::Blue;
    });
    EXPECT_EQ(inserts, 1);
    cListItems rows = list->ListItems();
    ASSERT_EQ(rows.Count(), 2001);
    // Row 1 is "before", so position 501 holds i = 499.
    const cListItem row = rows.Item(501);
    EXPECT_EQ(row.Text(), "   Test 499");
    EXPECT_EQ(row.SubItems().Item(2).Caption(), "FPS");
    EXPECT_EQ(row.Index(), 501);
    // Bulk rows get automatic keys, and those keys find the rows.
    EXPECT_EQ(rows.Item(row.Key()).Text(), "   Test 499");
    EXPECT_EQ(rows.Item(12).ForeColor(), OleColors::Blue);  // i = 10, after the first row
    // With "before" gone, the first bulk row (i = 0) moves to position 1.
    rows.Remove(1);
    EXPECT_EQ(rows.Item(1).Text(), "   Test 0");
}

// A failure while the rows are made (memory running out) leaves the list and its views as they
// were: nothing is announced before everything is built.
TEST(ListViewRows, AppendRowsThatFailLeaveTheListAsItWas) {
    const auto list = MainWindowList();
    list->ListItems().Add({}, QString("before"), "x");
    QAbstractItemModel* model = list->findChild<QAbstractItemView*>()->model();
    int announced = 0;
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, [&] { ++announced; });
    // The failure is tried with a batch of 10 rows and with one of RowArena::MinimumRows + 10
    // rows.
    for (const int count : {10, RowArena::MinimumRows + 10}) {
        EXPECT_THROW(list->AppendRows(count,
                                      [&](int i, pcListItem& row) {
                                          // The throw comes at the second-to-last row, when almost
                                          // the whole batch has been built.
                                          if (i == count - 2) throw std::bad_alloc();
                                          row.texts.assign(QStringLiteral("Test %1").arg(i), {}, {u"1", u"FPS", u"OK"});
                                      }),
                     std::bad_alloc);
        // No rowsAboutToBeInserted was sent, so views never saw rows that were then dropped.
        EXPECT_EQ(announced, 0);
        EXPECT_EQ(list->ListItems().Count(), 1);
        EXPECT_EQ(model->rowCount(), 1);
    }
    // A later append still works and lands after the single old row, giving 4 rows in both the
    // list and the model.
    list->AppendRows(3, [](int i, pcListItem& row) { row.texts.assign(QString::number(i), {}, {}); });
    EXPECT_EQ(list->ListItems().Count(), 4);
    EXPECT_EQ(model->rowCount(), 4);
}

// Rows appended in bulk live in the list's arena; they change, sort and go like any other row,
// and the list takes rows again once they are all gone.
TEST(ListViewRows, RowsAppendedInBulkBehaveAsAnyOther) {
    const auto list = MainWindowList();
    cListItems rows = list->ListItems();
    const int count = RowArena::MinimumRows + 10;
    // The index is zero-padded to five digits, so text order matches number order ("Test 00009"
    // sorts before "Test 00010"), which the sort check below relies on.
    const auto name = [](int i) { return QStringLiteral("Test %1").arg(i, 5, 10, QChar(u'0')); };
    const auto fill = [&](int i, pcListItem& row) {
        // The second argument is the tag, so each row's tag is its i as text.
        row.texts.assign(name(i), QString::number(i), {QString::number(i), u"FPS", u"OK"});
    };
    list->AppendRows(count, fill);
    // A row added one by one can be placed between bulk rows, here at position 3.
    rows.Add(VIndex(3), QString("own"), "Own row");
    cListItem first = rows.Item(1);
    first.setText("Renamed");
    first.setKey("renamed");
    first.SubItems().Item(3).setCaption("FAIL");
    first.setToolTipText("a tip");
    EXPECT_EQ(rows.Item("renamed").SubItems().Item(3).Caption(), "FAIL");
    // Position 2 holds i = 1, as the own row went in at 3; its tag is "1".
    EXPECT_EQ(rows.Item(2).Tag(), "1");

    // Inserting a column at position 2 shifts each row's cells. Sub-item 1 (the new column) is
    // empty, the old value moves to 2, and status moves from 3 to 4.
    list->Columns().Add(VIndex(QString("value")), QString("extra"), "Extra");  // before Value
    EXPECT_EQ(rows.Item(2).SubItems().Item(1).Caption(), "");
    EXPECT_EQ(rows.Item(2).SubItems().Item(2).Caption(), "1");
    EXPECT_EQ(rows.Item(2).SubItems().Item(4).Caption(), "OK");

    // Sort order 2 on the first column puts the rows in descending text order. "Test…" comes
    // before "Renamed", which comes before "Own row", so the highest test is first and the own row
    // is last at count+1.
    list->Columns().Item(1).setSortOrder(2);
    rows.SortItems();
    EXPECT_EQ(rows.Item(1).Text(), name(count - 1));
    EXPECT_EQ(rows.Item(count + 1).Text(), "Own row");

    // The handle is kept while every row is removed one at a time, and it then raises on use.
    const cListItem last = rows.Item(1);
    while (rows.Count() > 0) rows.Remove(1);
    EXPECT_THROW(last.Text(), ControlError);
    // Once the list is empty, a new bulk append is taken again. Its last row, name(count-1), sits
    // at position count.
    list->AppendRows(count, fill);
    EXPECT_EQ(rows.Item(count).Text(), name(count - 1));
    // Clear empties the list in one step and must also leave room for another bulk append.
    rows.Clear();
    list->AppendRows(count, fill);
    EXPECT_EQ(rows.Count(), count);
}

TEST(ListViewRows, HandlesFollowTheirRowAsRowsBeforeItComeAndGo) {
    const auto list = MainWindowList();
    cListItems rows = list->ListItems();
    rows.Add({}, {}, "one");
    rows.Add({}, {}, "two");
    cListItem third = rows.Add({}, QString("three"), "three");
    EXPECT_EQ(third.Index(), 3);
    // Inserting at position 1 moves every later row down, and the held handle reports the new
    // index 4.
    rows.Add(VIndex(1), {}, "zero");
    EXPECT_EQ(third.Index(), 4);
    EXPECT_EQ(rows.Item(4).Text(), "three");
    // After these removals the rows are "one" and "three". The handle of "three" follows it to
    // index 2, and the key lookup ignores case.
    rows.Remove(VIndex(1));
    rows.Remove(VIndex("2"));  // a text that reads as a number is a position
    EXPECT_EQ(third.Index(), 2);
    EXPECT_EQ(rows.Item("THREE").Index(), 2);
    // Positions past the end append.
    EXPECT_EQ(rows.Add(VIndex(99), {}, "last").Index(), 3);
}

// The name becomes the test case's name; number is the ControlError number the call must raise.
struct ErrorCase {
    const char* name;
    std::function<void(ListView&)> call;
    qint64 number;
};

class ListViewErrors : public testing::TestWithParam<ErrorCase> {};

// Each case runs on the four-column list with one result row, so position 2 is already past the
// end.
TEST_P(ListViewErrors, RaiseTheirNumberAndMessage) {
    const auto list = MainWindowList();
    AddResult(*list, "Score", "1.0", "marks", "OK");
    try {
        GetParam().call(*list);
        // This line is reached only if the call returned normally.
        FAIL() << "no error";
    } catch (const ControlError& error) {
        EXPECT_EQ(error.number(), GetParam().number);
        // Both the number and the message are checked; the message must be the one MessageFor
        // gives for that number.
        EXPECT_EQ(error.message(), ControlError::MessageFor(GetParam().number));
    }
}

// The row and column lookups raise different numbers for the same kind of miss. "Value" fails for
// columns because column keys keep letter case, whereas row keys ignore it.
INSTANTIATE_TEST_SUITE_P(
    Table, ListViewErrors,
    testing::Values(
        ErrorCase{"item_position_zero", [](ListView& l) { l.ListItems().Item(0); }, 9},
        ErrorCase{"item_past_the_end", [](ListView& l) { l.ListItems().Item(2); }, 9},
        ErrorCase{"item_unknown_key", [](ListView& l) { l.ListItems().Item("nope"); }, 9},
        ErrorCase{"remove_unknown_key", [](ListView& l) { l.ListItems().Remove("nope"); }, 9},
        ErrorCase{"row_key_in_other_case",
                  [](ListView& l) {
                      // Row keys ignore case, so "KEY" clashes with the existing "Key".
                      l.ListItems().Add({}, QString("Key"), "a");
                      l.ListItems().Add({}, QString("KEY"), "b");
                  },
                  457},
        ErrorCase{"row_index_not_numeric", [](ListView& l) { l.ListItems().Add(VIndex("first")); }, 13},
        ErrorCase{"row_index_before_the_first", [](ListView& l) { l.ListItems().Add(VIndex(0)); }, 0x800462B3},
        ErrorCase{"sub_item_past_the_columns", [](ListView& l) { l.ListItems().Item(1).SubItems().Item(4); }, 9},
        ErrorCase{"sub_item_zero", [](ListView& l) { l.ListItems().Item(1).SubItems().Item(0); }, 9},
        ErrorCase{"row_gone_after_clear",
                  [](ListView& l) {
                      // Clear invalidates every row handle, not just the rows' contents.
                      cListItem row = l.ListItems().Item(1);
                      l.ListItems().Clear();
                      row.Text();
                  },
                  0x800462AF},
        ErrorCase{"sub_item_zero_of_a_removed_row",
                  [](ListView& l) {
                      cSubItems cells = l.ListItems().Item(1).SubItems();
                      l.ListItems().Remove(1);
                      cells.Item(0);  // the row is gone: that is the error, not the index
                  },
                  0x800462AF},
        ErrorCase{"cell_of_a_removed_row",
                  [](ListView& l) {
                      // A cell handle outlives its row, and any use of it afterwards raises the
                      // removed-row error.
                      cSubItem cell = l.ListItems().Item(1).SubItems().Item(1);
                      l.ListItems().Remove(1);
                      cell.setCaption("x");
                  },
                  0x800462AF},
        ErrorCase{"cell_past_removed_columns",
                  [](ListView& l) {
                      // Cell 3 sits under Status. Removing that column leaves the row alive but
                      // the cell beyond the columns, which raises a different error from a removed
                      // row.
                      cSubItem cell = l.ListItems().Item(1).SubItems().Item(3);
                      l.Columns().Remove("status");
                      cell.Caption();
                  },
                  0x8004000A},
        ErrorCase{"column_key_in_other_case", [](ListView& l) { l.Columns().Item("Value"); }, 91},
        ErrorCase{"column_position_zero", [](ListView& l) { l.Columns().Item(0); }, 91},
        ErrorCase{"column_past_the_end", [](ListView& l) { l.Columns().Item(5); }, 91},
        ErrorCase{"column_before_unknown_key", [](ListView& l) { l.Columns().Add(VIndex("nope")); }, 91},
        ErrorCase{"column_key_used", [](ListView& l) { l.Columns().Add({}, QString("unit")); }, 457},
        ErrorCase{"removed_column",
                  [](ListView& l) {
                      // A column handle becomes invalid once its column is removed.
                      cColumn column = l.Columns().Item("unit");
                      l.Columns().Remove("unit");
                      column.Width();
                  },
                  91}),
    testing_support::CaseName());

TEST(ListViewHandles, RaiseObjectUnloadedOnceTheControlIsGone) {
    auto list = MainWindowList();
    AddResult(*list, "Score", "1.0", "marks", "OK");
    cListItems rows = list->ListItems();
    cListItem row = rows.Item(1);
    cColumn column = list->Columns().Item(1);
    cSubItem cell = row.SubItems().Item(1);
    cSubItems cells = row.SubItems();
    // Destroying the control leaves every handle dangling. Each then raises ObjectUnloaded, even
    // for sub-item indices 0 and 9 that would otherwise raise a range error.
    list.reset();
    EXPECT_EQ(ErrorOf([&] { cells.Item(0); }), ControlError::ObjectUnloaded);
    EXPECT_EQ(ErrorOf([&] { cells.Item(9); }), ControlError::ObjectUnloaded);
    EXPECT_EQ(ErrorOf([&] { rows.Count(); }), ControlError::ObjectUnloaded);
    EXPECT_EQ(ErrorOf([&] { row.Text(); }), ControlError::ObjectUnloaded);
    EXPECT_EQ(ErrorOf([&] { column.Text(); }), ControlError::ObjectUnloaded);
    EXPECT_EQ(ErrorOf([&] { cell.Caption(); }), ControlError::ObjectUnloaded);
    EXPECT_EQ(ControlError(ControlError::ObjectUnloaded).message(), "Object has been unloaded.");
}

TEST(ListViewHandles, ExistsNeverRaises) {
    const auto list = MainWindowList();
    list->ListItems().Add({}, QString("k"), "a");
    // Exists answers false instead of raising: position 0 and an unknown key are both false. "K"
    // finds "k" because row keys ignore case, while column keys keep it, so "Unit" is false.
    EXPECT_TRUE(list->ListItems().Exists(1));
    EXPECT_TRUE(list->ListItems().Exists("K"));
    EXPECT_FALSE(list->ListItems().Exists(0));
    EXPECT_FALSE(list->ListItems().Exists("x"));
    EXPECT_TRUE(list->Columns().Exists("unit"));
    EXPECT_FALSE(list->Columns().Exists("Unit"));
}

struct ScaleCase {
    const char* name;
    int mode;
    double width;  // giving 96 pixels
};

class ListViewScaleModes : public testing::TestWithParam<ScaleCase> {};

TEST_P(ListViewScaleModes, ConvertColumnWidths) {
    ListView list;
    // The scale mode is set before the Add, so the width argument is read in that mode.
    list.setScaleMode(GetParam().mode);
    cColumn column = *list.Columns().Add({}, {}, "c", {}, GetParam().width);
    auto* view = qobject_cast<QTreeView*>(list.hWndListView());
    list.setView(ListView::ViewReport);
    // The view is read again after switching to report view, so the header checked belongs to that
    // view.
    view = qobject_cast<QTreeView*>(list.hWndListView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->header()->sectionSize(0), 96);
    // Width converts back to the mode's own unit within 1e-9.
    EXPECT_NEAR(column.Width(), GetParam().width, 1e-9);
}

// Every width equals 96 pixels in its own mode. Mode 0 is given 1440 and still yields 96, as the
// case name says it keeps the scale in force before it.
INSTANTIATE_TEST_SUITE_P(Table, ListViewScaleModes,
                         testing::Values(ScaleCase{"twips", 1, 1440}, ScaleCase{"points", 2, 72},
                                         ScaleCase{"pixels", 3, 96}, ScaleCase{"characters", 4, 12},
                                         ScaleCase{"inches", 5, 1}, ScaleCase{"millimetres", 6, 25.4},
                                         ScaleCase{"centimetres", 7, 2.54},
                                         ScaleCase{"user_keeps_the_scale_before_it", 0, 1440}),
                         testing_support::CaseName());

// The share of a cell's pixels in a colour close to `color`.
int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& match) {
    // QRect's right() and bottom() are inside the rectangle, so both loops use <= to cover every
    // pixel of the cell.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (match(image.pixelColor(x, y))) ++count;
    return count;
}

// Only strong blue with little red and green counts, so black or grey text and a white background
// never match, while blue glyph pixels do.
bool IsBlue(QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; }

TEST(ListViewDrawing, BlueRowsAreBlueInEveryCellAndColumnsAlignTheirCells) {
    auto list = MainWindowList();
    AddHeading(*list, "Main Test Results");
    cListItem blue = list->ListItems().Add({}, {}, "   Blue row");
    for (int cell = 1; cell <= 3; ++cell) blue.SubItems().Item(cell).setCaption("X");
    blue.setForeColor(OleColors::Blue);
    AddResult(*list, "3DMark Score", "6,183.0", "3DMarks", "OK");
    // Column widths total 200 + 3 × 96 = 488 pixels, which fits inside 500.
    list->resize(500, 162);  // all four columns in view
    list->show();
    // Processing events lets the shown control lay out and paint before the viewport is grabbed.
    QApplication::processEvents();
    const QImage image = list->hWndListView()->viewport()->grab().toImage();
    QAbstractItemView* view = list->hWndListView();

    for (int column = 0; column < 4; ++column) {
        // Model row 1 is the blue row and row 2 the plain result; row 0 is the heading. Each of
        // the four cells must show blue in the first and none in the second.
        const QRect cell = view->visualRect(view->model()->index(1, column));
        EXPECT_GT(CountPixels(image, cell, IsBlue), 0) << "column " << column;
        const QRect plain = view->visualRect(view->model()->index(2, column));
        EXPECT_EQ(CountPixels(image, plain, IsBlue), 0) << "column " << column;
    }
    // Where the ink of a cell lies: the value right, unit and status centred, property left.
    const QColor background = image.pixelColor(view->visualRect(view->model()->index(2, 1)).topLeft());
    // A pixel is ink when its lightness differs from the background by more than 60. The lambda
    // returns the blank gap left and right of the ink; with no ink, both gaps come out as the cell
    // width minus one.
    auto ink = [&](int column) {
        const QRect cell = view->visualRect(view->model()->index(2, column));
        int left = cell.right(), right = cell.left();
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (qAbs(image.pixelColor(x, y).lightness() - background.lightness()) > 60) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        return std::pair{left - cell.left(), cell.right() - right};
    };
    const auto [valueLeft, valueRight] = ink(1);
    // Right alignment shows as a smaller gap on the right, and that gap must also be under 10
    // pixels.
    EXPECT_LT(valueRight, valueLeft) << "right-aligned";
    EXPECT_LT(valueRight, 10);
    const auto [unitLeft, unitRight] = ink(2);
    // "3DMarks" counts as centred when the two gaps differ by at most 3 pixels.
    EXPECT_LE(qAbs(unitLeft - unitRight), 3) << "centred";
    const auto [nameLeft, nameRight] = ink(0);
    // The leading blanks in the name are part of the left gap, which must still be the smaller
    // one.
    EXPECT_LT(nameLeft, nameRight) << "left-aligned";
    EXPECT_FALSE(testing_support::SaveScreenshot(list.get(), "listview-report").isEmpty());
}

TEST(ListViewDrawing, DefaultRowsTakeTheControlsColourAndCustomDrawCanBeTurnedOff) {
    ListView list;
    // A default list is switched to report view so that rows are drawn in a header-backed tree
    // view.
    list.setView(ListView::ViewReport);
    list.Columns().Add({}, {}, "Name", {}, 3000);
    list.ListItems().Add({}, {}, "Row in the control's colour");
    cListItem blue = list.ListItems().Add({}, {}, "Blue row");
    blue.setForeColor(OleColors::Blue);
    list.setForeColor(0x0000C0);  // dark red
    list.resize(300, 100);
    list.show();
    QApplication::processEvents();
    QAbstractItemView* view = list.hWndListView();
    auto isRed = [](QColor c) { return c.red() > 120 && c.green() < 80 && c.blue() < 80; };
    QImage image = view->viewport()->grab().toImage();
    // A row without its own fore colour is drawn in the control's colour, and the blue row in its
    // own colour.
    EXPECT_GT(CountPixels(image, view->visualRect(view->model()->index(0, 0)), isRed), 0);
    EXPECT_GT(CountPixels(image, view->visualRect(view->model()->index(1, 0)), IsBlue), 0);

    // Without custom draw, per-row colours are ignored and the blue row is drawn in the control's
    // red.
    list.setCustomDraw(false);
    QApplication::processEvents();
    image = view->viewport()->grab().toImage();
    EXPECT_EQ(CountPixels(image, view->visualRect(view->model()->index(1, 0)), IsBlue), 0);
    EXPECT_GT(CountPixels(image, view->visualRect(view->model()->index(1, 0)), isRed), 0);
}

TEST(ListViewHeader, AClickWithTheMainWindowsSettingsChangesNothingInTheRows) {
    auto list = MainWindowList();
    AddResult(*list, "B", "2.0", "u", "OK");
    AddResult(*list, "A", "1.0", "u", "OK");
    list->show();
    QApplication::processEvents();
    int clicks = 0;
    // ColumnClick passes the clicked column, which must be the first column's key both times.
    QObject::connect(list.get(), &ListView::ColumnClick, [&](cColumn column) {
        ++clicks;
        EXPECT_EQ(column.Key(), "item");
    });
    auto* view = qobject_cast<QTreeView*>(list->hWndListView());
    QHeaderView* header = view->header();
    // Each click lands 20 pixels into the first section, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionPosition(0) + 20, header->height() / 2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionPosition(0) + 20, header->height() / 2));
    // The clicks sort nothing: the list and the model behind the view both keep B before A.
    EXPECT_EQ(list->ListItems().Item(1).Text(), "   B");
    EXPECT_EQ(list->ListItems().Item(2).Text(), "   A");
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), "   B");
    EXPECT_EQ(clicks, 2);  // the header items act as push buttons, as the settings give

    // With the default settings the second header setting takes the push buttons away.
    ListView plain;
    plain.setView(ListView::ViewReport);
    EXPECT_FALSE(qobject_cast<QTreeView*>(plain.hWndListView())->header()->sectionsClickable());
}

}  // namespace

namespace {

// A text paired with whether VIndex should take it as a position.
struct NumericText {
    const char* text;
    bool numeric;
};

// Only a finite decimal number is a position; anything else is a key.
TEST(VIndexTexts, AreNumericOnlyAsFiniteDecimalNumbers) {
    // Blanks around a number, signs, exponents and a leading dot count as numeric. Named
    // infinities, NaN, hexadecimal forms, a comma decimal, a value beyond the double range and the
    // empty text do not.
    const NumericText cases[] = {{"1", true},      {" 2 ", true},  {"-3.5", true},  {"1e3", true},      {".5", true},
                                 {"nan", false},   {"inf", false}, {"-inf", false}, {"&H10", false},    {"1,5", false},
                                 {"1e400", false}, {"", false},    {"0x10", false}, {"Infinity", false}};
    for (const NumericText& c : cases) {
        EXPECT_EQ(VIndex(QString(c.text)).IsNumeric(), c.numeric) << c.text;
        EXPECT_EQ(VIndex::IsNumericText(c.text), c.numeric) << c.text;
    }
    // A double that is NaN or infinite gives no position.
    EXPECT_FALSE(VIndex(std::nan("")).IsNumeric());
    EXPECT_FALSE(VIndex(std::numeric_limits<double>::infinity()).IsNumeric());
    // 1e300 is finite but has no whole-number position, so Position gives 0.
    EXPECT_EQ(VIndex(1e300).Position(), 0);  // no position, never undefined
}

TEST(ListViewRows, KeysThatLookLikeSpecialNumbersAreKeys) {
    const auto list = MainWindowList();
    cListItems rows = list->ListItems();
    rows.Add({}, QString("first"), "x");
    // No position: an error, never a conversion of NaN or infinity to a whole number.
    EXPECT_THROW(rows.Item(VIndex(std::nan(""))), ControlError);
    EXPECT_THROW(rows.Item(VIndex(1e300)), ControlError);
    EXPECT_THROW(rows.Item(VIndex(-std::numeric_limits<double>::infinity())), ControlError);
    // These texts are not numeric, so each is stored and found as an ordinary key.
    rows.Add({}, QString("nan"), "a");
    rows.Add({}, QString("inf"), "b");
    rows.Add({}, QString("&H10"), "c");
    EXPECT_EQ(rows.Item("nan").Text(), "a");
    EXPECT_EQ(rows.Item("inf").Text(), "b");
    EXPECT_EQ(rows.Item("&H10").Text(), "c");
}

}  // namespace
