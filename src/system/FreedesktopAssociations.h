// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/AppInfo.h"
#include "system/mFileAssociate.h"

#include <QList>
#include <QPair>
#include <QStringList>

class QTranslator;

// Associations kept the freedesktop way: a MIME type for each extension (the one the shared
// MIME database knows, or our own, declared in a MIME package we install), a desktop entry for
// the program unless its installed entry opens the type already, and the type's default
// application in mimeapps.list. Removing takes away all of that again. Per user under
// $XDG_DATA_HOME and $XDG_CONFIG_HOME; system-wide (/usr/local/share, /etc/xdg) in the elevated
// run that pkexec starts, which it recognises by PKEXEC_UID.
class FreedesktopAssociations final : public mFileAssociate::AssociationBackend {
public:
    QString FileType(const QString& extension) override;
    int SetVerbCommand(const QString& type, const QString& verb, const QString& command) override;
    int RemoveVerbCommand(const QString& type, const QString& verb) override;
    QString ReadVerbCommand(const QString& type, const QString& verb) override;

    static bool Elevated();
    static QString DataHome();
    static QString ConfigHome();
    // The desktop entry's name: the application's id, the same as the installed entry's, so
    // that a user's own entry replaces the system's instead of showing twice.
    static QString DesktopFileName() { return AppInfo::ApplicationId() + QStringLiteral(".desktop"); }
    // The MIME package that declares our own types, and its file name.
    // With the descriptions in each of `languages` (locale name, its translations) as well.
    // Languages (locale name, its translations) for the texts of the desktop's files.
    using Translations = QList<QPair<QString, const QTranslator*>>;
    static QString MimePackage(const Translations& languages = {});
    // An XML element of a desktop file in English, then one for each language that translates its
    // text (`<comment xml:lang="de">`), a line each after `indent`.
    static QString ElementInLanguages(const QString& indent, const QString& element, const char* context,
                                      const char* text, const Translations& languages);
    static QString MimePackageFileName() { return AppInfo::ApplicationId() + QStringLiteral(".xml"); }
    // Our own MIME type for an extension the database does not know.
    static QString OwnType(const QString& extension);

    // One argument as the Exec key of a desktop entry writes it (quoted when it holds a blank or
    // another reserved character), and an Exec value taken apart into its arguments.
    static QString QuoteExecArgument(const QString& argument);
    static QStringList SplitExec(const QString& exec);

    QString Reason() const override { return m_reason; }

private:
    // Whether the folders an association writes into can be made: 0, or the errno code of the
    // first that cannot (a link to nothing on its way is named in m_reason). Checked before
    // anything is written, so that a failure leaves nothing half done.
    int CheckFolders();
    QString m_reason;
    // Our own desktop entry for the program, with the MIME package and icons it needs.
    static int WriteDesktopEntry(const QString& type, const QString& program);
};
