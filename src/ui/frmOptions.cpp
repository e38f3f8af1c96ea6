// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmOptions.h"

#include "controls/mUxThemeSupport.h"
#include "system/AppInfo.h"
#include "system/Prompts.h"
#include "system/mFileAssociate.h"
#include "system/mShellObj.h"
#include "ui/FormParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>

using FormParts::Twips;

frmOptions::frmOptions(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Options"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(4680 / 15, 3150 / 15);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Button));
    setPalette(face);

    Shape1 = new QFrame(this);
    Shape1->setGeometry(Twips(0, 0, 4740, 2430));
    Shape1->setAutoFillBackground(true);
    QPalette white = Shape1->palette();
    white.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    Shape1->setPalette(white);

    // All four kinds are associated; the tool tip names them, the caption stays within the form.
    chkAssociate = new QCheckBox(QStringLiteral("Associate all result files with ") + AppInfo::Title(), this);
    chkAssociate->setToolTip(QStringLiteral("Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with ") +
                             AppInfo::Title() + QStringLiteral(" from the desktop"));
    // The window colour behind the box and its caption, whatever role the style paints with.
    QPalette window = white;
    window.setColor(QPalette::Button, white.color(QPalette::Window));
    chkAssociate->setPalette(window);
    chkAssociate->setBackgroundRole(QPalette::Window);
    chkAssociate->setAutoFillBackground(true);
    // Its place as designed, wide and tall enough for its caption in the font actually used
    // (the designed font may not be on the system).
    const QRect designed = Twips(210, 210, 3900, 225);
    const QSize needed = chkAssociate->sizeHint();
    chkAssociate->setGeometry(QRect(designed.topLeft(), designed.size().expandedTo(needed)));

    chkLibrary = new QCheckBox(QStringLiteral("Add every file opened to the library"), this);
    chkLibrary->setToolTip(QStringLiteral("Files opened here join the library's list of runs (View > Library)"));
    chkLibrary->setPalette(window);
    chkLibrary->setBackgroundRole(QPalette::Window);
    chkLibrary->setAutoFillBackground(true);
    const QRect below = Twips(210, 540, 3900, 225);
    chkLibrary->setGeometry(QRect(below.topLeft(), below.size().expandedTo(chkLibrary->sizeHint())));

    Line1[0] = FormParts::SeparatorLine(this, 2415, 4725, QApplication::palette().color(QPalette::Mid));
    Line1[1] = FormParts::SeparatorLine(this, 2430, 4725, Qt::white);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(Twips(2100, 2625, 1170, 330));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(Twips(3360, 2625, 1170, 330));

    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    LoadForm();
}

void frmOptions::LoadForm() {
    mUxThemeSupport::FixThemeSupport(this);
    const QString program = mFileAssociate::ProgramCommandPath();
    bool all = true;
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes)
        all = all &&
              mFileAssociate::IsFileTypeAssociated(QLatin1String(fileType.extension), program, QStringLiteral("Open"));
    chkAssociate->setChecked(all);
    chkLibrary->setChecked(AppInfo::Settings().value(QStringLiteral("library/addOpened"), true).toBool());
}

void frmOptions::cmdOK_Click() {
    QWidget* owner = parentWidget();
    hide();
    if (owner) owner->repaint();
    QCoreApplication::processEvents();
    if (owner) owner->setEnabled(false);
    AppInfo::Settings().setValue(QStringLiteral("library/addOpened"), chkLibrary->isChecked());
    const bool associate = chkAssociate->isChecked();
    if (!mFileAssociate::RegisterFileTypes(associate, true)) {
        // Not allowed here: the same work in a run of the program with administrator rights,
        // waited for while the window goes on drawing itself.
        const QFileInfo program(mFileAssociate::ProgramCommandPath());
        QEventLoop waiting;
        QString outcome;
        const int error = mShellObj::ShellRunAs(
            program.fileName(), associate ? QStringLiteral("/reg") : QStringLiteral("/unreg"), program.absolutePath(),
            mShellObj::SW_HIDE, [&](int status, const QByteArray& errors) {
                outcome = mFileAssociate::ElevatedRunMessage(status, errors);
                waiting.quit();
            });
        if (error == 0) {
            waiting.exec();
            if (!outcome.isEmpty()) Prompts::ShowWarning(outcome);
        }
    }
    if (owner) owner->setEnabled(true);
    accept();
}
