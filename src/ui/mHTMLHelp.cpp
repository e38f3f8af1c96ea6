// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mHTMLHelp.h"

#include "system/AppInfo.h"
#include "system/ChmFile.h"
#include "system/Prompts.h"
#include "ui/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mHTMLHelp {

QString HelpFilePath() {
    // Beside the program in its build folder; in share/tallyview of its prefix when installed.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString beside = folder + u'/' + AppInfo::HelpFileName();
    const QString installed =
        QDir::cleanPath(folder + QStringLiteral("/../share/tallyview/") + AppInfo::HelpFileName());
    // The path beside the program wins whenever it exists. The installed path,
    // folder/../share/tallyview/<help file>, is used only when it exists and the beside path does
    // not. When neither exists, the beside path is returned.
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

bool CheckHelpSystem() {
    if (ChmFile::LibraryAvailable()) return true;
    // The text is translated in the "mHTMLHelp" context and shown as a Critical message.
    Prompts::ShowMessage(QCoreApplication::translate("mHTMLHelp",
                                                     "Unable to initialize the help system.\r\n\r\n"
                                                     "To display HTML Help, your computer must have both "
                                                     "HTML Help components and Microsoft Internet Explorer "
                                                     "layout engine components installed."),
                         Prompts::Icon::Critical);
    return false;
}

void ShowHelpContents() {
    if (!CheckHelpSystem()) return;
    // Each Show function checks first, so a missing library gives the message and opens no viewer.
    HelpViewer::Open(HelpFilePath())->ShowContents();
}

void ShowHelpSearch() {
    if (!CheckHelpSystem()) return;
    HelpViewer::Open(HelpFilePath())->ShowSearch();
}

void ShowHelpTopic(const QString& page) {
    if (!CheckHelpSystem()) return;
    // For example, page "index.htm" opens "/html/index.htm" inside the help file.
    HelpViewer::Open(HelpFilePath())->ShowTopic(QStringLiteral("/html/") + page);
}

}  // namespace mHTMLHelp
