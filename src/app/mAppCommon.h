// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

#include <QString>

#include <functional>

namespace mAppCommon {

// The open dialogs' filter: the result files by kind, exported results, all files.
QString ResultFileFilter();

// Opens a result file: with an empty path the user picks one in the Open dialog. A missing file
// is reported and changes nothing. With newWindow, a further process of the program shows the
// file and this view stays as it is (answers false). Otherwise the view is emptied, the file
// read into it, and setDocumentCommands(true) called on success; a failed read leaves the view
// emptied (or partly filled) and disables the document commands, since no document is shown.
bool OpenResultFile(const QString& path, bool newWindow, DocumentView& view,
                    const std::function<void(bool)>& setDocumentCommands);

// Empties the view: caption the program's title, empty summary, no rows, status "Ready".
// Leaves the document state and the command state alone.
void CloseResultFile(DocumentView& view);

}  // namespace mAppCommon
