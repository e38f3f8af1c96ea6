// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// Points the XDG folders (and HOME) of this process at a temporary folder for its lifetime, so
// that associations are written and read there and nowhere else.
class XdgSandbox {
public:
    XdgSandbox();
    ~XdgSandbox();
    XdgSandbox(const XdgSandbox&) = delete;
    XdgSandbox& operator=(const XdgSandbox&) = delete;

    QString DataHome() const { return m_dir.filePath("data"); }
    QString ConfigHome() const { return m_dir.filePath("config"); }
    QString SystemData() const { return m_dir.filePath("system-data"); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Runs xdg-mime with the sandbox's environment; answers its trimmed output.
    QString XdgMime(const QStringList& arguments) const;

private:
    QTemporaryDir m_dir;
    QMap<QByteArray, QByteArray> m_saved;
};

}  // namespace testing_support
