// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mFileAssociate.h"

#include "system/AppInfo.h"
#include "system/FreedesktopAssociations.h"
#include "system/Prompts.h"
#include "system/mErrorAPI.h"

#include <QCoreApplication>

#include <cerrno>

namespace mFileAssociate {
namespace {

FreedesktopAssociations g_freedesktop;
AssociationBackend* g_backend = nullptr;

// Tells why an association could not be made (or taken away), unless silent.
void ReportFailure(bool creating, int error, bool silent) {
    if (silent) return;
    // A cause the backend could name needs no guess at rights.
    if (const QString reason = Backend().Reason(); !reason.isEmpty()) {
        // A reason from the backend replaces both the errno text and the advice to run as
        // administrator.
        const QString text = creating
                                 ? QCoreApplication::translate("mFileAssociate", "Unable to create association: %1")
                                 : QCoreApplication::translate("mFileAssociate", "Unable to remove association: %1");
        Prompts::ShowMessage(text.arg(reason), Prompts::Icon::Warning);
        return;
    }
    QString text;
    if (creating)
        //: %1 is the system's reason, which ends with a line break; %2 is the program's name
        text = QCoreApplication::translate("mFileAssociate",
                                           "Unable to create association: %1\r\nTry to run %2 as administrator.");
    else
        //: %1 is the system's reason, which ends with a line break; %2 is the program's name
        text = QCoreApplication::translate("mFileAssociate",
                                           "Unable to remove association: %1\r\nTry to run %2 as administrator.");
    // error is the errno code the backend answered, turned into the system's text here.
    Prompts::ShowMessage(text.arg(mErrorAPI::GetSystemErrorText(error), AppInfo::Title()), Prompts::Icon::Warning);
}

}  // namespace

// Every operation looks the backend up through here on each call, so one installed by SetBackend
// takes effect at once; only a pointer is kept, so it must stay alive until SetBackend(nullptr).
AssociationBackend& Backend() { return g_backend ? *g_backend : g_freedesktop; }

void SetBackend(AssociationBackend* backend) { g_backend = backend; }

QString ProgramCommandPath() { return QCoreApplication::applicationFilePath(); }

// Types are handled in the order of FileTypes; on the first failure the loop returns at once, so
// types handled before it keep their new state and later ones are not touched.
bool RegisterFileTypes(bool associate, bool silent) {
    for (const FileTypeInfo& fileType : FileTypes) {
        const QString extension = QString::fromLatin1(fileType.extension);
        // The command passed on is the program's path, one blank and "%1", taken from
        // ProgramCommandPath on each pass.
        const bool ok = associate ? AssociateFileType(extension, QStringLiteral("Open"), ProgramCommandPath(),
                                                      QStringLiteral("%1"), silent)
                                  : RemoveFileTypeAssociation(extension, QStringLiteral("Open"), silent);
        if (!ok) return false;
    }
    return true;
}

bool AssociateFileType(const QString& extension, const QString& verb, const QString& program, const QString& argument,
                       bool silent) {
    AssociationBackend& backend = Backend();
    // The extension is first turned into the backend's file type, and the command is program and
    // argument joined by one blank; a nonzero answer is an errno code for ReportFailure.
    const int error = backend.SetVerbCommand(backend.FileType(extension), verb, program + u' ' + argument);
    if (error == 0) return true;
    ReportFailure(true, error, silent);
    return false;
}

bool RemoveFileTypeAssociation(const QString& extension, const QString& verb, bool silent) {
    AssociationBackend& backend = Backend();
    const int error = backend.RemoveVerbCommand(backend.FileType(extension), verb);
    // An association that is not there is already removed.
    if (error == 0 || error == ENOENT) return true;
    // Reported as a removal, so the message names removing rather than creating.
    ReportFailure(false, error, silent);
    return false;
}

QString ReadAssociationText(const QString& extension, const QString& verb) {
    AssociationBackend& backend = Backend();
    return backend.ReadVerbCommand(backend.FileType(extension), verb);
}

bool IsFileTypeAssociated(const QString& extension, const QString& program, const QString& verb) {
    const QString command = ReadAssociationText(extension, verb);
    // Both sides must be non-empty, since an empty program would otherwise be contained in every
    // command; the test is a substring match on lowercased text.
    return !command.isEmpty() && !program.isEmpty() && command.toLower().contains(program.toLower());
}

}  // namespace mFileAssociate

namespace mFileAssociate {

QString ElevatedRunMessage(int status, const QByteArray& errorOutput) {
    switch (status) {
        case 0: return {};
        case 126:
            return QCoreApplication::translate(
                "mFileAssociate", "Nothing was changed: the request for administrator rights was cancelled.");
        case 127:
            return QCoreApplication::translate("mFileAssociate",
                                               "Nothing was changed: administrator rights were not given.");
        default: break;
    }
    // For any other status, the run's own error output, trimmed, is preferred; only when it wrote
    // nothing does the generic text appear, e.g. status 1 with no output gives "(exit status 1)".
    QString said = QString::fromLocal8Bit(errorOutput).trimmed();
    if (!said.isEmpty()) return said;
    return QCoreApplication::translate("mFileAssociate", "The run with administrator rights failed (exit status %1).")
        .arg(status);
}

}  // namespace mFileAssociate
