// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/mAlphaIcon.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QStyle>
#include <QWidget>

namespace mAlphaIcon {
namespace {

// Every image of an icon file (an .ico holds several sizes).
QIcon LoadAllSizes(const QString& path) {
    QIcon icon;
    QImageReader reader(path);
    do {
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace

void SetWindowIcon(QWidget* window, const QString& name, bool setOwner) {
    if (!window) return;
    QString path = QStringLiteral(":/icons/") + name + QStringLiteral(".ico");
    if (!QFileInfo::exists(path)) path = name;
    const QIcon source = LoadAllSizes(path);
    if (source.isNull()) return;
    const int large = window->style()->pixelMetric(QStyle::PM_LargeIconSize);
    const int small = window->style()->pixelMetric(QStyle::PM_SmallIconSize);
    QIcon icon;
    icon.addPixmap(source.pixmap(QSize(large, large)));
    icon.addPixmap(source.pixmap(QSize(small, small)));
    window->setWindowIcon(icon);
    if (setOwner) {
        QWidget* top = window->window();
        while (top->parentWidget()) top = top->parentWidget()->window();
        if (top != window) top->setWindowIcon(icon);
    }
}

}  // namespace mAlphaIcon
