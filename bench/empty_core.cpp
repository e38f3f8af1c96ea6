// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a command-line Qt program's start-up: an application object and nothing else.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return 0;
}
