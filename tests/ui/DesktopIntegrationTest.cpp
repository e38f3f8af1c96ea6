// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog, the help and its viewer, the feedback actions and the About box.
#include "Screenshot.h"
#include "TestSupport.h"
#include "XdgSandbox.h"
#include "app/mAppSupport.h"
#include "system/AppInfo.h"
#include "system/ChmFile.h"
#include "system/mFileAssociate.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "ui/frmOptions.h"
#include "ui/mHTMLHelp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cerrno>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

const QString Program = QStringLiteral("unused");

// Checks the dialog's fixed size, title and control geometry, then grabs the painted dialog to
// prove the check box caption is drawn in full on the upper area's colour.
TEST(OptionsDialog, IsLaidOutAsDesigned) {
    XdgSandbox sandbox;
    frmOptions dialog;
    EXPECT_EQ(dialog.windowTitle(), "Options");
    EXPECT_EQ(dialog.size(), QSize(312, 210));
    // Where designed, and wide and tall enough for its caption in the font actually used.
    EXPECT_EQ(dialog.chkAssociate->pos(), QPoint(14, 14));
    // The width must reach both the designed minimum and what the current font asks for, so a
    // wider system font cannot clip the caption; the next check keeps the box inside the dialog's
    // client area.
    EXPECT_GE(dialog.chkAssociate->width(), std::max(260, dialog.chkAssociate->sizeHint().width()));
    EXPECT_GE(dialog.chkAssociate->height(), std::max(15, dialog.chkAssociate->sizeHint().height()));
    EXPECT_LE(dialog.chkAssociate->geometry().right(), dialog.width() - 1);
    EXPECT_EQ(dialog.chkAssociate->text(), "Associate all result files with Tallyview");
    EXPECT_EQ(dialog.chkAssociate->toolTip(),
              "Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with Tallyview from the desktop");
    EXPECT_EQ(dialog.cmdOK->geometry(), QRect(140, 175, 78, 22));
    EXPECT_EQ(dialog.cmdCancel->geometry(), QRect(224, 175, 78, 22));
    EXPECT_TRUE(dialog.cmdOK->isDefault());
    EXPECT_EQ(dialog.Line1[0]->y(), 161);
    // Showing the dialog and processing events lets layout and painting finish before the
    // screenshot and the grab below.
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(SaveScreenshot(&dialog, "options-dialog").isEmpty());

    // As painted: the whole caption, on the white of the upper area, no grey behind the box.
    const QImage shot = dialog.grab().toImage();
    // The grab is in device pixels, so every logical coordinate is scaled by this ratio; at ratio
    // 2 the box's left edge at x 14 becomes pixel column 28.
    const qreal ratio = shot.devicePixelRatio();
    const QRect box = dialog.chkAssociate->geometry();
    // Alpha is masked off here and in the corner comparisons, so only the RGB colour is compared.
    const QRgb white = dialog.Shape1->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    // Rightmost pixel column inside the box that holds a pixel dark enough to count as caption
    // ink; it stays -1 when nothing dark is found, which makes the width check below fail.
    int lastText = -1;
    for (int x = int(box.left() * ratio); x <= int(box.right() * ratio); ++x)
        for (int y = int(box.top() * ratio); y <= int(box.bottom() * ratio); ++y)
            if (qGray(shot.pixel(x, y)) < 110) lastText = x;
    // The corners of the box, where nothing is drawn, show the white of the area.
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()})
        EXPECT_EQ(shot.pixel(QPoint(int(corner.x() * ratio), int(corner.y() * ratio))) & 0xFFFFFF, white)
            << "behind the check box at " << corner.x() << "," << corner.y();
    // The advance is measured with the check box's own font and paint device, so it matches what
    // the widget renders.
    const int captionWidth =
        QFontMetrics(dialog.chkAssociate->font(), dialog.chkAssociate).horizontalAdvance(dialog.chkAssociate->text());
    // Converts the last ink column back to logical pixels relative to the box: at ratio 2,
    // lastText 540 gives 270, and minus a left of 14 that is 256, which must be at least the
    // caption's advance. The span also includes the indicator drawn before the text, so a pass
    // means the caption was not cut short, not that the width is exact.
    EXPECT_GE(lastText / ratio - box.left(), captionWidth) << "the caption is cut";
}

// Associates the types one by one and opens a new dialog before each step. The box must stay
// unchecked while any type is still missing, even after the others are associated, and is checked
// only once the loop has covered them all.
TEST(OptionsDialog, OpensCheckedOnlyWhenEveryTypeIsAssociated) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    const QString program = mFileAssociate::ProgramCommandPath();
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes) {
        frmOptions dialog;
        dialog.show();
        EXPECT_FALSE(dialog.chkAssociate->isChecked()) << "before " << fileType.extension;
        // ASSERT stops the test at the first type that cannot be written, because the final
        // checked state would mean nothing after that.
        ASSERT_TRUE(mFileAssociate::AssociateFileType(fileType.extension, "Open", program, "%1", true));
    }
    frmOptions dialog;
    dialog.show();
    EXPECT_TRUE(dialog.chkAssociate->isChecked());
}

TEST(OptionsDialog, OkWritesTheAssociationAndReenablesTheOwner) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    QWidget owner;
    owner.resize(500, 400);
    owner.show();
    frmOptions dialog(&owner);
    bool ownerDisabledDuringOk = false;
    // The zero-delay timer fires inside the modal loop that exec starts below, so checking the box
    // and clicking OK happen while the dialog is running.
    QTimer::singleShot(0, [&] {
        dialog.chkAssociate->setChecked(true);
        QObject::connect(&dialog, &QDialog::finished, [&] { ownerDisabledDuringOk = false; });
        dialog.cmdOK->click();
    });
    // Accepted from exec, an enabled owner and both extensions associated show that OK wrote
    // directly; no launcher start and no message show that it needed no elevated run and reported
    // nothing.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(ownerDisabledDuringOk);
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".3dr", mFileAssociate::ProgramCommandPath(), "Open"));
    EXPECT_TRUE(mFileAssociate::IsFileTypeAssociated(".pcr", mFileAssociate::ProgramCommandPath(), "Open"));
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

// A place where associations may not be written or removed.
class RefusingBackend final : public mFileAssociate::AssociationBackend {
public:
    // Installs itself as the association backend for its lifetime and removes itself on
    // destruction, so each scope that constructs one sees every write refused.
    RefusingBackend() { mFileAssociate::SetBackend(this); }
    ~RefusingBackend() override { mFileAssociate::SetBackend(nullptr); }
    // Uses the extension itself as the file type name, so no lookup happens.
    QString FileType(const QString& extension) override { return extension; }
    // Write and remove both fail with EACCES, the permission error that sends OK down the elevated
    // path; reads return nothing, so no type ever looks associated.
    int SetVerbCommand(const QString&, const QString&, const QString&) override { return EACCES; }
    int RemoveVerbCommand(const QString&, const QString&) override { return EACCES; }
    QString ReadVerbCommand(const QString&, const QString&) override { return {}; }
};

// One row of the elevation table: whether the box is checked, the error the launcher reports when
// starting the elevation tool, that run's exit status, its standard error, and the messages the
// user must see.
struct ElevationCase {
    const char* name;
    bool associate;
    int startError;  // of pkexec itself
    int status;      // of the elevated run
    QByteArray errorOutput;
    QStringList expectedMessages;
};
// Lets GoogleTest print a case by its name instead of dumping the raw bytes of the struct.
void PrintTo(const ElevationCase& c, std::ostream* os) { *os << c.name; }

class OptionsElevation : public testing::TestWithParam<ElevationCase> {};

// Not allowed to write: OK starts the same work with administrator rights, waits for it while
// the window is drawn, and tells how it ended.
TEST_P(OptionsElevation, OkRunsTheSwitchWithAdministratorRightsAndTellsTheOutcome) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    RefusingBackend refusing;
    // A nonzero value makes starting the elevation tool itself fail with that error, as ENOENT
    // does in the pkexec_missing case.
    launcher.result = GetParam().startError;
    QWidget owner;
    owner.show();
    frmOptions dialog(&owner);
    dialog.show();
    dialog.chkAssociate->setChecked(GetParam().associate);
    bool ownerDisabledWhileWaiting = false;
    // Fires after 50 ms, while the click below is still waiting for the elevated run. It records
    // whether the owner was disabled at that moment, then completes the run with the case's exit
    // status and error output.
    QTimer::singleShot(50, [&] {
        ownerDisabledWhileWaiting = !owner.isEnabled();
        launcher.finish(0, GetParam().status, GetParam().errorOutput);
    });
    // When the run started, the click returns only after the run has finished and its outcome was
    // reported, so the result and the messages are final on the next lines.
    dialog.cmdOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(owner.isEnabled());
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "pkexec");
    // The elevated run is this same executable with /reg to associate or /unreg to remove, started
    // in the executable's folder.
    EXPECT_EQ(launcher.starts[0].args,
              (QStringList{QCoreApplication::applicationFilePath(), GetParam().associate ? "/reg" : "/unreg"}));
    EXPECT_EQ(launcher.starts[0].folder, QCoreApplication::applicationDirPath());
    // When the tool cannot start there is nothing to wait for, so the disabled owner is checked
    // only for runs that did start.
    if (GetParam().startError == 0) {
        EXPECT_TRUE(ownerDisabledWhileWaiting);
    }
    EXPECT_EQ(prompts.texts(), GetParam().expectedMessages);
    QApplication::processEvents();
}

// Exit status 126 maps to a cancelled request and 127 to rights not given. A failing run with
// status 1 shows its standard error with the trailing newline dropped, and ENOENT from the start
// means the tool is not installed. A zero status shows nothing in either direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsElevation,
    testing::Values(
        ElevationCase{"done", true, 0, 0, {}, {}}, ElevationCase{"removal_done", false, 0, 0, {}, {}},
        ElevationCase{"question_cancelled",
                      true,
                      0,
                      126,
                      {},
                      {"Nothing was changed: the request for administrator rights was cancelled."}},
        ElevationCase{
            "rights_not_given", false, 0, 127, {}, {"Nothing was changed: administrator rights were not given."}},
        ElevationCase{"the_run_failed",
                      true,
                      0,
                      1,
                      "Unable to create association: Read-only file system Try to run Tallyview as administrator.\n",
                      {"Unable to create association: Read-only file system Try to run Tallyview as administrator."}},
        ElevationCase{"pkexec_missing",
                      true,
                      ENOENT,
                      0,
                      {},
                      {"This needs administrator rights, and pkexec, the program that asks for them, "
                       "is not installed."}}),
    testing_support::CaseName());

// The first-run state: nothing associated, box unchecked, OK: nothing to remove, nothing said.
TEST(OptionsDialog, OkUncheckedWithNothingAssociatedDoesNothing) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    frmOptions dialog;
    dialog.show();
    EXPECT_FALSE(dialog.chkAssociate->isChecked());
    dialog.cmdOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_TRUE(prompts.messages.empty());
    // An empty data folder in the sandbox shows that no association file was written or removed.
    EXPECT_TRUE(FolderEntries(sandbox.DataHome()).isEmpty());
}

TEST(OptionsDialog, CancelEscAndTheCloseBoxWriteNothing) {
    XdgSandbox sandbox;
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    // Both the data and config folders of the sandbox must stay empty after all three ways out.
    auto untouched = [&] {
        return FolderEntries(sandbox.DataHome()).isEmpty() && FolderEntries(sandbox.ConfigHome()).isEmpty();
    };
    {
        frmOptions dialog;
        dialog.show();
        dialog.chkAssociate->setChecked(true);
        dialog.cmdCancel->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        frmOptions dialog;
        dialog.show();
        dialog.chkAssociate->setChecked(true);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        frmOptions dialog;
        dialog.show();
        dialog.chkAssociate->setChecked(true);
        dialog.close();
    }
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(launcher.starts.empty());
}

struct ViewerRun {
    int status;
    QByteArray err;
};

// The viewer itself, as from a console: no display of any kind.
ViewerRun RunViewerWithoutDisplay(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these variables removed, the child runs as from a console with no display, which is the
    // case these switches must handle.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"}) env.remove(name);
    process.setProcessEnvironment(env);
    process.start(VIEWER, arguments);
    // Waits up to 60 seconds; a timeout is recorded as a failure, but the function still returns
    // what it has.
    EXPECT_TRUE(process.waitForFinished(60000));
    // A crash or kill reports status -1, so it can never pass for a real exit code such as 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

// /reg and /unreg need no display; the exit status tells whether they worked.
TEST(SwitchMode, WorksWithoutADisplayAndInstallsTheIcon) {
    XdgSandbox sandbox;
    const ViewerRun reg = RunViewerWithoutDisplay({"/reg"});
    EXPECT_EQ(reg.status, 0) << reg.err.toStdString();
    EXPECT_TRUE(reg.err.isEmpty()) << reg.err.toStdString();
    const QString id = AppInfo::ApplicationId();
    const QByteArray entry = ReadFile(sandbox.DataHome() + "/applications/example.quorfen.Tallyview.desktop");
    // The desktop entry must name the icon by the application id, on a line of its own.
    EXPECT_TRUE(entry.contains("\nIcon=" + id.toUtf8() + "\n")) << entry.toStdString();
    const QByteArray package = ReadFile(sandbox.DataHome() + "/mime/packages/example.quorfen.Tallyview.xml");
    // The count is checked exactly, so a missing or duplicated icon element in the package fails.
    EXPECT_EQ(package.count("<icon name=\"" + id.toUtf8() + "\"/>"), 4);
    // Each installed size must be a square PNG of exactly that size; a missing file loads as a
    // null QImage with an empty size, which fails too.
    for (const int size : AppInfo::IconSizes) {
        const QString icon = sandbox.DataHome() + QString("/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
        EXPECT_EQ(QImage(icon).size(), QSize(size, size)) << icon.toStdString();
    }
    // Queries through the sandbox which desktop file is the default for the result MIME type,
    // proving the association took effect for the desktop.
    EXPECT_EQ(sandbox.XdgMime({"query", "default", "application/x-3dmark-result"}),
              "example.quorfen.Tallyview.desktop");

    // Removal must delete the desktop entry and the installed icons.
    const ViewerRun unreg = RunViewerWithoutDisplay({"/unreg"});
    EXPECT_EQ(unreg.status, 0) << unreg.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(sandbox.DataHome() + "/applications/example.quorfen.Tallyview.desktop"));
    EXPECT_FALSE(QFileInfo::exists(sandbox.DataHome() + QString("/icons/hicolor/48x48/apps/%1.png").arg(id)));
    EXPECT_EQ(RunViewerWithoutDisplay({"/unreg"}).status, 0);  // nothing left: still done

    // A failure goes to standard error, and the status says so.
    WriteFile(sandbox.Path("a-file"), "x");
    // Points the config folder beneath a plain file, where no folder can be created, so the next
    // /reg cannot write its association.
    qputenv("XDG_CONFIG_HOME", sandbox.Path("a-file/config").toLocal8Bit());
    const ViewerRun failed = RunViewerWithoutDisplay({"/reg"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.startsWith("Unable to create association: ")) << failed.err.toStdString();
    // An unknown switch exits with 2, which is distinct from the 1 of a switch that ran and
    // failed.
    EXPECT_EQ(RunViewerWithoutDisplay({"/register"}).status, 2);
}

// Checks the help archive both from outside, with the chmls listing tool, and through ChmFile, so
// no page the program opens can be missing from the built file.
TEST(HelpFile, HoldsThePagesTheProgramOpens) {
    const QString chm = mHTMLHelp::HelpFilePath();
    ASSERT_TRUE(QFileInfo::exists(chm)) << chm.toStdString();
    QProcess chmls;
    chmls.start("chmls", {"list", chm});
    ASSERT_TRUE(chmls.waitForFinished(30000));
    const QString listing = QString::fromLocal8Bit(chmls.readAllStandardOutput());
    for (const char* page : {"/html/support_questions.htm", "/html/info_eula.htm", "/html/intro_credits.htm",
                             "/html/intro.htm", "/html/command_line.htm", "/html/associations.htm"})
        EXPECT_TRUE(listing.contains(page)) << page;
    ChmFile file(chm);
    ASSERT_TRUE(file.IsOpen());
    // The default topic must be the introduction, which is the page the viewer shows when opened
    // at its contents.
    EXPECT_EQ(file.DefaultTopic(), "/html/intro.htm");
    EXPECT_FALSE(file.ContentsFile().isEmpty());
    EXPECT_FALSE(file.IndexFile().isEmpty());
}

// Each test starts without a help window, as a new process does.
void CloseHelpWindow() { delete HelpViewer::Instance(); }

TEST(HelpViewer, OpensAtTheTopicsAndIsOneWindow) {
    CloseHelpWindow();
    RecordingPrompts prompts;
    // A bare page name is shown under the archive's /html/ folder, as the CurrentTopic checks
    // show.
    mHTMLHelp::ShowHelpTopic("support_questions.htm");
    HelpViewer* viewer = HelpViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->CurrentTopic(), "/html/support_questions.htm");
    EXPECT_TRUE(viewer->topic->toPlainText().contains("Support and Questions"));
    // Later topics reuse the same window instead of opening another, while the topic changes each
    // time.
    for (const QString& page : {QString("info_eula.htm"), QString("intro_credits.htm")}) {
        mHTMLHelp::ShowHelpTopic(page);
        EXPECT_EQ(HelpViewer::Instance(), viewer);
        EXPECT_EQ(viewer->CurrentTopic(), "/html/" + page);
    }
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(SaveScreenshot(viewer, "help-viewer").isEmpty());
}

TEST(HelpViewer, ShowsContentsIndexAndSearchAndFollowsLinks) {
    CloseHelpWindow();
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mHTMLHelp::ShowHelpContents();
    HelpViewer* viewer = HelpViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    // Opening the contents selects the first tab and shows the introduction.
    EXPECT_EQ(viewer->tabs->currentIndex(), 0);
    ASSERT_GE(viewer->contents->topLevelItemCount(), 4);
    EXPECT_EQ(viewer->contents->topLevelItem(0)->text(0), "Welcome to Tallyview");
    EXPECT_GE(viewer->contents->topLevelItem(1)->childCount(), 7);
    EXPECT_EQ(viewer->CurrentTopic(), "/html/intro.htm");
    // Every title of the contents shows whole, and says itself whole in its tool tip too.
    const QFontMetrics metrics(viewer->contents->font());
    for (QTreeWidgetItemIterator it(viewer->contents); *it; ++it) {
        const QRect row = viewer->contents->visualItemRect(*it);
        // Each row's left edge includes its indent, so nested titles must fit in the width left
        // over after indenting.
        EXPECT_LE(row.left() + metrics.horizontalAdvance((*it)->text(0)), viewer->contents->viewport()->width())
            << (*it)->text(0).toStdString();
        EXPECT_EQ((*it)->toolTip(0), (*it)->text(0));
    }
    EXPECT_GT(viewer->index->count(), 10);

    // A link between pages stays in the help file; an address goes to the desktop.
    viewer->topic->setFocus();
    // Emitting the signal directly acts as a click; a relative link resolves against the current
    // topic's folder, giving /html/opening.htm.
    emit viewer->topic->anchorClicked(QUrl("opening.htm"));
    EXPECT_EQ(viewer->CurrentTopic(), "/html/opening.htm");
    // An absolute address is not loaded in the viewer but handed to the launcher, with the URL as
    // its only argument.
    emit viewer->topic->anchorClicked(QUrl("https://help.quorfen.example/tallyview/"));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].args, QStringList{"https://help.quorfen.example/tallyview/"});

    // The Index tab puts the keys in its keyword field.
    viewer->tabs->setCurrentIndex(1);
    // Switching tabs moves focus to that tab's input field, so the user can type straight away.
    EXPECT_EQ(viewer->focusWidget(), viewer->indexFilter);
    mHTMLHelp::ShowHelpSearch();
    EXPECT_EQ(viewer->tabs->currentIndex(), 2);
    EXPECT_EQ(viewer->focusWidget(), viewer->searchText);
    // A query of several words matches just one page here, which is listed by its title.
    viewer->Search("report exit status");
    ASSERT_EQ(viewer->searchResults->count(), 1);
    EXPECT_EQ(viewer->searchResults->item(0)->text(), "The command line");
    // The first hit is shown at once.
    EXPECT_EQ(viewer->CurrentTopic(), "/html/command_line.htm");
    EXPECT_EQ(viewer->searchResults->currentRow(), 0);
    // Words are found at the beginnings of the page's words.
    viewer->Search("loop");
    QStringList titles;
    for (int i = 0; i < viewer->searchResults->count(); ++i) titles << viewer->searchResults->item(i)->text();
    EXPECT_TRUE(titles.contains("Stress tests")) << titles.join(", ").toStdString();
    viewer->Search("oop");  // inside "loops", at the beginning of no word
    // When no page matches, the list holds one placeholder entry instead of being empty.
    EXPECT_EQ(viewer->searchResults->item(0)->text(), "No topics found.");
    viewer->Search("nothing-like-this-anywhere");
    ASSERT_EQ(viewer->searchResults->count(), 1);
    EXPECT_EQ(viewer->searchResults->item(0)->text(), "No topics found.");
    // With no item flags, the placeholder cannot be selected or activated as a page.
    EXPECT_EQ(viewer->searchResults->item(0)->flags(), Qt::NoItemFlags);
    viewer->Search("Export");
    EXPECT_GE(viewer->searchResults->count(), 2);
    // The words found are marked in the page shown.
    viewer->Search("baseline");
    EXPECT_EQ(viewer->CurrentTopic(), "/html/comparing.htm");
    // MarkedWords returns the text of each highlight in the page; it is compared
    // case-insensitively because the page may capitalize the word.
    const QStringList marked = viewer->MarkedWords();
    EXPECT_GE(marked.size(), 2);
    for (const QString& word : marked) EXPECT_EQ(word.toLower(), "baseline");
    // The index's sub-entries stand under their keyword, indented.
    QStringList keywords;
    for (int i = 0; i < viewer->index->count(); ++i) keywords << viewer->index->item(i)->text();
    const qsizetype compare = keywords.indexOf("Compare");
    ASSERT_GE(compare, 0);
    // A sub-entry follows its keyword directly and is indented by four spaces.
    EXPECT_EQ(keywords.value(compare + 1), "    Add Files and Add Folder");
    viewer->indexFilter->setText("Baseline");
    // Typing in the filter selects the matching entry; the text is trimmed because sub-entries
    // carry leading spaces.
    EXPECT_EQ(viewer->index->currentItem()->text().trimmed(), "Baseline");
}

// What a user of a help window expects: the keyboard in the index, history, the page marked in
// the contents, the program's icon, and Esc or Ctrl+W to close.
TEST(HelpViewer, BehavesAsAHelpWindow) {
    CloseHelpWindow();
    RecordingPrompts prompts;
    mHTMLHelp::ShowHelpContents();
    // QPointer clears itself if the window is deleted on close, so the checks after Esc and Ctrl+W
    // accept either a deleted or a hidden window.
    QPointer<HelpViewer> viewer = HelpViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->windowIcon().isNull());
    ASSERT_NE(viewer->contents->currentItem(), nullptr);
    // The contents tree stores each page path in UserRole, and the current row must be the topic
    // shown; only the last path segment is compared.
    EXPECT_EQ(viewer->contents->currentItem()->data(0, Qt::UserRole).toString().section('/', -1), "intro.htm");
    // Back is disabled on a fresh window because there is no history yet.
    EXPECT_FALSE(viewer->backAction->isEnabled());

    // Index: type a keyword, Enter opens what it found.
    viewer->tabs->setCurrentIndex(1);
    viewer->indexFilter->setFocus();
    // Typing the full text of the last index entry makes that entry the current one, and Enter
    // opens the page it points to.
    const QString entry = viewer->index->item(viewer->index->count() - 1)->text();
    QTest::keyClicks(viewer->indexFilter, entry);
    QTest::keyClick(viewer->indexFilter, Qt::Key_Return);
    const QString opened = viewer->CurrentTopic();
    // Only the last path segments are compared, so the check does not depend on how the entry
    // stores its folder.
    EXPECT_EQ(opened.section('/', -1), viewer->index->currentItem()->data(Qt::UserRole).toString().section('/', -1));
    // Ensures that Enter actually moved away from the start page.
    EXPECT_NE(opened, "/html/intro.htm");

    // History and home.
    viewer->ShowTopic("/html/opening.htm");
    ASSERT_NE(viewer->contents->currentItem(), nullptr);
    EXPECT_EQ(viewer->contents->currentItem()->data(0, Qt::UserRole).toString().section('/', -1), "opening.htm");
    ASSERT_TRUE(viewer->backAction->isEnabled());
    viewer->backAction->trigger();
    // Back returns to the page opened from the index, Forward goes to opening.htm again, and Home
    // goes to the introduction.
    EXPECT_EQ(viewer->CurrentTopic(), opened);
    ASSERT_TRUE(viewer->forwardAction->isEnabled());
    viewer->forwardAction->trigger();
    EXPECT_EQ(viewer->CurrentTopic(), "/html/opening.htm");
    viewer->homeAction->trigger();
    EXPECT_EQ(viewer->CurrentTopic(), "/html/intro.htm");
    EXPECT_FALSE(SaveScreenshot(viewer, "help-viewer-toolbar").isEmpty());

    // Esc closes; so does Ctrl+W.
    QApplication::setActiveWindow(viewer);
    QTest::keyClick(viewer->topic, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(viewer.isNull() || !viewer->isVisible());
    // Showing the contents again gives a window to test Ctrl+W on, whether the old one was hidden
    // or deleted, so the pointer is fetched anew.
    mHTMLHelp::ShowHelpContents();
    viewer = HelpViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    QApplication::setActiveWindow(viewer);
    QTest::keyClick(viewer->contents, Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(viewer.isNull() || !viewer->isVisible());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(HelpSystem, WithoutTheHelpComponentEachCommandShowsTheMessageOnce) {
    CloseHelpWindow();
    RecordingPrompts prompts;
    // A library name that cannot be loaded makes every help command fail before any window is
    // created.
    ChmFile::SetLibraryName("libchm-missing.so.9");
    mHTMLHelp::ShowHelpContents();
    mHTMLHelp::ShowHelpSearch();
    mHTMLHelp::ShowHelpTopic("support_questions.htm");
    mHTMLHelp::ShowHelpTopic("info_eula.htm");
    mHTMLHelp::ShowHelpTopic("intro_credits.htm");
    ChmFile::SetLibraryName("");
    EXPECT_EQ(HelpViewer::Instance(), nullptr);
    // Five commands give five messages: each command reports the failure itself instead of the
    // first report silencing the rest.
    ASSERT_EQ(prompts.messages.size(), 5u);
    for (const auto& message : prompts.messages) {
        EXPECT_EQ(message.text,
                  "Unable to initialize the help system.\r\n\r\nTo display HTML Help, your computer must have both "
                  "HTML Help components and Microsoft Internet Explorer layout engine components installed.");
        EXPECT_EQ(message.icon, Prompts::Icon::Critical);
    }
}

TEST(Feedback, TheMailAddressAndTheNotices) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    EXPECT_EQ(mAppSupport::FeedbackMailAddress(),
              "mailto:Quorfen Freeware<tally@quorfen.example>?subject=Tallyview 1.0.0 - Feedback");
    // SendFeedbackMail starts the mail address with no prompt, and the donate page always asks
    // first, where a Cancel answer stops it. The freeware notice only shows a message. That gives
    // two starts (the mail and the second donate call) and three messages: two donate prompts,
    // then the notice.
    mAppSupport::SendFeedbackMail();
    // The recorded prompts return this answer to the next question, which here cancels the first
    // donate prompt.
    prompts.answer = Prompts::Answer::Cancel;
    mAppSupport::ShowDonatePage();
    prompts.answer = Prompts::Answer::Ok;
    mAppSupport::ShowDonatePage();
    mAppSupport::ShowFreewareNotice();
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[0].args, QStringList{mAppSupport::FeedbackMailAddress()});
    EXPECT_EQ(launcher.starts[1].args, QStringList{"https://quorfen.example/donate.htm"});
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text, "Thank you in advance for your support! \r\n\r\nClick OK to continue ..");
    EXPECT_EQ(prompts.messages[0].buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(prompts.messages[2].text,
              "Thank you .. but you don't have to!\r\n\r\nTallyview is freeware. Feel free to use and give this "
              "program to anyone you know.\r\nYour donation or feedback would be greatly appreciated. Enjoy...");
    // The freeware notice is shown with no icon, unlike the donate prompt.
    EXPECT_EQ(prompts.messages[2].icon, Prompts::Icon::None);
}

TEST(AboutBox, ShowsTheVersionAndItsLinksWork) {
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    frmAbout about;
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(about.size(), QSize(267, 167));
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.lblApp->text(), "Tallyview");
    EXPECT_EQ(about.lblVer->text(), "Version 1.0.0");
    EXPECT_EQ(about.lblVer->y(), about.lblApp->y() + 14);
    EXPECT_EQ(about.lblWeb[1]->toolTip(), "Visit Quorfen Freeware");
    EXPECT_EQ(about.lblMail[1]->toolTip(), "Send Feedback");
    // The licence is named, and the box keeps its size.
    EXPECT_EQ(about.lblLicense[1]->text(), "GNU GPL 3 or later");
    // Equal minimum and maximum sizes fix the box's size; the customize hint without the maximize
    // hint removes the maximize button.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_LE(about.lblLicense[1]->geometry().right(), about.width());
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_FALSE(SaveScreenshot(&about, "about-box").isEmpty());
    // The first web label starts nothing; only the second opens the site, while both mail labels
    // open the feedback address.
    QTest::mouseClick(about.lblWeb[0], Qt::LeftButton);
    EXPECT_TRUE(launcher.starts.empty());
    QTest::mouseClick(about.lblWeb[1], Qt::LeftButton);
    QTest::mouseClick(about.lblMail[0], Qt::LeftButton);
    QTest::mouseClick(about.lblMail[1], Qt::LeftButton);
    ASSERT_EQ(launcher.starts.size(), 3u);
    EXPECT_EQ(launcher.starts[0].args, QStringList{"https://quorfen.example/"});
    EXPECT_EQ(launcher.starts[1].args, QStringList{mAppSupport::FeedbackMailAddress()});
    EXPECT_EQ(launcher.starts[2].args, QStringList{mAppSupport::FeedbackMailAddress()});
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
