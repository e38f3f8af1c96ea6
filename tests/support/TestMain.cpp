// SPDX-License-Identifier: GPL-3.0-or-later
// Every test executable runs with English (United States) number and date formats and with a
// temporary folder of its own, so that tests never meet each other's files or the user's.
// Widget tests (TALLYVIEW_WIDGET_TESTS) get a QApplication, on the offscreen platform unless
// another is asked for.
#ifdef TALLYVIEW_WIDGET_TESTS
#include <QApplication>
#endif
#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QTemporaryDir temp;
    if (!temp.isValid()) return 1;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    // Settings the windows remember, and the desktop's recent files, go to this run's own
    // folder, never the user's.
    qputenv("XDG_CONFIG_HOME", (temp.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (temp.path() + "/data").toLocal8Bit());
    qputenv("LANG", "en_US.UTF-8");
#ifdef TALLYVIEW_WIDGET_TESTS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
#ifdef TALLYVIEW_WIDGET_TESTS
    // The English forms of counts ("1 run"), as the viewer installs them, where the program's
    // translations are built into the test.
    QTranslator english;
    if (english.load(QStringLiteral(":/translations/tallyview_en.qm"))) QCoreApplication::installTranslator(&english);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
