// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

// The program's name and version, as shown in captions, menus, the report footer and the
// About box.
namespace AppInfo {

inline QString Title() { return QStringLiteral("Tallyview"); }
constexpr int VersionMajor = 1;
constexpr int VersionMinor = 0;
constexpr int VersionRevision = 0;

// "1.0.0"
inline QString VersionText() {
    return QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

// The maker and the addresses the program hands to the desktop (reserved example domains).
inline QString MakerName() { return QStringLiteral("Quorfen Freeware"); }
inline QString MakerMailName() { return QStringLiteral("Quorfen Freeware"); }
inline QString MakerMailAddress() { return QStringLiteral("tally@quorfen.example"); }
inline QString MakerWebSite() { return QStringLiteral("https://quorfen.example/"); }
inline QString DonatePage() { return MakerWebSite() + QStringLiteral("donate.htm"); }
inline QString OnlineHelp() { return QStringLiteral("https://help.quorfen.example/tallyview/"); }
inline QString HelpFileName() { return QStringLiteral("tallyview.chm"); }

// The reverse-DNS name of the application on the desktop: its icon's name.
inline QString ApplicationId() { return QStringLiteral("example.quorfen.Tallyview"); }
// The window's class on X11 (WM_CLASS, from the application's name), which desktop entries name
// in StartupWMClass so that docks tie the window to its launcher; Wayland takes ApplicationId.
inline QString WindowClass() { return QStringLiteral("tallyview"); }
// What the program remembers per user (window sizes, recent files), in Qt's settings:
// $XDG_CONFIG_HOME/tallyview/tallyview.conf.
inline QSettings Settings() { return QSettings(QStringLiteral("tallyview"), QStringLiteral("tallyview")); }
// The sizes of the program icon the desktop's icon theme gets (":/icons/hicolor/<size>.png").
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace AppInfo
