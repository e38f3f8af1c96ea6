// SPDX-License-Identifier: GPL-3.0-or-later
// The command bar in a small host form that plays the main window's part: MainBar(0) as the
// menu bar, MainBar(1) as the toolbar, and further MainBar elements made on RequestNewInstance.
#include "ControlErrors.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "controls/ControlError.h"
#include "controls/VirtualKeys.h"
#include "controls/cImageList.h"
#include "controls/commandbar/CommandBar.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// A widget that keeps the keys it is given.
class KeyRecorder : public QWidget {
public:
    // Strong focus lets setFocus and a mouse press give this widget the keyboard, so the tests can
    // type into it as the main window's focused child. Keys the command bar handles never arrive
    // here, so `keys` holds only what was passed on.
    explicit KeyRecorder(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    QList<int> keys;

protected:
    // QTest::keyClick with a modifier also sends presses of the modifier keys themselves. These
    // are dropped, so Ctrl+W records just Key_W, which is what the expected lists compare against.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta) keys << key;
    }
};

// Stands in for the main window. It owns the bars, counts the instances they ask for, and logs
// their clicks and closed menus as strings the tests compare.
class HostForm : public QWidget {
public:
    // The two bars are made first, so MainBar[0] and MainBar[1] are always the menu bar and the
    // toolbar. The recorder sits at y 100, below both bars, so a click at (5, 5) on it lands
    // outside every bar.
    HostForm() {
        resize(509, 300);
        AddBar();
        AddBar();
        recorder = new KeyRecorder(this);
        recorder->setGeometry(0, 100, 200, 100);
    }
    // The bars go while the lists their signals write to are still there: a bar that closes its
    // menu on the way out still reports it.
    ~HostForm() override {
        while (auto* bar = findChild<CommandBar*>(QString(), Qt::FindDirectChildrenOnly)) delete bar;
    }

    // The index is taken before the push, so it is this bar's slot in MainBar. Each ButtonClick is
    // logged as "index:key", e.g. "2:FILE_OPEN" for a row chosen in the first menu instance.
    CommandBar* AddBar() {
        auto* bar = new CommandBar(this);
        const int index = int(MainBar.size());
        MainBar.push_back(bar);
        QObject::connect(bar, &CommandBar::ButtonClick, [this, index](cButton button) {
            clicks << QString("%1:%2").arg(index).arg(button.Key());
            // This is read at the moment of the click, so a test can tell whether the menus were
            // already closed when ButtonClick arrived.
            menusOpenAtClick = CommandBarsShowingMenus();
        });
        // A bar asks for another instance when it has a menu to show. The new bar comes from
        // AddBar, so its signals are wired like the others, and it goes back through the
        // reference. `requests` lets tests see whether an earlier instance was reused (1) or one
        // was made per level (3).
        QObject::connect(bar, &CommandBar::RequestNewInstance, [this](CommandBar*& instance) {
            ++requests;
            CommandBar* added = AddBar();
            added->setAlign(CommandBar::AlignNone);
            instance = added;
        });
        // AfterShowMenu is collected in order, and the tests read it as the list of menus that
        // have closed.
        QObject::connect(bar, &CommandBar::AfterShowMenu, [this](cCommandBar menu) { closed << menu.Key(); });
        return bar;
    }

    // Counts only slots 2 and up, which are the instances made on request for menus. The menu bar
    // and toolbar never count.
    int CommandBarsShowingMenus() const {
        int open = 0;
        for (size_t i = 2; i < MainBar.size(); ++i) open += MainBar[i]->isVisible() ? 1 : 0;
        return open;
    }

    // The layout of the main window: the menu bar on top, the toolbar under it.
    void Layout() {
        // The toolbar is placed under the menu bar's current height, so Layout must be called
        // again after the menu bar wraps to more rows.
        MainBar[0]->setGeometry(0, 0, width(), MainBar[0]->height());
        MainBar[1]->setGeometry(0, MainBar[0]->height(), width(), MainBar[1]->height());
    }

    // The layout comes before show, and the wait for activation comes before anything is typed.
    // Shortcuts and menu keys act only for the active window, as the dialog test shows. Because
    // ASSERT_TRUE in a void function only returns, a failed wait still leaves the caller running.
    // Focus goes to the recorder last, so keys go through it.
    void ShowActive() {
        Layout();
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
        recorder->setFocus();
    }

    // The open menu (the last one, when submenus are open).
    CommandBar* Popup() const {
        // Later slots are filled as deeper levels are needed, so the highest visible index is the
        // innermost open menu. It returns null when no menu is shown.
        CommandBar* open = nullptr;
        for (size_t i = 2; i < MainBar.size(); ++i)
            if (MainBar[i]->isVisible()) open = MainBar[i];
        return open;
    }

    // Slots 0 and 1 are fixed at construction and the rest are appended on request. The bars are
    // parented to the form and deleted by its destructor.
    std::vector<CommandBar*> MainBar;
    KeyRecorder* recorder;
    QStringList clicks;
    QStringList closed;
    int requests = 0;
    // Stays -1 until the first ButtonClick, so 0 afterwards shows that a click happened with every
    // menu closed.
    int menusOpenAtClick = -1;
};

// The command image strip: seven coloured squares on magenta.
QImage Strip() {
    // 112 is seven 16-pixel cells side by side, so icon index i in the button table picks the cell
    // starting at x = i * 16.
    QImage strip(112, 16, QImage::Format_RGB888);
    strip.fill(QColor(255, 0, 255));
    QPainter painter(&strip);
    // Each square is inset 2 pixels in its cell, and its hue steps by 45, so the seven icons
    // differ visibly in screenshots.
    for (int i = 0; i < 7; ++i) painter.fillRect(i * 16 + 2, 2, 12, 12, QColor::fromHsv(i * 45, 220, 200));
    return strip;
}

// The main window's buttons and bars.
void BuildMainWindowBars(HostForm& host, cImageList& images) {
    // The list is configured and created before the strip is added. The 24-bit depth agrees with
    // the RGB888 image.
    images.setColourDepth(24);
    images.Create();
    images.AddFromHandle(Strip());
    // Every bar gets the same list before any button is added, including the ones made later on
    // request, since only the two existing bars are in MainBar at this point.
    for (CommandBar* bar : host.MainBar) {
        bar->setMenuImageList(images.hIml());
        bar->setToolbarImageList(images.hIml());
    }
    // Buttons are program-wide (see the case-insensitive test), so adding them through MainBar[0]
    // makes them visible through MainBar[1] and every later instance.
    cButtons buttons = host.MainBar[0]->Buttons();
    struct Row {
        const char* key;
        int icon;
        const char* caption;
        int style;
        const char* tip;
        int shortcut;
        int modifier;
        int captionInToolbar;  // 1 yes, 0 no, -1 not set
        bool enabled;
    };
    // Twenty rows, hence 6 + 20 buttons in total. Icon -1 means no image and style 1 marks
    // separators. Shortcut 79 with modifier 2 is Ctrl+O, 112 with modifier 0 is F1, and 112 with
    // modifier 2 is Ctrl+F1, as ShortcutText shows below. Rows with shortcut 0 have none.
    const Row rows[] = {
        {"FILE", -1, " &File ", 0, "", 0, 2, 1, true},
        {"TOOLS", -1, " &Tools ", 0, "", 0, 2, 1, true},
        {"HELP", -1, " &Help ", 0, "", 0, 2, 1, true},
        {"FILE_OPEN", 0, "Open", 0, "Open", 79, 2, 1, true},
        {"FILE_OPENWIN", 1, "Open in New Window", 0, "Open in New Window", 78, 2, 0, true},
        {"FILE_CLOSE", -1, "Close", 0, "Close", 87, 2, -1, false},
        {"FILE_SAVEAS", 2, "Save As", 0, "Save As", 83, 2, 0, false},
        {"FILE_EXPORT", 3, "Export", 0, "Export", 88, 2, 1, false},
        {"FILE_PRINT", 4, "Print", 0, "Print", 80, 2, 1, false},
        {"FILE_EXIT", -1, "Exit", 0, "Exit Tallyview", 0, 2, -1, true},
        {"FILE_SEP1", -1, "", 1, "", 0, 2, -1, true},
        {"FILE_SEP2", -1, "", 1, "", 0, 2, -1, true},
        {"FILE_SEP3", -1, "", 1, "", 0, 2, -1, true},
        {"TOOLS_OPTIONS", 5, "Options", 0, "Options", 0, 2, 1, true},
        {"HELP_CONTENTS", 6, "Contents", 0, "Help Contents", 112, 0, -1, true},
        {"HELP_SEARCH", -1, "Search", 0, "", 0, 2, -1, true},
        {"HELP_ONLINE", -1, "Online Help ..", 0, "Online Help", 112, 2, -1, true},
        {"HELP_ABOUT", -1, "About Tallyview", 0, "", 0, 2, -1, true},
        {"TB_SEP1", -1, "", 1, "", 0, 2, -1, true},
        {"TB_SEP2", -1, "", 1, "", 0, 2, -1, true},
    };
    // A captionInToolbar of -1 leaves the button's default alone. Only the disabled rows are
    // touched for Enabled, because new buttons start enabled, as FILE_OPEN's clicks show.
    for (const Row& row : rows) {
        cButton button = buttons.Add(row.key, row.icon, row.caption, row.style, row.tip, row.shortcut, row.modifier);
        if (row.captionInToolbar >= 0) button.setShowCaptionInToolbar(row.captionInToolbar == 1);
        if (!row.enabled) button.setEnabled(false);
    }
    cCommandBars bars = host.MainBar[0]->CommandBars();
    // Bars hold the same button handles looked up by key, so one button can sit on several bars,
    // e.g. FILE_OPEN on FILEMENU and TOOLBAR, and one change shows on both.
    auto fill = [&](const QString& key, const QString& title, const QStringList& keys) {
        cCommandBar bar = bars.Add(key, title);
        for (const QString& k : keys) bar.Buttons().Add(buttons.Item(k));
        return bar;
    };
    fill("MENU", "Menu", {"FILE", "TOOLS", "HELP"});
    // setBar makes FILE a drop-down that opens FILEMENU. TOOLS and HELP are wired the same way
    // below.
    buttons.Item("FILE").setBar(fill("FILEMENU", "",
                                     {"FILE_OPEN", "FILE_OPENWIN", "FILE_CLOSE", "FILE_SEP1", "FILE_SAVEAS",
                                      "FILE_EXPORT", "FILE_SEP2", "FILE_PRINT", "FILE_SEP3", "FILE_EXIT"}));
    buttons.Item("TOOLS").setBar(fill("TOOLSMENU", "", {"TOOLS_OPTIONS"}));
    buttons.Item("HELP").setBar(fill("HELPMENU", "", {"HELP_CONTENTS", "HELP_SEARCH", "HELP_ONLINE", "HELP_ABOUT"}));
    fill("TOOLBAR", "",
         {"FILE_OPEN", "FILE_OPENWIN", "TB_SEP1", "FILE_EXPORT", "FILE_PRINT", "TB_SEP2", "TOOLS_OPTIONS",
          "HELP_CONTENTS"});
    // Marks MainBar[0] as the menu bar. In these tests, shortcuts found on its bars are reported
    // with index 0, and Alt handling starts from it.
    host.MainBar[0]->setMainMenu(true);
    // The menu bar shows MENU and the toolbar shows TOOLBAR. Only bars shown this way make their
    // buttons' shortcuts live (see OnlyButtonsABarShowsOnTheWindowHaveShortcuts).
    host.MainBar[0]->setToolbar(bars.Item("MENU"));
    host.MainBar[1]->setToolbar(bars.Item("TOOLBAR"));
}

// Each test starts from the built-in entries only, as a new process would.
class CommandBarTest : public testing::Test {
protected:
    // The host goes first, so no bar outlives it. A fresh instance then reaches the program-wide
    // collections, and everything except the built-in chevron entries is removed, giving the next
    // test the 6 buttons and 3 bars of a first instance. The loops run from Count down to 1, so a
    // removal never shifts an index not yet visited.
    void TearDown() override {
        host.reset();
        CommandBar cleaner;
        cButtons buttons = cleaner.Buttons();
        for (int i = buttons.Count(); i >= 1; --i)
            if (!buttons.Item(i).Key().startsWith("CHEVRON:")) buttons.Remove(buttons.Item(i).Key());
        cCommandBars bars = cleaner.CommandBars();
        for (int i = bars.Count(); i >= 1; --i)
            if (!bars.Item(i).Key().startsWith("CHEVRON")) bars.Remove(bars.Item(i).Key());
    }
    // The form, and so the first instance, is made lazily inside the test. That lets a test
    // observe the built-in entries that instance creates.
    HostForm& Host() {
        if (!host) host = std::make_unique<HostForm>();
        return *host;
    }
    // Adds all twenty buttons each time it is called. A second call in one test would repeat their
    // keys, which raises 457 as the error table shows, so each test calls it at most once.
    HostForm& MainWindow() {
        BuildMainWindowBars(Host(), images);
        return *host;
    }
    // The point is in the bar's own coordinates, as QTest mouse functions expect for that widget.
    static QPoint Center(CommandBar* bar, const QString& key) { return bar->ButtonRect(key).center(); }

    std::unique_ptr<HostForm> host;
    cImageList images;
};

// Moves the pointer over a menu. The offscreen platform finds the window under a moved cursor
// among its windows in its own order, so the move is given to the menu's window directly.
void PointAt(QWidget* widget, const QPoint& at) {
    // The event carries both the local point and its global mapping, and is sent straight to the
    // widget instead of through QTest's cursor handling.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST(PopupPlacement, OpensBesideItsOpenerAndStaysOnTheWorkArea) {
    const QRect area(0, 0, 800, 600);
    const QSize menu(150, 200);
    // Each case gives the opener's rectangle on an 800×600 area and the expected top-left. Below a
    // button at y 0–20 the menu starts at y 20. With the button at 560, 580 + 200 overruns 600, so
    // it goes above: 560 − 200 = 360. Left of x 776 gives 776 − 150 = 626. Beside a menu ending at
    // 760, 760 + 150 > 800, so it flips to 600 − 150 = 450.
    const struct {
        const char* name;
        PopupOpening opening;
        QRect opener;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"below a menu-bar button", PopupOpening::BelowBar, QRect(40, 0, 50, 20), menu, QPoint(40, 20)},
        {"above a bar at the bottom", PopupOpening::BelowBar, QRect(40, 560, 50, 20), menu, QPoint(40, 360)},
        {"right of a vertical bar", PopupOpening::RightOfBar, QRect(0, 100, 24, 24), menu, QPoint(24, 100)},
        {"left of a bar on the right", PopupOpening::LeftOfBar, QRect(776, 100, 24, 24), menu, QPoint(626, 100)},
        {"beside its menu", PopupOpening::BesideMenu, QRect(100, 50, 160, 20), menu, QPoint(260, 50)},
        {"left of its menu at the right edge", PopupOpening::BesideMenu, QRect(600, 50, 160, 20), menu,
         QPoint(450, 50)},
        {"at a point, pulled in at the corner", PopupOpening::AtPoint, QRect(790, 590, 0, 0), menu, QPoint(650, 400)},
        {"larger than the area", PopupOpening::AtPoint, QRect(300, 300, 0, 0), QSize(900, 700), QPoint(0, 0)},
    };
    // At point (790, 590) the 150×200 menu is pulled back to 800 − 150 = 650 and 600 − 200 = 400.
    // A 900×700 menu cannot fit, and goes to the area's top-left corner.
    for (const auto& c : cases) EXPECT_EQ(PlacePopup(c.opening, c.opener, c.size, area), c.expected) << c.name;
}

// Six buttons and three bars exist before the test adds any, the first of each being the chevron
// entries. The static Style() and HideInfrequentlyUsed() are read as well, with the values a first
// instance sees.
TEST_F(CommandBarTest, TheFirstInstanceMakesTheBuiltInChevronEntries) {
    CommandBar* bar = Host().MainBar[0];
    EXPECT_EQ(bar->Buttons().Count(), 6);
    EXPECT_EQ(bar->CommandBars().Count(), 3);
    EXPECT_EQ(bar->Buttons().Item(1).Key(), "CHEVRON:ADDORREMOVE");
    EXPECT_EQ(bar->CommandBars().Item(1).Key(), "CHEVRON");
    EXPECT_FALSE(bar->Buttons().Item("CHEVRON:CUSTOMISE").Enabled());
    EXPECT_EQ(CommandBar::Style(), 1);
    EXPECT_FALSE(CommandBar::HideInfrequentlyUsed());
}

// Keys match in any letter case, and collections reached through different instances share
// entries. "filemenu" finds FILEMENU with its ten buttons, and FILE's drop-down bar and the
// toolbar's shown bar are found by key.
TEST_F(CommandBarTest, ButtonsAndBarsAreProgramWideAndKeyedWithoutCase) {
    HostForm& host = MainWindow();
    // Reached from either instance, it is the same button.
    host.MainBar[1]->Buttons().Item("file_close").setEnabled(true);
    EXPECT_TRUE(host.MainBar[0]->Buttons().Item("FILE_CLOSE").Enabled());
    EXPECT_EQ(host.MainBar[0]->Buttons().Count(), 6 + 20);
    EXPECT_EQ(host.MainBar[0]->CommandBars().Item("filemenu").Buttons().Count(), 10);
    EXPECT_EQ(host.MainBar[0]->CommandBars().Item("MENU").Title(), "Menu");
    EXPECT_EQ(host.MainBar[0]->Buttons().Item("FILE").Bar()->Key(), "FILEMENU");
    EXPECT_EQ(host.MainBar[1]->Toolbar()->Key(), "TOOLBAR");
}

// `number` is the value ErrorOf must return for `call`. qint64 holds the 0x8004… values as
// positive numbers.
struct ErrorCase {
    const char* name;
    std::function<void(CommandBar&)> call;
    qint64 number;
};

class CommandBarErrors : public CommandBarTest, public testing::WithParamInterface<ErrorCase> {};

// Each call is made on the menu bar after the full main-window setup, so keys such as FILE and
// MENU already exist to collide with.
TEST_P(CommandBarErrors, RaiseTheirNumbers) {
    CommandBar* bar = MainWindow().MainBar[0];
    EXPECT_EQ(ErrorOf([&] { GetParam().call(*bar); }), GetParam().number);
}

// The rejections: a repeated key in any case, a key that parses as a number ("123" or "4.5"),
// removing an unknown key, a button already on the bar, a position or removal next to a button
// that is not on the bar, and adding no button. Each raises the number listed with it.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandBarErrors,
    testing::Values(
        ErrorCase{"button_key_twice", [](CommandBar& b) { b.Buttons().Add("FILE"); }, 457},
        ErrorCase{"button_key_in_other_case", [](CommandBar& b) { b.Buttons().Add("file"); }, 457},
        ErrorCase{"numeric_button_key", [](CommandBar& b) { b.Buttons().Add("123"); }, 13},
        ErrorCase{"numeric_bar_key", [](CommandBar& b) { b.CommandBars().Add("4.5"); }, 13},
        ErrorCase{"bar_key_twice", [](CommandBar& b) { b.CommandBars().Add("Menu"); }, 457},
        ErrorCase{"remove_unknown_button", [](CommandBar& b) { b.Buttons().Remove("NOPE"); }, 0x800462AF},
        ErrorCase{"remove_unknown_bar", [](CommandBar& b) { b.CommandBars().Remove("NOPE"); }, 0x800462AF},
        ErrorCase{"button_twice_on_a_bar",
                  [](CommandBar& b) { b.CommandBars().Item("MENU").Buttons().Add(b.Buttons().Item("FILE")); }, 457},
        ErrorCase{"insert_next_to_a_stranger",
                  [](CommandBar& b) {
                      // HELP_SEARCH is on HELPMENU, not on TOOLSMENU, so it cannot serve as the
                      // position to insert FILE_OPEN before.
                      b.CommandBars()
                          .Item("TOOLSMENU")
                          .Buttons()
                          .InsertBefore(b.Buttons().Item("HELP_SEARCH"), b.Buttons().Item("FILE_OPEN"));
                  },
                  0x800462AF},
        ErrorCase{"remove_a_stranger_from_a_bar",
                  [](CommandBar& b) { b.CommandBars().Item("TOOLSMENU").Buttons().Remove("FILE_OPEN"); }, 0x800462AF},
        ErrorCase{"add_nothing_to_a_bar",
                  [](CommandBar& b) { b.CommandBars().Item("MENU").Buttons().Add(std::nullopt); }, 91},
        ErrorCase{"button_whose_key_is_gone",
                  [](CommandBar& b) {
                      // The handle outlives the removal of its key, and any later read through it
                      // raises the same number as an unknown key.
                      cButton search = b.Buttons().Item("HELP_SEARCH");
                      b.Buttons().Remove("HELP_SEARCH");
                      search.Caption();
                  },
                  0x800462AF}),
    testing_support::CaseName());

// Handles taken from an instance raise 0x800462AE once that instance is deleted, even for a
// collection's Count. The button itself belongs to the program-wide set, so it is still reachable
// through MainBar[0].
TEST_F(CommandBarTest, HandlesRaiseOwnerGoneOnceTheirInstanceIsGone) {
    HostForm& host = MainWindow();
    auto* extra = new CommandBar(&host);
    cButton open = extra->Buttons().Item("FILE_OPEN");
    cButtons buttons = extra->Buttons();
    cCommandBar menu = extra->CommandBars().Item("MENU");
    delete extra;
    EXPECT_EQ(ErrorOf([&] { open.Caption(); }), 0x800462AE);
    EXPECT_EQ(ErrorOf([&] { buttons.Count(); }), 0x800462AE);
    EXPECT_EQ(ErrorOf([&] { menu.Title(); }), 0x800462AE);
    EXPECT_EQ(ControlError(0x800462AE).message(), "Owning CommandBar Control does not exist.");
    EXPECT_EQ(host.MainBar[0]->Buttons().Item("FILE_OPEN").Caption(), "Open");  // the button lives on
}

// On a button of the default style, setChecked is accepted without an error but leaves Checked
// false. Only check and option styles keep the value.
TEST_F(CommandBarTest, OnlyCheckAndOptionButtonsTakeChecked) {
    CommandBar* bar = Host().MainBar[0];
    cButton normal = bar->Buttons().Add("PLAIN", -1, "Plain");
    normal.setChecked(true);
    EXPECT_FALSE(normal.Checked());
    cButton check = bar->Buttons().Add("CHECK", -1, "Check", CommandBar::Check);
    check.setChecked(true);
    EXPECT_TRUE(check.Checked());
}

// The modifier is a bit set, as these cases show: 1 Shift, 2 Ctrl and 4 Alt, with 3 giving
// Ctrl+Shift. Key 0 yields an empty text. ToolTipText adds the shortcut text in parentheses after
// the tip only when there is one, so TOOLS_OPTIONS, with shortcut 0, shows the bare tip.
TEST_F(CommandBarTest, ShortcutTextsAndToolTips) {
    HostForm& host = MainWindow();
    cButtons buttons = host.MainBar[0]->Buttons();
    EXPECT_EQ(VirtualKeys::ShortcutText(79, 2), "Ctrl+O");
    EXPECT_EQ(VirtualKeys::ShortcutText(112, 0), "F1");
    EXPECT_EQ(VirtualKeys::ShortcutText(112, 2), "Ctrl+F1");
    EXPECT_EQ(VirtualKeys::ShortcutText(46, 2 + 1), "Ctrl+Shift+Del");
    EXPECT_EQ(VirtualKeys::ShortcutText(33, 4), "Alt+Page Up");
    EXPECT_EQ(VirtualKeys::ShortcutText(0, 2), "");
    EXPECT_EQ(CommandBar::ToolTipText(buttons.Item("FILE_OPEN")), "Open (Ctrl+O)");
    EXPECT_EQ(CommandBar::ToolTipText(buttons.Item("TOOLS_OPTIONS")), "Options");
    EXPECT_EQ(CommandBar::ToolTipText(buttons.Item("HELP_CONTENTS")), "Help Contents (F1)");
}

// Changes made through MainBar[0]'s handles reach MainBar[1]'s layout at once, since they are the
// same buttons. A longer caption widens both IdealSize and the button's rectangle, and a hidden
// button gets an empty rectangle. The original state is restored and laid out before the
// screenshots.
TEST_F(CommandBarTest, TheToolbarShowsCaptionsOnlyWhereAskedAndChangesShowAtOnce) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    const int openWidth = toolbar->ButtonRect("FILE_OPEN").width();
    const int openWinWidth = toolbar->ButtonRect("FILE_OPENWIN").width();
    EXPECT_GT(openWidth, openWinWidth);  // Open has its caption beside the icon, the other not
    const int ideal = toolbar->IdealSize();
    host.MainBar[0]->Buttons().Item("FILE_OPEN").setCaption("Open a result file");
    EXPECT_GT(toolbar->IdealSize(), ideal);
    EXPECT_GT(toolbar->ButtonRect("FILE_OPEN").width(), openWidth);
    host.MainBar[0]->Buttons().Item("FILE_OPENWIN").setVisible(false);
    EXPECT_TRUE(toolbar->ButtonRect("FILE_OPENWIN").isEmpty());
    host.MainBar[0]->Buttons().Item("FILE_OPENWIN").setVisible(true);
    host.MainBar[0]->Buttons().Item("FILE_OPEN").setCaption("Open");
    host.Layout();
    EXPECT_FALSE(testing_support::SaveScreenshot(toolbar, "commandbar-toolbar").isEmpty());
    EXPECT_FALSE(testing_support::SaveScreenshot(host.MainBar[0], "commandbar-menubar").isEmpty());
}

TEST_F(CommandBarTest, ANarrowToolbarHidesFromTheLastButAMenuBarWraps) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    CommandBar* menu = host.MainBar[0];
    const int oneRow = menu->height();
    // The width ends 3 pixels past FILE_EXPORT's right edge, so FILE_EXPORT and every button
    // before it still fit. FILE_PRINT, past the separator, and everything after it are hidden, not
    // wrapped.
    toolbar->resize(toolbar->ButtonRect("FILE_EXPORT").right() + 3, toolbar->height());
    EXPECT_FALSE(toolbar->ButtonRect("FILE_OPEN").isEmpty());
    EXPECT_FALSE(toolbar->ButtonRect("FILE_EXPORT").isEmpty());
    EXPECT_TRUE(toolbar->ButtonRect("FILE_PRINT").isEmpty());
    EXPECT_TRUE(toolbar->ButtonRect("HELP_CONTENTS").isEmpty());
    // The menu bar cut just after TOOLS does not hide HELP. HELP moves to a second row and the
    // bar's height becomes exactly twice one row.
    menu->resize(menu->ButtonRect("TOOLS").right() + 3, menu->height());
    EXPECT_FALSE(menu->ButtonRect("HELP").isEmpty());
    EXPECT_GT(menu->ButtonRect("HELP").top(), menu->ButtonRect("FILE").top());
    EXPECT_EQ(menu->height(), 2 * oneRow);
}

// Ctrl+O, F1 and Ctrl+F1 reach FILE_OPEN, HELP_CONTENTS and HELP_ONLINE through the bars the menu
// bar shows, and are reported under index 0. The recorder gets none of them.
TEST_F(CommandBarTest, ShortcutsReachTheirButtonsThroughTheMenuBar) {
    HostForm& host = MainWindow();
    host.ShowActive();
    QTest::keyClick(host.recorder, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(host.recorder, Qt::Key_F1);
    QTest::keyClick(host.recorder, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(host.clicks, (QStringList{"0:FILE_OPEN", "0:HELP_CONTENTS", "0:HELP_ONLINE"}));
    EXPECT_TRUE(host.recorder->keys.isEmpty());  // handled keys are consumed
}

// Ctrl+W matches the disabled FILE_CLOSE and Ctrl+E matches nothing, so both go on to the focused
// widget. Once FILE_CLOSE is enabled, the same key is taken and clicks it.
TEST_F(CommandBarTest, ADisabledShortcutPassesTheKeyOn) {
    HostForm& host = MainWindow();
    host.ShowActive();
    QTest::keyClick(host.recorder, Qt::Key_W, Qt::ControlModifier);  // FILE_CLOSE is disabled
    QTest::keyClick(host.recorder, Qt::Key_E, Qt::ControlModifier);  // bound to nothing
    EXPECT_TRUE(host.clicks.isEmpty());
    EXPECT_EQ(host.recorder->keys, (QList<int>{Qt::Key_W, Qt::Key_E}));
    host.MainBar[0]->Buttons().Item("FILE_CLOSE").setEnabled(true);
    QTest::keyClick(host.recorder, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(host.clicks, QStringList{"0:FILE_CLOSE"});
}

// With the dialog active, Ctrl+O goes to the dialog's own widget, and no bar of the owner clicks
// FILE_OPEN.
TEST_F(CommandBarTest, ShortcutsDoNothingWhileADialogIsInTheForeground) {
    HostForm& host = MainWindow();
    host.ShowActive();
    QDialog dialog(&host);
    auto* inside = new KeyRecorder(&dialog);
    dialog.show();
    dialog.activateWindow();
    // A dialog shares its owner's activation, so wait for the dialog itself to be the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 5000));
    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(host.clicks.isEmpty());
    EXPECT_EQ(inside->keys, QList<int>{Qt::Key_O});
}

TEST_F(CommandBarTest, OnlyButtonsABarShowsOnTheWindowHaveShortcuts) {
    HostForm& host = MainWindow();
    host.ShowActive();
    cCommandBars bars = host.MainBar[0]->CommandBars();
    // With the menu bar showing no bar, Ctrl+O is still found on TOOLBAR and is reported by the
    // toolbar as "1:FILE_OPEN". Ctrl+F1 was bound only in HELPMENU, so it is passed on.
    host.MainBar[0]->setToolbar(std::nullopt);  // the menu bar detached: the toolbar still shows Open
    QTest::keyClick(host.recorder, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(host.recorder, Qt::Key_F1, Qt::ControlModifier);  // Online Help was only in the menu
    EXPECT_EQ(host.clicks, QStringList{"1:FILE_OPEN"});
    EXPECT_EQ(host.recorder->keys, QList<int>{Qt::Key_F1});

    // The menu bar is restored, then HELP_ONLINE is taken off HELPMENU and TOOLBAR is deleted
    // while the toolbar shows it. Ctrl+F1 then has no button, and Ctrl+O is found only through the
    // File menu, under index 0.
    host.MainBar[0]->setToolbar(bars.Item("MENU"));
    bars.Item("HELPMENU").Buttons().Remove("HELP_ONLINE");  // a button taken off its bar
    bars.Remove("TOOLBAR");                                 // a bar removed while shown
    host.clicks.clear();
    host.recorder->keys.clear();
    QTest::keyClick(host.recorder, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(host.recorder, Qt::Key_O, Qt::ControlModifier);  // still in the File menu
    EXPECT_EQ(host.clicks, QStringList{"0:FILE_OPEN"});
    EXPECT_EQ(host.recorder->keys, QList<int>{Qt::Key_F1});

    // With the menu bar detached again and TOOLBAR gone, no shown bar holds FILE_OPEN, so Ctrl+O
    // reaches the recorder.
    host.MainBar[0]->setToolbar(std::nullopt);
    QTest::keyClick(host.recorder, Qt::Key_O, Qt::ControlModifier);  // no bar shows it any more
    EXPECT_EQ(host.clicks, QStringList{"0:FILE_OPEN"});
    EXPECT_EQ(host.recorder->keys, (QList<int>{Qt::Key_F1, Qt::Key_O}));
}

TEST_F(CommandBarTest, AltWithAnAccessKeyOpensTheMenuWithItsFirstRowHighlighted) {
    HostForm& host = MainWindow();
    host.ShowActive();
    // Alt+F picks FILE by the letter after '&' in " &File ". The menu opens in the first instance
    // made on request, MainBar[2], so choices from it are logged with index 2.
    QTest::keyClick(host.recorder, Qt::Key_F, Qt::AltModifier);
    CommandBar* popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Toolbar()->Key(), "FILEMENU");
    ASSERT_TRUE(popup->HotButton().has_value());
    EXPECT_EQ(popup->HotButton()->Key(), "FILE_OPEN");
    EXPECT_EQ(host.requests, 1);
    // Below its button, left edges aligned.
    EXPECT_EQ(popup->pos(),
              host.MainBar[0]->mapToGlobal(host.MainBar[0]->ButtonRect("FILE").bottomLeft()) + QPoint(0, 1));
    // Down, Down: the highlight moves over the greyed Close row, which Enter does not choose.
    QTest::keyClick(host.recorder, Qt::Key_Down);
    // The highlight steps from FILE_OPEN to FILE_OPENWIN to FILE_CLOSE. Disabled rows can be
    // highlighted, but Return on one chooses nothing and leaves the menu open.
    QTest::keyClick(host.recorder, Qt::Key_Down);
    EXPECT_EQ(popup->HotButton()->Key(), "FILE_CLOSE");
    QTest::keyClick(host.recorder, Qt::Key_Return);
    EXPECT_TRUE(host.clicks.isEmpty());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(testing_support::SaveScreenshot(popup, "commandbar-file-menu").isEmpty());
    // Enter on an enabled row chooses it; the menus are closed before ButtonClick arrives.
    QTest::keyClick(host.recorder, Qt::Key_Up);
    // Two Ups go back to FILE_OPEN. menusOpenAtClick of 0 shows that the menu was hidden before
    // ButtonClick was emitted, and `closed` shows that AfterShowMenu came for it. No key escaped
    // to the recorder.
    QTest::keyClick(host.recorder, Qt::Key_Up);
    QTest::keyClick(host.recorder, Qt::Key_Return);
    EXPECT_EQ(host.clicks, QStringList{"2:FILE_OPEN"});
    EXPECT_EQ(host.menusOpenAtClick, 0);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(host.closed, QStringList{"FILEMENU"});
    EXPECT_TRUE(host.recorder->keys.isEmpty());
}

TEST_F(CommandBarTest, AltAloneHighlightsTheMenuBarAndDownOpensTheMenu) {
    HostForm& host = MainWindow();
    host.ShowActive();
    // A lone Alt highlights the first menu bar button without opening anything. Left and Right
    // move the highlight, and Down opens the highlighted button's menu with its first row hot.
    QTest::keyClick(host.recorder, Qt::Key_Alt);
    ASSERT_TRUE(host.MainBar[0]->HotButton().has_value());
    EXPECT_EQ(host.MainBar[0]->HotButton()->Key(), "FILE");
    EXPECT_EQ(host.Popup(), nullptr);
    QTest::keyClick(host.recorder, Qt::Key_Right);
    EXPECT_EQ(host.MainBar[0]->HotButton()->Key(), "TOOLS");
    QTest::keyClick(host.recorder, Qt::Key_Left);
    QTest::keyClick(host.recorder, Qt::Key_Down);
    ASSERT_NE(host.Popup(), nullptr);
    EXPECT_EQ(host.Popup()->Toolbar()->Key(), "FILEMENU");
    EXPECT_EQ(host.Popup()->HotButton()->Key(), "FILE_OPEN");
    // Right moves on to the next menu of the bar; Esc closes and ends menu mode.
    QTest::keyClick(host.recorder, Qt::Key_Right);
    ASSERT_NE(host.Popup(), nullptr);
    EXPECT_EQ(host.Popup()->Toolbar()->Key(), "TOOLSMENU");
    QTest::keyClick(host.recorder, Qt::Key_Escape);
    EXPECT_EQ(host.Popup(), nullptr);
    EXPECT_FALSE(host.MainBar[0]->HotButton().has_value());
    QTest::keyClick(host.recorder, Qt::Key_X);
    EXPECT_EQ(host.recorder->keys, QList<int>{Qt::Key_X});
    EXPECT_EQ(host.requests, 1);  // the pooled instance was used again
}

TEST_F(CommandBarTest, TheMouseOpensMenusAndChoosesRows) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* menu = host.MainBar[0];
    // A menu opened with the mouse has no hot row, unlike one opened by key.
    QTest::mouseClick(menu, Qt::LeftButton, {}, Center(menu, "FILE"));
    CommandBar* popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->HotButton().has_value());  // opened with the mouse: no row highlighted
    // Pointing at another button of the bar opens its menu at once.
    QTest::mouseMove(menu, Center(menu, "HELP"));
    ASSERT_NE(host.Popup(), nullptr);
    EXPECT_EQ(host.Popup()->Toolbar()->Key(), "HELPMENU");
    popup = host.Popup();
    QTest::mouseClick(popup, Qt::LeftButton, {}, Center(popup, "HELP_SEARCH"));
    EXPECT_EQ(host.clicks, QStringList{"2:HELP_SEARCH"});
    EXPECT_EQ(host.Popup(), nullptr);
    EXPECT_EQ(host.requests, 1);

    // A press anywhere else closes the menus without choosing.
    QTest::mouseClick(menu, Qt::LeftButton, {}, Center(menu, "FILE"));
    ASSERT_NE(host.Popup(), nullptr);
    // A press outside both the bar and the menu closes the menu without emitting ButtonClick, so
    // the click count stays at 1.
    QTest::mouseClick(host.recorder, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(host.Popup(), nullptr);
    EXPECT_EQ(host.clicks.size(), 1);
}

TEST_F(CommandBarTest, ToolbarButtonsAreChosenOnlyByPressAndReleaseOnThem) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    // Only a press and a release on the same enabled button emit ButtonClick. Pressing on
    // FILE_OPEN and releasing on FILE_OPENWIN gives nothing, and neither does the disabled
    // FILE_PRINT.
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, Center(toolbar, "TOOLS_OPTIONS"));
    EXPECT_EQ(host.clicks, QStringList{"1:TOOLS_OPTIONS"});
    QTest::mousePress(toolbar, Qt::LeftButton, {}, Center(toolbar, "FILE_OPEN"));
    QTest::mouseMove(toolbar, Center(toolbar, "FILE_OPENWIN"));
    QTest::mouseRelease(toolbar, Qt::LeftButton, {}, Center(toolbar, "FILE_OPENWIN"));
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, Center(toolbar, "FILE_PRINT"));  // disabled
    EXPECT_EQ(host.clicks, QStringList{"1:TOOLS_OPTIONS"});
}

TEST_F(CommandBarTest, ADropDownCanBeCancelledAndADisabledOneNeverOpens) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* menu = host.MainBar[0];
    bool cancel = true;
    // ButtonDropDown lets a handler cancel through its bool reference. While `cancel` is true, the
    // click opens no menu, and requests stays 0, so no instance was asked for either.
    QObject::connect(menu, &CommandBar::ButtonDropDown, [&](cButton, bool& c) { c = cancel; });
    QTest::mouseClick(menu, Qt::LeftButton, {}, Center(menu, "FILE"));
    EXPECT_EQ(host.Popup(), nullptr);
    cancel = false;
    // With FILE disabled, neither a click nor its access key opens the menu, even though the
    // handler no longer cancels.
    menu->Buttons().Item("FILE").setEnabled(false);
    QTest::mouseClick(menu, Qt::LeftButton, {}, Center(menu, "FILE"));
    QTest::keyClick(host.recorder, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(host.Popup(), nullptr);
    EXPECT_EQ(host.requests, 0);
}

TEST_F(CommandBarTest, OptionButtonsCheckOneOfTheirGroup) {
    HostForm& host = Host();
    CommandBar* bar = host.MainBar[1];
    cButtons buttons = bar->Buttons();
    cCommandBar options = bar->CommandBars().Add("OPTIONS");
    // A1 and A2 use OptionAlways, B1 and B2 use Option, and the separator between them puts them
    // in separate groups. Captions are shown so each button has a width to click on.
    for (const char* key : {"A1", "A2"}) options.Buttons().Add(buttons.Add(key, -1, key, CommandBar::OptionAlways));
    options.Buttons().Add(buttons.Add("SEP", -1, "", CommandBar::Separator));
    for (const char* key : {"B1", "B2"}) options.Buttons().Add(buttons.Add(key, -1, key, CommandBar::Option));
    for (const char* key : {"A1", "A2", "B1", "B2"}) buttons.Item(key).setShowCaptionInToolbar(true);
    bar->setToolbar(options);
    host.ShowActive();
    buttons.Item("B1").setChecked(true);
    // Clicking A2 moves the check from A1, and B1 in the other group is untouched.
    // setChecked(false) cannot clear A2, the only checked member of its OptionAlways group, but it
    // can clear B1 in an Option group. Only the two mouse clicks emit ButtonClick.
    QTest::mouseClick(bar, Qt::LeftButton, {}, Center(bar, "A1"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, Center(bar, "A2"));
    EXPECT_FALSE(buttons.Item("A1").Checked());
    EXPECT_TRUE(buttons.Item("A2").Checked());
    EXPECT_TRUE(buttons.Item("B1").Checked());  // another group
    buttons.Item("A2").setChecked(false);       // the last checked of an always-one group stays
    EXPECT_TRUE(buttons.Item("A2").Checked());
    buttons.Item("B1").setChecked(false);
    EXPECT_FALSE(buttons.Item("B1").Checked());
    EXPECT_EQ(host.clicks, (QStringList{"1:A1", "1:A2"}));
}

TEST_F(CommandBarTest, ExactlyOneOptionOfAGroupIsCheckedAfterAnyCall) {
    HostForm& host = Host();
    CommandBar* bar = host.MainBar[1];
    cButtons buttons = bar->Buttons();
    cCommandBar run = bar->CommandBars().Add("RUN");
    // One run: a check button, two options, then an always-one pair behind a separator.
    run.Buttons().Add(buttons.Add("C", -1, "C", CommandBar::Check));
    for (const char* key : {"O1", "O2"}) run.Buttons().Add(buttons.Add(key, -1, key, CommandBar::Option));
    run.Buttons().Add(buttons.Add("SEP", -1, "", CommandBar::Separator));
    run.Buttons().Add(buttons.Add("K", -1, "K", CommandBar::Check));
    for (const char* key : {"A1", "A2"}) run.Buttons().Add(buttons.Add(key, -1, key, CommandBar::OptionAlways));
    for (const char* key : {"C", "O1", "O2", "K", "A1", "A2"}) buttons.Item(key).setShowCaptionInToolbar(true);
    bar->setToolbar(run);
    host.ShowActive();
    // Lists the checked keys in a fixed order, separated by spaces, so each state compares as one
    // string, e.g. "O1 K A1".
    auto checked = [&] {
        QString on;
        for (const char* key : {"C", "O1", "O2", "K", "A1", "A2"})
            if (buttons.Item(key).Checked()) on += QString(key) + ' ';
        return on.trimmed();
    };

    buttons.Item("C").setChecked(true);
    buttons.Item("O1").setChecked(true);
    buttons.Item("O2").setChecked(true);  // the second option clears the first
    EXPECT_EQ(checked(), "C O2");
    // A click toggles C off and does not touch O2's check. Clicking O1 then moves the check from
    // O2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, Center(bar, "C"));  // a check button is no option
    EXPECT_EQ(checked(), "O2");
    QTest::mouseClick(bar, Qt::LeftButton, {}, Center(bar, "O1"));
    EXPECT_EQ(checked(), "O1");

    buttons.Item("K").setChecked(true);
    buttons.Item("A1").setChecked(true);
    // K being checked does not count as a member of A1's group, so A1 stays checked as that
    // group's only option. Checking A2 then moves the check over.
    buttons.Item("A1").setChecked(false);  // a checked check button does not keep the group
    EXPECT_EQ(checked(), "O1 K A1");
    buttons.Item("A2").setChecked(true);
    EXPECT_EQ(checked(), "O1 K A2");
}

TEST_F(CommandBarTest, TheChevronMenuShowsAndHidesToolbarButtons) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    // The chevron menu is opened at a global point at the toolbar's left edge, 20 pixels below its
    // top. It shows the built-in CHEVRON bar.
    toolbar->ShowChevronMenu(toolbar->mapToGlobal(QPoint(0, 0)).x(), toolbar->mapToGlobal(QPoint(0, 20)).y());
    CommandBar* chevron = host.Popup();
    ASSERT_NE(chevron, nullptr);
    ASSERT_TRUE(chevron->Toolbar().has_value());
    EXPECT_EQ(chevron->Toolbar()->Key().toStdString(), "CHEVRON");
    EXPECT_EQ(toolbar->CommandBars().Item("CHEVRON:ADDORREMOVE").Buttons().Count(), 6 + 2);
    // Down and Return open "Add or Remove Buttons", and Return on its toolbar row opens the list
    // of the toolbar's buttons. Each of the three levels is shown in its own requested instance,
    // the list being the last one made.
    QTest::keyClick(host.recorder, Qt::Key_Down);
    QTest::keyClick(host.recorder, Qt::Key_Return);  // "Add or Remove Buttons"
    QTest::keyClick(host.recorder, Qt::Key_Return);  // the toolbar's title row
    CommandBar* list = host.MainBar.back();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(host.requests, 3);  // a pooled instance for each level of the chevron menu
    EXPECT_EQ(list->Toolbar()->Key().toStdString(), "CHEVRON:ADDORREMOVE");
    // Return on the list's first row, Open, hides FILE_OPEN on the toolbar instead of clicking it.
    QTest::keyClick(host.recorder, Qt::Key_Return);  // the first toolbar button: Open
    EXPECT_FALSE(toolbar->Buttons().Item("FILE_OPEN").Visible());
    EXPECT_TRUE(toolbar->ButtonRect("FILE_OPEN").isEmpty());
    EXPECT_TRUE(host.clicks.isEmpty());
}

TEST_F(CommandBarTest, SubmenusOpenAfterTheRowIsPointedAtAndVerticalBarsOpenBeside) {
    HostForm& host = Host();
    CommandBar* bar = host.MainBar[1];
    cButtons buttons = bar->Buttons();
    cCommandBars bars = bar->CommandBars();
    cCommandBar side = bars.Add("SIDE");
    cCommandBar top = bars.Add("TOP");
    cCommandBar sub = bars.Add("SUB");
    cButton menuButton = buttons.Add("M", -1, "&Menu");
    menuButton.setShowCaptionInToolbar(true);
    menuButton.setBar(top);
    side.Buttons().Add(menuButton);
    side.Buttons().Add(buttons.Add("OTHER", -1, "&Other"));
    cButton more = buttons.Add("MORE", -1, "&More");
    more.setBar(sub);
    top.Buttons().Add(more);
    top.Buttons().Add(buttons.Add("PLAIN", -1, "&Plain"));
    sub.Buttons().Add(buttons.Add("DEEP", -1, "&Deep"));
    buttons.Item("OTHER").setShowCaptionInToolbar(true);
    // Orientation 1 makes the bar vertical. M and OTHER are stacked at the same left edge, and the
    // bar's width is its own.
    bar->setOrientation(1);
    bar->setToolbar(side);
    bar->move(0, 40);
    bar->resize(bar->width(), 200);
    host.ShowActive();
    // A vertical bar stacks its buttons and sets its own width.
    EXPECT_GT(bar->ButtonRect("OTHER").top(), bar->ButtonRect("M").top());
    EXPECT_EQ(bar->ButtonRect("OTHER").left(), bar->ButtonRect("M").left());
    QStringList shown;
    QObject::connect(bar, &CommandBar::BeforeShowMenu, [&](cCommandBar menu) { shown << menu.Key(); });

    // A menu from a vertical bar opens to the right of the button. topRight() is the button's last
    // column, so +1 is the first column past it. BeforeShowMenu comes for TOP only.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ButtonRect("M").center());
    CommandBar* first = host.Popup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos().x(), bar->mapToGlobal(bar->ButtonRect("M").topRight()).x() + 1);  // to the right
    EXPECT_EQ(shown, QStringList{"TOP"});
    // Pointing at MORE highlights it at once. The submenu opens only after a delay, so right after
    // the move the innermost menu is still the first one, and after 400 ms SUB is shown at the
    // first menu's right edge.
    PointAt(first, first->ButtonRect("MORE").center());
    ASSERT_TRUE(first->HotButton().has_value());
    EXPECT_EQ(first->HotButton()->Key(), "MORE");
    EXPECT_EQ(host.Popup(), first);  // not before 250 ms
    QTest::qWait(400);
    CommandBar* second = host.Popup();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->Toolbar()->Key().toStdString(), "SUB");
    EXPECT_EQ(second->pos().x(), first->mapToGlobal(QPoint(first->width(), 0)).x());
    // Resting on a row without a submenu closes the open submenu.
    PointAt(first, first->ButtonRect("PLAIN").center());
    QTest::qWait(400);
    EXPECT_EQ(host.Popup(), first);
    EXPECT_EQ(host.closed, QStringList{"SUB"});
    QTest::keyClick(host.recorder, Qt::Key_Escape);
    EXPECT_EQ(host.Popup(), nullptr);
}

TEST_F(CommandBarTest, RightClicksAndTheLostMouseTimer) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    QStringList events;
    // RightClick carries the button under the pointer, or none. The second click is 3 pixels from
    // the toolbar's right edge, past its last button.
    QObject::connect(toolbar, &CommandBar::RightClick, [&](std::optional<cButton> button, int, int) {
        events << (button ? button->Key() : QString("none"));
    });
    QTest::mouseClick(toolbar, Qt::RightButton, {}, Center(toolbar, "TOOLS_OPTIONS"));
    QTest::mouseClick(toolbar, Qt::RightButton, {}, QPoint(toolbar->width() - 3, 3));
    EXPECT_EQ(events, (QStringList{"TOOLS_OPTIONS", "none"}));
    QTest::mouseMove(toolbar, Center(toolbar, "TOOLS_OPTIONS"));
    ASSERT_TRUE(toolbar->HotButton().has_value());
    EXPECT_EQ(toolbar->HotButton()->Key(), "TOOLS_OPTIONS");
    // The pointer leaves the toolbar without the toolbar getting a move event of its own, so the
    // hot button is cleared only by the bar's own timer. The wait allows up to 1000 ms for it.
    QTest::mouseMove(host.recorder, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toolbar->HotButton().has_value(); }, 1000));
}

}  // namespace

namespace {

// The width of what is painted as text in a row of a menu, right of its icon column: from the
// first to the last column holding a dark pixel.
int PaintedTextWidth(CommandBar* popup, const QString& key, int fromX) {
    // The grab is in device pixels, so every bound is scaled by the ratio. Each column between
    // fromX and the row's right edge counts if any pixel in it has a gray value under 110. The
    // width runs from the first such column to the last, scaled back to logical pixels: columns 30
    // to 79 at ratio 2 give 50 / 2 = 25. No dark pixel gives 0.
    const QImage shot = popup->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect row = popup->ButtonRect(key);
    int first = -1, last = -1;
    for (int x = int(fromX * ratio); x < int((row.right() + 1) * ratio); ++x)
        for (int y = int(row.top() * ratio); y < int((row.bottom() + 1) * ratio); ++y)
            if (qGray(shot.pixel(x, y)) < 110) {
                if (first < 0) first = x;
                last = x;
                // One dark pixel is enough to mark a column, so the rest of that column is not
                // scanned.
                break;
            }
    return first < 0 ? 0 : int((last - first + 1) / ratio);
}

TEST_F(CommandBarTest, DropDownRowsShowTheirWholeCaptionAsPainted) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* menu = host.MainBar[0];
    QTest::mouseClick(menu, Qt::LeftButton, {}, Center(menu, "TOOLS"));
    CommandBar* popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    // The measured width must reach the caption's full advance, less 2 pixels for end columns
    // lighter than the threshold. This shows the row is not cut short of its text.
    const int textLeft = popup->ButtonRect("TOOLS_OPTIONS").left() + 5 + 16 + 4;  // past the icon
    const int needed = QFontMetrics(popup->font(), popup).horizontalAdvance("Options");
    EXPECT_GE(PaintedTextWidth(popup, "TOOLS_OPTIONS", textLeft), needed - 2);
    EXPECT_FALSE(testing_support::SaveScreenshot(popup, "commandbar-tools-menu").isEmpty());
}

// A drop-down is drawn in the active colours of the window it belongs to, though it never has the
// focus itself: a style that greys an inactive window's text leaves a menu readable.
TEST_F(CommandBarTest, ADropDownShowsTheActiveColoursOfItsWindow) {
    // Inactive window text is set to gray 192, above the 110 threshold, so text drawn in inactive
    // colours would measure 0. The popup is confirmed not to be the active window, so the width
    // check passes only if the popup paints with the active colours. The old palette is restored
    // at the end.
    const QPalette before = QApplication::palette();
    QPalette greying = before;
    greying.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    greying.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0xc0, 0xc0, 0xc0));
    QApplication::setPalette(greying);
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* menu = host.MainBar[0];
    QTest::mouseClick(menu, Qt::LeftButton, {}, Center(menu, "TOOLS"));
    CommandBar* popup = host.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isActiveWindow());
    const int textLeft = popup->ButtonRect("TOOLS_OPTIONS").left() + 5 + 16 + 4;
    const int needed = QFontMetrics(popup->font(), popup).horizontalAdvance("Options");
    EXPECT_GE(PaintedTextWidth(popup, "TOOLS_OPTIONS", textLeft), needed - 2);
    QApplication::setPalette(before);
}

// The chevron's entry for a toolbar names the toolbar: its row is as wide as that name.
TEST_F(CommandBarTest, TheChevronsToolbarRowIsMeasuredOnTheToolbarsTitle) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    // The title is made longer than any button caption. Measuring the CHEVRON:ADDORREMOVEBAR row
    // against its advance shows that the row is sized for the toolbar's title.
    toolbar->CommandBars().Item("TOOLBAR").setTitle("A Toolbar With A Rather Long Title");
    toolbar->ShowChevronMenu(toolbar->mapToGlobal(QPoint(0, 0)).x(), toolbar->mapToGlobal(QPoint(0, 20)).y());
    QTest::keyClick(host.recorder, Qt::Key_Down);
    QTest::keyClick(host.recorder, Qt::Key_Return);  // "Add or Remove Buttons"
    CommandBar* submenu = host.Popup();
    ASSERT_NE(submenu, nullptr);
    const QString row = "CHEVRON:ADDORREMOVEBAR";
    const int textLeft = submenu->ButtonRect(row).left() + 5 + 16 + 4;
    const int needed = QFontMetrics(submenu->font(), submenu).horizontalAdvance("A Toolbar With A Rather Long Title");
    EXPECT_GE(PaintedTextWidth(submenu, row, textLeft), needed - 2);
}

}  // namespace

namespace {

// After Alt alone, a press anywhere but on the bar's buttons ends menu mode: keys and the
// toolbar work again. A press while Alt is held makes it no lone Alt.
TEST_F(CommandBarTest, APressOutsideTheBarsButtonsEndsMenuModeInEveryState) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    QTest::keyClick(host.recorder, Qt::Key_Alt);
    ASSERT_TRUE(host.MainBar[0]->HotButton().has_value());
    // After a lone Alt, a press on the recorder ends menu mode, and an X typed afterwards reaches
    // the recorder again.
    QTest::mouseClick(host.recorder, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(host.MainBar[0]->HotButton().has_value());
    host.recorder->setFocus();
    QTest::keyClick(host.recorder, Qt::Key_X);
    EXPECT_EQ(host.recorder->keys, QList<int>{Qt::Key_X});

    // Highlighted again, then a click on a toolbar button: menu mode ends and the button works.
    QTest::keyClick(host.recorder, Qt::Key_Alt);
    ASSERT_TRUE(host.MainBar[0]->HotButton().has_value());
    // Menu mode started by Alt also ends on a press on a toolbar button, and that press still
    // clicks the button, logged as "1:FILE_OPEN".
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, Center(toolbar, "FILE_OPEN"));
    EXPECT_FALSE(host.MainBar[0]->HotButton().has_value());
    EXPECT_EQ(host.clicks, QStringList{"1:FILE_OPEN"});

    // Alt held while the mouse is pressed is no lone Alt.
    QTest::keyPress(host.recorder, Qt::Key_Alt);
    QTest::mouseClick(host.recorder, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyRelease(host.recorder, Qt::Key_Alt);
    EXPECT_FALSE(host.MainBar[0]->HotButton().has_value());
}

}  // namespace

namespace {

// Pixels of the highlight's colour (the hot or pressed frame) in a button of a bar.
int HighlightPixels(CommandBar* bar, const QString& key) {
    // Counts the pixels inside the button's rectangle, in device pixels and with inclusive bounds,
    // whose RGB equals the palette's Highlight colour. Alpha is masked off on both sides.
    const QImage shot = bar->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect r = bar->ButtonRect(key);
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int x = int(r.left() * ratio); x <= int(r.right() * ratio); ++x)
        for (int y = int(r.top() * ratio); y <= int(r.bottom() * ratio); ++y)
            count += (shot.pixel(x, y) & 0xFFFFFF) == (highlight & 0xFFFFFF);
    return count;
}

TEST_F(CommandBarTest, ADisabledButtonIsNeverDrawnPressed) {
    HostForm& host = MainWindow();
    host.ShowActive();
    CommandBar* toolbar = host.MainBar[1];
    ASSERT_FALSE(toolbar->Buttons().Item("FILE_EXPORT").Enabled());
    // A disabled button held down draws no highlight-coloured pixel at all.
    QTest::mousePress(toolbar, Qt::LeftButton, {}, Center(toolbar, "FILE_EXPORT"));
    EXPECT_EQ(HighlightPixels(toolbar, "FILE_EXPORT"), 0);
    QTest::mouseRelease(toolbar, Qt::LeftButton, {}, Center(toolbar, "FILE_EXPORT"));
    // An enabled one held down is.
    QTest::mousePress(toolbar, Qt::LeftButton, {}, Center(toolbar, "FILE_OPEN"));
    // An enabled button held down draws more than 10 highlight pixels. Releasing outside the bar,
    // at (-5, -5), chooses nothing.
    EXPECT_GT(HighlightPixels(toolbar, "FILE_OPEN"), 10);
    QTest::mouseRelease(toolbar, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(host.clicks.isEmpty());
}

}  // namespace
