// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentFiles.h"

#include "system/AppInfo.h"
#include "system/RecentlyUsed.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>

namespace RecentFiles {
namespace {

const QString Key = QStringLiteral("recent/files");

}  // namespace

// Trimmed on every read, so a stored list longer than Most still yields at most Most (8) paths; no
// stored key gives an empty list.
QStringList List() { return AppInfo::Settings().value(Key).toStringList().mid(0, Most); }

void Add(const QString& path) {
    // Made absolute so a relative path to a file already listed moves that entry to the front
    // instead of adding a second one.
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList files = List();
    files.removeAll(full);
    files.prepend(full);
    AppInfo::Settings().setValue(Key, files.mid(0, Most));
    RecentlyUsed::Add(full, QMimeDatabase().mimeTypeForFile(full).name());
}

void Clear() { AppInfo::Settings().remove(Key); }

}  // namespace RecentFiles
