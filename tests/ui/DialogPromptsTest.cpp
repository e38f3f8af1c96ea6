// SPDX-License-Identifier: GPL-3.0-or-later
// The prompt service of the window program: real message boxes and file dialogs, answered from
// a timer as a user would.
#include "TestSupport.h"
#include "ui/DialogPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs `answer` on the modal dialog that the next prompt shows.
void WhenModal(const std::function<void(QWidget*)>& answer) {
    // The zero-delay timer runs only once the prompt's modal dialog has started its own event
    // loop, so the active modal widget is then that dialog.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed ASSERT only leaves this lambda, but it still marks the test as failed.
        ASSERT_NE(modal, nullptr);
        answer(modal);
    });
}

TEST(DialogPrompts, MessageBoxesCarryTheTitleIconAndButtons) {
    QWidget owner;
    DialogPrompts prompts(&owner);
    WhenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Tallyview");
        EXPECT_EQ(box->text(), "first line\nsecond line");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        box->button(QMessageBox::Cancel)->click();
    });
    // The CR LF line break reaches the box as a single newline, and the Cancel button clicked
    // above comes back as Answer::Cancel.
    EXPECT_EQ(prompts.message("first line\r\nsecond line", Prompts::Icon::Question, Prompts::Buttons::OkCancel),
              Prompts::Answer::Cancel);
    // A lone OK button, when clicked, returns Answer::Ok.
    WhenModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(prompts.message("Unable to open run1.3dr", Prompts::Icon::Warning, Prompts::Buttons::Ok),
              Prompts::Answer::Ok);
}

TEST(DialogPrompts, TheOpenDialogHasTheFiltersWithTheFirstSelectedAndCancelGivesNothing) {
    DialogPrompts prompts;
    Prompts::FileDialogRequest open;
    open.kind = Prompts::FileDialogRequest::Kind::Open;
    open.title = "Open";
    // The filter is a list of description and pattern pairs separated by |, with ; between the
    // patterns of one pair.
    open.filter =
        "All Supported Files (*.3dr;*.pcr)|*.3dr;*.pcr|3DMark Result Files (*.3dr)|*.3dr|PCMark Result Files "
        "(*.pcr)|*.pcr";
    open.defaultSuffix = "3dr";
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Open");
        // Each pair becomes a Qt name filter: the description, then its patterns in parentheses
        // with ; turned into spaces. The first pair thus gives All Supported Files (*.3dr;*.pcr)
        // (*.3dr *.pcr).
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{"All Supported Files (*.3dr;*.pcr) (*.3dr *.pcr)", "3DMark Result Files (*.3dr) (*.3dr)",
                               "PCMark Result Files (*.pcr) (*.pcr)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), "All Supported Files (*.3dr;*.pcr)");  // shown without details
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->reject();
    });
    // Rejecting the dialog yields an empty path.
    EXPECT_EQ(prompts.fileDialog(open), "");
}

// Export's request: run1, a text report unless another filter is chosen.
Prompts::FileDialogRequest ExportRequest(const QString& filter) {
    Prompts::FileDialogRequest save;
    save.kind = Prompts::FileDialogRequest::Kind::Save;
    save.title = "Export";
    save.filter = filter;
    save.defaultName = "run1";
    save.defaultSuffix = "txt";
    return save;
}

TEST(DialogPrompts, TheSaveDialogProposesTheNameAndAddsTheSuffix) {
    QTemporaryDir dir;
    DialogPrompts prompts;
    const Prompts::FileDialogRequest save = ExportRequest("Text Documents (*.txt)|*.txt");
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Export");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), "txt");
        // Overwrite confirmation must stay on, so saving over an existing file asks first.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // fileNameEdit is the name field of Qt's own widget dialog; finding it proves the prompt
        // does not use a native dialog that the test could not drive.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "run1");
        dialog->setDirectory(dir.path());
        name->setText("report");
        // Invoking the accept slot by name behaves as the dialog's Save button would, using the
        // typed name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(prompts.fileDialog(save), dir.filePath("report.txt"));
}

// A name typed without an extension gets the one of the filter chosen.
TEST(DialogPrompts, TheSaveDialogAddsTheSuffixOfTheFilterChosen) {
    QTemporaryDir dir;
    DialogPrompts prompts;
    const Prompts::FileDialogRequest save =
        ExportRequest("Text Documents (*.txt)|*.txt|CSV (*.csv)|*.csv|JSON (*.json)|*.json");
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 3);
        // What a click on the second type does.
        types->setCurrentIndex(1);
        emit types->activated(1);
        emit types->textActivated(types->itemText(1));
        // The prompt reacts to the type change by switching the default suffix, so the name
        // results gets .csv.
        EXPECT_EQ(dialog->defaultSuffix(), "csv");
        dialog->setDirectory(dir.path());
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("results");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(prompts.fileDialog(save), dir.filePath("results.csv"));
}

// A Save As starts in the caller's folder the first time and in the last one saved to after;
// it belongs to the window the user works in, so that window stays under it.
TEST(DialogPrompts, TheSaveDialogStartsInTheLastFolderAndBelongsToTheActiveWindow) {
    // Clearing the stored folder before and after the test keeps other runs from deciding where
    // the dialog opens.
    QSettings().remove("dialogs/saveFolder");
    QTemporaryDir first, second;
    QWidget main, other;
    DialogPrompts prompts(&main);
    main.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The second window is made active, so the dialog must choose it as parent over the owner
    // given to the constructor.
    ASSERT_EQ(QApplication::activeWindow(), &other);
    Prompts::FileDialogRequest save = ExportRequest("Text Documents (*.txt)|*.txt");
    save.folder = first.path();
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &other);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(first.path()).canonicalPath());
        dialog->setDirectory(second.path());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The first dialog opens in the request's folder; accepted in the second folder, it returns
    // run1.txt there and remembers that folder.
    EXPECT_EQ(prompts.fileDialog(save), second.filePath("run1.txt"));
    EXPECT_EQ(DialogPrompts::LastSaveFolder(), second.path());
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The same request, still naming the first folder, now opens in the remembered second one.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(second.path()).canonicalPath());
        dialog->reject();
    });
    EXPECT_EQ(prompts.fileDialog(save), "");
    QSettings().remove("dialogs/saveFolder");
}

}  // namespace
