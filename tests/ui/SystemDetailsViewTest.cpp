// SPDX-License-Identifier: GPL-3.0-or-later
// The system details window: its command, its sections, the filter and copying.
#include "Screenshot.h"
#include "TestSupport.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/listview/ListView.h"
#include "ui/frmMain.h"
#include "ui/frmSystemDetails.h"
#include "ui/mAppMain.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

const QString TimeSpy = EXAMPLES_DIR "/contoso-timespy.3dmark-result";
const QString Vantage = EXAMPLES_DIR "/contoso-vantage.3dr";

// Lists each line still shown as "section/line". A section that is hidden drops all of its lines,
// even children that are not hidden themselves, so the result reflects hiding at both levels.
QStringList ShownLines(const QTreeWidget* tree) {
    QStringList lines;
    for (int s = 0; s < tree->topLevelItemCount(); ++s) {
        const QTreeWidgetItem* section = tree->topLevelItem(s);
        if (section->isHidden()) continue;
        for (int l = 0; l < section->childCount(); ++l)
            if (!section->child(l)->isHidden()) lines << section->text(0) + "/" + section->child(l)->text(0);
    }
    return lines;
}

// Takes every top-level title in tree order, hidden or not, so it checks which sections were built
// rather than what the filter shows.
QStringList Sections(const QTreeWidget* tree) {
    QStringList titles;
    for (int s = 0; s < tree->topLevelItemCount(); ++s) titles << tree->topLevelItem(s)->text(0);
    return titles;
}

TEST(SystemDetailsView, TheCommandShowsTheDocumentsDetailsAndFollowsTheNextFile) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mAppMain::StartUpResult started = mAppMain::StartUp({TimeSpy});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    cButton command = w.MainBar[0]->Buttons().Item("VIEW_DETAILS");
    EXPECT_TRUE(command.Enabled());
    EXPECT_EQ(command.ShortcutKey(), 'I');
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.ListView1->hWndListView(), Qt::Key_I, Qt::ControlModifier);
    // The window opened by the shortcut; a null pointer here means the key click did not open it.
    frmSystemDetails* view = w.DetailsWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_TRUE(view->windowTitle().startsWith("contoso-timespy.3dmark-result - System Details"));
    EXPECT_EQ(Sections(view->Lines()), (QStringList{"Processor", "Graphics", "Memory", "Mainboard and BIOS", "Drives",
                                                    "Operating system", "Display", "Run"}));
    EXPECT_FALSE(SaveScreenshot(view, "system-details").isEmpty());

    // The open window follows the document; a file without details turns the command off.
    prompts.dialogAnswers = {Vantage};
    // Opening the Vantage file refills the same view pointer obtained above. The test expects its
    // sections to shrink to the five that a .3dr file yields.
    w.ButtonClick(0, w.MainBar[0]->Buttons().Item("FILE_OPEN"));
    EXPECT_EQ(Sections(view->Lines()),
              (QStringList{"Processor", "Graphics", "Memory", "Mainboard and BIOS", "Operating system"}));
    EXPECT_TRUE(view->windowTitle().startsWith("contoso-vantage.3dr - System Details"));
    EXPECT_FALSE(SaveScreenshot(view, "system-details-3dr").isEmpty());
    // Closing the document disables the command and empties the tree, but the window stays open,
    // which is why it is closed explicitly afterwards.
    w.ButtonClick(0, w.MainBar[0]->Buttons().Item("FILE_CLOSE"));
    EXPECT_FALSE(command.Enabled());
    EXPECT_EQ(view->Lines()->topLevelItemCount(), 0);
    view->close();
}

TEST(SystemDetailsView, FilterAndCopy) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mAppMain::StartUpResult started = mAppMain::StartUp({TimeSpy});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    w.ShowDetails();
    frmSystemDetails* view = w.DetailsWindow();
    ASSERT_NE(view, nullptr);

    // A line's name or value, in any case; a section's title keeps all its lines.
    view->Filter()->setText("driver");
    // "driver" matches only the two Graphics line names, so the filter ignores case.
    EXPECT_EQ(ShownLines(view->Lines()), (QStringList{"Graphics/Card 1: Driver", "Graphics/Card 1: Driver date"}));
    view->Filter()->setText("fabrikam");
    EXPECT_EQ(ShownLines(view->Lines()), (QStringList{"Memory/Module 1", "Memory/Module 2", "Drives/Drive 2"}));
    // "run" matches the Run section's title, so all seven of its lines stay shown whatever their
    // names or values.
    view->Filter()->setText("run");
    EXPECT_EQ(ShownLines(view->Lines()).size(), 7);
    view->Filter()->setText("no such text");
    EXPECT_TRUE(ShownLines(view->Lines()).isEmpty());
    // Clearing the filter before selecting matters: the top-level indices below assume every
    // section is shown again.
    view->Filter()->clear();

    // Ctrl+C: the selected lines under their sections' titles.
    QTreeWidgetItem* processor = view->Lines()->topLevelItem(0);
    processor->child(0)->setSelected(true);
    // Index 7 is the eighth section, Run, and its third line is Duration, as the expected
    // clipboard text shows.
    view->Lines()->topLevelItem(7)->child(2)->setSelected(true);
    view->Lines()->setFocus();
    QTest::keyClick(view->Lines(), Qt::Key_C, Qt::ControlModifier);
    // Each section's title is followed by its selected lines indented two spaces as "name: value",
    // and sections are separated by a blank line.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Processor\n  Name: Northwind(R) Quasar(TM) 9 7950X\n\nRun\n  Duration: 4 min 36 s\n");

    // Copy All: what the run was, then every line, as plain text.
    view->CopyAll();
    const QString all = QApplication::clipboard()->text();
    EXPECT_TRUE(all.startsWith(QFileInfo(TimeSpy).fileName() + "\nTime Spy: 3DMark score 16,622\n\n"
                                                               "Processor\n  Name: Northwind(R) Quasar(TM) 9 7950X\n"))
        << all.toStdString();
    EXPECT_TRUE(all.contains("\nGraphics\n  Card 1: Tailspin Graphics TG-9070 Ti\n")) << all.toStdString();
    EXPECT_TRUE(all.endsWith("  Test: Time Spy\n  Validity: not recorded in the file\n")) << all.toStdString();
}

// A dark palette: the window takes it (the screenshot is looked at).
TEST(SystemDetailsView, InADarkPalette) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mAppMain::StartUpResult started = mAppMain::StartUp({TimeSpy});
    ASSERT_TRUE(started.window);
    const QPalette dark = DarkPalette();
    started.window->ShowDetails();
    frmSystemDetails* view = started.window->DetailsWindow();
    ASSERT_NE(view, nullptr);
    view->setPalette(dark);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QImage shot = view->grab().toImage();
    // Mostly dark.
    int darkPixels = 0;
    // Every fourth pixel in each direction is sampled. For an 800×600 grab that is 200×150 =
    // 30,000 samples, so more than 15,000 must have a grey value below 80.
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) darkPixels += qGray(shot.pixel(x, y)) < 80;
    EXPECT_GT(darkPixels, (shot.width() / 4) * (shot.height() / 4) / 2);
    EXPECT_FALSE(SaveScreenshot(view, "system-details-dark").isEmpty());
}

}  // namespace
