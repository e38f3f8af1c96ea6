/*
 * Starts the window program. Main reads the raw arguments: a switch with no display runs straight
 * away, with its messages on standard error; otherwise it builds a QApplication with dialog
 * prompts and hands the arguments that Qt leaves to StartUp. StartUp checks the libraries and
 * theme support, then ProcessCommandLine either runs a switch or reads the joined arguments as one
 * path into a hidden main window. The StartUpResult carries either an exit code or the shown
 * window, and Main keeps that window alive through the event loop.
 */
#include "mAppStartUp.h"

#include "DialogPrompts.h"
#include "frmMain.h"
#include "mAppCommandBar.h"
#include "mAppCommon.h"
#include "mFileAssociate.h"
#include "mFileObj.h"
#include "mUxThemeSupport.h"

#include "mAppMain.h"

#include <QApplication>
#include <QFileInfo>

namespace mAppMain {

StartUpResult StartUp(const QStringList& arguments) {
    StartUpResult result;
    if (!CheckRequiredLibraries()) {
        result.exitCode = 1;
        return result;
    }
    mUxThemeSupport::InitThemeSupport();
    return ProcessCommandLine(arguments);
}

namespace {

// Whether a window can be shown at all: a display, or a platform asked for by name.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

// For example, " /REG " becomes "/reg" and is a switch, but "/tmp/run1.3dr" has two slashes and is
// not; the existence check uses the untrimmed text.
bool IsSwitch(const QString& text) {
    const QString switchText = text.toLower().trimmed();
    return switchText.startsWith(u'/') && switchText.count(u'/') == 1 && !QFileInfo::exists(text);
}

int RunSwitch(const QString& text) {
    const QString switchText = text.toLower().trimmed();
    if (switchText == QLatin1String("/reg")) return mFileAssociate::RegisterFileTypes(true, false) ? 0 : 1;
    if (switchText == QLatin1String("/unreg")) return mFileAssociate::RegisterFileTypes(false, false) ? 0 : 1;
    // Any other one-slash text, such as "/foo", gets 2.
    return 2;
}

StartUpResult ProcessCommandLine(const QStringList& arguments) {
    StartUpResult result;
    const QString text = arguments.join(u' ');
    if (IsSwitch(text)) {
        result.exitCode = RunSwitch(text);
        return result;
    }
    auto window = std::make_unique<frmMain>();
    // All arguments, joined by blanks, are taken as one path; when the long name comes back empty,
    // nothing is read and the window is shown empty.
    const QString path = mFileObj::GetLongFileName(text);
    if (!path.isEmpty()) {
        const bool opened = mAppCommon::OpenResultFile(path, false, *window, [&](bool enabled) {
            mAppCommandBar::UpdateCommandState(*window, enabled);
        });
        if (!opened) {
            result.exitCode = 1;
            return result;  // the window goes without ever being shown
        }
    }
    // The window is reached only after a successful read or when there was no path.
    window->show();
    result.window = std::move(window);
    return result;
}

int Main(int argc, char* argv[]) {
    PrepareProcess();
    QStringList raw;
    // Read from argv before any application object exists, so Qt's own options are still in the
    // list.
    for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    // With a display, a switch still runs, but through StartUp in the window branch with dialog
    // prompts.
    if (IsSwitch(raw.join(u' ')) && !HasDisplay()) {
        // From a console, over ssh, or as the run that pkexec starts: no window is needed, and
        // messages go to standard error.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tallyview"));
        Prompts::StreamService prompts(stderr);
        const Prompts::ScopedService installed(prompts);
        if (!CheckRequiredLibraries()) return 1;
        return RunSwitch(raw.join(u' '));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyview"));
    DialogPrompts prompts;
    const Prompts::ScopedService installed(prompts);
    // After QApplication, the arguments no longer hold the options Qt consumed; removeFirst drops
    // the program's name.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    StartUpResult started = StartUp(arguments);
    // No window means a switch ran or the start failed, so the exit code is returned without an
    // event loop.
    if (!started.window) return started.exitCode;
    prompts.setOwner(started.window.get());
    // The window held in started lives until exec returns.
    return app.exec();
}

}  // namespace mAppMain
