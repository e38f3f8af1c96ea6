// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/Interruption.h"

#include <QString>

#include <optional>

// Writes a file so that it appears whole or not at all: the bytes go to a temporary file in
// the destination's folder, which replaces the destination only when every write, the flush to
// disk and the close have succeeded. Until then (and when anything fails, or the object is
// dropped without commit) an existing destination stays as it was and no temporary file is
// left. A destination that is a symbolic link is written where the link points. A replaced
// file keeps its permission bits, and its owner and group where the process may set them.
// When no temporary file may be made beside an existing destination (a folder the user may
// not write), the whole content is made in the program's temporary folder first and only then
// copied over the destination, which stays as it was until commit. A destination that is no
// regular file (a device, a pipe) is written directly, never replaced.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit();

    // The system's reason for the first failure, as text and as an errno code.
    QString errorString() const { return m_error; }
    int errorCode() const { return m_errorCode; }

private:
    bool Fail(int error);
    bool OpenInPlace();
    bool CopyInPlace();
    void Claim();
    void Discard();

    QString m_path;
    QByteArray m_target;
    QByteArray m_temp;  // locked while it is written; an interruption takes it away
    std::optional<Interruption::RemoveIfInterrupted> m_tempGuard;
    int m_fd = -1;
    bool m_inPlace = false;  // made in the temporary folder, copied over the destination at commit
    bool m_direct = false;   // written straight into a destination that is no regular file
    bool m_failed = false;
    QString m_error;
    int m_errorCode = 0;
};
