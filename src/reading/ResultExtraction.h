// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentState.h"
#include "system/Interruption.h"

#include <QStringList>

#include <optional>

namespace ResultExtraction {

// Unpacks the members a reader reads (`members`, bare names in any letter case) of
// state.DocumentPath into a folder of its own inside the temporary folder, named after the
// document's base name ("result" when that name is empty or only dots), and sets ExtractFolder,
// ResultXmlPath and SystemInfoXmlPath (the members Result.xml and SI.xml, found in any letter
// case). Throws ReadError with the reason, having removed what it unpacked, when it cannot: the
// temporary folder cannot be used, the file is not a ZIP archive or is damaged, a member cannot
// be written, the archive is over the limits (a member over its cap, too many entries or bytes),
// Result.xml is missing (unless resultsOptional), or none of the members is there; also when
// the ZIP library cannot be used. With checkOthers, every other member is read through too and a
// damaged one fails the read, as unpacking the whole archive does for the old kinds.
void ExtractResultFile(DocumentState& state, const QStringList& members, bool resultsOptional = false,
                       bool checkOthers = false);

// The member of that name in the extraction folder, found in any letter case (exact first);
// the exact path when there is none.
QString MemberPath(const QString& folder, const QString& name);

// Removes the extraction folder with everything in it; reports nothing.
void RemoveExtractFolder(const DocumentState& state);

// The advisory lock of the extraction folder of a document's base name, held from before the
// extraction until the folder is removed: readers of files with one base name, in any process
// or thread, take turns instead of sharing the folder. Waits for the lock; throws ReadError with
// the reason when it cannot be had (the lock folder, mSystemFolder::GetLockFolder, cannot be
// used). The lock file, named after the base name, goes when released.
class ExtractionLock {
public:
    explicit ExtractionLock(const QString& documentPath);
    ~ExtractionLock();
    ExtractionLock(const ExtractionLock&) = delete;
    ExtractionLock& operator=(const ExtractionLock&) = delete;

private:
    QByteArray m_path;
    int m_fd = -1;
    // An interruption takes away the extraction folder and the lock file.
    std::optional<Interruption::RemoveIfInterrupted> m_lockGuard, m_folderGuard;
};

// Removes what reads that were interrupted (a crash, a signal) left in the temporary folder:
// extraction folders whose lock no one holds, and the like. Answers nothing.
void RemoveStaleFolders();

}  // namespace ResultExtraction
