// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window and its flows: start-up, open, close, the commands, Save As and Print.
#include "ResultDocuments.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "XdgSandbox.h"
#include "app/RecentFiles.h"
#include "app/mAppCommon.h"
#include "controls/Statusbar.h"
#include "controls/SystemColors.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/listview/ListView.h"
#include "output/mAppWriteMark.h"
#include "printing/Printing.h"
#include "reading/ZipLibrary.h"
#include "system/AppInfo.h"
#include "system/RecentlyUsed.h"
#include "system/mFileAssociate.h"
#include "ui/FormParts.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "ui/frmCompare.h"
#include "ui/frmMain.h"
#include "ui/frmMonitoring.h"
#include "ui/frmOptions.h"
#include "ui/frmSystemDetails.h"
#include "ui/mAppCommandBar.h"
#include "ui/mAppMain.h"
#include "ui/mHTMLHelp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>

#include <sys/stat.h>

#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

using namespace testing_support;

namespace {

const QString Example3D = EXAMPLES_DIR "/contoso-vantage.3dr";
const QString ExamplePC = EXAMPLES_DIR "/contoso-vantage.pcr";
const char* const DocumentCommands[] = {"FILE_CLOSE", "FILE_SAVEAS", "FILE_EXPORT", "FILE_PRINT"};

bool CommandsEnabled(frmMain& window) {
    bool all = true, none = true;
    for (const char* key : DocumentCommands) {
        const bool enabled = window.MainBar[0]->Buttons().Item(key).Enabled();
        all = all && enabled;
        none = none && !enabled;
    }
    EXPECT_TRUE(all || none) << "the four document commands go together";
    return all;
}

// The window after start-up; each test starts from a fresh window.
class MainWindow : public testing::Test {
protected:
    void TearDown() override {
        delete HelpViewer::Instance();
        window.reset();
        // The command bar tables live as long as the process; a test process makes one window.
    }
    frmMain& Start(const QStringList& arguments = {}) {
        mAppMain::StartUpResult started = mAppMain::StartUp(arguments);
        EXPECT_TRUE(started.window) << "exit " << started.exitCode;
        window = std::move(started.window);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    void Click(const QString& key) { window->ButtonClick(0, window->MainBar[0]->Buttons().Item(key)); }

    RecordingPrompts prompts;
    RecordingLauncher launcher;
    std::unique_ptr<frmMain> window;
};

// The header's diagonals are filled from one tile of them: the same picture as every line drawn.
TEST(HeaderPicture, IsTheSameAsItsLinesDrawnOneByOne) {
    for (const bool dark : {false, true}) {
        QPalette palette;
        palette.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
        palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        const QImage drawn = FormParts::HeaderPicture(palette).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), QSize(613, 120));
        // The gradient's corners tell which one was chosen; the lines are drawn over a copy of it.
        QImage lines(613, 120, QImage::Format_RGB32);
        {
            const QColor from = dark ? QColor(40, 52, 70) : QColor(238, 245, 254);
            const QColor to = dark ? QColor(28, 40, 60) : QColor(212, 229, 251);
            QPainter p(&lines);
            QLinearGradient back(0, 0, 613, 120);
            back.setColorAt(0, from);
            back.setColorAt(1, to);
            p.fillRect(lines.rect(), back);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(dark ? QColor(255, 255, 255, 10) : QColor(255, 255, 255, 70), 1));
            for (int i = -120; i < 613; i += 9) p.drawLine(i, 120, i + 120, 0);
            p.setPen(QPen(dark ? QColor(120, 150, 200, 25) : QColor(180, 205, 240, 60), 1));
            for (int y = 12; y < 120; y += 24) p.drawLine(0, y, 613, y);
        }
        // The lines drawn one by one ended at the bottom edge, and their ends shade its row a
        // little less; the rows above are compared.
        int worst = 0;
        for (int y = 0; y < 119; ++y)
            for (int x = 0; x < 613; ++x) {
                const QRgb a = drawn.pixel(x, y), b = lines.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1) << (dark ? "dark" : "light");
    }
}

TEST_F(MainWindow, StartsEmptyWithoutArguments) {
    frmMain& w = Start();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Tallyview");
    EXPECT_EQ(w.statusText(), "Ready");
    EXPECT_EQ(w.rowCount(), 0);
    EXPECT_FALSE(CommandsEnabled(w));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindow, IsLaidOutAsDesigned) {
    frmMain& w = Start({Example3D});
    EXPECT_EQ(w.size(), QSize(509, 492));
    EXPECT_EQ(w.MainBar[0]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.MainBar[0]->width(), 509);
    EXPECT_EQ(w.MainBar[1]->y(), w.MainBar[0]->height());
    EXPECT_EQ(w.picHeader->geometry(), QRect(-1, w.MainBar[0]->height() + w.MainBar[1]->height(), 613, 120));
    EXPECT_EQ(w.ListView1->y(), w.picHeader->geometry().bottom() + 1);
    EXPECT_EQ(w.ListView1->geometry().bottom() + 1, w.Statusbar1->y());
    EXPECT_EQ(w.Statusbar1->geometry().bottom() + 1, 492);
    // The header rows read top to bottom in this order.
    QStringList captions;
    for (QLabel* label :
         {w.lblInfo[6], w.lblInfo[0], w.lblInfo[2], w.lblInfo[1], w.lblInfo[5], w.lblInfo[3], w.lblInfo[4]})
        captions << label->text();
    EXPECT_EQ(captions, (QStringList{"System Model :", "Processor :", "Physical Memory :", "Graphic :",
                                     "Video Memory :", "Operating System :", "Application :"}));
    EXPECT_EQ(w.lblInfo[0]->y() - w.lblInfo[6]->y(), 21);  // 315 twips, then 210
    EXPECT_EQ(w.lblInfo[2]->y() - w.lblInfo[0]->y(), 14);
    // Minimising and restoring leaves everything in place.
    const QRect list = w.ListView1->geometry();
    w.showMinimized();
    w.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(w.ListView1->geometry(), list);
    EXPECT_FALSE(SaveScreenshot(&w, "main-window").isEmpty());
}

// The designed size is the smallest: a larger window gives the list the room, and the summary's
// values their width; one still too long ends in an ellipsis with the whole text in its tool tip.
TEST_F(MainWindow, GrowsWithTheListTakingTheRoomAndLongValuesShownWhole) {
    frmMain& w = Start({Example3D});
    EXPECT_EQ(w.minimumSize(), QSize(509, 492));
    const QString longName =
        "Contoso Computers Vantage 7700 Workstation with a mainboard name far longer than "
        "any window is wide, Revision 2.01 (Build 2026-12-01)";
    w.setSummaryText(SummaryLine::Model, longName);
    EXPECT_TRUE(w.lblModel->text().endsWith(QChar(0x2026))) << w.lblModel->text().toStdString();
    EXPECT_EQ(w.lblModel->toolTip(), longName);
    EXPECT_EQ(w.summaryText(SummaryLine::Model), longName);
    const QSize list = w.ListView1->size();
    const double property = w.ListView1->Columns().Item(1).Width();
    const double value = w.ListView1->Columns().Item(2).Width();
    w.resize(1400, 800);
    QApplication::processEvents();
    EXPECT_EQ(w.ListView1->size(), list + QSize(1400 - 509, 800 - 492));
    // The Property column takes the room (in twips, 15 a pixel); the others keep theirs.
    EXPECT_DOUBLE_EQ(w.ListView1->Columns().Item(1).Width(), property + (1400 - 509) * 15);
    EXPECT_DOUBLE_EQ(w.ListView1->Columns().Item(2).Width(), value);
    EXPECT_EQ(w.Statusbar1->geometry().bottom() + 1, 800);
    EXPECT_EQ(w.picHeader->width(), 1401);
    EXPECT_GT(w.lblModel->width(), 1000);
    EXPECT_EQ(w.lblModel->text(), longName);  // whole now
    EXPECT_TRUE(w.lblModel->toolTip().isEmpty());
    EXPECT_FALSE(SaveScreenshot(&w, "main-window-wide").isEmpty());
    // Back to the smallest size: the column gives the room back, and no more.
    w.resize(509, 492);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.ListView1->Columns().Item(1).Width(), property);
}

// Docks tie the window to its launcher by the desktop entry's name (the Wayland app id).
TEST_F(MainWindow, IsTiedToItsLauncher) {
    Start();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "example.quorfen.Tallyview");
}

// Size and column widths come back in the next window.
TEST_F(MainWindow, RemembersItsSizeAndColumnWidths) {
    {
        frmMain& w = Start({Example3D});
        w.resize(900, 700);
        w.ListView1->Columns().Item(1).setWidth(4500);
        w.close();
        window.reset();
    }
    frmMain& again = Start({Example3D});
    EXPECT_EQ(again.size(), QSize(900, 700));
    EXPECT_DOUBLE_EQ(again.ListView1->Columns().Item(1).Width(), 4500);
    EXPECT_EQ(again.ListView1->geometry().bottom() + 1, again.Statusbar1->y());
    EXPECT_EQ(again.Statusbar1->geometry().bottom() + 1, 700);
}

// Kept sizes and widths no screen has (a settings file edited by hand) come back within the
// screen, in every window that keeps one; the Property column keeps its designed width.
TEST_F(MainWindow, KeptSizesBeyondTheScreenComeBackWithinIt) {
    {
        QSettings settings = AppInfo::Settings();
        for (const char* key : {"monitoring/size", "details/size", "compare/size"})
            settings.setValue(key, QSize(2000000000, 2000000000));
        settings.setValue("main/columns", QList<QVariant>{1e308, -5.0, 1995.0});
    }
    frmMain& w = Start({EXAMPLES_DIR "/contoso-timespy.3dmark-result"});
    const QSize room = w.screen()->availableSize();
    EXPECT_DOUBLE_EQ(w.ListView1->Columns().Item(1).Width(), 3000);
    EXPECT_DOUBLE_EQ(w.ListView1->Columns().Item(2).Width(), 1440);
    EXPECT_DOUBLE_EQ(w.ListView1->Columns().Item(3).Width(), 1995);
    w.ShowMonitoring();
    w.ShowDetails();
    w.ShowCompare({Example3D, ExamplePC});
    for (QWidget* other : std::initializer_list<QWidget*>{w.MonitoringWindow(), w.DetailsWindow(), w.CompareWindow()}) {
        ASSERT_NE(other, nullptr);
        EXPECT_LE(other->width(), room.width());
        EXPECT_LE(other->height(), room.height());
        other->close();
    }
    QSettings settings = AppInfo::Settings();
    for (const char* key : {"monitoring/size", "details/size", "compare/size", "main/columns"}) settings.remove(key);
}

// Result files dropped on the window: one opens here, several are compared; what is not a local
// file is not taken.
TEST_F(MainWindow, DroppedFilesOpen) {
    frmMain& w = Start();
    QMimeData remote;
    remote.setUrls({QUrl("https://example.com/run.3dr")});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &refused);
    EXPECT_FALSE(refused.isAccepted());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(Example3D), QUrl::fromLocalFile(ExamplePC)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    ASSERT_NE(w.CompareWindow(), nullptr);
    EXPECT_EQ(w.CompareWindow()->Table().columns.size(), 2u);
    EXPECT_TRUE(launcher.starts.empty());
    w.CompareWindow()->close();
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(Example3D)});
    QDragEnterEvent enterOne(QPoint(10, 10), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enterOne);
    QDropEvent dropOne(QPointF(10, 10), Qt::CopyAction, &one, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &dropOne);
    EXPECT_EQ(w.statusText(), Example3D);
    EXPECT_TRUE(CommandsEnabled(w));
}

// The strongest contrast of any pixel of a picture against its most common colour (its
// background): the text drawn on it, at the cores of the glyphs.
double TextContrast(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    const QRgb back =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [colour, count] : counts) best = std::max(best, SystemColors::Contrast(colour, back));
    return best;
}

// A style that greys the lists without the focus (Adwaita) would grey a window's data while its
// search box has the focus: the inactive text stays the active one, whatever palette comes.
TEST_F(MainWindow, TheInactiveTextStaysTheActiveTextWhateverPaletteComes) {
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    SystemColors::KeepInactiveTextReadable();
    for (const QColor& text : {QColor(0x20, 0x20, 0x20), QColor(0xee, 0xee, 0xee)}) {
        QPalette greyed = QApplication::palette();
        greyed.setColor(QPalette::Active, QPalette::Text, text);
        greyed.setColor(QPalette::Inactive, QPalette::Text, QColor(146, 149, 149));
        QApplication::setPalette(greyed);
        EXPECT_EQ(QApplication::palette().color(QPalette::Inactive, QPalette::Text), text) << text.name().toStdString();
    }
}

// A dark palette: every part of the window draws its text readably (WCAG AA, 4.5:1) on its own
// background, and the light palette's colours stay as they were.
TEST_F(MainWindow, ADarkPaletteKeepsEveryPartReadable) {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const auto& [role, colour] :
         std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                                                       {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
                                                                       {QPalette::Base, QColor(0x24, 0x24, 0x24)},
                                                                       {QPalette::Text, QColor(0xee, 0xee, 0xee)},
                                                                       {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                                                       {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)},
                                                                       {QPalette::Mid, QColor(0x50, 0x50, 0x50)}})
        dark.setColor(role, colour);
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    frmMain& w = Start({Example3D});
    EXPECT_LT(w.palette().color(QPalette::Window).lightness(), 80);
    // The menu bar, the toolbar, the summary, a group row, a result row, the status bar.
    auto* view = qobject_cast<QAbstractItemView*>(w.ListView1->hWndListView());
    ASSERT_NE(view, nullptr);
    const QRect group = view->visualRect(view->model()->index(0, 0));
    const QImage listImage = view->viewport()->grab().toImage();
    const std::pair<const char*, QImage> parts[] = {
        {"menu bar", w.MainBar[0]->grab().toImage()},
        {"toolbar", w.MainBar[1]->grab().toImage()},
        {"summary", w.picHeader->grab(QRect(0, 0, 400, w.picHeader->height())).toImage()},
        {"group row", listImage.copy(0, group.y(), 150, group.height())},
        {"result row", listImage.copy(0, group.y() + group.height(), 150, group.height())},
        {"status bar", w.Statusbar1->grab().toImage()}};
    for (const auto& [name, image] : parts) {
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_GE(TextContrast(image), 4.5) << name;
    }
    EXPECT_FALSE(SaveScreenshot(&w, "main-window-dark").isEmpty());
    frmAbout about(&w);
    about.show();
    EXPECT_GE(TextContrast(about.grab().toImage()), 4.5);
    EXPECT_FALSE(SaveScreenshot(&about, "about-dark").isEmpty());
    // A check box's edge stands out from its box (3:1, as WCAG asks of controls).
    frmOptions options(&w);
    options.show();
    QStyleOptionButton box;
    box.initFrom(options.chkAssociate);
    const QRect indicator =
        options.chkAssociate->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, options.chkAssociate);
    EXPECT_GE(TextContrast(options.chkAssociate->grab(indicator).toImage()), 3.0);
    // The help pages, written for a light page, follow the palette.
    mHTMLHelp::ShowHelpContents();
    ASSERT_NE(HelpViewer::Instance(), nullptr);
    const QImage page = HelpViewer::Instance()->topic->viewport()->grab().toImage();
    EXPECT_LT(QColor(page.pixel(page.width() - 5, page.height() - 5)).lightness(), 80);
    EXPECT_GE(TextContrast(page), 4.5);
    EXPECT_FALSE(SaveScreenshot(HelpViewer::Instance(), "help-dark").isEmpty());
    delete HelpViewer::Instance();
}

// File lists the files opened last, newest first, with access keys; a file that is gone is greyed,
// and opening one that went since says so; the desktop's list hears of each.
TEST_F(MainWindow, TheFileMenuListsTheRecentFiles) {
    RecentFiles::Clear();
    QTemporaryDir dir;
    const QString gone = dir.filePath("gone.3dr");
    ASSERT_TRUE(QFile::copy(Example3D, gone));
    frmMain& w = Start({gone});
    mAppCommandBar::OpenFiles(w, {ExamplePC});
    mAppCommandBar::OpenFiles(w, {Example3D});
    QFile::remove(gone);
    mAppCommandBar::UpdateRecentFiles(w);
    cButtons buttons = w.MainBar[0]->Buttons();
    const auto recent = [&](int n) { return buttons.Item(QStringLiteral("FILE_RECENT%1").arg(n)); };
    EXPECT_EQ(recent(1).Caption(), "&1 contoso-vantage.3dr");
    EXPECT_EQ(recent(1).ToolTip(), QFileInfo(Example3D).absoluteFilePath());
    EXPECT_EQ(recent(2).Caption(), "&2 contoso-vantage.pcr");
    EXPECT_EQ(recent(3).Caption(), "&3 gone.3dr");
    EXPECT_TRUE(recent(2).Enabled());
    EXPECT_FALSE(recent(3).Enabled());
    EXPECT_FALSE(recent(4).Visible());
    EXPECT_TRUE(buttons.Item("FILE_RECENT_CLEAR").Visible());
    EXPECT_TRUE(ReadFile(RecentlyUsed::ListPath()).contains("contoso-vantage.pcr"));

    Click("FILE_RECENT2");
    EXPECT_EQ(w.statusText(), QFileInfo(ExamplePC).absoluteFilePath());
    EXPECT_EQ(RecentFiles::List().first(), QFileInfo(ExamplePC).absoluteFilePath());
    // Gone after the menu was shown: the user hears why.
    const QString later = dir.filePath("later.3dr");
    ASSERT_TRUE(QFile::copy(Example3D, later));
    RecentFiles::Add(later);
    QFile::remove(later);
    Click("FILE_RECENT1");
    EXPECT_EQ(prompts.texts(), QStringList{"Unable to open later.3dr\n\nNo such file or directory"});

    for (int i = 0; i < 10; ++i) RecentFiles::Add(dir.filePath(QStringLiteral("run%1.3dr").arg(i)));
    EXPECT_EQ(RecentFiles::List().size(), RecentFiles::Most);
    Click("FILE_RECENT_CLEAR");
    EXPECT_FALSE(recent(1).Visible());
    EXPECT_FALSE(buttons.Item("FILE_RECENT_CLEAR").Visible());
    EXPECT_TRUE(RecentFiles::List().isEmpty());
}

// The newer files show in the same window: caption, summary, blue group and lines, status.
TEST_F(MainWindow, ShowsTheNewerFiles) {
    const QString timeSpy = EXAMPLES_DIR "/contoso-timespy.3dmark-result";
    frmMain& w = Start({timeSpy});
    EXPECT_EQ(w.windowTitle(), "contoso-timespy.3dmark-result - Tallyview");
    EXPECT_EQ(w.statusText(), timeSpy);
    EXPECT_EQ(w.summaryText(SummaryLine::OS), "Windows 11 Pro (10.0.22631) 64-bit");
    EXPECT_EQ(w.rowText(0), "Time Spy");
    EXPECT_EQ(w.rowCell(4, RowText::Value), "115.02");
    EXPECT_EQ(w.rowCell(4, RowText::Unit), "FPS");
    EXPECT_TRUE(CommandsEnabled(w));
    EXPECT_FALSE(SaveScreenshot(&w, "main-window-timespy").isEmpty());
    // Save As proposes the file's own kind.
    Click("FILE_SAVEAS");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].filter, "3DMark Result Files (*.3dmark-result)|*.3dmark-result");
    EXPECT_EQ(prompts.dialogs[0].defaultSuffix, "3dmark-result");
}

TEST_F(MainWindow, Shows3DMark11Files) {
    frmMain& w11 = Start({EXAMPLES_DIR "/fabrikam-desktop.3dmark-11-result"});
    EXPECT_EQ(w11.rowText(0), "3DMark 11 Performance");
    EXPECT_EQ(w11.rowCell(1, RowText::Value), "P12,018");
    EXPECT_FALSE(SaveScreenshot(&w11, "main-window-3dmark11").isEmpty());
}

TEST_F(MainWindow, StartsWithAGoodFileShownAndItsCommandsOn) {
    frmMain& w = Start({Example3D});
    EXPECT_EQ(w.windowTitle(), "contoso-vantage.3dr - Tallyview");
    EXPECT_EQ(w.statusText(), Example3D);
    EXPECT_EQ(w.lblModel->text(), "Contoso Computers Vantage 7700 Workstation");
    EXPECT_EQ(w.lblApp->text(), "3DMark06 1.1.0");
    EXPECT_EQ(w.rowText(0), "Main Test Results");
    EXPECT_EQ(w.ListView1->ListItems().Item(1).ForeColor(), OleColors::Blue);
    EXPECT_TRUE(CommandsEnabled(w));
}

TEST_F(MainWindow, AFileThatFailsEndsTheProgramWithoutAWindow) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("broken.3dr"), "not an archive");
    mAppMain::StartUpResult started = mAppMain::StartUp({dir.filePath("broken.3dr")});
    EXPECT_FALSE(started.window);
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_EQ(prompts.texts(), QStringList{"Unable to open broken.3dr\n\nThe file is not a ZIP archive."});
}

TEST_F(MainWindow, AMissingZipLibraryEndsTheProgramWithItsMessage) {
    ZipLibrary::SetLibraryName("libzip-missing.so.7");
    mAppMain::StartUpResult started = mAppMain::StartUp({});
    ZipLibrary::SetLibraryName("");
    EXPECT_FALSE(started.window);
    EXPECT_EQ(started.exitCode, 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Required file is missing or currupted : libzip-missing.so.7");
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Critical);
}

TEST_F(MainWindow, APathThatDoesNotExistOpensAnEmptyWindowAndSaysWhy) {
    for (const QStringList& arguments :
         {QStringList{"/no/such/run1.3dr"}, QStringList{"\"" + Example3D + "\""}, QStringList{"C:/results/run1.3dr"}}) {
        prompts.messages.clear();
        mAppMain::StartUpResult started = mAppMain::StartUp(arguments);
        ASSERT_TRUE(started.window) << arguments.join(' ').toStdString();
        EXPECT_EQ(started.window->statusText(), "Ready");
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts()[0].startsWith("Unable to open ")) << prompts.texts()[0].toStdString();
        EXPECT_TRUE(prompts.texts()[0].endsWith("\n\nNo such file or directory")) << prompts.texts()[0].toStdString();
    }
}

// Several result files: side by side in the compare window, the main window empty.
TEST_F(MainWindow, SeveralFilesOnTheCommandLineAreCompared) {
    frmMain& w = Start({Example3D, ExamplePC});
    EXPECT_EQ(w.statusText(), "Ready");
    ASSERT_NE(w.CompareWindow(), nullptr);
    EXPECT_EQ(w.CompareWindow()->Table().columns.size(), 2u);
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindow, APathWithBlanksComesAsSeveralArgumentsJoinedByOneBlank) {
    QTemporaryDir dir;
    const QString path = dir.filePath("my results.3dr");
    QFile::copy(Example3D, path);
    frmMain& w = Start(path.split(' '));
    EXPECT_EQ(w.statusText(), path);
}

struct SwitchCase {
    const char* name;
    QStringList arguments;
    int associated;  // after the run: 1 both types, 0 none
    int exitCode;
};

class StartUpSwitches : public testing::TestWithParam<SwitchCase> {};

TEST_P(StartUpSwitches, DoTheirWorkAndEndWithoutAWindow) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    mAppMain::StartUpResult started = mAppMain::StartUp(GetParam().arguments);
    EXPECT_FALSE(started.window);
    EXPECT_EQ(started.exitCode, GetParam().exitCode);
    const bool associated =
        mFileAssociate::IsFileTypeAssociated(".3dr", mFileAssociate::ProgramCommandPath(), "Open") &&
        mFileAssociate::IsFileTypeAssociated(".pcr", mFileAssociate::ProgramCommandPath(), "Open");
    EXPECT_EQ(associated, GetParam().associated == 1);
    EXPECT_TRUE(prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, StartUpSwitches,
                         testing::Values(SwitchCase{"reg", {"/reg"}, 1, 0}, SwitchCase{"REG", {"/REG"}, 1, 0},
                                         SwitchCase{"Reg_with_blanks", {"  /Reg  "}, 1, 0},
                                         SwitchCase{"unreg_with_nothing_to_remove", {"/unreg"}, 0, 0},
                                         SwitchCase{"register", {"/register"}, 0, 2},
                                         SwitchCase{"other", {"/x"}, 0, 2}),
                         testing_support::CaseName());

TEST(StartUpUnreg, RemovesWhatRegAdded) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    EXPECT_FALSE(mAppMain::StartUp({"/reg"}).window);
    EXPECT_FALSE(mAppMain::StartUp({"/unreg"}).window);
    EXPECT_FALSE(mFileAssociate::IsFileTypeAssociated(".3dr", mFileAssociate::ProgramCommandPath(), "Open"));
    EXPECT_TRUE(prompts.messages.empty());
    // Nothing left to remove: done, nothing said.
    const mAppMain::StartUpResult again = mAppMain::StartUp({"/unreg"});
    EXPECT_FALSE(again.window);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(prompts.messages.empty());
}

// A text that names an existing file or folder is a path, even with one slash.
TEST_F(MainWindow, AnExistingPathWithOneSlashIsNotASwitch) {
    EXPECT_TRUE(mAppMain::IsSwitch("/reg"));
    EXPECT_FALSE(mAppMain::IsSwitch("/tmp"));
    const mAppMain::StartUpResult folder = mAppMain::StartUp({"/tmp"});
    EXPECT_FALSE(folder.window);
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_EQ(prompts.texts().last(), "Unable to open tmp");
    if (geteuid() != 0) GTEST_SKIP() << "a result file in the root folder needs root";
    const QString inRoot = QStringLiteral("/tallyview-test-%1.3dr").arg(getpid());
    ASSERT_TRUE(QFile::copy(Example3D, inRoot));
    mAppMain::StartUpResult started = mAppMain::StartUp({inRoot});
    QFile::remove(inRoot);
    ASSERT_TRUE(started.window);
    EXPECT_EQ(started.window->statusText(), inRoot);
}

TEST_F(MainWindow, OpenCloseAndTheDocumentCommands) {
    frmMain& w = Start();
    prompts.dialogAnswers = {ExamplePC};
    Click("FILE_OPEN");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].title, "Open");
    EXPECT_EQ(prompts.dialogs[0].filter,
              "All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)|"
              "*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result|3DMark Result Files (*.3dr)|*.3dr|"
              "PCMark Result Files (*.pcr)|*.pcr|"
              "3DMark Result Files (*.3dmark-result;*.3dmark-11-result)|*.3dmark-result;*.3dmark-11-result|"
              "Exported results (*.xml)|*.xml|All files|*");
    EXPECT_EQ(w.statusText(), ExamplePC);
    EXPECT_TRUE(CommandsEnabled(w));
    // A cancelled dialog changes nothing.
    Click("FILE_OPEN");
    EXPECT_EQ(w.statusText(), ExamplePC);
    EXPECT_TRUE(CommandsEnabled(w));
    Click("FILE_CLOSE");
    EXPECT_EQ(w.windowTitle(), "Tallyview");
    EXPECT_EQ(w.statusText(), "Ready");
    EXPECT_EQ(w.rowCount(), 0);
    EXPECT_EQ(w.lblModel->text(), "");
    EXPECT_FALSE(CommandsEnabled(w));
    // The menu-bar buttons and separators run nothing.
    for (const char* key : {"FILE", "TOOLS", "HELP", "FILE_SEP1", "TB_SEP2"}) Click(key);
    EXPECT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_TRUE(prompts.messages.empty());
}

// Every finished load or close publishes the document once; the windows beside the main one
// follow it, and a document already published keeps its rows when the next load writes its own.
TEST_F(MainWindow, EachLoadPublishesTheDocumentAndTheOtherWindowsFollowIt) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("broken.pcr"), "x");
    const QString timeSpy = EXAMPLES_DIR "/contoso-timespy.3dmark-result";
    frmMain& w = Start();
    std::vector<Document> published;
    QObject::connect(&w, &frmMain::DocumentChanged, &w, [&](const Document& d) { published.push_back(d); });

    struct Case {
        QString path;
        bool opens;
        ResultKinds::Kind kind;
    };
    const Case cases[] = {{ExamplePC, true, ResultKinds::Kind::PCMark},
                          {dir.filePath("broken.pcr"), false, ResultKinds::Kind::Unknown},
                          {timeSpy, true, ResultKinds::Kind::Current3DMark}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompts.dialogAnswers = {c.path};
        const size_t before = published.size();
        Click("FILE_OPEN");
        ASSERT_EQ(published.size(), before + 1);
        const Document& d = w.CurrentDocument();
        EXPECT_EQ(published.back().path, d.path);
        EXPECT_EQ(d.isOpen(), c.opens);
        EXPECT_EQ(d.path, c.opens ? c.path : QString());
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.hasMonitoring(), c.kind == ResultKinds::Kind::Current3DMark);
        EXPECT_EQ(CommandsEnabled(w), c.opens);
        // What the window shows, the document holds.
        for (const SummaryLine line : SummaryLines) EXPECT_EQ(d.summaryText(line), w.summaryText(line));
        ASSERT_EQ(d.rowCount(), w.rowCount());
        for (int row = 0; row < d.rowCount(); ++row) {
            EXPECT_EQ(d.rowText(row), w.rowText(row));
            EXPECT_EQ(d.rowKind(row), w.rowKind(row));
            for (const RowText cell : {RowText::Value, RowText::Unit, RowText::Status})
                EXPECT_EQ(d.rowCell(row, cell), w.rowCell(row, cell));
            EXPECT_EQ(d.rowValue(row), w.rowValue(row));
        }
        EXPECT_EQ(d.warnings(), w.warnings());
        EXPECT_EQ(d.details().size(), w.details().size());
        EXPECT_EQ(d.statusText(), w.statusText());
    }
    ASSERT_GT(w.rowCount(), 0);
    const Document timeSpyShown = w.CurrentDocument();

    // The monitoring and details windows show the document, and follow the next one.
    w.ShowMonitoring();
    w.ShowDetails();
    ASSERT_TRUE(w.MonitoringWindow() && w.DetailsWindow());
    EXPECT_TRUE(w.MonitoringWindow()->windowTitle().startsWith("contoso-timespy.3dmark-result - Monitoring"));
    EXPECT_TRUE(w.DetailsWindow()->windowTitle().startsWith("contoso-timespy.3dmark-result - System Details"));
    prompts.dialogAnswers = {Example3D};
    Click("FILE_OPEN");
    EXPECT_TRUE(w.MonitoringWindow()->windowTitle().startsWith("contoso-vantage.3dr - Monitoring"));
    EXPECT_FALSE(w.MonitoringWindow()->Problem()->text().isEmpty()) << "says why it shows no charts";
    EXPECT_TRUE(w.DetailsWindow()->windowTitle().startsWith("contoso-vantage.3dr - System Details"));
    // The earlier document is still whole.
    EXPECT_EQ(timeSpyShown.path, timeSpy);
    EXPECT_GT(timeSpyShown.rowCount(), 0);
    EXPECT_NE(timeSpyShown.rowText(0), w.rowText(0));

    Click("FILE_CLOSE");
    EXPECT_FALSE(w.CurrentDocument().isOpen());
    EXPECT_EQ(w.CurrentDocument().rowCount(), 0);
    EXPECT_FALSE(w.MonitoringWindow()->isVisible()) << "closes with the document";
    EXPECT_EQ(w.DetailsWindow()->Lines()->topLevelItemCount(), 0);
    EXPECT_EQ(w.DetailsWindow()->windowTitle(), "System Details - Tallyview");
}

TEST_F(MainWindow, AFailedOpenEmptiesTheWindowAndTurnsTheDocumentCommandsOff) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("broken.pcr"), "x");
    frmMain& w = Start({Example3D});
    prompts.dialogAnswers = {dir.filePath("broken.pcr")};
    Click("FILE_OPEN");
    EXPECT_EQ(w.statusText(), "Ready");
    EXPECT_EQ(w.rowCount(), 0);
    EXPECT_FALSE(CommandsEnabled(w));
    EXPECT_EQ(prompts.texts(), QStringList{"Unable to open broken.pcr\n\nThe file is not a ZIP archive."});
}

TEST_F(MainWindow, AFileWithoutRowsSaysWhyInTheStatusBarUntilItCloses) {
    const ResultArchive archive("run1.3dr", FullSystemInfo(), "<Benchmark_Results><Result>");
    frmMain& w = Start({archive.path()});
    EXPECT_EQ(w.statusText(), archive.path());
    ASSERT_EQ(w.Statusbar1->PanelCount(), 2);
    EXPECT_EQ(w.Statusbar1->PanelText(2), "Result.xml is not well-formed: no results shown");
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(SaveScreenshot(&w, "main-window-warning").isEmpty());
    Click("FILE_CLOSE");
    EXPECT_EQ(w.Statusbar1->PanelCount(), 1);
    EXPECT_TRUE(w.warnings().isEmpty());
}

TEST_F(MainWindow, OpenInNewWindowStartsAnotherProcessAndLeavesThisOne) {
    frmMain& w = Start({Example3D});
    prompts.dialogAnswers = {ExamplePC};
    Click("FILE_OPENWIN");
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(launcher.starts[0].args, QStringList{ExamplePC});
    EXPECT_EQ(w.statusText(), Example3D);
    EXPECT_EQ(w.windowTitle(), "contoso-vantage.3dr - Tallyview");
}

// While a file is read the window still paints; nothing may start another read or use the
// document half read.
TEST_F(MainWindow, WhileAFileIsReadOpenAndTheDocumentCommandsWait) {
    frmMain& w = Start({Example3D});
    QWidget* focus = w.ListView1->hWndListView();
    focus->setFocus();
    w.setBusy(true);
    for (const char* key : {"FILE_OPEN", "FILE_CLOSE", "FILE_SAVEAS", "FILE_EXPORT", "FILE_PRINT"})
        EXPECT_FALSE(w.MainBar[0]->Buttons().Item(key).Enabled()) << key;
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(prompts.dialogs.empty());
    EXPECT_EQ(w.statusText(), Example3D);
    w.setBusy(false);
    EXPECT_TRUE(CommandsEnabled(w));
    EXPECT_TRUE(w.MainBar[0]->Buttons().Item("FILE_OPEN").Enabled());
    // Without a document, the document commands come back off.
    Click("FILE_CLOSE");
    w.setBusy(true);
    w.setBusy(false);
    EXPECT_FALSE(CommandsEnabled(w));
    EXPECT_TRUE(w.MainBar[0]->Buttons().Item("FILE_OPEN").Enabled());
}

TEST_F(MainWindow, ShortcutsArriveAsTheirCommands) {
    frmMain& w = Start();
    QWidget* focus = w.ListView1->hWndListView();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);  // Close is disabled: nothing
    EXPECT_TRUE(prompts.dialogs.empty());
    prompts.dialogAnswers = {Example3D};
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(w.statusText(), Example3D);
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);  // cancelled Open in New Window
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);  // cancelled Save As
    QTest::keyClick(focus, Qt::Key_X, Qt::ControlModifier);  // Cut: nothing
    QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);  // cancelled Export
    QStringList titles;
    for (const auto& dialog : prompts.dialogs) titles << dialog.title;
    EXPECT_EQ(titles, (QStringList{"Open", "Open", "Save As", "Export"}));
    QTest::keyClick(focus, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].args, QStringList{"https://help.quorfen.example/tallyview/"});
    QTest::keyClick(focus, Qt::Key_F1);
    ASSERT_NE(HelpViewer::Instance(), nullptr);
    EXPECT_EQ(HelpViewer::Instance()->CurrentTopic(), "/html/intro.htm");
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(w.statusText(), "Ready");
    EXPECT_EQ(w.statusText(), w.Statusbar1->PanelText(1));
    QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible()) << "Ctrl+Q quits";
}

// The windows of their own close with Esc and with Ctrl+W, as other such windows do.
TEST_F(MainWindow, EscAndCtrlWCloseTheWindowsOfTheirOwn) {
    frmMain& w = Start({EXAMPLES_DIR "/contoso-timespy.3dmark-result"});
    const auto windows = [&]() -> std::vector<QWidget*> {
        w.ShowMonitoring();
        w.ShowDetails();
        w.ShowCompare({Example3D, ExamplePC});
        return {w.MonitoringWindow(), w.DetailsWindow(), w.CompareWindow()};
    };
    for (const auto& [key, modifier] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_W, Qt::ControlModifier}})
        for (QWidget* other : windows()) {
            ASSERT_NE(other, nullptr);
            ASSERT_TRUE(other->isVisible());
            // From a control inside that does not take the key, as from the window itself.
            QWidget* inside = other->findChild<QTreeWidget*>();
            QTest::keyClick(inside ? inside : other, key, modifier);
            EXPECT_FALSE(other->isVisible()) << other->windowTitle().toStdString();
        }
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindow, EveryButtonOnABarOpensAMenuOrRunsACommand) {
    frmMain& w = Start();
    const QStringList commands = mAppCommandBar::CommandKeys();
    cCommandBars bars = w.MainBar[0]->CommandBars();
    int shown = 0;
    for (int b = 1; b <= bars.Count(); ++b) {
        cCommandBarButtons buttons = bars.Item(b).Buttons();
        for (int i = 1; i <= buttons.Count(); ++i) {
            const cButton button = buttons.Item(i);
            // The chevron's own entries belong to the command bar.
            if (button.Style() == CommandBar::Separator || button.Bar() || button.Key().startsWith("CHEVRON:"))
                continue;
            EXPECT_TRUE(commands.contains(button.Key())) << button.Key().toStdString() << " does nothing";
            ++shown;
        }
    }
    EXPECT_GT(shown, 20);
    EXPECT_FALSE(mAppCommandBar::RunCommand(w, QStringLiteral("FILE_OPNE")));
    EXPECT_FALSE(mAppCommandBar::RunCommand(w, QStringLiteral("FILE_SEP1")));
}

TEST_F(MainWindow, TheFileMenuOpensFromTheMenuBar) {
    frmMain& w = Start({Example3D});
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(w.MainBar.size(), 3u);  // made on the first menu's request
    CommandBar* menu = w.MainBar[2];
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->Toolbar()->Key(), "FILEMENU");
    // A picture of the window with its menu open, drawn together.
    QPixmap shot = w.grab();
    QPainter painter(&shot);
    painter.drawPixmap(w.mapFromGlobal(menu->mapToGlobal(QPoint(0, 0))), menu->grab());
    painter.end();
    QLabel picture;
    picture.setPixmap(shot);
    picture.resize(shot.size());
    EXPECT_FALSE(SaveScreenshot(&picture, "main-window-file-menu").isEmpty());
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(w.MainBar.size(), 3u);  // the pooled instance is used again
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_Escape);
    // Inside the open menu a letter chooses its item: Alt+F, then C closes the document.
    ASSERT_TRUE(w.CurrentDocument().isOpen());
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_C);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(w.CurrentDocument().isOpen());
}

TEST_F(MainWindow, ExitClosesTheWindow) {
    frmMain& w = Start();
    Click("FILE_EXIT");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindow, SaveAsCopiesTheFileByteForByte) {
    QTemporaryDir dir;
    frmMain& w = Start({ExamplePC});
    prompts.dialogAnswers = {dir.filePath("copy1.pcr")};
    Click("FILE_SAVEAS");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].title, "Save As");
    EXPECT_EQ(prompts.dialogs[0].filter, "PCMark Result Files (*.pcr)|*.pcr");
    EXPECT_EQ(prompts.dialogs[0].defaultName, "contoso-vantage");
    EXPECT_EQ(prompts.dialogs[0].defaultSuffix, "pcr");
    EXPECT_EQ(ReadFile(dir.filePath("copy1.pcr")), ReadFile(ExamplePC));
    EXPECT_EQ(w.statusText(), ExamplePC);  // the open document stays the one shown
    EXPECT_TRUE(prompts.messages.empty());

    // Replacing asks first; Cancel keeps the file.
    WriteFile(dir.filePath("old.pcr"), "old");
    prompts.dialogAnswers = {dir.filePath("old.pcr")};
    prompts.answer = Prompts::Answer::Cancel;
    Click("FILE_SAVEAS");
    EXPECT_EQ(ReadFile(dir.filePath("old.pcr")), "old");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Question);
}

TEST_F(MainWindow, AFailedCopyLeavesNoPartialFile) {
    QTemporaryDir dir;
    Start({Example3D});
    prompts.dialogAnswers = {dir.filePath("no-folder/copy.3dr")};
    Click("FILE_SAVEAS");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("No such file or directory"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{});
}

TEST_F(MainWindow, ExportWritesTheReportOfTheWindowAndOpensIt) {
    QTemporaryDir dir;
    frmMain& w = Start({Example3D});
    prompts.dialogAnswers = {dir.filePath("report.txt")};
    Click("FILE_EXPORT");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].defaultName, "contoso-vantage");
    const QByteArray report = ReadFile(dir.filePath("report.txt"));
    EXPECT_TRUE(
        report.contains("    System Model                       Contoso Computers Vantage 7700 Workstation\r\n"));
    EXPECT_TRUE(report.contains("  < Graphics Tests >\r\n"));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].args, QStringList{dir.filePath("report.txt")});
    // The report is what the window shows, not what the file holds.
    w.setSummaryText(SummaryLine::OS, "Changed in the window");
    EXPECT_TRUE(mAppWriteMark::BuildReport(w, QDateTime::currentDateTime()).contains("Changed in the window"));
    // With no program for the type, the status bar says where the file went: no box for a save
    // that worked.
    EXPECT_TRUE(prompts.messages.empty());
    launcher.finish(0, 3);
    EXPECT_TRUE(prompts.messages.empty());
    const QString note = "Saved as " + dir.filePath("report.txt") + "; no program is set up to show it.";
    EXPECT_EQ(w.Note(), note);
    ASSERT_GE(w.Statusbar1->PanelCount(), 2);
    EXPECT_EQ(w.Statusbar1->PanelText(2), note);
}

// Neither Save As nor Export writes over the result file shown, by its own name, another path or
// a link: the file stays as it was and the user hears why.
TEST_F(MainWindow, SaveAsAndExportRefuseTheOpenDocumentByAnyName) {
    QTemporaryDir dir;
    const QString document = dir.filePath("run1.3dr");
    QFile::copy(Example3D, document);
    QDir().mkdir(dir.filePath("sub"));
    QFile::link(document, dir.filePath("link.txt"));
    Start({document});
    const QByteArray before = ReadFile(document);
    const std::pair<const char*, const char*> commands[] = {
        {"FILE_SAVEAS", "cannot be copied onto itself"},
        {"FILE_EXPORT", "is the result file shown; the report is not written over it."}};
    for (const auto& [command, said] : commands) {
        SCOPED_TRACE(command);
        prompts.messages.clear();
        for (const QString& alias : {document, dir.filePath("sub/../run1.3dr"), dir.filePath("link.txt")}) {
            prompts.dialogAnswers = {alias};
            Click(command);
        }
        EXPECT_EQ(ReadFile(document), before);
        EXPECT_TRUE(launcher.starts.empty());
        ASSERT_EQ(prompts.messages.size(), 3u);
        for (const auto& message : prompts.messages) {
            EXPECT_EQ(message.icon, Prompts::Icon::Warning);
            EXPECT_TRUE(message.text.contains(said)) << message.text.toStdString();
        }
    }
}

TEST_F(MainWindow, PrintingWithoutAPrinterWarnsAndWritesNothing) {
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    Start({Example3D});
    const QStringList before = FolderEntries(TempFolder());
    Click("FILE_PRINT");
    qunsetenv("CUPS_SERVER");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "No printer is installed or available.");
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(FolderEntries(TempFolder()), before);
}

// The project's own print queue (scripts/print-queue): a private CUPS scheduler whose default
// queue writes each job as a PDF file. Runs one of the script's commands; answers its output.
QByteArray PrintQueue(const QStringList& arguments, int* status = nullptr) {
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("TMPDIR");  // the same queue as .ci/run starts
    env.remove("CUPS_SERVER");
    script.setProcessEnvironment(env);
    script.start(SOURCE_DIR "/scripts/print-queue", arguments);
    const bool finished = script.waitForFinished(120000);
    if (status) *status = finished && script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    return script.readAllStandardOutput() + script.readAllStandardError();
}

TEST_F(MainWindow, PrintingGoesThroughTheRealPrintQueue) {
    // Started by .ci/run, or here; stopped again only when started here.
    const bool wasRunning = PrintQueue({"env"}).startsWith("CUPS_SERVER=");
    int status = 0;
    const QByteArray started = PrintQueue({"start"}, &status);
    if (status != 0) GTEST_SKIP() << "CUPS could not be started: " << started.toStdString();
    const QString socket = QString::fromLocal8Bit(started.trimmed()).section(u'=', 1);
    const QByteArray previous = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        if (previous.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", previous);
        if (!wasRunning) PrintQueue({"stop"});
    });
    const QString out = QFileInfo(socket).path() + "/out/print.pdf";
    QFile::remove(out);
    frmMain& w = Start({Example3D});
    prompts.answer = Prompts::Answer::Ok;
    Click("FILE_PRINT");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("This will print the mark result on "));
    EXPECT_EQ(prompts.messages[0].buttons, Prompts::Buttons::OkCancel);
    int idle = 0;
    PrintQueue({"wait-idle", "60"}, &idle);
    ASSERT_EQ(idle, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(out).size() > 0; }, 30000));
    QProcess text;
    text.start("pdftotext", {"-layout", out, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("<<< System Information >>>"));
    EXPECT_TRUE(printed.contains("Contoso Computers Vantage 7700 Workstation"));
    EXPECT_TRUE(printed.contains("< Feature Tests >"));
    EXPECT_TRUE(printed.contains("Generated by Tallyview 1.0.0"));
    EXPECT_EQ(FolderEntries(TempFolder()), QStringList{});  // the temporary report is gone
    Q_UNUSED(w);
}

TEST_F(MainWindow, CancellingThePrintQuestionDoesNothing) {
    Start({Example3D});
    prompts.answer = Prompts::Answer::Cancel;
    const QStringList before = FolderEntries(TempFolder());
    Click("FILE_PRINT");
    EXPECT_LE(prompts.messages.size(), 1u);
    EXPECT_EQ(FolderEntries(TempFolder()), before);
}

TEST_F(MainWindow, EachRequestForAMenuInstanceAddsOneElement) {
    frmMain& w = Start();
    CommandBar* made = nullptr;
    emit w.MainBar[0]->RequestNewInstance(made);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(w.MainBar.size(), 3u);
    EXPECT_EQ(w.MainBar[2], made);
    EXPECT_EQ(made->Align(), CommandBar::AlignNone);
}

}  // namespace

namespace {

// Pixels near the image lists' mask colour (magenta) that are not the mask itself: the fringe
// of a picture drawn smooth on the mask.
int MagentaFringe(QWidget* widget) {
    const QImage shot = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 120 && c.blue() > 120 && c.green() < c.red() - 60 && c.green() < c.blue() - 60) ++count;
        }
    return count;
}

TEST_F(MainWindow, TheCommandPicturesHaveNoMaskColouredFringe) {
    frmMain& w = Start();
    EXPECT_EQ(MagentaFringe(w.MainBar[1]), 0) << "the toolbar";
    QTest::mouseClick(w.MainBar[0], Qt::LeftButton, {}, w.MainBar[0]->ButtonRect("TOOLS").center());
    CommandBar* tools = nullptr;
    for (size_t i = 2; i < w.MainBar.size(); ++i)
        if (w.MainBar[i]->isVisible()) tools = w.MainBar[i];
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(MagentaFringe(tools), 0) << "the Tools menu";
    QTest::keyClick(tools, Qt::Key_Escape);
}

}  // namespace

namespace {

// Right of the last column the header keeps its own colour, not the window's light blue.
TEST_F(MainWindow, TheHeadersEmptyEndHasTheHeadersColour) {
    frmMain& w = Start({Example3D});
    QHeaderView* header = w.ListView1->findChild<QTreeView*>()->header();
    ASSERT_LT(header->length(), header->width() - 10) << "the columns leave an empty end";
    const QImage shot = header->grab().toImage();
    const QColor empty = shot.pixelColor(shot.width() - 5, shot.height() / 2);
    EXPECT_NE(empty, QColor(195, 218, 249));
    const QColor button = QApplication::palette().color(QPalette::Button);
    EXPECT_LT(qAbs(empty.lightness() - button.lightness()), 25) << empty.name().toStdString();
    EXPECT_LT(qAbs(empty.hue() - button.hue()) % 360, 40);
}

}  // namespace

namespace {

// Ctrl+C copies the selected rows for a spreadsheet: a line per row, tabs between cells, the
// names without their leading blanks.
TEST_F(MainWindow, CtrlCCopiesTheSelectedRowsAsTabSeparatedText) {
    frmMain& w = Start({Example3D});
    QTreeView* view = w.ListView1->findChild<QTreeView*>();
    QApplication::clipboard()->clear();
    const auto rowCenter = [&](int row) { return view->visualRect(view->model()->index(row, 0)).center(); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowCenter(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCenter(3));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QStringList expected;
    for (int row = 1; row <= 3; ++row)
        expected << w.rowText(row).mid(3) + "\t" + w.rowCell(row, RowText::Value) + "\t" +
                        w.rowCell(row, RowText::Unit) + "\t" + w.rowCell(row, RowText::Status);
    EXPECT_EQ(QApplication::clipboard()->text(), expected.join('\n'));
    EXPECT_FALSE(QApplication::clipboard()->text().startsWith(' '));
}

}  // namespace

namespace {

// Sends a tool-tip request to a widget at a point; answers the tip shown.
QString ToolTipAt(QWidget* widget, const QPoint& at) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    // A widget with nothing to tell lets the request go (and the old tip fades on its own).
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A text cut by its place is shown whole in a tool tip; a long path in the status bar loses
// its middle, not its end, and the panel still holds the whole path.
TEST_F(MainWindow, CutTextsShowWholeInToolTipsAndPathsLoseTheirMiddle) {
    QTemporaryDir dir;
    const QString deep = dir.filePath("a-rather-long-folder-name/another-long-folder-name/results-of-the-week");
    QDir().mkpath(deep);
    const QString path = deep + "/run1.3dr";
    resultgen::WriteZip(
        path,
        {{"SI.xml", FullSystemInfo().toUtf8()},
         {"Result.xml", Results(resultgen::ResultElement(
                                    {"X A name of a test far too long for the first column of the list", "1", "u"}))
                            .toUtf8()}});
    frmMain& w = Start({path});
    EXPECT_EQ(w.statusText(), path);
    EXPECT_EQ(w.Statusbar1->PanelText(1), path);
    const QImage shot = w.Statusbar1->grab().toImage();
    EXPECT_FALSE(SaveScreenshot(w.Statusbar1, "statusbar-long-path").isEmpty());
    // The end of the path is painted: the last pixels of text lie near the panel's right end.
    const QRect panel = w.Statusbar1->PanelTextRect(1);
    int lastText = -1;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (qGray(shot.pixel(x, y)) < 100) lastText = x;
    EXPECT_GT(lastText / shot.devicePixelRatio(), panel.right() - 40);
    EXPECT_EQ(ToolTipAt(w.Statusbar1, panel.center()), path);

    QTreeView* view = w.ListView1->findChild<QTreeView*>();
    const QRect name = view->visualRect(view->model()->index(1, 0));
    EXPECT_EQ(ToolTipAt(view->viewport(), name.center()),
              "   A name of a test far too long for the first column of the list");
    EXPECT_EQ(ToolTipAt(view->viewport(), view->visualRect(view->model()->index(1, 2)).center()), "");
}

}  // namespace
