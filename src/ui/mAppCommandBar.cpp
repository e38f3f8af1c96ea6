#include "ui/mAppCommandBar.h"

#include "system/AppInfo.h"
#include "controls/commandbar/CommandBar.h"
#include "controls/ControlError.h"
#include "ui/frmMain.h"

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
    images.AddFromHandle(form.imgMainBar->pixmap().toImage(), cImageList::Bitmap, QString(), OleColors::Default, QString());
}

namespace {

constexpr int NotSet = -1;

struct ButtonRow {
    const char* key;
    int icon;
    QString caption;
    int style;
    QString toolTip;
    int shortcut;
    int modifier;
    int captionInToolbar;  // 1 yes, 0 no, NotSet
    bool enabled;
};

// The 29 buttons, in creation order.
std::vector<ButtonRow> Rows() {
    const QString title = AppInfo::Title();
    return {
        {"FILE", -1, " &File ", 0, "", 0, 2, 1, true},
        {"TOOLS", -1, " &Tools ", 0, "", 0, 2, 1, true},
        {"HELP", -1, " &Help ", 0, "", 0, 2, 1, true},
        {"FILE_OPEN", 0, "Open", 0, "Open", 79, 2, 1, true},
        {"FILE_OPENWIN", 1, "Open in New Window", 0, "Open in New Window", 78, 2, 0, true},
        {"FILE_CLOSE", -1, "Close", 0, "Close", 87, 2, NotSet, false},
        {"FILE_SAVEAS", 2, "Save As", 0, "Save As", 83, 2, 0, false},
        {"FILE_EXPORT", 3, "Export", 0, "Export", 88, 2, 1, false},
        {"FILE_PRINT", 4, "Print", 0, "Print", 80, 2, 1, false},
        {"FILE_EXIT", -1, "Exit", 0, "Exit " + title, 0, 2, NotSet, true},
        {"FILE_SEP1", -1, "", 1, "", 0, 2, NotSet, true},
        {"FILE_SEP2", -1, "", 1, "", 0, 2, NotSet, true},
        {"FILE_SEP3", -1, "", 1, "", 0, 2, NotSet, true},
        {"TOOLS_OPTIONS", 5, "Options", 0, "Options", 0, 2, 1, true},
        {"HELP_CONTENTS", 6, "Contents", 0, "Help Contents", 112, 0, NotSet, true},
        {"HELP_SEARCH", -1, "Search", 0, "", 0, 2, NotSet, true},
        {"HELP_ONLINE", -1, "Online Help ..", 0, "Online Help", 112, 2, NotSet, true},
        {"HELP_SEP1", -1, "", 1, "", 0, 2, NotSet, true},
        {"HELP_SUPPORT", -1, "Support and Questions", 0, "", 0, 2, NotSet, true},
        {"HELP_FEEDBACK", -1, "Send Feedback ..", 0, "", 0, 2, NotSet, true},
        {"HELP_SEP2", -1, "", 1, "", 0, 2, NotSet, true},
        {"HELP_LICENSE", -1, "License Agreement", 0, "", 0, 2, NotSet, true},
        {"HELP_REGISTER", -1, "Registration ..", 0, "", 0, 2, NotSet, true},
        {"HELP_DONATE", -1, "Donate ..", 0, "", 0, 2, NotSet, true},
        {"HELP_SEP3", -1, "", 1, "", 0, 2, NotSet, true},
        {"HELP_CREDITS", -1, "Acknowladgements", 0, "", 0, 2, NotSet, true},
        {"HELP_ABOUT", -1, "About " + title, 0, "", 0, 2, NotSet, true},
        {"TB_SEP1", -1, "", 1, "", 0, 2, NotSet, true},
        {"TB_SEP2", -1, "", 1, "", 0, 2, NotSet, true},
    };
}

}  // namespace

void CreateCommandButtons(frmMain& form) {
    for (CommandBar* bar : form.MainBar) {
        bar->setMenuImageList(form.CommandImages.hIml());
        bar->setToolbarImageList(form.CommandImages.hIml());
    }
    CommandBar* first = form.MainBar[0];
    cButtons buttons = first->Buttons();
    for (const ButtonRow& row : Rows()) {
        cButton button = buttons.Add(QString::fromLatin1(row.key), row.icon, row.caption, row.style, row.toolTip,
                                     row.shortcut, row.modifier);
        if (row.captionInToolbar != NotSet) button.setShowCaptionInToolbar(row.captionInToolbar == 1);
        if (!row.enabled) button.setEnabled(false);
    }

    cCommandBars bars = first->CommandBars();
    auto fill = [&](const char* key, const QString& title, std::initializer_list<const char*> keys) {
        cCommandBar bar = bars.Add(QString::fromLatin1(key), title);
        for (const char* k : keys) bar.Buttons().Add(buttons.Item(QString::fromLatin1(k)));
        return bar;
    };
    fill("MENU", QStringLiteral("Menu"), {"FILE", "TOOLS", "HELP"});
    buttons.Item(QStringLiteral("FILE")).setBar(fill("FILEMENU", QString(), {"FILE_OPEN", "FILE_OPENWIN", "FILE_CLOSE",
                                                                            "FILE_SEP1", "FILE_SAVEAS", "FILE_EXPORT",
                                                                            "FILE_SEP2", "FILE_PRINT", "FILE_SEP3",
                                                                            "FILE_EXIT"}));
    buttons.Item(QStringLiteral("TOOLS")).setBar(fill("TOOLSMENU", QString(), {"TOOLS_OPTIONS"}));
    buttons.Item(QStringLiteral("HELP")).setBar(fill("HELPMENU", QString(), {"HELP_CONTENTS", "HELP_SEARCH",
                                                                            "HELP_ONLINE", "HELP_SEP1", "HELP_SUPPORT",
                                                                            "HELP_FEEDBACK", "HELP_SEP2", "HELP_LICENSE",
                                                                            "HELP_REGISTER", "HELP_DONATE", "HELP_SEP3",
                                                                            "HELP_CREDITS", "HELP_ABOUT"}));
    fill("TOOLBAR", QString(), {"FILE_OPEN", "FILE_OPENWIN", "TB_SEP1", "FILE_EXPORT", "FILE_PRINT", "TB_SEP2",
                                "TOOLS_OPTIONS", "HELP_CONTENTS"});
    first->setMainMenu(true);
    first->setToolbar(bars.Item(QStringLiteral("MENU")));
    form.MainBar[1]->setToolbar(bars.Item(QStringLiteral("TOOLBAR")));
}

void RemoveCommandButtons(frmMain& form) {
    CommandBar* first = form.MainBar.empty() ? nullptr : form.MainBar[0];
    if (!first) return;
    cCommandBars bars = first->CommandBars();
    for (const char* key : {"MENU", "FILEMENU", "TOOLSMENU", "HELPMENU", "TOOLBAR"}) try {
            bars.Remove(QString::fromLatin1(key));
        } catch (const ControlError&) {
            // not made (the window went during its build)
        }
    cButtons buttons = first->Buttons();
    for (const ButtonRow& row : Rows()) try {
            buttons.Remove(QString::fromLatin1(row.key));
        } catch (const ControlError&) {
            // not made (the window went during its build)
        }
}

void UpdateCommandState(frmMain& form, bool enabled) {
    cButtons buttons = form.MainBar[0]->Buttons();
    for (const char* key : {"FILE_CLOSE", "FILE_SAVEAS", "FILE_EXPORT", "FILE_PRINT"})
        buttons.Item(QString::fromLatin1(key)).setEnabled(enabled);
}

}  // namespace mAppCommandBar
