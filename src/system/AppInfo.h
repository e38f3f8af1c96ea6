#pragma once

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

}  // namespace AppInfo
