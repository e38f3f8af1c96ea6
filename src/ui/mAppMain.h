// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <memory>

class frmMain;

// The start-up of the window program.
namespace mAppMain {

struct StartUpResult {
    int exitCode = 0;                 // when the program ends before showing a window
    std::unique_ptr<frmMain> window;  // the main window, shown, when the program runs on
};

// Checks the required libraries, prepares themed drawing, and reads the command line.
StartUpResult StartUp(const QStringList& arguments);

// The command line (the arguments after the program's name): a switch (/reg, /unreg, any text
// that starts with "/" and holds no other "/", in any letter case, blanks around it ignored)
// does its work and ends; otherwise the main window is made hidden, the first file the
// arguments name (CommandLineFiles) is opened into it, and only then shown; the others open in
// windows of their own. A named file that cannot be read ends the program without a window; a
// path that names nothing leaves the window empty after saying so.
StartUpResult ProcessCommandLine(const QStringList& arguments);

// The files the arguments name: all of them joined by blanks when that names a file (a path
// with blanks needs no quotation marks), otherwise each argument on its own.
QStringList CommandLineFiles(const QStringList& arguments);

// What --help prints: the command line, the switches and where the help file is looked for.
QString UsageText();

// Whether the joined arguments are a switch: "/" and no other "/" once trimmed, and not the
// name of an existing file or folder ("/run1.3dr" in the root folder is a path).
bool IsSwitch(const QString& text);
// Does the switch's work; answers the exit status: 0 done, 1 failed, 2 not a known switch.
int RunSwitch(const QString& text);

// The program: the switch mode without a display (messages on standard error), or a
// QApplication, message boxes and dialogs, StartUp, the event loop.
int Main(int argc, char* argv[]);

}  // namespace mAppMain
