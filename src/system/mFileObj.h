// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace mFileObj {

// A byte count as a fixed-point number with four decimal places (ten-thousandths of a byte),
// range about ±9.2 × 10^14 bytes.
struct ByteCount {
    qint64 tenThousandths = 0;

    static constexpr ByteCount Bytes(qint64 bytes) { return ByteCount{bytes * 10000}; }
    double toDouble() const { return static_cast<double>(tenThousandths) / 10000.0; }
};

// The text before the first NUL; without a NUL, the text with blanks trimmed at both ends.
QString TrimAtNull(const QString& text);

// The path exactly as passed when it names something that exists, else the empty text.
QString GetLongFileName(const QString& path);

// The last component of a path ("/" separates). One trailing separator is ignored; a path
// without a separator comes back unchanged.
QString GetFileName(const QString& path);

// GetFileName without its last extension; empty for an empty or blank path and for a name
// that begins with its only dot.
QString GetFileBaseName(const QString& path);

// The text after the last dot of the last component, as written; empty when there is none.
QString GetFileExtension(const QString& path);

// True when the path names an existing file or folder. When it does not and warn is true, a
// warning box shows the system's text for the error.
bool FileExists(const QString& path, bool warn);

// Whether two paths lead to one existing file (the same device and inode, through links).
bool SameFile(const QString& a, const QString& b);

// A path as the system takes it, and back. File names are bytes: one that is not valid UTF-8
// still names its file. PathFromNative keeps each byte that is not part of valid UTF-8 as a
// character of its own (U+DC80 to U+DCFF, which no valid text holds), and NativePath gives the
// same bytes back; every other path is plain UTF-8 both ways.
QByteArray NativePath(const QString& path);
QString PathFromNative(const QByteArray& bytes);

// The count as a whole number of bytes, KB, MB, GB or TB with the locale's digit grouping,
// rounded a half away from zero: 1,536 bytes is "2 KB", 1,048,576 is "1,024 KB".
QString FormatByteSize(ByteCount count);

}  // namespace mFileObj
