// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace StartUpChecks {

// Process-wide settings both programs make first: a write past a file-size limit fails with
// "File too large" instead of killing the process (SIGXFSZ ignored), so that clean-up runs.
void PrepareProcess();

// The command line after the program's name, each argument as mFileObj::PathFromNative reads
// it: a file name that is not valid UTF-8 still names its file.
QStringList Arguments(int argc, char* argv[]);

// The shared libraries the program loads at run time, in the order they are checked.
QStringList RequiredLibraries();

// Loads each required library, and keeps it for the run. The first that cannot be loaded is
// reported in an error box, "Required file is missing or currupted : " and its name, and the
// answer is false: the caller ends the process.
bool CheckRequiredLibraries();

}  // namespace StartUpChecks
