// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/RecentlyUsed.h"

#include "system/AppInfo.h"
#include "system/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace RecentlyUsed {
namespace {

const QString BookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// Our application's record of a visit: the count-th.
void WriteOurApplication(QXmlStreamWriter& out, const QString& time, int count) {
    out.writeEmptyElement(BookmarkNs, QStringLiteral("application"));
    out.writeAttribute(QStringLiteral("name"), AppInfo::Title());
    out.writeAttribute(QStringLiteral("exec"), QStringLiteral("'tallyview %u'"));
    out.writeAttribute(QStringLiteral("modified"), time);
    out.writeAttribute(QStringLiteral("count"), QString::number(count));
}

// A bookmark's info: the file's MIME type and our application, once.
void WriteOurInfo(QXmlStreamWriter& out, const QString& mimeType, const QString& time) {
    out.writeStartElement(QStringLiteral("info"));
    out.writeStartElement(QStringLiteral("metadata"));
    out.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    out.writeEmptyElement(MimeNs, QStringLiteral("mime-type"));
    out.writeAttribute(QStringLiteral("type"), mimeType);
    out.writeStartElement(BookmarkNs, QStringLiteral("applications"));
    WriteOurApplication(out, time, 1);
    out.writeEndElement();  // applications
    out.writeEndElement();  // metadata
    out.writeEndElement();  // info
}

void WriteOurs(QXmlStreamWriter& out, const QString& href, const QString& mimeType, const QString& time) {
    out.writeStartElement(QStringLiteral("bookmark"));
    out.writeAttribute(QStringLiteral("href"), href);
    out.writeAttribute(QStringLiteral("added"), time);
    out.writeAttribute(QStringLiteral("modified"), time);
    out.writeAttribute(QStringLiteral("visited"), time);
    WriteOurInfo(out, mimeType, time);
    out.writeEndElement();  // bookmark
}

}  // namespace

QString ListPath() {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) home = QDir::homePath() + QStringLiteral("/.local/share");
    return home + QStringLiteral("/recently-used.xbel");
}

namespace {

// The list locked against other writers of it (an advisory lock on the file itself, taken again
// when a writer replaced the file meanwhile): the open descriptor, or -1.
int LockList(const QByteArray& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        int locked;
        do {
            locked = flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat held {
        }, named{};
        if (locked == 0 && fstat(fd, &held) == 0 && stat(path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
        if (locked != 0) return -1;
    }
    return -1;
}

// Copies the start element the reader is at, with these attributes given new values (or added).
void CopyStart(QXmlStreamReader& in, QXmlStreamWriter& out, const std::vector<std::pair<QString, QString>>& changed) {
    out.writeStartElement(in.namespaceUri().toString(), in.name().toString());
    for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations())
        out.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
    std::vector<bool> done(changed.size(), false);
    for (const QXmlStreamAttribute& attribute : in.attributes()) {
        bool replaced = false;
        for (size_t i = 0; i < changed.size(); ++i)
            if (attribute.namespaceUri().isEmpty() && attribute.name() == changed[i].first) {
                out.writeAttribute(changed[i].first, changed[i].second);
                done[i] = replaced = true;
            }
        if (!replaced) out.writeAttribute(attribute);
    }
    for (size_t i = 0; i < changed.size(); ++i)
        if (!done[i]) out.writeAttribute(changed[i].first, changed[i].second);
}

// The list with our visit of href merged in: a bookmark of the file (ours or another program's)
// keeps its place, its added date, groups and other applications, and gets its times renewed and
// our application's record counted up; a file with none gets ours at the end. Empty when the
// list is not well-formed or not a bookmark list (its root is not "xbel").
QByteArray Merged(const QByteArray& before, const QString& href, const QString& mimeType, const QString& time) {
    QByteArray after;
    QXmlStreamWriter out(&after);
    out.setAutoFormatting(true);
    QXmlStreamReader in(before);
    int depth = 0;
    bool found = false, inOurs = false, inApplications = false, sawApplications = false, sawOurs = false;
    while (!in.atEnd()) {
        if (in.readNext() == QXmlStreamReader::Invalid) break;
        if (in.isStartElement()) {
            ++depth;
            if (depth == 1 && in.name() != QLatin1String("xbel")) return {};
            if (depth == 2 && in.name() == QLatin1String("bookmark") &&
                in.attributes().value(QLatin1String("href")) == href) {
                found = inOurs = true;
                sawApplications = sawOurs = false;
                const bool added = in.attributes().hasAttribute(QLatin1String("added"));
                std::vector<std::pair<QString, QString>> times{{QStringLiteral("modified"), time},
                                                               {QStringLiteral("visited"), time}};
                if (!added) times.emplace_back(QStringLiteral("added"), time);
                CopyStart(in, out, times);
                continue;
            }
            if (inOurs && in.namespaceUri() == BookmarkNs && in.name() == QLatin1String("applications"))
                inApplications = true;
            if (inApplications && in.namespaceUri() == BookmarkNs && in.name() == QLatin1String("application") &&
                in.attributes().value(QLatin1String("name")) == AppInfo::Title()) {
                sawOurs = true;
                const int count = in.attributes().value(QLatin1String("count")).toInt() + 1;
                CopyStart(in, out,
                          {{QStringLiteral("modified"), time}, {QStringLiteral("count"), QString::number(count)}});
                continue;
            }
        } else if (in.isEndElement()) {
            if (inApplications && in.name() == QLatin1String("applications")) {
                if (!sawOurs) WriteOurApplication(out, time, 1);
                inApplications = false;
                sawApplications = true;
            }
            if (inOurs && depth == 2) {
                // A bookmark without applications of its own gets ours.
                if (!sawApplications) WriteOurInfo(out, mimeType, time);
                inOurs = false;
            }
            if (depth == 1 && !found) WriteOurs(out, href, mimeType, time);
            --depth;
        } else if (in.isCharacters() && in.isWhitespace()) {
            continue;
        }
        out.writeCurrentToken(in);
    }
    // A list that is not well-formed is another program's to mend: it is left alone.
    if (in.hasError()) return {};
    return after;
}

}  // namespace

bool Add(const QString& path, const QString& mimeType, const QDateTime& when) {
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    const QString time = when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
    if (!QDir().mkpath(QFileInfo(ListPath()).absolutePath())) return false;
    // Other programs, and other windows of this one, add to the list too: one at a time.
    const int fd = LockList(QFile::encodeName(ListPath()));
    if (fd < 0) return false;
    QFile existing;
    QByteArray before;
    if (existing.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) before = existing.readAll();
    existing.close();
    QByteArray after;
    if (before.trimmed().isEmpty()) {
        QXmlStreamWriter out(&after);
        out.setAutoFormatting(true);
        out.writeStartDocument();
        out.writeStartElement(QStringLiteral("xbel"));
        out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        out.writeNamespace(BookmarkNs, QStringLiteral("bookmark"));
        out.writeNamespace(MimeNs, QStringLiteral("mime"));
        WriteOurs(out, href, mimeType, time);
        out.writeEndElement();
        out.writeEndDocument();
    } else {
        after = Merged(before, href, mimeType, time);
    }
    // Written in full beside it, then put in its place, while the lock is held.
    AtomicFile file(ListPath());
    const bool written = !after.isEmpty() && file.open() && file.write(after) && file.commit();
    ::close(fd);
    return written;
}

}  // namespace RecentlyUsed
