// SPDX-License-Identifier: GPL-3.0-or-later
// Every case of the W3C XML conformance suite's selection goes through the XML layer: a
// document that is not well-formed must load as an empty document, a well-formed one with its
// root element. The suite is not part of the repository; the test is skipped without it.
#include "reading/XmlDom.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString SuiteFolder() {
    const QByteArray fromEnvironment = qgetenv("TALLYVIEW_XMLCONF_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(XMLCONF_DIR) : QString::fromLocal8Bit(fromEnvironment);
}

TEST(XmlConformance, EveryCaseOfTheSuiteGetsItsVerdict) {
    if (SuiteFolder().isEmpty())
        GTEST_SKIP() << "no XML conformance suite given (set TALLYVIEW_XMLCONF_DIR to its folder)";
    const QDir suite(SuiteFolder());
    QFile cases(suite.filePath(QStringLiteral("cases.tsv")));
    if (!cases.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the XML conformance suite is not at " << suite.path().toStdString()
                     << " (set TALLYVIEW_XMLCONF_DIR to its folder)";
    cases.readLine();  // the header
    int accepted = 0, rejected = 0, checked = 0;
    while (!cases.atEnd()) {
        const QList<QByteArray> fields = cases.readLine().trimmed().split('\t');
        if (fields.size() < 2) continue;
        const QString path = suite.filePath(QString::fromUtf8(fields[0]));
        const bool expectAccept = fields[1] == "accept";
        XmlDocument document;
        const bool loaded = document.Load(path);
        const bool hasRoot = !document.IsEmpty();
        ++checked;
        if (expectAccept) {
            EXPECT_TRUE(loaded && hasRoot)
                << "well-formed but refused: " << fields[0].constData() << " (" << fields.value(3).constData() << ")";
            accepted += loaded && hasRoot;
        } else {
            EXPECT_FALSE(loaded || hasRoot)
                << "not well-formed but read: " << fields[0].constData() << " (" << fields.value(3).constData() << ")";
            rejected += !loaded && !hasRoot;
        }
    }
    EXPECT_GT(checked, 0);
    std::printf("%d cases: %d well-formed read, %d not well-formed refused\n", checked, accepted, rejected);
}

}  // namespace
