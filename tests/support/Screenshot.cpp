#include "Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

QString SaveScreenshot(QWidget* widget, const QString& name) {
    const QDir folder(QStringLiteral(SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral("."))) return {};
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    return widget->grab().save(path, "PNG") ? path : QString();
}

}  // namespace testing_support
