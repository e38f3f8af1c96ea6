// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mAppSupport.h"

#include "system/AppInfo.h"
#include "system/Prompts.h"
#include "system/mShellObj.h"

#include <QCoreApplication>

namespace mAppSupport {

QString FeedbackMailAddress() {
    // Joined as plain text: the display name comes first, then the address in angle brackets, and
    // the subject is the title and version separated by one space.
    return QStringLiteral("mailto:") + AppInfo::MakerMailName() + u'<' + AppInfo::MakerMailAddress() +
           QStringLiteral(">?subject=") + AppInfo::Title() + u' ' + AppInfo::VersionText() +
           QStringLiteral(" - Feedback");
}

// The link is handed to the shell as the file to open, so whatever the system uses for mailto
// links opens it, with no arguments or working folder.
void SendFeedbackMail() { mShellObj::ShellOpen(FeedbackMailAddress(), QString(), QString(), mShellObj::SW_SHOWNORMAL); }

void ShowDonatePage() {
    const Prompts::Answer answer =
        Prompts::ShowMessage(QCoreApplication::translate("mAppSupport",
                                                         "Thank you in advance for your support! "
                                                         "\r\n\r\nClick OK to continue .."),
                             Prompts::Icon::Information, Prompts::Buttons::OkCancel);
    // Only an Ok answer opens the page; any other answer the box returns leaves it unopened.
    if (answer == Prompts::Answer::Ok)
        mShellObj::ShellOpen(AppInfo::DonatePage(), QString(), QString(), mShellObj::SW_SHOWNORMAL);
}

// The answer is not used, and the box shows no icon; %1 is filled with the program's title.
void ShowFreewareNotice() {
    //: %1 is the program's name
    Prompts::ShowMessage(QCoreApplication::translate("mAppSupport",
                                                     "Thank you .. but you don't have to!\r\n\r\n%1 is freeware. Feel "
                                                     "free to use and give this program to anyone you know.\r\nYour "
                                                     "donation or feedback would be greatly appreciated. Enjoy...")
                             .arg(AppInfo::Title()),
                         Prompts::Icon::None);
}

}  // namespace mAppSupport
