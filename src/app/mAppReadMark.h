// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentState.h"
#include "reading/DocumentView.h"

namespace mAppReadMark {

// The document state of this process.
DocumentState& Document();

// Reads the result file at path into view with the reader of its kind: what it holds, else what
// its lower-cased extension names ("3dr", "pcr", "3dmark-result", "3dmark-11-result", "xml";
// ResultReaders::ReadByKind). Shows the busy pointer and "Processing .." meanwhile. On
// success the caption becomes the file name, " - " and the program's title, and the status text the path exactly as
// given. On failure the user is told "Unable to open " and the file name, with the reasons the reading gave under it
// in the same message, and the status text goes back to "Ready"; what the reader wrote before it failed stays.
bool LoadResultFile(const QString& path, DocumentView& view);

// Whether a path names something there is to read; when not, says "Unable to open" and the
// system's reason ("No such file or directory.") in one message.
bool FileToRead(const QString& path);

// The headline of a failed read: "Unable to open " and the file's name, in the user's language.
QString UnableToOpen(const QString& path);

// LoadResultFile with a document state of the caller's own, so that several files can be read
// at once on several threads (each with its own view and message service).
bool ReadResultFile(const QString& path, DocumentView& view, DocumentState& state);

}  // namespace mAppReadMark
