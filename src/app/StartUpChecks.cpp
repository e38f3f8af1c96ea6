// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUpChecks.h"

#include "reading/ZipLibrary.h"
#include "system/Prompts.h"
#include "system/mFileObj.h"

#include <dlfcn.h>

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
    for (const QString& name : RequiredLibraries()) {
        void* handle = dlopen(name.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Prompts::ShowMessage(QStringLiteral("Required file is missing or currupted : ") + name,
                                 Prompts::Icon::Critical);
            return false;
        }
        dlclose(handle);
    }
    return true;
}

}  // namespace StartUpChecks
