// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QFrame;
class QPushButton;

// The Options dialog: a check box that makes the program open result files from the desktop, one
// that adds every file opened to the library, and the language of the windows (taken at the next
// start).
// OK writes the association as the box says (through an elevated run when the user's own
// rights are not enough); Cancel, Esc and the close box write nothing.
class frmOptions final : public QDialog {
    Q_OBJECT

public:
    explicit frmOptions(QWidget* owner = nullptr);

    QFrame* Shape1;
    QCheckBox* chkLibrary = nullptr;
    // The language of the windows: the desktop's ("System"), or one of those the program speaks.
    QLabel* lblLanguage = nullptr;
    QComboBox* cboLanguage = nullptr;
    QLabel* lblLanguageNote = nullptr;
    QCheckBox* chkAssociate;
    QFrame* Line1[2];
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadForm();
    void cmdOK_Click();
};
