// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace mShellObj {

// Show commands handed to a started program.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

enum FileOperation { FO_COPY = 2, FO_DELETE = 3 };
constexpr int FOF_SILENT = 0x0004;
constexpr int FOF_NOCONFIRMATION = 0x0010;
constexpr int FOF_SIMPLEPROGRESS = 0x0100;

// Starts outside programs: the desktop's opener, a further copy of our own executable, the
// elevation helper. The one place where the program hands something to another process.
class Launcher {
public:
    // How a started program ended: its exit status (-1 when it did not end by itself) and what
    // it wrote to standard error.
    using Finished = std::function<void(int status, const QByteArray& errorOutput)>;

    virtual ~Launcher() = default;
    // Starts program with args in folder (empty: the current folder) without waiting for it.
    // Answers 0 when it started, else an errno code; a missing program answers ENOENT. When
    // finished is given it is called later, from the event loop, once the program has ended;
    // otherwise the program runs on its own.
    virtual int start(const QString& program, const QStringList& args, const QString& folder,
                      const Finished& finished) = 0;
};
Launcher& CurrentLauncher();
// Installs a launcher; nullptr restores the default. The caller keeps ownership.
void SetLauncher(Launcher* launcher);

// Opens file the way the desktop does. Our own executable is started with parameters as its
// one argument (a further window); anything else (a document, a web or mail address) goes to
// the desktop's opener, xdg-open, whatever its permission bits: no other program is ever run
// from here. A refusal to start shows one warning box with the system's text; an opener that
// ends with a failure shows one warning ("No program is set up to open ...") when it has
// ended, while the window goes on; `noProgramText`, when given, is that warning's text instead.
void ShellOpen(const QString& file, const QString& parameters, const QString& folder, int show,
               const QString& noProgramText = {});
// Opens a file with the desktop's program for it; where none is set up, `noProgram` is called
// (on the window's thread) instead of a warning box: the caller tells it its own way.
void ShellOpen(const QString& file, const std::function<void()>& noProgram);

// Starts folder/program with parameters through pkexec, which asks for administrator rights.
// A refusal to start shows one warning box (saying so when pkexec is not installed, else with
// the system's text); when finished is given, it
// hears how the run ended (pkexec answers 126 when the user cancelled the question and 127
// when the rights were not given). Answers 0 when it started, else the errno code.
int ShellRunAs(const QString& program, const QString& parameters, const QString& folder, int show,
               const Launcher::Finished& finished = {});

// FO_DELETE removes source (a file, or a folder with everything in it) for good, never
// following a symbolic link: a link is removed itself, never what it points to. Answers true
// when everything is gone. Shows nothing.
// FO_COPY copies the file source to destination byte for byte through a temporary file in the
// destination's folder that replaces the destination only once complete (every write, the
// flush and the close checked), so a failed copy leaves an existing destination as it was. A
// destination that is the source itself (by any path or link) is refused. Unless
// FOF_NOCONFIRMATION, an existing destination is replaced only after a question; unless
// FOF_SILENT, the progress is shown. Failures show one warning with the reason.
bool ShellFileOperation(FileOperation operation, const QString& source, const QString& destination, int flags);

}  // namespace mShellObj
