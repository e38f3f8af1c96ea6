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

namespace RecentlyUsed {
namespace {

const QString BookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

void WriteOurs(QXmlStreamWriter& out, const QString& href, const QString& mimeType, const QString& time) {
    out.writeStartElement(QStringLiteral("bookmark"));
    out.writeAttribute(QStringLiteral("href"), href);
    out.writeAttribute(QStringLiteral("added"), time);
    out.writeAttribute(QStringLiteral("modified"), time);
    out.writeAttribute(QStringLiteral("visited"), time);
    out.writeStartElement(QStringLiteral("info"));
    out.writeStartElement(QStringLiteral("metadata"));
    out.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    out.writeEmptyElement(MimeNs, QStringLiteral("mime-type"));
    out.writeAttribute(QStringLiteral("type"), mimeType);
    out.writeStartElement(BookmarkNs, QStringLiteral("applications"));
    out.writeEmptyElement(BookmarkNs, QStringLiteral("application"));
    out.writeAttribute(QStringLiteral("name"), AppInfo::Title());
    out.writeAttribute(QStringLiteral("exec"), QStringLiteral("'tallyview %u'"));
    out.writeAttribute(QStringLiteral("modified"), time);
    out.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    out.writeEndElement();  // applications
    out.writeEndElement();  // metadata
    out.writeEndElement();  // info
    out.writeEndElement();  // bookmark
}

}  // namespace

QString ListPath() {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) home = QDir::homePath() + QStringLiteral("/.local/share");
    return home + QStringLiteral("/recently-used.xbel");
}

bool Add(const QString& path, const QString& mimeType, const QDateTime& when) {
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    const QString time = when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
    QByteArray before;
    QFile existing(ListPath());
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) return false;
        before = existing.readAll();
    }
    QByteArray after;
    QXmlStreamWriter out(&after);
    out.setAutoFormatting(true);
    if (before.isEmpty()) {
        out.writeStartDocument();
        out.writeStartElement(QStringLiteral("xbel"));
        out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        out.writeNamespace(BookmarkNs, QStringLiteral("bookmark"));
        out.writeNamespace(MimeNs, QStringLiteral("mime"));
        WriteOurs(out, href, mimeType, time);
        out.writeEndElement();
        out.writeEndDocument();
    } else {
        // Every other entry copied as it is; ours left out here and written anew at the end.
        QXmlStreamReader in(before);
        int depth = 0, skipping = 0;
        while (!in.atEnd()) {
            in.readNext();
            if (skipping) {
                if (in.isStartElement()) ++skipping;
                if (in.isEndElement()) --skipping;
                continue;
            }
            if (in.isStartElement() && ++depth == 2 && in.name() == QLatin1String("bookmark") &&
                in.attributes().value(QLatin1String("href")) == href) {
                skipping = 1;
                --depth;
                continue;
            }
            if (in.isEndElement() && depth-- == 1) WriteOurs(out, href, mimeType, time);
            if (in.isCharacters() && in.isWhitespace()) continue;
            out.writeCurrentToken(in);
        }
        // A list that is not well-formed is another program's to mend: it is left alone.
        if (in.hasError()) return false;
    }
    if (!QDir().mkpath(QFileInfo(ListPath()).absolutePath())) return false;
    AtomicFile file(ListPath());
    return file.open() && file.write(after) && file.commit();
}

}  // namespace RecentlyUsed
