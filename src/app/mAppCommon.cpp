// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mAppCommon.h"

#include "app/RecentFiles.h"
#include "app/mAppReadMark.h"
#include "system/AppInfo.h"
#include "system/mFileDialog.h"
#include "system/mFileObj.h"
#include "system/mShellObj.h"

#include <QCoreApplication>

namespace mAppCommon {

void CloseResultFile(DocumentView& view) {
    view.setCaption(AppInfo::Title());
    for (int line = 0; line < SummaryLineCount; ++line) view.setSummaryText(static_cast<SummaryLine>(line), QString());
    view.clearRows();
    view.clearWarnings();
    view.setDetails({});
    view.setStatusText(QStringLiteral("Ready"));
}

QString ResultFileFilter() {
    return QStringLiteral(
        "All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)|"
        "*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result|"
        "3DMark Result Files (*.3dr)|*.3dr|"
        "PCMark Result Files (*.pcr)|*.pcr|"
        "3DMark Result Files (*.3dmark-result;*.3dmark-11-result)|"
        "*.3dmark-result;*.3dmark-11-result|"
        "Exported results (*.xml)|*.xml|"
        "All files|*");
}

bool OpenResultFile(const QString& path, bool newWindow, DocumentView& view,
                    const std::function<void(bool)>& setDocumentCommands) {
    QString file = path;
    if (file.isEmpty()) file = mFileDialog::ShowOpenDialog(ResultFileFilter(), QStringLiteral("Open"));
    if (file.isEmpty()) return false;
    if (!mAppReadMark::FileToRead(file)) return false;
    if (newWindow) {
        mShellObj::ShellOpen(QCoreApplication::applicationFilePath(), file, QString(), mShellObj::SW_SHOWNORMAL);
        return false;
    }
    CloseResultFile(view);
    if (!mAppReadMark::LoadResultFile(file, view)) {
        if (setDocumentCommands) setDocumentCommands(false);
        return false;
    }
    if (setDocumentCommands) setDocumentCommands(true);
    RecentFiles::Add(file);
    return true;
}

}  // namespace mAppCommon
