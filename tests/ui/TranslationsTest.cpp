// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer in another language: every text of its windows goes through a translation (shown
// by a translation that wraps each text in brackets), and captions still fit.
#include "TestSupport.h"
#include "controls/commandbar/CommandBar.h"
#include "system/AppInfo.h"
#include "ui/FormParts.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmOptions.h"
#include "ui/mAppMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

constexpr QChar Open = u'\u27E6', Close = u'\u27E7';

// Every text, wrapped: "⟦Open⟧". Placeholders and access keys stay inside.
class PseudoTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return Open + QString::fromUtf8(source) + Close;
    }
    bool isEmpty() const override { return false; }
};

bool Translated(const QString& text) { return text.contains(Open) && text.contains(Close); }
// No words: numbers, marks, separators.
bool Wordless(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

struct Found {
    QStringList unwrapped;  // "where: text"
    QStringList clipped;
    // Names that stay in every language: the program's and its maker's, the files shown, and
    // the units and statistics of monitoring columns.
    QStringList names;
    void Check(const QString& where, const QString& text) {
        if (text.isEmpty() || Wordless(text) || Translated(text)) return;
        // Addresses, and texts made of names alone (a title of a file name and the program's).
        if (text.contains(QLatin1String("://")) || text.contains(u'@')) return;
        QString rest = QString(text).remove(u'\n');
        for (const QString& name : names) rest.remove(name);
        if (Wordless(rest)) return;
        unwrapped << where + QStringLiteral(": ") + text;
    }
};

// The texts a window shows of its own: captions, labels, titles, headers, hints and tool tips.
// What a window shows of a file (the cells of its tables, the values beside the labels) is data.
void Walk(QWidget* window, const QSet<QWidget*>& data, Found& found) {
    const QString name = window->metaObject()->className();
    found.Check(name + QStringLiteral(" title"), window->windowTitle());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || data.contains(widget)) continue;
        const QString where = name + u'/' + widget->metaObject()->className();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->pixmap().isNull()) found.Check(where, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            found.Check(where, button->text());
            // A caption wrapped in two more marks still fits its button.
            if (!button->text().isEmpty() && button->width() < FormParts::CaptionWidth(button, button->text()))
                found.clipped << where + QStringLiteral(": %1 (%2 pixels wide, needs %3)")
                                             .arg(button->text())
                                             .arg(button->width())
                                             .arg(FormParts::CaptionWidth(button, button->text()));
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            found.Check(where, box->title());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            found.Check(where + QStringLiteral(" hint"), edit->placeholderText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) found.Check(where, tabs->tabText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            if (auto* table = qobject_cast<QHeaderView*>(widget); table) continue;
            for (int c = 0; c < view->model()->columnCount(); ++c)
                found.Check(where + QStringLiteral(" header"),
                            view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        }
        found.Check(where + QStringLiteral(" tip"), widget->toolTip());
    }
}

TEST(Translations, APseudoTranslationLeavesNoTextOfTheWindowsUnwrapped) {
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mAppMain::StartUpResult started = mAppMain::StartUp({EXAMPLES_DIR "/contoso-timespy.3dmark-result"});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    w.resize(900, 700);
    Found found;
    found.names = {AppInfo::Title(), AppInfo::MakerName(), QStringLiteral("contoso-timespy.3dmark-result"),
                   QStringLiteral("northwind-stress.3dmark-result")};

    // Menus and toolbar: every command's caption and tool tip (the recent files are file names).
    for (CommandBar* bar : w.MainBar) {
        cButtons buttons = bar->Buttons();
        for (int i = 1; i <= buttons.Count(); ++i) {
            const cButton button = buttons.Item(i);
            if (button.Key().startsWith(QLatin1String("FILE_RECENT"))) continue;
            found.Check(QStringLiteral("command ") + button.Key(), button.Caption());
            found.Check(QStringLiteral("command ") + button.Key() + QStringLiteral(" tip"), button.ToolTip());
        }
    }
    // The summary's values are the file's.
    const QSet<QWidget*> summary{w.lblModel, w.lblProcessor, w.lblMemory, w.lblGraphic, w.lblVRAM, w.lblOS, w.lblApp};
    Walk(&w, summary, found);

    w.ShowMonitoring();
    w.ShowDetails();
    w.ShowCompare({EXAMPLES_DIR "/contoso-timespy.3dmark-result", EXAMPLES_DIR "/northwind-stress.3dmark-result"});
    w.ShowLibrary();
    frmOptions options(&w);
    options.show();
    frmAbout about(&w);
    about.show();
    QTest::qWait(300);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &w && window->isVisible()) Walk(window, {}, found);

    EXPECT_TRUE(found.unwrapped.isEmpty()) << "not translated:\n" << found.unwrapped.join(u'\n').toStdString();
    EXPECT_TRUE(found.clipped.isEmpty()) << "clipped:\n" << found.clipped.join(u'\n').toStdString();
    QCoreApplication::removeTranslator(&pseudo);
}

}  // namespace
