// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace mSystemFolder {

// The program's private temporary folder, ending in "/": "tallyview-<uid>" inside $TMPDIR (or
// /tmp), created with mode 0700. A folder that is not a real directory owned by this user and
// closed to everyone else is refused, and so is a folder that cannot be made: the answer is
// then a lone "/", which no caller may use as a place to write.
QString GetTempFolder();
// Why the temporary folder cannot be used ("The temporary folder /tmp/tallyview-1000 cannot be
// used: it belongs to another user."), or an empty text when it can.
QString TempFolderProblem();

// A temporary file name in that folder: the first three characters of the prefix ("TMP" when
// empty), the number 1 in hexadecimal, ".tmp". The file is neither created nor checked, so the
// same prefix always gives the same path. Empty when the temporary folder is unusable.
QString MakeTempFileName(const QString& prefix);

// A temporary file of its own in that folder, created empty (mode 0600) so that no other
// process can take the name: the prefix's first three characters, a random part, ".tmp".
// Empty when the temporary folder is unusable.
QString MakeUniqueTempFile(const QString& prefix);

}  // namespace mSystemFolder
