// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mFileObj.h"

#include "system/Prompts.h"
#include "system/mErrorAPI.h"
#include "system/mNumberFormat.h"

#include <sys/stat.h>

#include <cerrno>

namespace mFileObj {
namespace {

constexpr char16_t Separator = u'/';

}  // namespace

QString TrimAtNull(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) return text.left(nul);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;
    return text.mid(begin, end - begin);
}

QString GetLongFileName(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0))) return {};
    struct stat st {};
    if (stat(path.toLocal8Bit().constData(), &st) != 0) return {};
    return path;
}

QString GetFileName(const QString& path) {
    QString copy = path;
    if (copy.endsWith(Separator)) copy.chop(1);
    const qsizetype last = copy.lastIndexOf(Separator);
    if (last < 0) return path;
    if (last == copy.size() - 1) return {};
    return copy.mid(last + 1);
}

QString GetFileBaseName(const QString& path) {
    if (path.count(u' ') == path.size()) return {};  // empty, or blanks only
    const QString name = GetFileName(path);
    if (name.isEmpty()) return {};
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString GetFileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype separator = path.lastIndexOf(Separator);
    if (dot < 0 || separator > dot || dot == path.size() - 1) return {};
    return path.mid(dot + 1);
}

bool FileExists(const QString& path, bool warn) {
    if (path.isEmpty()) return false;
    struct stat st {};
    int error = ENOENT;
    if (!path.contains(QChar(0))) {
        if (stat(path.toLocal8Bit().constData(), &st) == 0) return true;
        error = errno;
    }
    if (warn) Prompts::ShowWarning(mErrorAPI::GetSystemErrorText(error));
    return false;
}

QString FormatByteSize(ByteCount count) {
    constexpr qint64 Scale = 10000;
    constexpr qint64 KiB = 1024;
    constexpr qint64 MiB = KiB * KiB;
    constexpr qint64 GiB = MiB * KiB;
    constexpr qint64 TiB = GiB * KiB;
    const qint64 c = count.tenThousandths;

    const char* unit = " TB";
    double divisor = double(TiB);
    if (c < KiB * Scale) {
        unit = " bytes";
        divisor = 1;
    } else if (c <= MiB * Scale) {
        unit = " KB";
        divisor = double(KiB);
    } else if (c < GiB * Scale) {
        // Counts between 1,073,741,823 and 1,073,741,824 bytes are megabytes too.
        unit = " MB";
        divisor = double(MiB);
    } else if (c <= (TiB - 1) * Scale) {
        unit = " GB";
        divisor = double(GiB);
    }
    return mNumberFormat::FormatNumber(count.toDouble() / divisor, 0) + QLatin1String(unit);
}

}  // namespace mFileObj
