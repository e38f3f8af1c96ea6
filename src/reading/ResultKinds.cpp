// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ResultKinds.h"

#include "reading/mUnZip.h"
#include "system/mFileObj.h"

#include <QRegularExpression>

namespace ResultKinds {
namespace {

// Enough of Result.xml to see its root and, in the older files, the name of the suite.
constexpr qint64 HeadBytes = 4096;

// The head as 8-bit text: UTF-16 loses its NUL bytes, which leaves the markup's ASCII readable.
QString HeadText(QByteArray head) {
    if (head.contains('\0')) head.removeIf([](char c) { return c == '\0'; });
    return QString::fromLatin1(head);
}

QString RootName(const QString& head) {
    static const QRegularExpression root(QStringLiteral("<([A-Za-z_][A-Za-z0-9_.:-]*)"));
    const QRegularExpressionMatch match = root.match(head);
    return match.hasMatch() ? match.captured(1) : QString();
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

Kind KindOfContent(const QString& path) {
    const mUnZip::Look look = mUnZip::LookInto(path, QStringLiteral("Result.xml"), HeadBytes);
    if (look.names.contains(QStringLiteral("Arielle.xml"), Qt::CaseInsensitive)) return Kind::Current3DMark;
    if (!look.names.contains(QStringLiteral("Result.xml"), Qt::CaseInsensitive)) return Kind::Unknown;
    const QString head = HeadText(look.start);
    const QString root = RootName(head);
    if (root == QLatin1String("benchmark")) return Kind::Current3DMark;
    if (root == QLatin1String("benchmark_run")) return Kind::ThreeDMark11;
    if (root.isEmpty()) return Kind::Unknown;
    return head.contains(QLatin1String("PCMark")) ? Kind::PCMark : Kind::ThreeDMark;
}

Kind KindToRead(const QString& path) {
    const Kind named = KindOfName(path);
    // A file whose name is of no kind has no reader, whatever it holds.
    if (named == Kind::Unknown || named == Kind::Exported) return named;
    const Kind content = KindOfContent(path);
    if (content == Kind::Unknown) return named;
    const auto older = [](Kind kind) { return kind == Kind::ThreeDMark || kind == Kind::PCMark; };
    if (older(named) && older(content)) return named;
    return content;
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
