// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Makes the program the one that opens result files from the desktop, or takes that away.
namespace mFileAssociate {

// The file types the program opens: the extension, the MIME type the program declares for it
// when the desktop knows none, and that type's description.
struct FileTypeInfo {
    const char* extension;
    const char* mimeType;
    const char* comment;
};
// The descriptions are translated in the MIME package the program installs.
inline constexpr FileTypeInfo FileTypes[] = {
    {".3dr", "application/x-3dmark-result", QT_TRANSLATE_NOOP("mFileAssociate", "3DMark result file")},
    {".pcr", "application/x-pcmark-result", QT_TRANSLATE_NOOP("mFileAssociate", "PCMark result file")},
    {".3dmark-result", "application/x-3dmark-current-result",
     QT_TRANSLATE_NOOP("mFileAssociate", "3DMark result file (current versions)")},
    {".3dmark-11-result", "application/x-3dmark11-result",
     QT_TRANSLATE_NOOP("mFileAssociate", "3DMark 11 result file")},
};

// Where the associations of the desktop are kept. A backend answers errno codes: 0 for
// success, ENOENT when there is nothing to remove.
class AssociationBackend {
public:
    virtual ~AssociationBackend() = default;
    // The file type of an extension (".3dr").
    virtual QString FileType(const QString& extension) = 0;
    // Makes command (a program path, a blank, "%1") the type's verb command.
    virtual int SetVerbCommand(const QString& type, const QString& verb, const QString& command) = 0;
    virtual int RemoveVerbCommand(const QString& type, const QString& verb) = 0;
    // The type's verb command, program path unquoted; empty when there is none.
    virtual QString ReadVerbCommand(const QString& type, const QString& verb) = 0;
    // Why the last change failed where the system's error text would not say it (a folder behind
    // a link to nothing); empty otherwise.
    virtual QString Reason() const { return {}; }
};

AssociationBackend& Backend();
// Installs a backend; nullptr restores the freedesktop one. The caller keeps ownership.
void SetBackend(AssociationBackend* backend);

// The program's full path, as the association command names it.
QString ProgramCommandPath();

// Associates (or removes) each of the file types in turn (".3dr", ".pcr", then the newer ones)
// with the verb "Open", stopping at the first failure. Failures show their message unless silent. Removing an
// association that is not there succeeds without doing anything.
bool RegisterFileTypes(bool associate, bool silent);
bool AssociateFileType(const QString& extension, const QString& verb, const QString& program, const QString& argument,
                       bool silent);
bool RemoveFileTypeAssociation(const QString& extension, const QString& verb, bool silent);
// True when the type's verb command contains program, letter case ignored.
bool IsFileTypeAssociated(const QString& extension, const QString& program, const QString& verb);
// The verb command of an extension's type, or the empty text.
QString ReadAssociationText(const QString& extension, const QString& verb);

// What to tell the user of a run of "/reg" or "/unreg" with administrator rights that ended
// with status, having written errorOutput: empty when it succeeded.
QString ElevatedRunMessage(int status, const QByteArray& errorOutput);

}  // namespace mFileAssociate
