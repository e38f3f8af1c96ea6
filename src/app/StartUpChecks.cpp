// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpChecks.h"

#include "reading/ReadError.h"
#include "reading/ZipLibrary.h"
#include "system/Prompts.h"
#include "system/mFileObj.h"

#include <QCoreApplication>

#include <csignal>

namespace StartUpChecks {

void PrepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << mFileObj::PathFromNative(QByteArray(argv[i]));
    return arguments;
}

QStringList RequiredLibraries() { return {ZipLibrary::LibraryName()}; }

bool CheckRequiredLibraries() {
    try {
        // Loaded once for the whole run: the readers use it as it is.
        ZipLibrary::Loaded();
    } catch (const ReadError&) {
        //: %1 is the file name of a library the program needs
        Prompts::ShowMessage(QCoreApplication::translate("StartUpChecks", "Required file is missing or currupted : %1")
                                 .arg(ZipLibrary::LibraryName()),
                             Prompts::Icon::Critical);
        return false;
    }
    return true;
}

}  // namespace StartUpChecks
