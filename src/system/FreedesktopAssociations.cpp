// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/FreedesktopAssociations.h"

#include "system/AppInfo.h"
#include "system/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>

#include <sys/stat.h>

#include <cerrno>

namespace {

// Section names of mimeapps.list.
const QString Defaults = QStringLiteral("Default Applications");
const QString Added = QStringLiteral("Added Associations");

// A key file (mimeapps.list, desktop entries) kept line by line, so that what we do not touch
// stays as it was.
class KeyFile {
public:
    bool Load(const QString& path) {
        // Cleared first: a file that cannot be read leaves an empty KeyFile, which callers that
        // ignore the result use as a fresh file.
        m_lines.clear();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        for (const QByteArray& line : file.readAll().split('\n')) m_lines << QString::fromUtf8(line);
        while (!m_lines.isEmpty() && m_lines.last().trimmed().isEmpty()) m_lines.removeLast();
        return true;
    }
    QString Value(const QString& section, const QString& key) const {
        const qsizetype at = Find(section, key);
        // The value is what follows the first '=', trimmed; a key that is absent gives an empty
        // string.
        return at < 0 ? QString() : m_lines[at].mid(m_lines[at].indexOf(u'=') + 1).trimmed();
    }
    void SetValue(const QString& section, const QString& key, const QString& value) {
        // An existing key is replaced in place; otherwise it is added at the end of its section,
        // and a missing section is added at the end of the file after a blank line.
        const qsizetype at = Find(section, key);
        if (at >= 0) {
            m_lines[at] = key + u'=' + value;
            return;
        }
        // The header must match a line exactly, with no spaces around it.
        qsizetype header = m_lines.indexOf(u'[' + section + u']');
        if (header < 0) {
            if (!m_lines.isEmpty()) m_lines << QString();
            m_lines << u'[' + section + u']';
            header = m_lines.size() - 1;
        }
        qsizetype end = header + 1;
        while (end < m_lines.size() && !m_lines[end].startsWith(u'[')) ++end;
        while (end > header + 1 && m_lines[end - 1].trimmed().isEmpty()) --end;
        m_lines.insert(end, key + u'=' + value);
    }
    void Remove(const QString& section, const QString& key) {
        const qsizetype at = Find(section, key);
        // Only the first line with the key in that section goes.
        if (at >= 0) m_lines.removeAt(at);
    }
    // A section left without keys goes, with the blank line before it.
    void RemoveSectionIfEmpty(const QString& section) {
        const qsizetype header = m_lines.indexOf(u'[' + section + u']');
        if (header < 0) return;
        qsizetype end = header + 1;
        while (end < m_lines.size() && !m_lines[end].startsWith(u'[')) {
            // A line that is not blank keeps the section.
            if (!m_lines[end].trimmed().isEmpty()) return;
            ++end;
        }
        qsizetype begin = header;
        while (begin > 0 && m_lines[begin - 1].trimmed().isEmpty()) --begin;
        // The header, the blank lines after it and the blank lines before it go; then any blank
        // lines left at the top of the file.
        m_lines.remove(begin, end - begin);
        while (!m_lines.isEmpty() && m_lines.first().trimmed().isEmpty()) m_lines.removeFirst();
    }
    bool IsEmpty() const {
        for (const QString& line : m_lines)
            if (!line.trimmed().isEmpty()) return false;
        return true;
    }
    // Lines joined with '\n', plus one final newline, as UTF-8.
    QByteArray Bytes() const { return (m_lines.join(u'\n') + u'\n').toUtf8(); }

private:
    // Lines are compared trimmed; a key matches the trimmed text before the first '='. A section
    // named more than once is searched in each of its parts.
    qsizetype Find(const QString& section, const QString& key) const {
        bool inSection = false;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString line = m_lines[i].trimmed();
            if (line.startsWith(u'[')) {
                inSection = line == u'[' + section + u']';
                continue;
            }
            if (inSection && line.section(u'=', 0, 0).trimmed() == key) return i;
        }
        return -1;
    }
    QStringList m_lines;
};

QString Home() { return QDir::homePath(); }

QStringList EnvDirs(const char* variable, const QString& fallback) {
    // An unset or empty variable takes the fallback; empty parts between colons are skipped.
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) value = fallback;
    return value.split(u':', Qt::SkipEmptyParts);
}

// Makes a folder and the folders above it; 0 or an errno code.
int MakeFolders(const QString& path) {
    QString built;
    // Each part is made from the root down; one that exists is passed over, and a file standing in
    // the way shows as an error from the next mkdir or as ENOTDIR from the check below.
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        built += u'/' + part;
        const QByteArray native = built.toLocal8Bit();
        if (mkdir(native.constData(), 0755) != 0 && errno != EEXIST) return errno;
    }
    struct stat st {};
    if (stat(path.toLocal8Bit().constData(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int WriteWhole(const QString& path, const QByteArray& bytes) {
    if (const int error = MakeFolders(QFileInfo(path).absolutePath())) return error;
    AtomicFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) return 0;
    // EIO stands for a failure with no errno of its own.
    return file.errorCode() ? file.errorCode() : EIO;
}

// The folders that removing a file of ours left empty, up to the user's home (or the folder of
// the kind itself where it lies elsewhere): we made them, and nothing else lives there.
void RemoveEmptyFolders(const QString& folder, const QString& top) {
    const QString home = QDir::cleanPath(Home());
    // The stop is the home folder when top lies below it, else top itself; the stop is never
    // removed.
    const QString stop = QDir::cleanPath(top).startsWith(home + u'/') ? home : QDir::cleanPath(top);
    QString path = QDir::cleanPath(folder);
    while (path.startsWith(stop + u'/') && QDir().rmdir(path)) path = QFileInfo(path).absolutePath();
}

QStringList MimeAppsFiles() {
    QStringList files;
    // Run elevated, only the system-wide config list is read before the data folders; otherwise
    // the user's config comes first, then the system's config folders, then the user's data
    // folder.
    if (FreedesktopAssociations::Elevated()) {
        files << QStringLiteral("/etc/xdg/mimeapps.list");
    } else {
        files << FreedesktopAssociations::ConfigHome() + QStringLiteral("/mimeapps.list");
        for (const QString& dir : EnvDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
            files << dir + QStringLiteral("/mimeapps.list");
        files << FreedesktopAssociations::DataHome() + QStringLiteral("/applications/mimeapps.list");
    }
    for (const QString& dir : EnvDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        files << dir + QStringLiteral("/applications/mimeapps.list");
    return files;
}

bool SameProgram(const QString& command, const QString& program) {
    // A name without '/' is looked up on PATH; both sides are compared as canonical paths, so
    // links to the same program match.
    const QString found = command.contains(u'/') ? command : QStandardPaths::findExecutable(command);
    if (found.isEmpty()) return false;
    const QString a = QFileInfo(found).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(program).canonicalFilePath();
}

// The entry installed with the program (not one of ours), when it runs this same program and
// opens the type: the desktop then already has the entry, the types and the icons.
QString InstalledDesktopFile(const QString& type, const QString& program) {
    for (const QString& dir : EnvDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))) {
        // The user's own data folder is skipped: an entry there is one we write.
        if (QDir(dir) == QDir(FreedesktopAssociations::DataHome())) continue;
        const QString path = dir + QStringLiteral("/applications/") + FreedesktopAssociations::DesktopFileName();
        KeyFile entry;
        if (!entry.Load(path)) continue;
        // The first found is the one the desktop uses.
        const QString section = QStringLiteral("Desktop Entry");
        const QStringList arguments = FreedesktopAssociations::SplitExec(entry.Value(section, QStringLiteral("Exec")));
        const QStringList types = entry.Value(section, QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
        // The first entry found decides, even when it fails the test: later folders are not
        // searched.
        return !arguments.isEmpty() && SameProgram(arguments.first(), program) && types.contains(type) ? path
                                                                                                       : QString();
    }
    return {};
}

QString FindDesktopFile(const QString& id) {
    // The user's data folder is searched first, so an entry there hides a system one of the same
    // name.
    QStringList dirs{FreedesktopAssociations::DataHome()};
    dirs << EnvDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& dir : dirs) {
        QString path = dir + QStringLiteral("/applications/") + id;
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

}  // namespace

QString FreedesktopAssociations::ElementInLanguages(const QString& indent, const QString& element, const char* context,
                                                    const char* text, const Translations& languages) {
    // The untranslated line comes first, then one per language with a translation; "pt_BR" is
    // written as "pt-BR".
    QString lines = QStringLiteral("%1<%2>%3</%2>\n").arg(indent, element, QString::fromUtf8(text).toHtmlEscaped());
    for (const auto& [language, translator] : languages) {
        const QString translated = translator->translate(context, text);
        if (!translated.isEmpty())
            lines += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                         .arg(indent, element, QString(language).replace(u'_', u'-'), translated.toHtmlEscaped());
    }
    return lines;
}

QString FreedesktopAssociations::MimePackage(const Translations& languages) {
    QString types;
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes) {
        const QString comments = ElementInLanguages(QStringLiteral("    "), QStringLiteral("comment"), "mFileAssociate",
                                                    fileType.comment, languages);
        // Each type is matched by its extension and declared a kind of zip archive, with the
        // program's icon.
        types += QStringLiteral(
                     "  <mime-type type=\"%1\">\n"
                     "%2"
                     "    <icon name=\"%3\"/>\n"
                     "    <glob pattern=\"*%4\"/>\n"
                     "    <sub-class-of type=\"application/zip\"/>\n"
                     "  </mime-type>\n")
                     .arg(QLatin1String(fileType.mimeType), comments, AppInfo::ApplicationId(),
                          QLatin1String(fileType.extension));
    }
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n") +
           types + QStringLiteral("</mime-info>\n");
}

namespace {

bool IsOwnType(const QString& type) {
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes)
        if (type == QLatin1String(fileType.mimeType)) return true;
    return false;
}

QString IconPath(int size) {
    return FreedesktopAssociations::DataHome() +
           QStringLiteral("/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppInfo::ApplicationId());
}

// The program icon in each size the program carries, where the desktop's icon theme finds it;
// 0 or an errno code. A program built without its pictures installs none.
int InstallIcons() {
    for (const int size : AppInfo::IconSizes) {
        QFile picture(QStringLiteral(":/icons/hicolor/%1.png").arg(size));
        if (!picture.open(QIODevice::ReadOnly)) continue;
        if (const int error = WriteWhole(IconPath(size), picture.readAll())) return error;
    }
    return 0;
}

void RemoveIcons() {
    for (const int size : AppInfo::IconSizes) {
        const QString path = IconPath(size);
        if (QFile::remove(path))
            RemoveEmptyFolders(QFileInfo(path).absolutePath(), FreedesktopAssociations::DataHome());
    }
}

QString MimeFolder() { return FreedesktopAssociations::DataHome() + QStringLiteral("/mime"); }

void UpdateMimeDatabase() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!tool.isEmpty()) QProcess::execute(tool, {MimeFolder()});
}

// Our MIME package goes once no type of ours is left with us. The database built from the
// packages is built again; with no package left it is only what the tool made from none, and
// goes too.
void RemoveMimePackageIfUnused(const KeyFile& apps, const KeyFile& entry) {
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes) {
        const QString type = QLatin1String(fileType.mimeType);
        if (apps.Value(Defaults, type).split(u';').contains(FreedesktopAssociations::DesktopFileName())) return;
        if (entry.Value(QStringLiteral("Desktop Entry"), QStringLiteral("MimeType")).split(u';').contains(type)) return;
    }
    const QString packages = MimeFolder() + QStringLiteral("/packages");
    if (!QFile::remove(packages + u'/' + FreedesktopAssociations::MimePackageFileName())) return;
    if (QDir(packages).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QDir(MimeFolder()).removeRecursively();
        RemoveEmptyFolders(FreedesktopAssociations::DataHome(), FreedesktopAssociations::DataHome());
    } else {
        UpdateMimeDatabase();
    }
}

}  // namespace

// Under pkexec, every path is the system-wide one.
bool FreedesktopAssociations::Elevated() { return !qEnvironmentVariableIsEmpty("PKEXEC_UID"); }

QString FreedesktopAssociations::DataHome() {
    if (Elevated()) return QStringLiteral("/usr/local/share");
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    return home.isEmpty() ? Home() + QStringLiteral("/.local/share") : home;
}

QString FreedesktopAssociations::ConfigHome() {
    if (Elevated()) return QStringLiteral("/etc/xdg");
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    return home.isEmpty() ? Home() + QStringLiteral("/.config") : home;
}

QString FreedesktopAssociations::OwnType(const QString& extension) {
    for (const mFileAssociate::FileTypeInfo& fileType : mFileAssociate::FileTypes)
        if (extension.compare(QLatin1String(fileType.extension), Qt::CaseInsensitive) == 0)
            return QLatin1String(fileType.mimeType);
    // An extension that is none of ours gets the first type of the table.
    return QLatin1String(mFileAssociate::FileTypes[0].mimeType);
}

QString FreedesktopAssociations::FileType(const QString& extension) {
    // A name made only to look the extension up: no file is read.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("result") + extension, QMimeDatabase::MatchExtension);
    // An extension the database does not know falls back on our own type.
    if (!type.isValid() || type.isDefault()) return OwnType(extension);
    return type.name();
}

QString FreedesktopAssociations::QuoteExecArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = argument;
    // Every '%' is doubled first, so the desktop does not take it for a field code.
    quoted.replace(u'%', QStringLiteral("%%"));
    bool needsQuotes = false;
    for (const QChar c : argument)
        if (reserved.contains(c)) needsQuotes = true;
    if (needsQuotes) {
        QString inner;
        for (const QChar c : quoted) {
            // Inside double quotes, '"', '`', '$' and '\' take a backslash: "a\b" becomes
            // "\"a\\b\"" before the step below doubles every backslash again.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') inner += u'\\';
            inner += c;
        }
        quoted = u'"' + inner + u'"';
    }
    // The value is a string of the key file, whose own escape is the backslash.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

QStringList FreedesktopAssociations::SplitExec(const QString& exec) {
    // First the key file's escapes, then the quoting of the arguments.
    QString value;
    // A backslash at the very end is kept as it is; an escape other than s, n, t or r gives the
    // escaped character.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec.at(i) == u'\\' && i + 1 < exec.size()) {
            const QChar next = exec.at(++i);
            value += next == u's'   ? QChar(u' ')
                     : next == u'n' ? QChar(u'\n')
                     : next == u't' ? QChar(u'\t')
                     : next == u'r' ? QChar(u'\r')
                                    : next;
        } else {
            value += exec.at(i);
        }
    }
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    // Set by a pair of quotes, so that "\"\"" yields an empty argument rather than none.
    bool any = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (inQuotes) {
            if (c == u'\\' && i + 1 < value.size()) {
                current += value.at(++i);
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            any = true;
        } else if (c == u' ' || c == u'\t') {
            // Runs of spaces and tabs outside quotes give no empty arguments.
            if (any || !current.isEmpty()) arguments << current;
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty()) arguments << current;
    // Undoes the doubling of '%'; field codes such as "%f" are kept as arguments.
    for (QString& argument : arguments) argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

// Checks every folder we may write, and each folder above it, before anything is changed: a
// dangling link gives ENOENT with a reason to show, and anything else that is not a folder gives
// ENOTDIR with no reason.
int FreedesktopAssociations::CheckFolders() {
    m_reason.clear();
    const QString folders[] = {DataHome() + QStringLiteral("/applications"), QFileInfo(IconPath(16)).path(),
                               MimeFolder() + QStringLiteral("/packages"), ConfigHome()};
    for (const QString& folder : folders) {
        // The climb ends at "/" (or "." for a relative path), whose size is 1.
        for (QString path = folder; path.size() > 1; path = QFileInfo(path).path()) {
            const QFileInfo info(path);
            if (info.isSymLink() && !info.exists()) {
                m_reason = QCoreApplication::translate("FreedesktopAssociations",
                                                       "%1 is a link to %2, which does not exist; nothing was changed.")
                               .arg(path, info.symLinkTarget());
                return ENOENT;
            }
            if (info.exists() && !info.isDir()) return ENOTDIR;
        }
    }
    return 0;
}

int FreedesktopAssociations::SetVerbCommand(const QString& type, const QString& verb, const QString& command) {
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) return ENOTSUP;
    if (const int error = CheckFolders()) return error;
    // The program is the command up to its last space: "/opt/app/viewer \"%1\"" gives
    // "/opt/app/viewer", and a command without a space is the program itself.
    const qsizetype blank = command.lastIndexOf(u' ');
    const QString program = blank < 0 ? command : command.left(blank);

    // With the program's installed entry, ours would only shadow it: the defaults are enough.
    if (InstalledDesktopFile(type, program).isEmpty()) {
        if (const int error = WriteDesktopEntry(type, program)) return error;
    }

    // The default application of the type.
    const QString list = ConfigHome() + QStringLiteral("/mimeapps.list");
    KeyFile apps;
    // A list that cannot be read starts empty.
    apps.Load(list);
    // The default is replaced whole; in the added list ours moves to the front, once:
    // "a.desktop;ours;" becomes "ours;a.desktop;".
    apps.SetValue(Defaults, type, DesktopFileName());
    QStringList added = apps.Value(Added, type).split(u';', Qt::SkipEmptyParts);
    added.removeAll(DesktopFileName());
    added.prepend(DesktopFileName());
    apps.SetValue(Added, type, added.join(u';') + u';');
    return WriteWhole(list, apps.Bytes());
}

int FreedesktopAssociations::WriteDesktopEntry(const QString& type, const QString& program) {
    // Our own types need the MIME package that declares them.
    if (IsOwnType(type)) {
        // The MIME package is written, and the database rebuilt, before the entry that names its
        // types.
        if (const int error =
                WriteWhole(MimeFolder() + QStringLiteral("/packages/") + MimePackageFileName(), MimePackage().toUtf8()))
            return error;
        UpdateMimeDatabase();
    }

    // An icon that fails to be written stops everything after it, the entry included.
    if (const int error = InstallIcons()) return error;

    // The desktop entry: the program and the types it opens.
    const QString desktop = DataHome() + QStringLiteral("/applications/") + DesktopFileName();
    KeyFile entry;
    entry.Load(desktop);
    QStringList types =
        entry.Value(QStringLiteral("Desktop Entry"), QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    // Types the entry already opens are kept; the new one is added once.
    if (!types.contains(type)) types << type;
    const QString section = QStringLiteral("Desktop Entry");
    entry.SetValue(section, QStringLiteral("Type"), QStringLiteral("Application"));
    entry.SetValue(section, QStringLiteral("Name"), AppInfo::Title());
    entry.SetValue(section, QStringLiteral("Comment"), QStringLiteral("View 3DMark and PCMark result files"));
    // "%f" makes the desktop pass one file path.
    entry.SetValue(section, QStringLiteral("Exec"), QuoteExecArgument(program) + QStringLiteral(" %f"));
    entry.SetValue(section, QStringLiteral("Icon"), AppInfo::ApplicationId());
    entry.SetValue(section, QStringLiteral("Terminal"), QStringLiteral("false"));
    entry.SetValue(section, QStringLiteral("StartupWMClass"), AppInfo::WindowClass());
    entry.SetValue(section, QStringLiteral("MimeType"), types.join(u';') + u';');
    return WriteWhole(desktop, entry.Bytes());
}

int FreedesktopAssociations::RemoveVerbCommand(const QString& type, const QString& verb) {
    // Only our own default is undone: the list is changed only when our entry is the first default
    // of the type.
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) return ENOTSUP;
    bool removed = false;

    // The type's default application, when it is ours; sections and a file left empty go too.
    const QString list = ConfigHome() + QStringLiteral("/mimeapps.list");
    KeyFile apps;
    if (apps.Load(list)) {
        const QStringList defaults = apps.Value(Defaults, type).split(u';', Qt::SkipEmptyParts);
        if (!defaults.isEmpty() && defaults.first() == DesktopFileName()) {
            apps.Remove(Defaults, type);
            QStringList added = apps.Value(Added, type).split(u';', Qt::SkipEmptyParts);
            added.removeAll(DesktopFileName());
            if (added.isEmpty())
                apps.Remove(Added, type);
            else
                apps.SetValue(Added, type, added.join(u';') + u';');
            apps.RemoveSectionIfEmpty(Defaults);
            apps.RemoveSectionIfEmpty(Added);
            // A list left empty is deleted rather than written; a failed deletion is reported as
            // EACCES.
            if (apps.IsEmpty()) {
                if (!QFile::remove(list)) return EACCES;
                RemoveEmptyFolders(ConfigHome(), ConfigHome());
            } else if (const int error = WriteWhole(list, apps.Bytes())) {
                return error;
            }
            removed = true;
        }
    }

    // Our desktop entry no longer offers to open the type; the desktop would otherwise still
    // fall back on it. An entry left without types goes.
    const QString desktop = DataHome() + QStringLiteral("/applications/") + DesktopFileName();
    KeyFile entry;
    if (entry.Load(desktop)) {
        const QString section = QStringLiteral("Desktop Entry");
        QStringList types = entry.Value(section, QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
        // Returns the number removed: nothing happens when the entry did not offer the type.
        if (types.removeAll(type) > 0) {
            removed = true;
            if (types.isEmpty()) {
                if (!QFile::remove(desktop)) return EACCES;
                // Cleared, so the check below sees an entry without types.
                entry = KeyFile();
                RemoveIcons();
                RemoveEmptyFolders(QFileInfo(desktop).absolutePath(), DataHome());
            } else {
                entry.SetValue(section, QStringLiteral("MimeType"), types.join(u';') + u';');
                if (const int error = WriteWhole(desktop, entry.Bytes())) return error;
            }
        }
    }
    // apps and entry may be empty KeyFiles when their files could not be read; their values then
    // read as empty.
    if (IsOwnType(type)) RemoveMimePackageIfUnused(apps, entry);
    // ENOENT when neither the default nor the entry named us for the type.
    return removed ? 0 : ENOENT;
}

QString FreedesktopAssociations::ReadVerbCommand(const QString& type, const QString& verb) {
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) return {};
    // The first list, in MimeAppsFiles order, with a default for the type whose entry can be found
    // and read, decides; ids without an entry are passed over.
    for (const QString& list : MimeAppsFiles()) {
        KeyFile apps;
        if (!apps.Load(list)) continue;
        for (const QString& id : apps.Value(Defaults, type).split(u';', Qt::SkipEmptyParts)) {
            const QString path = FindDesktopFile(id);
            if (path.isEmpty()) continue;
            KeyFile entry;
            if (!entry.Load(path)) continue;
            QStringList arguments = SplitExec(entry.Value(QStringLiteral("Desktop Entry"), QStringLiteral("Exec")));
            // A bare name is the program the desktop finds on the path.
            if (!arguments.isEmpty() && !arguments.first().contains(u'/')) {
                const QString found = QStandardPaths::findExecutable(arguments.first());
                if (!found.isEmpty()) arguments.first() = found;
            }
            // The arguments are joined with single spaces, field codes such as "%f" included.
            return arguments.join(u' ');
        }
    }
    return {};
}
