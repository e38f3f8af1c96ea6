// SPDX-License-Identifier: GPL-3.0-or-later
#include "XdgSandbox.h"

#include <QDir>
#include <QProcess>

namespace testing_support {

namespace {
// PATH is saved with the variables the constructor changes, so a test that prepends to it, as the
// installed-entry test does, gets it back when the sandbox ends.
const char* const Variables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS",       "XDG_CONFIG_DIRS",
                                 "HOME",          "PKEXEC_UID",      "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                 "PATH"};
}

XdgSandbox::XdgSandbox() {
    // qgetenv gives a null array for an unset variable, and the destructor uses that null to unset
    // it again rather than leave it set but empty.
    for (const char* name : Variables) m_saved.insert(name, qgetenv(name));
    // Creates the five subfolders inside the temporary folder before any XDG variable points at
    // them.
    for (const char* sub : {"data", "config", "system-data", "system-config", "home"}) QDir(m_dir.path()).mkpath(sub);
    qputenv("XDG_DATA_HOME", DataHome().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", ConfigHome().toLocal8Bit());
    // The shared MIME database stays visible; the system's associations do not.
    qputenv("XDG_DATA_DIRS", (SystemData() + ":/usr/share").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", m_dir.filePath("system-config").toLocal8Bit());
    qputenv("HOME", m_dir.filePath("home").toLocal8Bit());
    qunsetenv("PKEXEC_UID");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
}

XdgSandbox::~XdgSandbox() {
    for (auto it = m_saved.constBegin(); it != m_saved.constEnd(); ++it) {
        // Null marks a variable that was unset at construction; an empty but non-null value is put
        // back as an empty variable.
        if (it.value().isNull())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
}

QString XdgSandbox::XdgMime(const QStringList& arguments) const {
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), arguments);
    // Waits 30 seconds at most; on timeout or a failed start, whatever output was read comes back,
    // possibly empty.
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

}  // namespace testing_support
