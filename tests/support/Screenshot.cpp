// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

// mkpath(".") creates the folder and any parents; the answer is an empty path if that or writing
// the PNG fails.
QString SaveScreenshot(QWidget* widget, const QString& name) {
    const QDir folder(QStringLiteral(SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral("."))) return {};
    // Runs at another scale (QT_SCALE_FACTOR=2) keep their pictures beside the 1x ones.
    const qreal ratio = widget->devicePixelRatioF();
    const QString suffix = qFuzzyCompare(ratio, 1.0) ? QString() : QStringLiteral("@%1x").arg(ratio);
    const QString path = folder.filePath(name + suffix + QStringLiteral(".png"));
    return widget->grab().save(path, "PNG") ? path : QString();
}

// Sets nine colour roles; every other role keeps the value of a default QPalette.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    dark.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x55));
    return dark;
}

}  // namespace testing_support
