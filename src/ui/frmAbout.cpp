// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmAbout.h"

#include "app/mAppSupport.h"
#include "controls/SystemColors.h"
#include "system/AppInfo.h"
#include "system/mShellObj.h"
#include "ui/FormParts.h"
#include "ui/mHTMLHelp.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Positions are in twips, 15 to a pixel: (945, 840) puts the label at (63, 56). adjustSize then
// sizes it to its text, since no width is given.
QLabel* Label(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left / 15, top / 15);
    label->adjustSize();
    return label;
}

// Only the look of a link. The clicks are handled in frmAbout::eventFilter, which the constructor
// installs on these labels.
QLabel* Link(QWidget* parent, const QString& text, int left, int top, const QString& tip) {
    QLabel* label = Label(parent, text, left, top);
    QPalette palette = label->palette();
    // Link blue, lightened where the palette is dark.
    palette.setColor(QPalette::WindowText,
                     SystemColors::Readable(QColor(0, 0, 255), parent->palette().color(QPalette::Window)));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(tip);
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner)
    // Only a title and a close button: without the customise flag the window manager is free
    // to offer maximising a box of one size.
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_background(FormParts::HeaderPicture(QApplication::palette())) {
    //: the title of the About box
    setWindowTitle(tr("About"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    // 4005 / 15 and 2505 / 15 in integer division: a fixed 267 by 167 pixels.
    setFixedSize(4005 / 15, 2505 / 15);

    Image1 = new QLabel(this);
    Image1->setGeometry(210 / 15, 210 / 15, 480 / 15, 480 / 15);
    Image1->setPixmap(QPixmap::fromImage(FormParts::PngPicture(QStringLiteral(":/images/emblem.png"))));

    lblApp = new QLabel(this);
    lblApp->setGeometry(945 / 15, 210 / 15, 2850 / 15, 225 / 15);
    QFont bold = font;
    bold.setBold(true);
    lblApp->setFont(bold);
    // lblApp's and lblVer's texts are set in showEvent.
    lblVer = new QLabel(this);
    lblVer->setGeometry(945 / 15, 420 / 15, 2850 / 15, 225 / 15);

    lblAuthor[0] = Label(this, tr("Author :"), 945, 840);
    lblAuthor[1] = Label(this, AppInfo::MakerName(), 1785, 840);
    lblWeb[0] = Label(this, tr("Website :"), 945, 1050);
    lblWeb[1] = Link(this, AppInfo::MakerWebSite(), 1785, 1050, tr("Visit %1").arg(AppInfo::MakerName()));
    lblMail[0] = Label(this, tr("E-mail :"), 945, 1260);
    lblMail[1] = Link(this, AppInfo::MakerMailAddress(), 1785, 1260, tr("Send Feedback"));
    lblLicense[0] = Label(this, tr("License :"), 945, 1470);
    //: the program's licence: the GNU General Public License, version 3 or any later version
    lblLicense[1] = Link(this, tr("GNU GPL 3 or later"), 1785, 1470, tr("License Agreement"));
    // Each of these labels reports its events to this dialog's eventFilter, which decides which
    // clicks open something.
    for (QLabel* label : {lblWeb[0], lblWeb[1], lblMail[0], lblMail[1], lblLicense[1]}) label->installEventFilter(this);

    // Two one-pixel lines, 119 and 120 pixels down: a Mid-coloured line over a white one, for an
    // etched look.
    Line1[0] = FormParts::SeparatorLine(this, 1785, 3990, QApplication::palette().color(QPalette::Mid));
    Line1[1] = FormParts::SeparatorLine(this, 1800, 3990, Qt::white);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setGeometry(1470 / 15, 1995 / 15, 1095 / 15, 330 / 15);
    // Widened about its middle when the translated caption needs more room than the designed
    // width.
    FormParts::FitButton(btnOK);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // After the base class has shown the box, it is centred on the owner's frame; without an owner
    // it keeps the window manager's position.
    if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
    lblApp->setText(AppInfo::Title());
    lblVer->setText(tr("Version %1").arg(AppInfo::VersionText()));
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The Button colour goes first, so any part the picture does not reach still has a background.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.drawPixmap(0, 0, m_background);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release, as a click ends. Returning true consumes it so the label does nothing
    // more.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblWeb[1]) {
            mShellObj::ShellOpen(AppInfo::MakerWebSite(), QString(), QString(), mShellObj::SW_SHOWNORMAL);
            return true;
        }
        if (watched == lblMail[0] || watched == lblMail[1]) {
            mAppSupport::SendFeedbackMail();
            return true;
        }
        if (watched == lblLicense[1]) {
            mHTMLHelp::ShowHelpTopic(QStringLiteral("info_eula.htm"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowAboutBox(QWidget* owner) {
    // On the stack: exec runs modally, and the box is destroyed when it returns.
    frmAbout about(owner);
    about.exec();
}
