#pragma once

#include <QString>
#include <QStringList>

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
    virtual ~Launcher() = default;
    // Starts program with args in folder (empty: the current folder) without waiting for it.
    // Answers 0 when it started, else an errno code; a missing program answers ENOENT.
    virtual int start(const QString& program, const QStringList& args, const QString& folder) = 0;
};
Launcher& CurrentLauncher();
// Installs a launcher; nullptr restores the default. The caller keeps ownership.
void SetLauncher(Launcher* launcher);

// Opens file the way the desktop does: an executable file is started with parameters as its
// one argument; anything else (a document, a web or mail address) goes to xdg-open. A refusal
// shows one warning box with the system's text and nothing else.
void ShellOpen(const QString& file, const QString& parameters, const QString& folder, int show);

// Starts folder/program with parameters through pkexec, which asks for administrator rights.
// A refusal shows one warning box with the system's text.
void ShellRunAs(const QString& program, const QString& parameters, const QString& folder, int show);

// FO_DELETE removes source (a file, or a folder with everything in it) for good, never
// following a symbolic link: a link is removed itself, never what it points to. Answers true
// when everything is gone. Shows nothing.
// FO_COPY copies the file source to destination byte for byte through a temporary file in the
// destination's folder that replaces the destination only once complete (every write, the
// flush and the close checked), so a failed copy leaves an existing destination as it was. A
// destination that is the source itself (by any path or link) is refused. Unless
// FOF_NOCONFIRMATION, an existing destination is replaced only after a question; unless
// FOF_SILENT, the progress is shown. Failures show one warning with the reason.
bool ShellFileOperation(FileOperation operation, const QString& source, const QString& destination,
                        int flags);

}  // namespace mShellObj
