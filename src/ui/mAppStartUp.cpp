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

StartUpResult ProcessCommandLine(const QStringList& arguments) {
    StartUpResult result;
    const QString text = arguments.join(u' ');
    const QString switchText = text.toLower().trimmed();
    if (switchText.startsWith(u'/') && switchText.count(u'/') == 1) {
        if (switchText == QLatin1String("/reg")) mFileAssociate::RegisterFileTypes(true, false);
        if (switchText == QLatin1String("/unreg")) mFileAssociate::RegisterFileTypes(false, false);
        return result;
    }
    auto window = std::make_unique<frmMain>();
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
    window->show();
    result.window = std::move(window);
    return result;
}

int Main(int argc, char* argv[]) {
    PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyview"));
    DialogPrompts prompts;
    const Prompts::ScopedService installed(prompts);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    StartUpResult started = StartUp(arguments);
    if (!started.window) return started.exitCode;
    prompts.setOwner(started.window.get());
    return app.exec();
}

}  // namespace mAppMain
