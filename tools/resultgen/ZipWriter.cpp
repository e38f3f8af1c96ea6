// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZipWriter.h"

#include <zip.h>

#include <ctime>

namespace resultgen {

QString WriteZip(const QString& path, const std::vector<ZipMember>& members) {
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return QStringLiteral("cannot create %1 (libzip error %2)").arg(path).arg(error);

    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 0;
    date.tm_mday = 1;
    const time_t stamp = timegm(&date);

    for (const ZipMember& member : members) {
        zip_source_t* source = zip_source_buffer(archive, member.data.constData(), zip_uint64_t(member.data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, member.name.toUtf8().constData(), source,
                                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                         : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            const QString why = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            return why;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), member.store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        // libzip 1.7 derives the password check of traditional encryption from the current
        // time, not from a time set here: encrypted members keep the current time.
        if (!member.encrypt) zip_file_set_mtime(archive, zip_uint64_t(index), stamp, 0);
        if (member.encrypt && zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                                      member.password.constData()) != 0) {
            const QString why = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            return why;
        }
    }
    // The member data must stay alive until here: libzip reads it while closing.
    if (zip_close(archive) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return why;
    }
    return {};
}

}  // namespace resultgen
