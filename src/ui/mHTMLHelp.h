// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's help: the compiled help file beside the program, shown in the help window.
namespace mHTMLHelp {

// The full path of tallyview.chm in the program's folder.
QString HelpFilePath();
// True when the help component (chmlib) can be loaded; otherwise shows the help-system
// message and answers false.
bool CheckHelpSystem();
void ShowHelpContents();
void ShowHelpSearch();
// page: a file name in the help file's "/html/" folder.
void ShowHelpTopic(const QString& page);

}  // namespace mHTMLHelp
