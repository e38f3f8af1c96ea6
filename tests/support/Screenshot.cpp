// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

QString SaveScreenshot(QWidget* widget, const QString& name) {
    const QDir folder(QStringLiteral(SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral("."))) return {};
    // Runs at another scale (QT_SCALE_FACTOR=2) keep their pictures beside the 1x ones.
    const qreal ratio = widget->devicePixelRatioF();
    const QString suffix = qFuzzyCompare(ratio, 1.0) ? QString() : QStringLiteral("@%1x").arg(ratio);
    const QString path = folder.filePath(name + suffix + QStringLiteral(".png"));
    return widget->grab().save(path, "PNG") ? path : QString();
}

}  // namespace testing_support
