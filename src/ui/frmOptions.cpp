#include "frmOptions.h"

#include "AppInfo.h"
#include "mFileAssociate.h"
#include "mShellObj.h"
#include "mUxThemeSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>

namespace {

// Design positions are in twips, 15 to a logical pixel.
QRect Twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

QFrame* Line(QWidget* parent, int top, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setGeometry(0, top / 15, 4725 / 15 + 1, 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

}  // namespace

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

    chkAssociate = new QCheckBox(QStringLiteral("Associate *.3dr and *.pcr files with ") + AppInfo::Title(), this);
    chkAssociate->setGeometry(Twips(210, 210, 3900, 225));
    chkAssociate->setAutoFillBackground(true);
    chkAssociate->setPalette(white);

    Line1[0] = Line(this, 2415, QApplication::palette().color(QPalette::Mid));
    Line1[1] = Line(this, 2430, Qt::white);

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
    Form_Load();
}

void frmOptions::Form_Load() {
    mUxThemeSupport::FixThemeSupport(this);
    const QString program = mFileAssociate::ProgramCommandPath();
    const bool both = mFileAssociate::IsFileTypeAssociated(QStringLiteral(".3dr"), program, QStringLiteral("Open")) &&
                      mFileAssociate::IsFileTypeAssociated(QStringLiteral(".pcr"), program, QStringLiteral("Open"));
    chkAssociate->setChecked(both);
}

void frmOptions::cmdOK_Click() {
    QWidget* owner = parentWidget();
    hide();
    if (owner) owner->repaint();
    QCoreApplication::processEvents();
    if (owner) owner->setEnabled(false);
    const bool associate = chkAssociate->isChecked();
    if (!mFileAssociate::RegisterFileTypes(associate, true)) {
        // Not allowed here: the same work in an elevated run of the program.
        const QFileInfo program(mFileAssociate::ProgramCommandPath());
        mShellObj::ShellRunAs(program.fileName(), associate ? QStringLiteral("/reg") : QStringLiteral("/unreg"),
                              program.absolutePath(), mShellObj::SW_HIDE);
    }
    if (owner) owner->setEnabled(true);
    accept();
}
