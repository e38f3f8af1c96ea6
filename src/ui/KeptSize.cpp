// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptSize.h"

#include "system/AppInfo.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace KeptSize {

void Restore(QWidget& window, const QString& key, QSize designed) {
    if (const QScreen* shown = window.screen()) designed = designed.boundedTo(shown->availableSize() * 9 / 10);
    window.resize(AppInfo::Settings().value(key, designed).toSize());
}

void Keep(const QWidget& window, const QString& key) {
    QSettings settings = AppInfo::Settings();
    settings.setValue(key, window.size());
}

}  // namespace KeptSize
