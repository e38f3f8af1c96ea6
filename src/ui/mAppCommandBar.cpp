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
#include "reading/ResultKinds.h"
#include "system/AppInfo.h"
#include "system/mFileDialog.h"
#include "system/mShellObj.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmOptions.h"
#include "ui/mHTMLHelp.h"

#include <QFileInfo>

#include <vector>

namespace mAppCommandBar {

void BuildCommandBars(frmMain& form) {
    CreateCommandImageList(form);
    CreateCommandButtons(form);
}

void CreateCommandImageList(frmMain& form) {
    cImageList& images = form.CommandImages;
    images.setIconSizeX(16);
    images.setIconSizeY(16);
    images.setColourDepth(24);
    images.Create();
    images.AddFromHandle(form.imgMainBar->pixmap().toImage(), cImageList::Bitmap, QString(), OleColors::Default,
                         QString());
    // Sharp at 1.5 and 2 times the scale and beyond, not the small pictures blown up.
    for (const char* sharper : {":/images/commands-32.png", ":/images/commands-48.png"})
        images.AddSharper(QImage(QString::fromLatin1(sharper)));
}

namespace {

using VirtualKeys::Ctrl;
using VirtualKeys::Letter;
using VirtualKeys::Shift;
constexpr int NoModifier = 0;
constexpr int NoPicture = -1;
constexpr int NoKey = 0;
constexpr int F1 = VirtualKeys::F1;

enum class Toolbar { Default, Caption, NoCaption };  // the caption beside the picture on the toolbar

// What a command does; menus and separators do nothing themselves.
using Handler = void (*)(frmMain&);

struct Command {
    const char* key;
    int picture;  // in the command image list
    QString caption;
    int style;
    QString toolTip;
    int shortcut;  // a virtual-key code
    int modifier;
    Toolbar toolbar;
    bool enabled;
    Handler run;
};

void OpenFile(frmMain& form, bool newWindow) {
    mAppCommon::OpenResultFile(QString(), newWindow, form,
                               [&form](bool enabled) { UpdateCommandState(form, enabled); });
}

}  // namespace

void OpenFiles(frmMain& form, const QStringList& files) {
    if (files.isEmpty()) return;
    // Several at once are there to be compared.
    if (files.size() > 1) {
        form.ShowCompare(files);
        return;
    }
    mAppCommon::OpenResultFile(files[0], false, form, [&form](bool enabled) { UpdateCommandState(form, enabled); });
}

namespace {

// Export offers PDF besides the text report, CSV and JSON: the results with the charts.
void ExportDocument(frmMain& form) {
    const mAppWriteMark::ExportFormat pdf{QStringLiteral("PDF (*.pdf)|*.pdf"), QStringLiteral(".pdf"),
                                          [&form](const QString& path) {
                                              const Monitoring::Data monitoring = Monitoring::Read(form.statusText());
                                              return ReportPdf::Write(path, form, &monitoring);
                                          }};
    mAppWriteMark::ExportResult(QString(), form, &pdf);
}

// The recent file of that place in the list; one gone since the menu was shown says so.
template <int Index>
void Recent(frmMain& form) {
    const QStringList files = RecentFiles::List();
    if (Index < files.size()) OpenFiles(form, {files[Index]});
}

void ShowOptions(frmMain& form) {
    frmOptions options(&form);
    options.exec();
}

void ShowTopic(const char* page) { mHTMLHelp::ShowHelpTopic(QString::fromLatin1(page)); }

// Every button of the window, in creation order, with what it does.
const std::vector<Command>& Commands() {
    constexpr int Button = CommandBar::Normal;
    constexpr int Separator = CommandBar::Separator;
    const QString title = AppInfo::Title();
    static const std::vector<Command> commands = {
        {"FILE", NoPicture, " &File ", Button, "", NoKey, Ctrl, Toolbar::Caption, true, nullptr},
        {"TOOLS", NoPicture, " &Tools ", Button, "", NoKey, Ctrl, Toolbar::Caption, true, nullptr},
        {"VIEW", NoPicture, " &View ", Button, "", NoKey, Ctrl, Toolbar::Caption, true, nullptr},
        {"HELP", NoPicture, " &Help ", Button, "", NoKey, Ctrl, Toolbar::Caption, true, nullptr},
        {"FILE_OPEN", 0, "Open", Button, "Open", Letter('O'), Ctrl, Toolbar::Caption, true,
         [](frmMain& form) { OpenFile(form, false); }},
        {"FILE_OPENWIN", 1, "Open in New Window", Button, "Open in New Window", Letter('N'), Ctrl, Toolbar::NoCaption,
         true, [](frmMain& form) { OpenFile(form, true); }},
        {"FILE_CLOSE", NoPicture, "Close", Button, "Close", Letter('W'), Ctrl, Toolbar::Default, false,
         [](frmMain& form) { form.CloseDocument(); }},
        {"FILE_SAVEAS", 2, "Save As", Button, "Save As", Letter('S'), Ctrl, Toolbar::NoCaption, false,
         [](frmMain& form) { mAppWriteMark::SaveResultAs(form); }},
        {"FILE_EXPORT", 3, "Export", Button, "Export", Letter('X'), Ctrl, Toolbar::Caption, false, ExportDocument},
        {"FILE_PRINT", 4, "Print", Button, "Print", Letter('P'), Ctrl, Toolbar::Caption, false,
         [](frmMain& form) { Printing::PrintResult(form); }},
        {"FILE_EXIT", NoPicture, "Exit", Button, "Exit " + title, NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain& form) { form.close(); }},
        {"FILE_SEP1", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"FILE_SEP2", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"FILE_SEP3", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"FILE_RECENT1", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<0>},
        {"FILE_RECENT2", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<1>},
        {"FILE_RECENT3", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<2>},
        {"FILE_RECENT4", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<3>},
        {"FILE_RECENT5", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<4>},
        {"FILE_RECENT6", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<5>},
        {"FILE_RECENT7", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<6>},
        {"FILE_RECENT8", NoPicture, "", Button, "", NoKey, Ctrl, Toolbar::Default, true, Recent<7>},
        {"FILE_RECENT_CLEAR", NoPicture, "Clear Recent Files", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain& form) {
             RecentFiles::Clear();
             UpdateRecentFiles(form);
         }},
        {"FILE_SEP4", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"TOOLS_OPTIONS", 5, "Options", Button, "Options", NoKey, Ctrl, Toolbar::Caption, true, ShowOptions},
        {"VIEW_MONITORING", 7, "Monitoring", Button, "Monitoring", Letter('M'), Ctrl, Toolbar::Caption, false,
         [](frmMain& form) { form.ShowMonitoring(); }},
        {"FILE_COMPARE", NoPicture, "Compare ..", Button, "Compare", Letter('O'), Ctrl | Shift, Toolbar::Default, true,
         [](frmMain& form) {
             const QStringList files =
                 mFileDialog::ShowOpenFilesDialog(mAppCommon::ResultFileFilter(), QStringLiteral("Compare"));
             if (!files.isEmpty()) form.ShowCompare(files);
         }},
        {"VIEW_DETAILS", NoPicture, "System Details", Button, "System Details", Letter('I'), Ctrl, Toolbar::Default,
         false, [](frmMain& form) { form.ShowDetails(); }},
        {"HELP_CONTENTS", 6, "Contents", Button, "Help Contents", F1, NoModifier, Toolbar::Default, true,
         [](frmMain&) { mHTMLHelp::ShowHelpContents(); }},
        {"HELP_SEARCH", NoPicture, "Search", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain&) { mHTMLHelp::ShowHelpSearch(); }},
        {"HELP_ONLINE", NoPicture, "Online Help ..", Button, "Online Help", F1, Ctrl, Toolbar::Default, true,
         [](frmMain&) { mShellObj::ShellOpen(AppInfo::OnlineHelp(), QString(), QString(), mShellObj::SW_SHOWNORMAL); }},
        {"HELP_SEP1", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"HELP_SUPPORT", NoPicture, "Support and Questions", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain&) { ShowTopic("support_questions.htm"); }},
        {"HELP_FEEDBACK", NoPicture, "Send Feedback ..", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain&) { mAppSupport::SendFeedbackMail(); }},
        {"HELP_SEP2", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"HELP_LICENSE", NoPicture, "License Agreement", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain&) { ShowTopic("info_eula.htm"); }},
        {"HELP_REGISTER", NoPicture, "Registration ..", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain&) { mAppSupport::ShowFreewareNotice(); }},
        {"HELP_DONATE", NoPicture, "Donate ..", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain&) { mAppSupport::ShowDonatePage(); }},
        {"HELP_SEP3", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"HELP_CREDITS", NoPicture, "Acknowladgements", Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain&) { ShowTopic("intro_credits.htm"); }},
        {"HELP_ABOUT", NoPicture, "About " + title, Button, "", NoKey, Ctrl, Toolbar::Default, true,
         [](frmMain& form) { ShowAboutBox(&form); }},
        {"TB_SEP1", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
        {"TB_SEP2", NoPicture, "", Separator, "", NoKey, Ctrl, Toolbar::Default, true, nullptr},
    };
    return commands;
}

const Command* Find(const QString& key) {
    for (const Command& command : Commands())
        if (key == QLatin1String(command.key)) return &command;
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
    static const std::vector<Bar> bars = {
        {"MENU", "Menu", nullptr, {"FILE", "VIEW", "TOOLS", "HELP"}},
        {"FILEMENU", "", "FILE", {"FILE_OPEN",    "FILE_OPENWIN", "FILE_COMPARE", "FILE_CLOSE",        "FILE_SEP1",
                                  "FILE_SAVEAS",  "FILE_EXPORT",  "FILE_SEP2",    "FILE_PRINT",        "FILE_SEP3",
                                  "FILE_RECENT1", "FILE_RECENT2", "FILE_RECENT3", "FILE_RECENT4",      "FILE_RECENT5",
                                  "FILE_RECENT6", "FILE_RECENT7", "FILE_RECENT8", "FILE_RECENT_CLEAR", "FILE_SEP4",
                                  "FILE_EXIT"}},
        {"VIEWMENU", "", "VIEW", {"VIEW_MONITORING", "VIEW_DETAILS"}},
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

void CreateCommandButtons(frmMain& form) {
    for (CommandBar* bar : form.MainBar) {
        bar->setMenuImageList(form.CommandImages.hIml());
        bar->setToolbarImageList(form.CommandImages.hIml());
    }
    CommandBar* first = form.MainBar[0];
    cButtons buttons = first->Buttons();
    for (const Command& command : Commands()) {
        cButton button = buttons.Add(QString::fromLatin1(command.key), command.picture, command.caption, command.style,
                                     command.toolTip, command.shortcut, command.modifier);
        if (command.toolbar != Toolbar::Default) button.setShowCaptionInToolbar(command.toolbar == Toolbar::Caption);
        if (!command.enabled) button.setEnabled(false);
    }

    cCommandBars bars = first->CommandBars();
    for (const Bar& bar : Bars()) {
        cCommandBar made = bars.Add(QString::fromLatin1(bar.key), QString::fromLatin1(bar.title));
        for (const char* key : bar.keys) made.Buttons().Add(buttons.Item(QString::fromLatin1(key)));
        if (bar.opener) buttons.Item(QString::fromLatin1(bar.opener)).setBar(made);
    }
    UpdateRecentFiles(form);
    first->setMainMenu(true);
    first->setToolbar(bars.Item(QStringLiteral("MENU")));
    form.MainBar[1]->setToolbar(bars.Item(QStringLiteral("TOOLBAR")));
}

bool RunCommand(frmMain& form, const QString& key) {
    const Command* command = Find(key);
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
    CommandBar* first = form.MainBar.empty() ? nullptr : form.MainBar[0];
    if (!first) return;
    cCommandBars bars = first->CommandBars();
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
    size_t index = 0;
    for (const char* key :
         {"FILE_OPEN", "FILE_CLOSE", "FILE_SAVEAS", "FILE_EXPORT", "FILE_PRINT", "VIEW_MONITORING", "VIEW_DETAILS"}) {
        cButton button = buttons.Item(QString::fromLatin1(key));
        before.push_back(button.Enabled());
        button.setEnabled(enabled && (index < restore.size() ? restore[index] : true));
        ++index;
    }
    return before;
}

void UpdateRecentFiles(frmMain& form) {
    cButtons buttons = form.MainBar[0]->Buttons();
    const QStringList files = RecentFiles::List();
    for (int i = 0; i < RecentFiles::Most; ++i) {
        cButton button = buttons.Item(QStringLiteral("FILE_RECENT%1").arg(i + 1));
        button.setVisible(i < files.size());
        if (i >= files.size()) continue;
        // "&1 name": the access keys 1 to 8; a file that is gone is greyed.
        button.setCaption(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName().replace(u'&', "&&")));
        button.setToolTip(files[i]);
        button.setEnabled(QFileInfo::exists(files[i]));
    }
    buttons.Item(QStringLiteral("FILE_RECENT_CLEAR")).setVisible(!files.isEmpty());
    buttons.Item(QStringLiteral("FILE_SEP4")).setVisible(!files.isEmpty());
}

void UpdateCommandState(frmMain& form, bool enabled) {
    cButtons buttons = form.MainBar[0]->Buttons();
    for (const char* key : {"FILE_CLOSE", "FILE_SAVEAS", "FILE_EXPORT", "FILE_PRINT"})
        buttons.Item(QString::fromLatin1(key)).setEnabled(enabled);
    // Only the current files hold monitoring data; the tool tip says why the command is off.
    const bool monitored = enabled && ResultKinds::KindToRead(form.statusText()) == ResultKinds::Kind::Current3DMark;
    buttons.Item(QStringLiteral("VIEW_DETAILS")).setEnabled(enabled && !form.details().empty());
    cButton monitoring = buttons.Item(QStringLiteral("VIEW_MONITORING"));
    monitoring.setEnabled(monitored);
    monitoring.setToolTip(monitored || !enabled
                              ? QStringLiteral("Monitoring")
                              : QStringLiteral("Monitoring: only current 3DMark result files (.3dmark-result) hold "
                                               "monitoring data"));
}

}  // namespace mAppCommandBar
