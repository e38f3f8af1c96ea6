// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptSize.h"

#include "system/AppInfo.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace KeptSize {

void Restore(QWidget& window, const QString& key, QSize designed) {
    const QScreen* shown = window.screen();
    if (shown) designed = designed.boundedTo(shown->availableSize() * 9 / 10);
    QSize kept = AppInfo::Settings().value(key, designed).toSize();
    // A size no screen has (a settings file edited by hand, or from another machine) comes back
    // within the screen; one that is no size at all is the designed one.
    if (kept.isEmpty()) kept = designed;
    if (shown) kept = kept.boundedTo(shown->availableSize());
    window.resize(kept.expandedTo(window.minimumSizeHint().boundedTo(kept)));
}

void Keep(const QWidget& window, const QString& key) {
    QSettings settings = AppInfo::Settings();
    settings.setValue(key, window.size());
}

}  // namespace KeptSize
