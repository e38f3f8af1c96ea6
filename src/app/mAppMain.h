#pragma once

#include <QStringList>

namespace mAppMain {

// The shared libraries the program loads at run time, in the order they are checked.
QStringList RequiredLibraries();

// Loads and releases each required library. The first that cannot be loaded is reported in an
// error box, "Required file is missing or currupted : " and its name, and the answer is false:
// the caller ends the process. Nothing stays loaded.
bool CheckRequiredLibraries();

}  // namespace mAppMain
