// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// The desktop's list of recently used files (freedesktop's recently-used.xbel in
// $XDG_DATA_HOME), which file managers and file dialogs show as "Recent". Entries of other
// programs are kept as they are; a file already listed (by us or another program) keeps its
// entry, which gets its times renewed and our application's record; a new one comes at the end.
// Writers of the list take turns through an advisory lock on it; a list whose root is not
// "xbel" is left alone.
namespace RecentlyUsed {

// The file of the list.
QString ListPath();

// Notes that the program opened `path` (of the MIME type given); answers false with nothing
// changed when the list cannot be read or written.
bool Add(const QString& path, const QString& mimeType, const QDateTime& when = QDateTime::currentDateTimeUtc());

}  // namespace RecentlyUsed
