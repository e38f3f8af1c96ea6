// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mAppReadMark.h"

#include "reading/ResultReaders.h"
#include "system/AppInfo.h"
#include "system/Prompts.h"
#include "system/mFileObj.h"

#include <QCoreApplication>

namespace mAppReadMark {
namespace {

// Shows the busy pointer for its lifetime, whatever way the load ends.
class BusyGuard {
public:
    explicit BusyGuard(DocumentView& view) : m_view(view) { m_view.setBusy(true); }
    ~BusyGuard() { m_view.setBusy(false); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    DocumentView& m_view;
};

bool RunReader(DocumentState& state, DocumentView& view) {
    try {
        return ResultReaders::ReadByKind(state, view);
    } catch (...) {
        // Whatever escapes a reader is a failed read.
    }
    return false;
}

}  // namespace

QString UnableToOpen(const QString& path) {
    //: the headline of a message; %1 is the file's name
    return QCoreApplication::translate("mAppReadMark", "Unable to open %1").arg(mFileObj::GetFileName(path));
}

DocumentState& Document() {
    static DocumentState state;
    return state;
}

bool FileToRead(const QString& path) {
    if (mFileObj::FileExists(path, false)) return true;
    Prompts::HeldWarnings reasons;
    mFileObj::FileExists(path, true);
    reasons.Failed(UnableToOpen(path));
    return false;
}

bool LoadResultFile(const QString& path, DocumentView& view) { return ReadResultFile(path, view, Document()); }

bool ReadResultFile(const QString& path, DocumentView& view, DocumentState& state) {
    // What the reading tells goes under "Unable to open" when it fails: one message, line first.
    if (!FileToRead(path)) return false;
    Prompts::HeldWarnings reasons;
    const BusyGuard busy(view);
    //: the status bar while a file is read
    view.setStatusText(QCoreApplication::translate("mAppReadMark", "Processing .."));
    state.DocumentPath = path;

    const bool ok = RunReader(state, view);
    if (ok) {
        reasons.Pass();
        //: the window's caption: the file's name, then the program's name
        view.setCaption(
            QCoreApplication::translate("mAppReadMark", "%1 - %2").arg(mFileObj::GetFileName(path), AppInfo::Title()));
        view.setStatusText(path);
    } else {
        reasons.Failed(UnableToOpen(path));
        //: the status bar when no file is being read
        view.setStatusText(QCoreApplication::translate("mAppReadMark", "Ready"));
    }
    return ok;
}

}  // namespace mAppReadMark
