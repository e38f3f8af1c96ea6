// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmOptions.h"

#include "app/Languages.h"
#include "controls/mUxThemeSupport.h"
#include "system/AppInfo.h"
#include "system/Prompts.h"
#include "system/mFileAssociate.h"
#include "system/mShellObj.h"
#include "ui/FormParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using FormParts::Twips;

// A fixed-size dialog of 312 by 210 pixels (4680 / 15 by 3150 / 15), with each control placed by
// its designed position in twips through Twips.
frmOptions::frmOptions(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Options"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(4680 / 15, 3150 / 15);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, palette().color(QPalette::Button));
    setPalette(face);

    // The Base-coloured panel behind the check boxes and the language row, above the separator
    // lines and the buttons.
    Shape1 = new QFrame(this);
    Shape1->setGeometry(Twips(0, 0, 4740, 2430));
    Shape1->setAutoFillBackground(true);
    QPalette white = Shape1->palette();
    white.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    Shape1->setPalette(white);

    // All four kinds are associated; the tool tip names them, the caption stays within the form.
    chkAssociate = new QCheckBox(tr("Associate all result files with %1").arg(AppInfo::Title()), this);
    chkAssociate->setToolTip(
        tr("Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop")
            .arg(AppInfo::Title()));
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
    // Never smaller than designed, only larger. If the caption's sizeHint is wider than the
    // designed 3900 twips, the box widens to fit it.
    chkAssociate->setGeometry(QRect(designed.topLeft(), designed.size().expandedTo(needed)));

    chkLibrary = new QCheckBox(tr("Add every file opened to the library"), this);
    chkLibrary->setToolTip(tr("Files opened here join the library's list of runs (View > Library)"));
    chkLibrary->setPalette(window);
    chkLibrary->setBackgroundRole(QPalette::Window);
    chkLibrary->setAutoFillBackground(true);
    // The same rule as the box above, one designed row lower at 540 twips.
    const QRect below = Twips(210, 540, 3900, 225);
    chkLibrary->setGeometry(QRect(below.topLeft(), below.size().expandedTo(chkLibrary->sizeHint())));

    lblLanguage = new QLabel(tr("&Language:"), this);
    cboLanguage = new QComboBox(this);
    lblLanguage->setBuddy(cboLanguage);
    //: the language of the windows: the desktop's own
    cboLanguage->addItem(tr("System"), QString());
    cboLanguage->addItem(Languages::NativeName(QStringLiteral("en")), QStringLiteral("en"));
    for (const QString& language : Languages::Available())
        cboLanguage->addItem(Languages::NativeName(language), language);
    lblLanguageNote = new QLabel(tr("Takes effect when %1 starts again.").arg(AppInfo::Title()), this);
    lblLanguageNote->setWordWrap(true);
    lblLanguageNote->setToolTip(tr("Every window's texts are made in the language once, when the program starts."));
    for (QWidget* part : std::initializer_list<QWidget*>{lblLanguage, lblLanguageNote}) {
        part->setPalette(window);
        part->setBackgroundRole(QPalette::Window);
    }
    const QRect languageRow = Twips(210, 900, 4260, 330);
    // The combo box starts 6 pixels after the label's own width, so a longer translated label
    // pushes it right rather than overlapping it.
    const int labelWidth = lblLanguage->sizeHint().width() + 6;
    lblLanguage->setGeometry(languageRow.x(), languageRow.y(), labelWidth, languageRow.height());
    cboLanguage->setGeometry(languageRow.x() + labelWidth, languageRow.y(),
                             std::max(cboLanguage->sizeHint().width(), 150), languageRow.height());
    // The note's height comes from heightForWidth at the designed width, so wrapped lines of a
    // long translation are not cut off.
    lblLanguageNote->setGeometry(QRect(Twips(210, 1290, 4260, 450).topLeft(),
                                       QSize(Twips(210, 1290, 4260, 450).width(),
                                             lblLanguageNote->heightForWidth(Twips(210, 1290, 4260, 450).width()))));

    Line1[0] = FormParts::SeparatorLine(this, 2415, 4725, QApplication::palette().color(QPalette::Mid));
    Line1[1] = FormParts::SeparatorLine(this, 2430, 4725, Qt::white);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setGeometry(Twips(2100, 2625, 1170, 330));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setGeometry(Twips(3360, 2625, 1170, 330));
    // Gives FitButtonRow the right edge of Cancel's designed place and 90 twips of spacing, in
    // pixels.
    FormParts::FitButtonRow({cmdOK, cmdCancel}, Twips(3360, 2625, 1170, 330).right() + 1, Twips(0, 0, 90, 0).width());

    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    // Cancel saves nothing: the settings are written only in cmdOK_Click.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the owner at every show. LoadForm runs each time too, so a reopened dialog shows
    // the stored state, not toggles that were cancelled.
    if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    LoadForm();
}

void frmOptions::LoadForm() {
    mUxThemeSupport::FixThemeSupport(this);
    const QString program = mFileAssociate::ProgramCommandPath();
    // Checked only when every file type is associated with this program's command for "Open"; one
    // missing type clears it. With no file types at all it stays true.
    bool all = true;
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes)
        all = all &&
              mFileAssociate::IsFileTypeAssociated(QLatin1String(fileType.extension), program, QStringLiteral("Open"));
    chkAssociate->setChecked(all);
    // True when the setting was never stored.
    chkLibrary->setChecked(AppInfo::Settings().value(QStringLiteral("library/addOpened"), true).toBool());
    // findData answers -1 for a language not in the list, and max turns that into 0, the System
    // entry.
    cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(Languages::Chosen())));
}

void frmOptions::cmdOK_Click() {
    QWidget* owner = parentWidget();
    // The dialog is hidden and the owner repainted, with events processed, before the
    // registration, so no stale dialog image stays on screen while it runs. The owner is disabled
    // so it takes no input meanwhile.
    hide();
    if (owner) owner->repaint();
    QCoreApplication::processEvents();
    if (owner) owner->setEnabled(false);
    AppInfo::Settings().setValue(QStringLiteral("library/addOpened"), chkLibrary->isChecked());
    Languages::SetChosen(cboLanguage->currentData().toString());
    const bool associate = chkAssociate->isChecked();
    // False sends the same request, /reg or /unreg depending on the box, to an elevated run of the
    // program.
    if (!mFileAssociate::RegisterFileTypes(associate, true)) {
        // Not allowed here: the same work in a run of the program with administrator rights,
        // waited for while the window goes on drawing itself.
        const QFileInfo program(mFileAssociate::ProgramCommandPath());
        // A local loop keeps the windows drawing while waiting. The callback stores the message
        // and quits the loop.
        QEventLoop waiting;
        QString outcome;
        const int error = mShellObj::ShellRunAs(
            program.fileName(), associate ? QStringLiteral("/reg") : QStringLiteral("/unreg"), program.absolutePath(),
            mShellObj::SW_HIDE, [&](int status, const QByteArray& errors) {
                outcome = mFileAssociate::ElevatedRunMessage(status, errors);
                waiting.quit();
            });
        // The loop is entered only when ShellRunAs returned 0; any other value skips the wait and
        // shows no message.
        if (error == 0) {
            waiting.exec();
            // An empty outcome shows no warning.
            if (!outcome.isEmpty()) Prompts::ShowWarning(outcome);
        }
    }
    // The owner is enabled again before accept on every path, including a failed or skipped
    // elevated run.
    if (owner) owner->setEnabled(true);
    accept();
}
