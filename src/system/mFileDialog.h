// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Open and Save As dialogs, shown through the prompt service, and the small text
// routines that prepare their input.
namespace mFileDialog {

// The filter with every "|" turned into a NUL and one NUL appended.
QString ConvertFilterText(const QString& filter);

// The extension after the first dot of a converted filter (its letters, digits, "-" and "_":
// "3dr", "3dmark-result"); without a dot, its first three characters.
QString GetDefaultExtension(const QString& convertedFilter);

// name with each of / \ : ? < > | and the double quotation mark replaced by "_".
QString MakeValidFileName(const QString& name);

// The chosen path, or the empty text when the user cancels.
QString ShowOpenDialog(const QString& filter, const QString& title);
// Several files at once; none when cancelled.
QStringList ShowOpenFilesDialog(const QString& filter, const QString& title);
// A folder; empty when cancelled.
QString ShowFolderDialog(const QString& title);
// Starts in the folder of the last file saved, else in `folder` (the result file's, say).
QString ShowSaveDialog(const QString& filter, const QString& defaultName, const QString& title,
                       const QString& folder = {});

}  // namespace mFileDialog
