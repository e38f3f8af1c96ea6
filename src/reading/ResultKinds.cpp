// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultKinds.h"

#include "reading/mUnZip.h"
#include "system/mFileObj.h"

namespace ResultKinds {
namespace {

// Enough of Result.xml to see its root and, in the older files, the name of the suite.
constexpr qint64 HeadBytes = 4096;

// The head as 8-bit text: UTF-16 loses its NUL bytes, which leaves the markup's ASCII readable.
QString HeadText(QByteArray head) {
    if (head.contains('\0')) head.removeIf([](char c) { return c == '\0'; });
    return QString::fromLatin1(head);
}

// The name of the first element: "<" and a name (a letter or "_", then letters, digits, "_",
// ".", ":" or "-"), in ASCII.
QString RootName(const QString& head) {
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; };
    const auto nameChar = [&](QChar c) {
        return letter(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u':' || c == u'-';
    };
    for (qsizetype open = head.indexOf(u'<'); open >= 0; open = head.indexOf(u'<', open + 1)) {
        if (open + 1 >= head.size() || !letter(head[open + 1])) continue;
        qsizetype end = open + 2;
        while (end < head.size() && nameChar(head[end])) ++end;
        return head.mid(open + 1, end - open - 1);
    }
    return {};
}

}  // namespace

Kind KindOfName(const QString& path) {
    const QString extension = mFileObj::GetFileExtension(path).toLower();
    if (extension == QLatin1String("3dr")) return Kind::ThreeDMark;
    if (extension == QLatin1String("pcr")) return Kind::PCMark;
    if (extension == QLatin1String("3dmark-result")) return Kind::Current3DMark;
    if (extension == QLatin1String("3dmark-11-result")) return Kind::ThreeDMark11;
    if (extension == QLatin1String("xml")) return Kind::Exported;
    return Kind::Unknown;
}

namespace {

// An element named exactly "Result": "<Result" and then a blank, ">" or "/".
bool HasOlderResults(const QString& head) {
    const QLatin1String open("<Result");
    for (qsizetype at = head.indexOf(open); at >= 0; at = head.indexOf(open, at + 1)) {
        const qsizetype next = at + open.size();
        if (next >= head.size()) return true;  // cut by the head's end
        const QChar c = head[next];
        if (c == u'>' || c == u'/' || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') return true;
    }
    return false;
}

bool IsOlder(Kind kind) { return kind == Kind::ThreeDMark || kind == Kind::PCMark; }

}  // namespace

Signs SignsOf(const QString& path) {
    const mUnZip::Look look = mUnZip::LookInto(path, QStringLiteral("Result.xml"), HeadBytes);
    Signs signs;
    const auto holds = [&](const char* name) { return look.names.contains(QLatin1String(name), Qt::CaseInsensitive); };
    signs.runRecord = holds("Arielle.xml");
    signs.packageParts = holds("Handle.xml") || holds("[Content_Types].xml");
    signs.archive = signs.runRecord || holds("Result.xml");
    const QString head = HeadText(look.start);
    signs.root = RootName(head);
    signs.olderResults = HasOlderResults(head);
    signs.namesPCMark = head.contains(QLatin1String("PCMark"));
    return signs;
}

Kind SureKind(const Signs& signs) {
    if (!signs.archive) return Kind::Unknown;
    // Older results win: no newer kind writes elements of that name.
    if (signs.olderResults) return signs.namesPCMark ? Kind::PCMark : Kind::ThreeDMark;
    if (signs.runRecord) return Kind::Current3DMark;
    if (signs.packageParts && signs.root == QLatin1String("benchmark")) return Kind::ThreeDMark11;
    return Kind::Unknown;
}

Kind KindOfContent(const QString& path) {
    const Signs signs = SignsOf(path);
    if (const Kind sure = SureKind(signs); sure != Kind::Unknown) return sure;
    if (!signs.archive || signs.root.isEmpty()) return Kind::Unknown;
    if (signs.root == QLatin1String("benchmark")) return Kind::Current3DMark;
    if (signs.root == QLatin1String("benchmark_run")) return Kind::ThreeDMark11;
    return signs.namesPCMark ? Kind::PCMark : Kind::ThreeDMark;
}

Kind KindToRead(Kind named, const Signs& signs) {
    // A file whose name is of no kind has no reader, whatever it holds.
    if (named == Kind::Unknown || named == Kind::Exported) return named;
    const Kind sure = SureKind(signs);
    if (sure == Kind::Unknown || (IsOlder(named) && IsOlder(sure))) return named;
    return sure;
}

Kind KindToRead(const QString& path) {
    const Kind named = KindOfName(path);
    if (named == Kind::Unknown || named == Kind::Exported) return named;
    // An older file stays with its name unless it holds the members of a newer kind: its names
    // tell that, and the head of Result.xml need not be inflated for them.
    if (IsOlder(named)) {
        const QStringList names = mUnZip::MemberNames(path);
        const auto holds = [&](const char* name) { return names.contains(QLatin1String(name), Qt::CaseInsensitive); };
        if (!holds("Arielle.xml") && !holds("Handle.xml") && !holds("[Content_Types].xml")) return named;
    }
    return KindToRead(named, SignsOf(path));
}

bool RowsNamedHere(Kind kind) {
    return kind == Kind::Current3DMark || kind == Kind::ThreeDMark11 || kind == Kind::Exported;
}

QString Description(Kind kind) {
    switch (kind) {
        case Kind::ThreeDMark: return QStringLiteral("3DMark");
        case Kind::PCMark: return QStringLiteral("PCMark");
        case Kind::Current3DMark: return QStringLiteral("current 3DMark");
        case Kind::ThreeDMark11: return QStringLiteral("3DMark 11");
        case Kind::Exported: return QStringLiteral("exported");
        case Kind::Unknown: break;
    }
    return {};
}

QString Extension(Kind kind) {
    switch (kind) {
        case Kind::ThreeDMark: return QStringLiteral("3dr");
        case Kind::PCMark: return QStringLiteral("pcr");
        case Kind::Current3DMark: return QStringLiteral("3dmark-result");
        case Kind::ThreeDMark11: return QStringLiteral("3dmark-11-result");
        case Kind::Exported: return QStringLiteral("xml");
        case Kind::Unknown: break;
    }
    return {};
}

}  // namespace ResultKinds
