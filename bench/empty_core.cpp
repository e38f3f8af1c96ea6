// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line Qt program's start-up: an application object and nothing else;
// with --dlopen LIBRARY, also that library loaded at run time, as the report tool loads libzip.
#include <QCoreApplication>

#include <dlfcn.h>

#include <cstring>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--dlopen") == 0 && !dlopen(argv[2], RTLD_NOW | RTLD_LOCAL)) return 1;
    return 0;
}
