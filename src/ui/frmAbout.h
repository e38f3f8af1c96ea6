// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;
class QPushButton;

// The About box: the program's emblem, name and version, the maker, and links to the maker's
// web site and feedback mail.
class frmAbout final : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel* Image1;
    QLabel* lblApp;
    QLabel* lblVer;
    QLabel* lblAuthor[2];
    QLabel* lblWeb[2];
    QLabel* lblLicense[2] = {};
    QLabel* lblMail[2];
    QFrame* Line1[2];
    QPushButton* btnOK;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_background;
};

// Shows the About box modally over owner.
void ShowAboutBox(QWidget* owner);
