// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mAppCommandBar.h"

#include "app/RecentFiles.h"
#include "app/mAppCommon.h"
#include "app/mAppSupport.h"
#include "controls/ControlError.h"
#include "controls/VirtualKeys.h"
#include "controls/commandbar/CommandBar.h"
#include "output/mAppWriteMark.h"
#include "printing/Printing.h"
#include "printing/ReportPdf.h"
#include "reading/Monitoring.h"
#include "system/AppInfo.h"
#include "system/mFileDialog.h"
#include "system/mShellObj.h"
#include "ui/FormParts.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmOptions.h"
#include "ui/mHTMLHelp.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <vector>

namespace mAppCommandBar {

// Builds and maintains the main window's menu bar, menus and toolbar from two static tables:
// Commands, which gives each button its caption, picture, shortcut, handler and the state it
// needs, and Bars, which lists by key the buttons of each menu and of the toolbar. The image list
// is made first because the buttons' picture numbers index into it. CreateCommandButtons adds
// every command to the first command bar's button collection and then makes each bar from those
// buttons, so every key in Bars must be a command key. Later calls find buttons by the same keys:
// RunCommand runs a handler, UpdateCommandState and SetReadingCommands switch buttons by their
// needs, and UpdateRecentFiles fills the recent-file slots.
void BuildCommandBars(frmMain& form) {
    CreateCommandImageList(form);
    CreateCommandButtons(form);
}

void CreateCommandImageList(frmMain& form) {
    cImageList& images = form.CommandImages;
    // Pictures are 16 by 16 pixels at 24 bits; the list is created before anything is added to it.
    images.setIconSizeX(16);
    images.setIconSizeY(16);
    images.setColourDepth(24);
    images.Create();
    // The picture numbers in Commands, 0 to 7, index the pictures added here.
    images.AddFromHandle(form.imgMainBar->pixmap().toImage(), cImageList::Bitmap, QString(), OleColors::Default,
                         QString());
    // Sharp at 1.5 and 2 times the scale and beyond, not the small pictures blown up.
    for (const char* sharper : {":/images/commands-32.png", ":/images/commands-48.png"})
        images.AddSharperLater([sharper] { return FormParts::PngPicture(QString::fromLatin1(sharper)); });
}

namespace {

using VirtualKeys::Ctrl;
using VirtualKeys::Letter;
using VirtualKeys::Shift;
// For a shortcut without Ctrl, as F1 for Help Contents.
constexpr int NoModifier = 0;
// A button with no picture.
constexpr int NoPicture = -1;
// A button with no shortcut.
constexpr int NoKey = 0;
constexpr int F1 = VirtualKeys::F1;

enum class Toolbar { Default, Caption, NoCaption };  // the caption beside the picture on the toolbar

// What a command does; menus and separators do nothing themselves.
using Handler = void (*)(frmMain&);

// When a command can be used: always, not while a file is read, or with a document shown (one
// with system details, one of the kind that holds monitoring).
enum class Needs { Nothing, NoReading, Document, Details, Monitoring };

// Captions and tool tips are the untranslated texts, translated where they are shown.
struct Command {
    // Find returns the first command with a key, so a second entry with the same key is never
    // reached.
    const char* key;
    // Empty for separators and recent-file slots; UpdateRecentFiles sets the slots' captions.
    const char* caption;
    // Null for menus and separators; RunCommand returns false for them and CommandKeys leaves them
    // out.
    Handler run = nullptr;
    int picture = NoPicture;  // in the command image list
    int style = CommandBar::Normal;
    const char* toolTip = nullptr;
    int shortcut = NoKey;  // a virtual-key code
    // Defaults to Ctrl, so a letter alone means Ctrl plus that letter: FILE_OPEN is Ctrl+O,
    // FILE_COMPARE sets Ctrl|Shift for Ctrl+Shift+O, HELP_CONTENTS needs NoModifier for plain F1,
    // while HELP_ONLINE keeps Ctrl for Ctrl+F1.
    int modifier = Ctrl;
    Toolbar toolbar = Toolbar::Default;
    // Document, Details and Monitoring start disabled until UpdateCommandState runs; NoReading
    // starts enabled, and SetReadingCommands switches every command that needs anything.
    Needs needs = Needs::Nothing;
};

void OpenFile(frmMain& form, bool newWindow) {
    // No path is passed, only whether to use a new window; the callback tells the window whether a
    // document was opened.
    mAppCommon::OpenResultFile(QString(), newWindow, form, [&form](bool opened) { form.PublishDocument(opened); });
}

}  // namespace

void OpenFiles(frmMain& form, const QStringList& files) {
    // An empty list does nothing.
    if (files.isEmpty()) return;
    // Several at once are there to be compared.
    if (files.size() > 1) {
        form.ShowCompare(files);
        return;
    }
    // A single file opens in this window, not a new one.
    mAppCommon::OpenResultFile(files[0], false, form, [&form](bool opened) { form.PublishDocument(opened); });
}

namespace {

// Export offers PDF besides the text report, CSV and JSON: the results with the charts.
void ExportDocument(frmMain& form) {
    // The PDF writer reads the monitoring data of the current document's path and devices and
    // hands it, with the document, to ReportPdf; the second callback shows a text in the window's
    // note.
    const mAppWriteMark::ExportFormat pdf{QStringLiteral("PDF (*.pdf)|*.pdf"), QStringLiteral(".pdf"),
                                          [&form](const QString& path) {
                                              const Document& document = form.CurrentDocument();
                                              const Monitoring::Data monitoring =
                                                  Monitoring::Read(document.path, document.devices());
                                              return ReportPdf::Write(path, document, &monitoring);
                                          },
                                          [&form](const QString& text) { form.ShowNote(text); }};
    // The format object lives until ExportResult returns, so its lambdas, which capture form by
    // reference, stay usable for the whole call.
    mAppWriteMark::ExportResult(QString(), form, &pdf);
}

// The recent file of that place in the list; one gone since the menu was shown says so.
template <int Index>
void Recent(frmMain& form) {
    const QStringList files = RecentFiles::List();
    // The list is read again at the click, so a slot past its current length does nothing;
    // Recent<5> with four files is ignored.
    if (Index < files.size()) OpenFiles(form, {files[Index]});
}

void ShowOptions(frmMain& form) {
    // Modal, with the main window as owner; exec returns when the dialog closes.
    frmOptions options(&form);
    options.exec();
}

void ShowTopic(const char* page) { mHTMLHelp::ShowHelpTopic(QString::fromLatin1(page)); }

// A caption or tool tip of the table in the user's language; "%1" in it is the program's title.
QString Shown(const char* text) {
    // Null or empty texts, as for separators and recent slots, give an empty string without a
    // lookup.
    if (!text || !*text) return {};
    // The context must match the one given to QT_TRANSLATE_NOOP in the tables, or no translation
    // is found.
    const QString shown = QCoreApplication::translate("mAppCommandBar", text);
    // "Exit %1" becomes "Exit " followed by the program's title; texts without "%1" are left as
    // translated.
    return shown.contains(QLatin1String("%1")) ? shown.arg(AppInfo::Title()) : shown;
}

// Every button of the window, in creation order, with what it does.
const std::vector<Command>& Commands() {
    constexpr int Separator = CommandBar::Separator;
    // Built once on the first call, so the pointers Find returns stay valid; the order here is the
    // order buttons are added and the order of SetReadingCommands' state vector.
    static const std::vector<Command> commands = {
        //: a menu of the menu bar; the spaces around it are its margins
        {.key = "FILE", .caption = QT_TRANSLATE_NOOP("mAppCommandBar", " &File "), .toolbar = Toolbar::Caption},
        //: a menu of the menu bar; the spaces around it are its margins
        {.key = "TOOLS", .caption = QT_TRANSLATE_NOOP("mAppCommandBar", " &Tools "), .toolbar = Toolbar::Caption},
        //: a menu of the menu bar; the spaces around it are its margins
        {.key = "VIEW", .caption = QT_TRANSLATE_NOOP("mAppCommandBar", " &View "), .toolbar = Toolbar::Caption},
        //: a menu of the menu bar; the spaces around it are its margins
        {.key = "HELP", .caption = QT_TRANSLATE_NOOP("mAppCommandBar", " &Help "), .toolbar = Toolbar::Caption},
        {.key = "FILE_OPEN",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Open\u2026"),
         .run = [](frmMain& form) { OpenFile(form, false); },
         .picture = 0,
         //: a verb: open a result file
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Open"),
         .shortcut = Letter('O'),
         .toolbar = Toolbar::Caption,
         .needs = Needs::NoReading},
        {.key = "FILE_OPENWIN",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "Open in &New Window\u2026"),
         .run = [](frmMain& form) { OpenFile(form, true); },
         .picture = 1,
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Open in New Window"),
         .shortcut = Letter('N'),
         .toolbar = Toolbar::NoCaption},
        {.key = "FILE_CLOSE",
         //: a verb: close the result file shown
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Close"),
         .run = [](frmMain& form) { form.CloseDocument(); },
         //: a verb: close the result file shown
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Close"),
         .shortcut = Letter('W'),
         .needs = Needs::Document},
        {.key = "FILE_SAVEAS",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "Save &As\u2026"),
         .run = [](frmMain& form) { mAppWriteMark::SaveResultAs(form); },
         .picture = 2,
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Save As"),
         .shortcut = Letter('S'),
         .toolbar = Toolbar::NoCaption,
         .needs = Needs::Document},
        {.key = "FILE_EXPORT",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Export\u2026"),
         .run = ExportDocument,
         .picture = 3,
         //: a verb: export the result file shown
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Export"),
         .shortcut = Letter('E'),
         .toolbar = Toolbar::Caption,
         .needs = Needs::Document},
        {.key = "FILE_PRINT",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Print\u2026"),
         .run = [](frmMain& form) { Printing::PrintResult(form); },
         .picture = 4,
         //: a verb: print the result file shown
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Print"),
         .shortcut = Letter('P'),
         .toolbar = Toolbar::Caption,
         .needs = Needs::Document},
        {.key = "FILE_EXIT",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "E&xit"),
         .run = [](frmMain& form) { form.close(); },
         //: %1 is the program's name
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Exit %1"),
         .shortcut = Letter('Q')},
        {.key = "FILE_SEP1", .caption = "", .style = Separator},
        {.key = "FILE_SEP2", .caption = "", .style = Separator},
        {.key = "FILE_SEP3", .caption = "", .style = Separator},
        {.key = "FILE_RECENT1", .caption = "", .run = Recent<0>},
        {.key = "FILE_RECENT2", .caption = "", .run = Recent<1>},
        {.key = "FILE_RECENT3", .caption = "", .run = Recent<2>},
        {.key = "FILE_RECENT4", .caption = "", .run = Recent<3>},
        {.key = "FILE_RECENT5", .caption = "", .run = Recent<4>},
        {.key = "FILE_RECENT6", .caption = "", .run = Recent<5>},
        {.key = "FILE_RECENT7", .caption = "", .run = Recent<6>},
        {.key = "FILE_RECENT8", .caption = "", .run = Recent<7>},
        {.key = "FILE_RECENT_CLEAR",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "C&lear Recent Files"),
         .run =
             [](frmMain& form) {
                 RecentFiles::Clear();
                 // Refreshed at once, so the slots, Clear and the separator before Exit all hide.
                 UpdateRecentFiles(form);
             }},
        {.key = "FILE_SEP4", .caption = "", .style = Separator},
        {.key = "TOOLS_OPTIONS",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Options\u2026"),
         .run = ShowOptions,
         .picture = 5,
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Options"),
         .toolbar = Toolbar::Caption},
        {.key = "VIEW_MONITORING",
         //: the window of what was measured during a run
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Monitoring"),
         .run = [](frmMain& form) { form.ShowMonitoring(); },
         .picture = 7,
         //: the window of what was measured during a run
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Monitoring"),
         .shortcut = Letter('M'),
         .toolbar = Toolbar::Caption,
         .needs = Needs::Monitoring},
        {.key = "FILE_COMPARE",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "Co&mpare\u2026"),
         .run =
             [](frmMain& form) {
                 // Several result files can be chosen; an empty list shows nothing.
                 const QStringList files = mFileDialog::ShowOpenFilesDialog(
                     mAppCommon::ResultFileFilter(), QCoreApplication::translate("mAppCommandBar", "Compare"));
                 if (!files.isEmpty()) form.ShowCompare(files);
             },
         //: a verb: show runs side by side
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Compare"),
         .shortcut = Letter('O'),
         .modifier = Ctrl | Shift},
        {.key = "VIEW_DETAILS",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "System &Details"),
         .run = [](frmMain& form) { form.ShowDetails(); },
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "System Details"),
         .shortcut = Letter('I'),
         .needs = Needs::Details},
        {.key = "VIEW_LIBRARY",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Library"),
         .run = [](frmMain& form) { form.ShowLibrary(); },
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Library: every run of your folders"),
         .shortcut = Letter('L')},
        {.key = "HELP_CONTENTS",
         //: the help's table of contents
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Contents"),
         .run = [](frmMain&) { mHTMLHelp::ShowHelpContents(); },
         .picture = 6,
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Help Contents"),
         .shortcut = F1,
         .modifier = NoModifier},
        {.key = "HELP_SEARCH",
         //: a verb: search the help
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Search"),
         .run = [](frmMain&) { mHTMLHelp::ShowHelpSearch(); }},
        {.key = "HELP_ONLINE",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Online Help\u2026"),
         .run =
             [](frmMain&) {
                 // Opens the program's online help address through the shell.
                 mShellObj::ShellOpen(AppInfo::OnlineHelp(), QString(), QString(), mShellObj::SW_SHOWNORMAL);
             },
         .toolTip = QT_TRANSLATE_NOOP("mAppCommandBar", "Online Help"),
         .shortcut = F1},
        {.key = "HELP_SEP1", .caption = "", .style = Separator},
        {.key = "HELP_SUPPORT",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "Support and &Questions"),
         .run = [](frmMain&) { ShowTopic("support_questions.htm"); }},
        {.key = "HELP_FEEDBACK",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "Send &Feedback\u2026"),
         .run = [](frmMain&) { mAppSupport::SendFeedbackMail(); }},
        {.key = "HELP_SEP2", .caption = "", .style = Separator},
        {.key = "HELP_LICENSE",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&License Agreement"),
         .run = [](frmMain&) { ShowTopic("info_eula.htm"); }},
        {.key = "HELP_REGISTER",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&Registration\u2026"),
         .run = [](frmMain&) { mAppSupport::ShowFreewareNotice(); }},
        {.key = "HELP_DONATE",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "Do&nate\u2026"),
         .run = [](frmMain&) { mAppSupport::ShowDonatePage(); }},
        {.key = "HELP_SEP3", .caption = "", .style = Separator},
        {.key = "HELP_CREDITS",
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "Ac&knowladgements"),
         .run = [](frmMain&) { ShowTopic("intro_credits.htm"); }},
        {.key = "HELP_ABOUT",
         //: %1 is the program's name
         .caption = QT_TRANSLATE_NOOP("mAppCommandBar", "&About %1"),
         .run = [](frmMain& form) { ShowAboutBox(&form); }},
        {.key = "TB_SEP1", .caption = "", .style = Separator},
        {.key = "TB_SEP2", .caption = "", .style = Separator},
    };
    return commands;
}

const Command* Find(const QString& key) {
    for (const Command& command : Commands())
        if (key == QLatin1String(command.key)) return &command;
    // nullptr for a key not in the table.
    return nullptr;
}

// The keys of the menus and the toolbar; each must be a command of the table.
struct Bar {
    const char* key;
    const char* title;
    const char* opener;  // the button whose menu this is, or none
    std::vector<const char*> keys;
};

const std::vector<Bar>& Bars() {
    // Each key listed must be in Commands and each opener a menu command, since
    // CreateCommandButtons looks them all up by key; only MENU has a title.
    static const std::vector<Bar> bars = {
        //: the menu bar's name, in the list its overflow button shows
        {"MENU", QT_TRANSLATE_NOOP("mAppCommandBar", "Menu"), nullptr, {"FILE", "VIEW", "TOOLS", "HELP"}},
        {"FILEMENU", "", "FILE", {"FILE_OPEN",    "FILE_OPENWIN", "FILE_COMPARE", "FILE_CLOSE",        "FILE_SEP1",
                                  "FILE_SAVEAS",  "FILE_EXPORT",  "FILE_SEP2",    "FILE_PRINT",        "FILE_SEP3",
                                  "FILE_RECENT1", "FILE_RECENT2", "FILE_RECENT3", "FILE_RECENT4",      "FILE_RECENT5",
                                  "FILE_RECENT6", "FILE_RECENT7", "FILE_RECENT8", "FILE_RECENT_CLEAR", "FILE_SEP4",
                                  "FILE_EXIT"}},
        {"VIEWMENU", "", "VIEW", {"VIEW_MONITORING", "VIEW_DETAILS", "VIEW_LIBRARY"}},
        {"TOOLSMENU", "", "TOOLS", {"TOOLS_OPTIONS"}},
        {"HELPMENU",
         "",
         "HELP",
         {"HELP_CONTENTS", "HELP_SEARCH", "HELP_ONLINE", "HELP_SEP1", "HELP_SUPPORT", "HELP_FEEDBACK", "HELP_SEP2",
          "HELP_LICENSE", "HELP_REGISTER", "HELP_DONATE", "HELP_SEP3", "HELP_CREDITS", "HELP_ABOUT"}},
        {"TOOLBAR",
         "",
         nullptr,
         {"FILE_OPEN", "FILE_OPENWIN", "TB_SEP1", "FILE_EXPORT", "FILE_PRINT", "TB_SEP2", "VIEW_MONITORING",
          "TOOLS_OPTIONS", "HELP_CONTENTS"}},
    };
    return bars;
}

}  // namespace

std::vector<std::vector<const char*>> MenuCaptions() {
    std::vector<std::vector<const char*>> menus;
    for (const Bar& bar : Bars()) {
        // Skips TOOLBAR, the only bar besides MENU with no opener.
        if (bar.opener == nullptr && QLatin1String(bar.key) != QLatin1String("MENU")) continue;  // the toolbar
        std::vector<const char*> captions;
        for (const char* key : bar.keys)
            if (const Command* command = Find(QLatin1String(key)); command && command->caption && *command->caption)
                captions.push_back(command->caption);
        // One list per menu, in the order of Bars: the menu bar, then File, View, Tools and Help.
        menus.push_back(std::move(captions));
    }
    return menus;
}

void CreateCommandButtons(frmMain& form) {
    // Every bar shares the one image list, in menus and on toolbars.
    for (CommandBar* bar : form.MainBar) {
        bar->setMenuImageList(form.CommandImages.hIml());
        bar->setToolbarImageList(form.CommandImages.hIml());
    }
    CommandBar* first = form.MainBar[0];
    cButtons buttons = first->Buttons();
    for (const Command& command : Commands()) {
        // Buttons live in the first bar's collection, in table order; the bars made below only
        // refer to them.
        cButton button = buttons.Add(QString::fromLatin1(command.key), command.picture, Shown(command.caption),
                                     command.style, Shown(command.toolTip), command.shortcut, command.modifier);
        // Default leaves the bar's own caption setting; Caption turns the caption on and NoCaption
        // turns it off.
        if (command.toolbar != Toolbar::Default) button.setShowCaptionInToolbar(command.toolbar == Toolbar::Caption);
        if (command.needs != Needs::Nothing && command.needs != Needs::NoReading) button.setEnabled(false);
    }

    cCommandBars bars = first->CommandBars();
    for (const Bar& bar : Bars()) {
        cCommandBar made = bars.Add(QString::fromLatin1(bar.key), Shown(bar.title));
        for (const char* key : bar.keys) made.Buttons().Add(buttons.Item(QString::fromLatin1(key)));
        // Links a menu button such as FILE to its bar, FILEMENU, so that button opens that menu.
        if (bar.opener) buttons.Item(QString::fromLatin1(bar.opener)).setBar(made);
    }
    // Needs the recent-file buttons made above.
    UpdateRecentFiles(form);
    first->setMainMenu(true);
    // The first bar shows the menu bar and the second the toolbar, so MainBar must hold at least
    // two bars.
    first->setToolbar(bars.Item(QStringLiteral("MENU")));
    form.MainBar[1]->setToolbar(bars.Item(QStringLiteral("TOOLBAR")));
}

bool RunCommand(frmMain& form, const QString& key) {
    const Command* command = Find(key);
    // Unknown keys and commands without a handler return false without running anything.
    if (!command || !command->run) return false;
    command->run(form);
    return true;
}

QStringList CommandKeys() {
    QStringList keys;
    for (const Command& command : Commands())
        if (command.run) keys << QString::fromLatin1(command.key);
    return keys;
}

void RemoveCommandButtons(frmMain& form) {
    // Allows a window whose bars were never made.
    CommandBar* first = form.MainBar.empty() ? nullptr : form.MainBar[0];
    if (!first) return;
    cCommandBars bars = first->CommandBars();
    // Bars go first, then the buttons they hold; each removal is tried on its own, so one missing
    // item does not stop the rest.
    for (const Bar& bar : Bars()) try {
            bars.Remove(QString::fromLatin1(bar.key));
        } catch (const ControlError&) {
            // not made (the window went during its build)
        }
    cButtons buttons = first->Buttons();
    for (const Command& command : Commands()) try {
            buttons.Remove(QString::fromLatin1(command.key));
        } catch (const ControlError&) {
            // not made (the window went during its build)
        }
}

std::vector<bool> SetReadingCommands(frmMain& form, bool enabled, const std::vector<bool>& restore) {
    cButtons buttons = form.MainBar[0]->Buttons();
    std::vector<bool> before;
    // Counts only commands that need something, so restore must be a vector this function
    // returned.
    size_t index = 0;
    for (const Command& command : Commands()) {
        if (command.needs == Needs::Nothing) continue;
        cButton button = buttons.Item(QString::fromLatin1(command.key));
        before.push_back(button.Enabled());
        // A restore shorter than the list counts as enabled: SetReadingCommands(form, false, {})
        // disables all of them and returns their states, and passing those back with true puts
        // each as it was.
        button.setEnabled(enabled && (index < restore.size() ? restore[index] : true));
        ++index;
    }
    return before;
}

void UpdateRecentFiles(frmMain& form) {
    cButtons buttons = form.MainBar[0]->Buttons();
    const QStringList files = RecentFiles::List();
    // The table has FILE_RECENT1 to FILE_RECENT8, and each i below Most asks for FILE_RECENT(i+1).
    for (int i = 0; i < RecentFiles::Most; ++i) {
        cButton button = buttons.Item(QStringLiteral("FILE_RECENT%1").arg(i + 1));
        button.setVisible(i < files.size());
        if (i >= files.size()) continue;
        // "&1 name": the access keys 1 to 8; a file that is gone is greyed.
        button.setCaption(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName().replace(u'&', "&&")));
        button.setToolTip(files[i]);
        button.setEnabled(QFileInfo::exists(files[i]));
    }
    // With no recent files, Clear and the separator before Exit are hidden too.
    buttons.Item(QStringLiteral("FILE_RECENT_CLEAR")).setVisible(!files.isEmpty());
    buttons.Item(QStringLiteral("FILE_SEP4")).setVisible(!files.isEmpty());
}

void UpdateCommandState(frmMain& form) {
    cButtons buttons = form.MainBar[0]->Buttons();
    const Document& document = form.CurrentDocument();
    const bool enabled = document.isOpen();
    // Only the current files hold monitoring data; the tool tip says why the command is off.
    const bool monitored = document.hasMonitoring();
    for (const Command& command : Commands()) {
        cButton button = buttons.Item(QString::fromLatin1(command.key));
        switch (command.needs) {
            case Needs::Nothing:
            // Left to SetReadingCommands.
            case Needs::NoReading: break;
            case Needs::Document: button.setEnabled(enabled); break;
            // Enabled only when the document has system details to show.
            case Needs::Details: button.setEnabled(!document.detailSections.empty()); break;
            case Needs::Monitoring:
                button.setEnabled(monitored);
                // The plain tool tip when monitoring exists or no document is open; otherwise the
                // tip explains why the command is off.
                button.setToolTip(monitored || !enabled
                                      ? Shown(command.toolTip)
                                      //: %1 is the command's tool tip, "Monitoring"
                                      : QCoreApplication::translate("mAppCommandBar",
                                                                    "%1: only current 3DMark result files "
                                                                    "(.3dmark-result) hold monitoring data")
                                            .arg(Shown(command.toolTip)));
                break;
        }
    }
}

}  // namespace mAppCommandBar
