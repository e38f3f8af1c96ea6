// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mAppMain.h"

#include "app/Languages.h"

#include "app/mAppCommon.h"
#include "app/mAppReadMark.h"
#include "controls/SystemColors.h"
#include "controls/mUxThemeSupport.h"
#include "system/AppInfo.h"
#include "system/mFileAssociate.h"
#include "system/mFileObj.h"
#include "ui/DialogPrompts.h"
#include "ui/frmMain.h"
#include "ui/mAppCommandBar.h"
#include "ui/mHTMLHelp.h"

#include "app/StartUpChecks.h"
#include "reading/ResultExtraction.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

namespace mAppMain {

StartUpResult StartUp(const QStringList& arguments) {
    StartUpResult result;
    if (!StartUpChecks::CheckRequiredLibraries()) {
        result.exitCode = 1;
        return result;
    }
    mUxThemeSupport::InitThemeSupport();
    // The window's id on Wayland and its launcher's name: docks show the launcher's icon for it.
    QGuiApplication::setDesktopFileName(AppInfo::ApplicationId());
    // What reads that were interrupted left in the temporary folder.
    ResultExtraction::RemoveStaleFiles();
    return ProcessCommandLine(arguments);
}

namespace {

// Whether a window can be shown at all: a display, or a platform asked for by name.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

QString UsageText() {
    return QStringLiteral(
               "Usage: tallyview [RESULT_FILE...]\n"
               "       tallyview --compare RESULT_FILE...\n"
               "       tallyview /reg | /unreg\n"
               "       tallyview --help | --version\n"
               "\n"
               "Shows a benchmark result file (.3dr, .pcr, .3dmark-result, .3dmark-11-result) in a\n"
               "window: the machine's system summary and every result. The arguments are one path,\n"
               "blanks and all, when that path names a file; otherwise each is a file of its own:\n"
               "several are shown side by side in the compare window. A path that does not exist\n"
               "opens an empty window and says so.\n"
               "\n"
               "  /reg       make Tallyview open the result files from the desktop, then end\n"
               "  /unreg     take that away again, then end\n"
               "             (any letter case; without a display, messages go to standard error;\n"
               "             exit status 0 done, 1 failed, 2 not a known switch)\n"
               "  --compare  show the files that follow side by side, however many\n"
               "  --help     print this and end\n"
               "  --version  print the version and end\n"
               "\n"
               "Help file: %1\n"
               "See also tallyview-report --help, for reports without a window.\n")
        .arg(mHTMLHelp::HelpFilePath());
}

bool IsSwitch(const QString& text) {
    const QString switchText = text.toLower().trimmed();
    return switchText.startsWith(u'/') && switchText.count(u'/') == 1 && !QFileInfo::exists(text);
}

int RunSwitch(const QString& text) {
    const QString switchText = text.toLower().trimmed();
    if (switchText == QLatin1String("/reg")) return mFileAssociate::RegisterFileTypes(true, false) ? 0 : 1;
    if (switchText == QLatin1String("/unreg")) return mFileAssociate::RegisterFileTypes(false, false) ? 0 : 1;
    return 2;
}

QStringList CommandLineFiles(const QStringList& arguments) {
    const QString joined = arguments.join(u' ');
    if (joined.isEmpty()) return {};
    if (arguments.size() < 2 || QFileInfo::exists(joined)) return {joined};
    return arguments;
}

StartUpResult ProcessCommandLine(const QStringList& arguments) {
    StartUpResult result;
    const QString text = arguments.join(u' ');
    if (IsSwitch(text)) {
        result.exitCode = RunSwitch(text);
        return result;
    }
    auto window = std::make_unique<frmMain>();
    // Several files (or --compare FILE...): side by side, over an empty main window.
    const bool compare = !arguments.isEmpty() && arguments.first() == QLatin1String("--compare");
    const QStringList files = compare ? arguments.mid(1) : CommandLineFiles(arguments);
    if (compare || files.size() > 1) {
        window->show();
        if (!files.isEmpty()) window->ShowCompare(files);
        result.window = std::move(window);
        return result;
    }
    if (!files.isEmpty()) {
        QString path = mFileObj::GetLongFileName(files[0]);
        if (path.isEmpty()) path = files[0];
        // A path that names nothing leaves the window empty, and says so.
        if (mAppReadMark::FileToRead(path)) {
            const bool opened =
                mAppCommon::OpenResultFile(path, false, *window, [&](bool opened) { window->PublishDocument(opened); });
            if (!opened) {
                result.exitCode = 1;
                return result;  // the window goes without ever being shown
            }
        }
    }
    window->show();
    result.window = std::move(window);
    return result;
}

int Main(int argc, char* argv[]) {
    StartUpChecks::PrepareProcess();
    const QStringList raw = StartUpChecks::Arguments(argc, argv);
    if (raw.size() == 1 &&
        (raw[0] == QLatin1String("--help") || raw[0] == QLatin1String("-h") || raw[0] == QLatin1String("--version"))) {
        QCoreApplication app(argc, argv);
        const QByteArray text = raw[0] == QLatin1String("--version")
                                    ? ("tallyview " + AppInfo::VersionText() + u'\n').toLocal8Bit()
                                    : UsageText().toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    if (IsSwitch(raw.join(u' ')) && !HasDisplay()) {
        // From a console, over ssh, or as the run that pkexec starts: no window is needed, and
        // messages go to standard error.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tallyview"));
        Prompts::StreamService prompts(stderr);
        const Prompts::ScopedService installed(prompts);
        if (!StartUpChecks::CheckRequiredLibraries()) return 1;
        return RunSwitch(raw.join(u' '));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::WindowClass());
    SystemColors::KeepInactiveTextReadable();
    // Before any window is made: its texts are translated as it is made.
    Languages::Install(app, Languages::Resolve(Languages::Chosen()));
    DialogPrompts prompts;
    const Prompts::ScopedService installed(prompts);
    // What Qt's own options left of the command line.
    StartUpResult started = StartUp(StartUpChecks::Arguments(argc, argv));
    if (!started.window) return started.exitCode;
    prompts.setOwner(started.window.get());
    return app.exec();
}

}  // namespace mAppMain
