// SPDX-License-Identifier: GPL-3.0-or-later
// The chevron: its built-in menu entries, and the menu that shows or hides a toolbar's buttons.

#include "controls/commandbar/CommandBar.h"
#include "controls/commandbar/CommandBarInternal.h"

#include <QCoreApplication>

#include <algorithm>

bool IsChevronToolbarEntry(const CommandBarRecord* bar, const CommandButtonRecord* button) {
    // True for any entry of the add-or-remove list except the reset entry. The bar key is matched
    // exactly, the button key without case.
    return bar && bar->key == QLatin1String("CHEVRON:ADDORREMOVE") &&
           button->key.compare(QLatin1String("CHEVRON:ADDORREMOVE:RESET"), Qt::CaseInsensitive) != 0;
}

void CommandBarProgram::MakeChevronEntries() {
    // This builds the chain the chevron shows. The CHEVRON bar holds one button opening
    // ADDORREMOVEBAR, which holds the bar-name entry (opening ADDORREMOVE), a separator and
    // Customise. ADDORREMOVE starts with just its separator and Reset. Button keys may repeat bar
    // keys because buttons and bars sit in separate tables.
    CommandBarRecord* chevron = AddBar(QStringLiteral("CHEVRON"));
    CommandBarRecord* addOrRemoveBar = AddBar(QStringLiteral("CHEVRON:ADDORREMOVEBAR"));
    CommandBarRecord* addOrRemove = AddBar(QStringLiteral("CHEVRON:ADDORREMOVE"));

    CommandButtonRecord* addOrRemoveButton = AddButton(QStringLiteral("CHEVRON:ADDORREMOVE"));
    //: the chevron's menu entry that lists a toolbar's buttons to show or hide
    addOrRemoveButton->caption = QCoreApplication::translate("CommandBarProgram", "&Add or Remove Buttons");
    addOrRemoveButton->bar = addOrRemoveBar;
    CommandButtonRecord* barName = AddButton(QStringLiteral("CHEVRON:ADDORREMOVEBAR"));
    // The entry that names the chevron's toolbar; this caption shows only where there is no toolbar.
    //: stands for the name of a toolbar
    barName->caption = QCoreApplication::translate("CommandBarProgram", "CommandBar Name");
    barName->bar = addOrRemove;
    CommandButtonRecord* separator = AddButton(QStringLiteral("CHEVRON:SEPARATOR"));
    separator->style = CommandBar::Separator;
    CommandButtonRecord* customise = AddButton(QStringLiteral("CHEVRON:CUSTOMISE"));
    customise->caption = QCoreApplication::translate("CommandBarProgram", "&Customise\u2026");
    // Customise is created disabled, as is Reset below.
    customise->enabled = false;
    CommandButtonRecord* resetSeparator = AddButton(QStringLiteral("CHEVRON:ADDORREMOVE:SEPARATOR"));
    resetSeparator->style = CommandBar::Separator;
    CommandButtonRecord* reset = AddButton(QStringLiteral("CHEVRON:ADDORREMOVE:RESET"));
    reset->caption = QCoreApplication::translate("CommandBarProgram", "&Reset Toolbar");
    reset->enabled = false;

    auto put = [](CommandBarRecord* bar, CommandButtonRecord* button) {
        // Both directions of the link are set: the bar lists the button and the button lists the
        // bar.
        bar->buttons.push_back(button);
        button->bars.push_back(bar);
    };
    put(chevron, addOrRemoveButton);
    put(addOrRemoveBar, barName);
    put(addOrRemoveBar, separator);
    put(addOrRemoveBar, customise);
    put(addOrRemove, resetSeparator);
    put(addOrRemove, reset);
}
void CommandBar::ShowChevronMenu(int x, int y) {
    CommandBarProgram& program = Program();
    CommandBarRecord* list = program.barKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON:ADDORREMOVE")));
    CommandBarRecord* chevron = program.barKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON")));
    // Both bars come from MakeChevronEntries; without them nothing opens.
    if (!list || !chevron) return;
    CommandButtonRecord* separator =
        program.buttonKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON:ADDORREMOVE:SEPARATOR")));
    CommandButtonRecord* reset =
        program.buttonKeys.value(CommandBarProgram::Fold(QStringLiteral("CHEVRON:ADDORREMOVE:RESET")));
    // The list is rebuilt at each call. Buttons of the previous toolbar are unlinked first, so
    // they do not keep listing a bar they left.
    for (CommandButtonRecord* b : list->buttons)
        b->bars.erase(std::remove(b->bars.begin(), b->bars.end(), list), b->bars.end());
    list->buttons.clear();
    // The current toolbar's buttons, minus separators, come first, then the separator and Reset.
    // With no toolbar, only those two remain.
    if (m_bar)
        for (CommandButtonRecord* b : m_bar->buttons)
            if (b->style != Separator) list->buttons.push_back(b);
    for (CommandButtonRecord* b : {separator, reset})
        if (b) list->buttons.push_back(b);
    // The find check keeps a button that already links back from listing the bar twice.
    for (CommandButtonRecord* b : list->buttons)
        if (std::find(b->bars.begin(), b->bars.end(), list) == b->bars.end()) b->bars.push_back(list);
    // Open menus close first, and source marks this instance as the one the menu belongs to. The
    // opener is an empty rect at the given point, with no opener item (-1).
    program.CloseMenus();
    program.source = this;
    OpenPopup(chevron, PopupOpening::AtPoint, QRect(QPoint(x, y), QSize()), -1, false);
}
