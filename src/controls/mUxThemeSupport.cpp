// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/mUxThemeSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

namespace mUxThemeSupport {

bool IsComCtl6Loaded() { return qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::style(); }

void InitThemeSupport() {
    static bool done = false;
    if (done) return;
    done = true;
    if (!IsComCtl6Loaded()) return;
    if (QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

bool FixThemeSupport(QWidget* form) {
    if (!IsComCtl6Loaded() || !form) return false;
    for (QGroupBox* frame : form->findChildren<QGroupBox*>()) frame->setAutoFillBackground(false);
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (button->property("Style").toInt() != 1) continue;
        const QPixmap picture = button->property("Picture").value<QPixmap>();
        if (picture.isNull()) continue;
        QIcon icon(picture);
        const QPixmap disabled = button->property("DisabledPicture").value<QPixmap>();
        if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
        const QPixmap down = button->property("DownPicture").value<QPixmap>();
        if (!down.isNull()) icon.addPixmap(down, QIcon::Selected);
        button->setIcon(icon);
        button->setIconSize(picture.size());
    }
    return true;
}

}  // namespace mUxThemeSupport
