// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mFileObj.h"

#include "system/Prompts.h"
#include "system/mErrorAPI.h"
#include "system/mNumberFormat.h"

#include <sys/stat.h>

#include <cerrno>

namespace mFileObj {
namespace {

// Only "/" separates; a backslash is part of a name.
constexpr char16_t Separator = u'/';

}  // namespace

QString TrimAtNull(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    // A NUL takes precedence and the text before it is kept untrimmed: " ab" followed by NUL and
    // "cd" gives " ab".
    if (nul >= 0) return text.left(nul);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;
    return text.mid(begin, end - begin);
}

QByteArray NativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path.at(i).unicode();
        // A unit in U+DC80 to U+DCFF that does not follow a high surrogate stands for one raw
        // byte: U+DCE9 gives byte 0xE9.
        const bool escaped = unit >= 0xDC80 && unit <= 0xDCFF && (i == 0 || !path.at(i - 1).isHighSurrogate());
        if (escaped) {
            bytes += char(unit - 0xDC00);
            continue;
        }
        // The run up to the next escaped byte, as UTF-8.
        qsizetype end = i + 1;
        while (end < path.size()) {
            const char16_t next = path.at(end).unicode();
            if (next >= 0xDC80 && next <= 0xDCFF && !path.at(end - 1).isHighSurrogate()) break;
            ++end;
        }
        bytes += QStringView(path).mid(i, end - i).toUtf8();
        // The loop's ++i then moves to end, the next escaped unit.
        i = end - 1;
    }
    return bytes;
}

QString PathFromNative(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = data[i];
        // The length of a valid sequence starting here, or 0.
        qsizetype length = lead < 0x80                    ? 1
                           : lead >= 0xC2 && lead <= 0xDF ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        if (length > 1) {
            // A sequence cut short by the end of the bytes, or with a byte that is not 10xxxxxx
            // after the lead, is rejected.
            if (i + length > size) length = 0;
            for (qsizetype k = 1; length && k < length; ++k)
                if ((data[i + k] & 0xC0) != 0x80) length = 0;
            // No overlong forms, no surrogates, nothing above U+10FFFF.
            if (length == 3 && ((lead == 0xE0 && data[i + 1] < 0xA0) || (lead == 0xED && data[i + 1] >= 0xA0)))
                length = 0;
            if (length == 4 && ((lead == 0xF0 && data[i + 1] < 0x90) || (lead == 0xF4 && data[i + 1] >= 0x90)))
                length = 0;
        }
        if (length == 0) {
            // Only the lead byte is escaped and scanning resumes at the next byte, so C3 28
            // becomes U+DCC3 and "(".
            path += QChar(char16_t(0xDC00 + lead));
            ++i;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return path;
}

QString GetLongFileName(const QString& path) {
    // A NUL would cut the native path short and name another file, so such paths are refused.
    if (path.isEmpty() || path.contains(QChar(0))) return {};
    struct stat st {};
    if (stat(NativePath(path).constData(), &st) != 0) return {};
    return path;
}

QString GetFileName(const QString& path) {
    QString copy = path;
    // "/a/b/" gives "b"; but "a/" has no other separator and comes back whole as "a/", and "//"
    // gives the empty text.
    if (copy.endsWith(Separator)) copy.chop(1);
    const qsizetype last = copy.lastIndexOf(Separator);
    if (last < 0) return path;
    if (last == copy.size() - 1) return {};
    return copy.mid(last + 1);
}

QString GetFileBaseName(const QString& path) {
    // True for the empty text too, since zero blanks equals a length of zero.
    if (path.count(u' ') == path.size()) return {};  // empty, or blanks only
    const QString name = GetFileName(path);
    if (name.isEmpty()) return {};
    const qsizetype dot = name.lastIndexOf(u'.');
    // ".profile" gives the empty text and "a.tar.gz" gives "a.tar".
    return dot < 0 ? name : name.left(dot);
}

QString GetFileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype separator = path.lastIndexOf(Separator);
    // "dir.d/file" has its last separator after the dot and gives nothing; a trailing dot, as in
    // "a.", also gives nothing.
    if (dot < 0 || separator > dot || dot == path.size() - 1) return {};
    return path.mid(dot + 1);
}

bool SameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    // stat follows links, so a link and its target compare equal; either path failing stat gives
    // false.
    return !a.isEmpty() && !b.isEmpty() && stat(NativePath(a).constData(), &first) == 0 &&
           stat(NativePath(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool FileExists(const QString& path, bool warn) {
    if (path.isEmpty()) return false;
    struct stat st {};
    int error = ENOENT;
    if (!path.contains(QChar(0))) {
        if (stat(NativePath(path).constData(), &st) == 0) return true;
        // errno is read right after stat fails, before the warning code can change it; a path with
        // a NUL reports ENOENT.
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
    // All limits are in ten-thousandths, hence each is multiplied by Scale.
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
    // 5,242,880 bytes lies between 1 MiB and 1 GiB, divides by MiB to 5.0 and shows as "5 MB".
    return mNumberFormat::FormatNumber(count.toDouble() / divisor, 0) + QLatin1String(unit);
}

}  // namespace mFileObj
