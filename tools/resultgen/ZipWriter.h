// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace resultgen {

struct ZipMember {
    QString name;  // stored name, folders included ("data/Result.xml")
    QByteArray data;
    bool store = false;    // true: no compression
    bool encrypt = false;  // traditional PKWARE encryption with `password`
    QByteArray password;
};

// Writes a ZIP archive with the members in order, every unencrypted entry dated 2026-01-01
// 00:00 so that the same members always give the same bytes. Answers an empty text or the reason it failed.
QString WriteZip(const QString& path, const std::vector<ZipMember>& members);

}  // namespace resultgen
