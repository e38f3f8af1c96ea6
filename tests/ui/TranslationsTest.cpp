// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer in another language: every text of its windows goes through a translation (shown
// by a translation that wraps each text in brackets), captions still fit, and every language
// is whole: each text translated with its placeholders and access keys.
#include "TestSupport.h"
#include "app/Languages.h"
#include "app/mAppCommon.h"
#include "controls/commandbar/CommandBar.h"
#include "output/mAppWriteData.h"
#include "output/mAppWriteMark.h"
#include "system/AppInfo.h"
#include "ui/FormParts.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "ui/frmCompare.h"
#include "ui/frmMain.h"
#include "ui/frmMonitoring.h"
#include "ui/frmOptions.h"
#include "ui/frmSystemDetails.h"
#include "ui/mAppCommandBar.h"
#include "ui/mAppMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

constexpr QChar Open = u'\u27E6', Close = u'\u27E7';

// Every text, wrapped and its Latin letters accented: "⟦Ôṗêñ⟧". Placeholders keep their form, so
// what fills them shows plain: a name the program made and forgot to translate stands out.
class PseudoTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString key = QString::fromUtf8(context) + u'\x1f' + QString::fromUtf8(source);
        // The names made for what a file holds are looked up by their text, a file's own names
        // among them: those it does not hold it leaves, as a translation does.
        if (qstrncmp(context, "Shown", 5) == 0 && !held.contains(key)) return {};
        asked.insert(key);
        static const QString lower = QStringLiteral("áƀçđêƒĝĥîĵķłṁñôṗʠŕšŧûṽŵẋýž");
        static const QString upper = QStringLiteral("ÁƁÇĐÊƑĜĤÎĴĶŁṀÑÔṖɊŔŠŦÛṼŴẊÝŽ");
        const QString text = QString::fromUtf8(source);
        QString shown = Open;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'%') {  // %1, %n, %L1, %Ln as they are
                shown += c;
                if (i + 1 < text.size() && text[i + 1] == u'L') shown += text[++i];
                while (i + 1 < text.size() && (text[i + 1].isDigit() || text[i + 1] == u'n')) shown += text[++i];
            } else if (c >= u'a' && c <= u'z') {
                shown += lower[c.unicode() - u'a'];
            } else if (c >= u'A' && c <= u'Z') {
                shown += upper[c.unicode() - u'A'];
            } else {
                shown += c;
            }
        }
        return shown + Close;
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> asked;  // context and text of every text asked for
    QSet<QString> held;           // those a translation holds
};

struct Message {
    QString context, source, type;
    bool numerus = false;
    QStringList forms;  // the translation, or each plural form
};

// An element's text; a character XML cannot hold is written as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            bool ok = false;
            const uint code = xml.attributes().value(QLatin1String("value")).mid(1).toUInt(&ok, 16);
            if (ok) text += QChar(char16_t(code));
        } else if (xml.isEndElement() && xml.name() != QLatin1String("byte")) {
            break;
        }
    }
    return text;
}

std::vector<Message> ReadTs(const QString& path, QString* error) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = ReadText(xml);
        } else if (name == QLatin1String("message")) {
            message = {context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        } else if (name == QLatin1String("source")) {
            message.source = ReadText(xml);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus) {
                message.forms << ReadText(xml);
            } else {
                while (xml.readNextStartElement()) message.forms << ReadText(xml);
            }
            messages.push_back(message);
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

// Translated: no plain Latin letter left (the names below aside).
bool Translated(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128 && c.isLetter(); });
}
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
        if (text.isEmpty() || Wordless(text)) return;
        // Addresses, and names (a title of a file name and the program's).
        if (text.contains(QLatin1String("://")) || text.contains(u'@')) return;
        QString rest = QString(text).remove(u'\n');
        for (const QString& name : names) rest.remove(name);
        if (Translated(rest)) return;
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

// The texts the German translation holds, as "context\x1ftext".
QSet<QString> HeldTexts() {
    QString error;
    QSet<QString> held;
    for (const Message& m : ReadTs(QStringLiteral(TRANSLATIONS_DIR "/tallyview_de.ts"), &error))
        held.insert(m.context + u'\x1f' + m.source);
    EXPECT_EQ(error, "");
    return held;
}

TEST(Translations, APseudoTranslationLeavesNoTextOfTheWindowsUnwrapped) {
    const QSet<QString> held = HeldTexts();
    PseudoTranslator pseudo;
    pseudo.held = held;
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
    // Every text the windows asked for is one the translations hold: a text the reader of the
    // sources cannot see (made at run time, or written so that it reads it otherwise) is not.
    QStringList missing;
    for (const QString& text : std::as_const(pseudo.asked))
        if (!text.startsWith(u'Q') && !held.contains(text))  // Qt's own texts are Qt's translations'
            missing << text.section(u'\x1f', 0, 0) + QStringLiteral(": ") + text.section(u'\x1f', 1);
    EXPECT_TRUE(missing.isEmpty()) << "asked for, not in the translations:\n" << missing.join(u'\n').toStdString();
    EXPECT_TRUE(found.clipped.isEmpty()) << "clipped:\n" << found.clipped.join(u'\n').toStdString();
    QCoreApplication::removeTranslator(&pseudo);
}

// In every language, with its own fonts (CJK ones for Chinese and Japanese), every button of every
// window shows its whole caption.
TEST(Translations, EveryLanguageFitsTheButtonsOfEveryWindow) {
    for (const QString& language : Languages::Available()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations/tallyview_") + language)) << language.toStdString();
        QCoreApplication::installTranslator(&translator);
        RecordingPrompts prompts;
        RecordingLauncher launcher;
        Found found;
        {
            // A first start in that language: the window as wide as its toolbar wants.
            AppInfo::Settings().remove(QStringLiteral("main/geometry"));
            mAppMain::StartUpResult started = mAppMain::StartUp({EXAMPLES_DIR "/contoso-timespy.3dmark-result"});
            ASSERT_TRUE(started.window);
            frmMain& w = *started.window;
            // Every button of the toolbar shows (the bar hides what does not fit, from the last).
            const std::optional<cCommandBar> toolbar = w.MainBar[1]->Toolbar();
            ASSERT_TRUE(toolbar);
            const cCommandBarButtons tools = toolbar->Buttons();
            for (int i = 1; i <= tools.Count(); ++i) {
                if (!tools.Item(i).Visible()) continue;
                EXPECT_FALSE(w.MainBar[1]->ButtonRect(tools.Item(i).Key()).isEmpty())
                    << language.toStdString() << ": " << tools.Item(i).Key().toStdString();
            }
            w.ShowMonitoring();
            w.ShowDetails();
            w.ShowCompare(
                {EXAMPLES_DIR "/contoso-timespy.3dmark-result", EXAMPLES_DIR "/northwind-stress.3dmark-result"});
            w.ShowLibrary();
            frmOptions options(&w);
            options.show();
            frmAbout about(&w);
            about.show();
            QTest::qWait(200);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible()) Walk(window, {}, found);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != &w) window->close();
        }
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(found.clipped.isEmpty()) << language.toStdString() << ", clipped:\n"
                                             << found.clipped.join(u'\n').toStdString();
    }
}

// The names this program makes for what the newer files hold: every row of the results list, the
// series of monitoring, the lines of the system details and of the compare window are in the
// window's language, but for the benchmark's own names and what the file names itself.
TEST(Translations, TheNamesMadeForAFilesResultsAreInTheWindowsLanguage) {
    PseudoTranslator pseudo;
    pseudo.held = HeldTexts();
    QCoreApplication::installTranslator(&pseudo);
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    mAppMain::StartUpResult started = mAppMain::StartUp({});
    ASSERT_TRUE(started.window);
    frmMain& w = *started.window;
    Found found;
    // Benchmarks, tests, traces and units keep the names users know; the devices are the file's.
    found.names = {QStringLiteral("3DMark score"), QStringLiteral("3DMark 11 Performance"), QStringLiteral("Time Spy"),
                   QStringLiteral("Steel Nomad Stress Test"), QStringLiteral("Storage"), QStringLiteral("CPU Profile"),
                   QStringLiteral("Max threads"), QStringLiteral("Graphics test"), QStringLiteral("Physics test"),
                   QStringLiteral("Combined test"), QStringLiteral("CPU test"), QStringLiteral("threads"),
                   QStringLiteral("thread"), QStringLiteral("Battlefield V load"),
                   QStringLiteral("Call of Duty Black Ops 4 load"), QStringLiteral("Overwatch load"),
                   QStringLiteral("OBS video recording"), QStringLiteral("The Outer Worlds install"),
                   QStringLiteral("The Outer Worlds save"), QStringLiteral("CS:GO folder copy"), QStringLiteral("FPS"),
                   QStringLiteral("MHz"), QStringLiteral("MB/s"),
                   QStringLiteral("\u00B0"
                                  "C"),
                   QStringLiteral("(W)"), QStringLiteral("(MB)"), QStringLiteral("GPU"), QStringLiteral("CPU"),
                   QStringLiteral("BIOS"),
                   // The drive's sensors as the file names them.
                   QStringLiteral("Read Rate"), QStringLiteral("Assembly")};
    const QStringList files = {
        QStringLiteral("contoso-timespy.3dmark-result"), QStringLiteral("northwind-stress.3dmark-result"),
        QStringLiteral("contoso-storage.3dmark-result"), QStringLiteral("tailspin-cpuprofile.3dmark-result"),
        QStringLiteral("fabrikam-desktop.3dmark-11-result")};
    for (const QString& file : files) {
        const QString path = QStringLiteral(EXAMPLES_DIR "/") + file;
        ASSERT_TRUE(mAppCommon::OpenResultFile(path, false, w, [&](bool opened) { w.PublishDocument(opened); }))
            << file.toStdString();
        ASSERT_GT(w.rowCount(), 0);
        for (int row = 0; row < w.rowCount(); ++row) {
            found.Check(file + QStringLiteral(" row"), w.shownText(row, RowText::Name));
            EXPECT_FALSE(w.rowName(row).contains(Open)) << w.rowName(row).toStdString();
        }
        if (file == files.first()) {
            // CSV and JSON keep the English the rows are made in; the text report is for people.
            // The window and the document it publishes (the PDF, printing and exports take that).
            for (const ShownDocument* shown :
                 {static_cast<const ShownDocument*>(&w), static_cast<const ShownDocument*>(&w.CurrentDocument())}) {
                const QByteArray csv = mAppWriteData::DocumentBytes(*shown, path, mAppWriteData::Format::Csv);
                EXPECT_TRUE(csv.contains("Graphics score")) << csv.constData();
                EXPECT_FALSE(csv.contains("\u27E6")) << csv.constData();
                EXPECT_FALSE(
                    mAppWriteData::DocumentBytes(*shown, path, mAppWriteData::Format::Json).contains("\u27E6"));
                const QString report = mAppWriteMark::BuildReport(*shown, QDateTime::currentDateTime());
                EXPECT_FALSE(report.contains(QLatin1String("Graphics score"))) << report.toStdString();
                EXPECT_TRUE(report.contains(Open)) << report.toStdString();
            }
        }
    }
    // The details and monitoring of the last current file: the devices' own names are the file's.
    ASSERT_TRUE(mAppCommon::OpenResultFile(QStringLiteral(EXAMPLES_DIR "/northwind-stress.3dmark-result"), false, w,
                                           [&](bool opened) { w.PublishDocument(opened); }));
    w.ShowDetails();
    for (QTreeWidgetItemIterator it(w.DetailsWindow()->Lines()); *it; ++it)
        found.Check(QStringLiteral("details"), (*it)->text(0));
    w.ShowMonitoring();
    for (QTreeWidgetItemIterator it(w.MonitoringWindow()->SeriesList()); *it; ++it)
        if ((*it)->parent()) found.Check(QStringLiteral("monitoring"), (*it)->text(0));
    w.ShowCompare({EXAMPLES_DIR "/contoso-timespy.3dmark-result", EXAMPLES_DIR "/northwind-stress.3dmark-result"});
    QTableWidget* grid = w.CompareWindow()->Grid();
    for (int line = 0; line < grid->rowCount(); ++line)
        if (grid->verticalHeaderItem(line))
            found.Check(QStringLiteral("compare"), grid->verticalHeaderItem(line)->text());
    EXPECT_TRUE(found.unwrapped.isEmpty()) << "not translated:\n" << found.unwrapped.join(u'\n').toStdString();
    QCoreApplication::removeTranslator(&pseudo);
}

// %1 to %99, %n and %Ln, sorted: the same in a translation as in its source.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(L?n|[1-9][0-9]?)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) found << match.next().captured();
    found.sort();
    return found;
}

// The access key of a caption: the letter after its one "&" ("&&" is an ampersand).
QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}
int AccessKeys(const QString& text) { return int(text.count(u'&') - 2 * text.count(QLatin1String("&&"))); }

TEST(Translations, EveryLanguageIsWholeWithItsPlaceholdersAndAccessKeys) {
    const QStringList languages = QStringList{QStringLiteral("en")} + Languages::Available();
    for (const QString& language : languages) {
        QString error;
        const std::vector<Message> messages =
            ReadTs(QStringLiteral(TRANSLATIONS_DIR "/tallyview_%1.ts").arg(language), &error);
        ASSERT_EQ(error, "") << language.toStdString();
        ASSERT_FALSE(messages.empty()) << language.toStdString();
        QStringList faults;
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
            // English needs its forms of counts alone; the source is the rest.
            if (language == QLatin1String("en") && !m.numerus) continue;
            if (!m.type.isEmpty()) {
                faults << where + m.type;
                continue;
            }
            for (const QString& form : m.forms) {
                if (form.isEmpty()) faults << where + QStringLiteral("empty");
                if (Placeholders(form) != Placeholders(m.source))
                    faults << where + QStringLiteral("placeholders of \"%1\"").arg(form);
                if (AccessKeys(form) != AccessKeys(m.source))
                    faults << where + QStringLiteral("access keys of \"%1\"").arg(form);
            }
        }
        // Within a menu, each caption its own access key.
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations/tallyview_%1.qm").arg(language)))
            << language.toStdString();
        for (const std::vector<const char*>& menu : mAppCommandBar::MenuCaptions()) {
            QHash<QChar, QString> taken;
            for (const char* caption : menu) {
                QString shown = translator.translate("mAppCommandBar", caption);
                if (shown.isEmpty()) shown = QString::fromUtf8(caption);
                const QChar key = AccessKey(shown);
                if (key.isNull()) continue;
                if (taken.contains(key))
                    faults << QStringLiteral("menu: \"%1\" and \"%2\" share %3").arg(taken[key], shown, key);
                taken.insert(key, shown);
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ":\n" << faults.join(u'\n').toStdString();
    }
}

}  // namespace
