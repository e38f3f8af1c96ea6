// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The two documents of a result archive, SI.xml and Result.xml, as our examples, tests and
// benchmarks write them. Every machine, maker and test name here is made up.
namespace resultgen {

// One Result element: name, value (mantissa with base, exp and unit), status, group.
struct ResultSpec {
    QString name;
    QString mantissa;
    QString unit;
    QString exp = QStringLiteral("0");
    QString status = QStringLiteral("0");
    QString group = QStringLiteral("-1");
    QString base = QStringLiteral("10");
};
QString ResultElement(const ResultSpec& result, const QString& extraChildren = {});

// A system-information document of a desktop machine; benchmarkName is the application name
// it records ("3DMark06 1.1.0", say).
QString SystemInfoXml(const QString& benchmarkName);

// The result documents of the bundled examples.
QString ThreeDMarkResultXml();
QString PCMarkResultXml();

// A 3DMark-style results document with `count` Result elements in groups of ten.
QByteArray GeneratedResultXml(int count);

// text as UTF-16 little-endian with a byte-order mark; the declaration is expected to say so.
QByteArray Utf16LE(const QString& text);

}  // namespace resultgen
