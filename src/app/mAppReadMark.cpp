// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mAppReadMark.h"

#include "reading/ResultReaders.h"
#include "system/AppInfo.h"
#include "system/Prompts.h"
#include "system/mFileObj.h"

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

DocumentState& Document() {
    static DocumentState state;
    return state;
}

bool FileToRead(const QString& path) {
    if (mFileObj::FileExists(path, false)) return true;
    Prompts::HeldWarnings reasons;
    mFileObj::FileExists(path, true);
    reasons.Failed(QStringLiteral("Unable to open ") + mFileObj::GetFileName(path));
    return false;
}

bool LoadResultFile(const QString& path, DocumentView& view) { return ReadResultFile(path, view, Document()); }

bool ReadResultFile(const QString& path, DocumentView& view, DocumentState& state) {
    // What the reading tells goes under "Unable to open" when it fails: one message, line first.
    if (!FileToRead(path)) return false;
    Prompts::HeldWarnings reasons;
    const BusyGuard busy(view);
    view.setStatusText(QStringLiteral("Processing .."));
    state.DocumentPath = path;

    const bool ok = RunReader(state, view);
    if (ok) {
        reasons.Pass();
        view.setCaption(mFileObj::GetFileName(path) + QStringLiteral(" - ") + AppInfo::Title());
        view.setStatusText(path);
    } else {
        reasons.Failed(QStringLiteral("Unable to open ") + mFileObj::GetFileName(path));
        view.setStatusText(QStringLiteral("Ready"));
    }
    return ok;
}

}  // namespace mAppReadMark
