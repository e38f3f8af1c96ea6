// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <vector>

class frmMain;

// The main window's menus and toolbar, built in code from command keys, and the state of the
// commands that need a document.
namespace mAppCommandBar {

void BuildCommandBars(frmMain& form);
void CreateCommandImageList(frmMain& form);
void CreateCommandButtons(frmMain& form);
// Runs the command of a button key, as the menus, the toolbar and the shortcuts choose it; false
// for a key that names no command (a menu or a separator).
bool RunCommand(frmMain& form, const QString& key);
// The keys of every command that does something.
QStringList CommandKeys();
// The captions of each menu (the menu bar's first), untranslated as the command table holds them:
// within one menu, every caption's access key must differ in every language.
std::vector<std::vector<const char*>> MenuCaptions();
// Enables the commands that need a document (Close, Save As, Export, Print, the details and
// monitoring windows) as far as the current document allows, in the menu and on the toolbar
// alike.
void UpdateCommandState(frmMain& form);

// Opens result files named from outside (dropped on the window): the first in the window, the
// others each in a window of its own.
void OpenFiles(frmMain& form, const QStringList& files);

// The File menu's recent files as the list has them now: names with access keys 1 to 8, the whole
// path in the tool tip, greyed when the file is gone; hidden with "Clear Recent Files" when none.
void UpdateRecentFiles(frmMain& form);
// The commands that open or use a document, off while a file is read: answers whether each was
// on before. `restore` puts those states back.
std::vector<bool> SetReadingCommands(frmMain& form, bool enabled, const std::vector<bool>& restore = {});
// Takes the window's buttons and bars out of the program's tables again, when the window goes.
void RemoveCommandButtons(frmMain& form);

}  // namespace mAppCommandBar
