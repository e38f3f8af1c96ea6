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
    //: the status bar when no file is open
    view.setStatusText(QCoreApplication::translate("mAppCommon", "Ready"));
}

QString ResultFileFilter() {
    // Only the descriptions are translated: the dialog goes by the patterns after each.
    return
        //: a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them
        QCoreApplication::translate("mAppCommon",
                                    "All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)") +
        QStringLiteral("|*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result|") +
        //: a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them
        QCoreApplication::translate("mAppCommon", "3DMark Result Files (*.3dr)") + QStringLiteral("|*.3dr|") +
        //: a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them
        QCoreApplication::translate("mAppCommon", "PCMark Result Files (*.pcr)") + QStringLiteral("|*.pcr|") +
        //: a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them
        QCoreApplication::translate("mAppCommon", "3DMark Result Files (*.3dmark-result;*.3dmark-11-result)") +
        QStringLiteral("|*.3dmark-result;*.3dmark-11-result|") +
        //: a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it
        QCoreApplication::translate("mAppCommon", "Exported results (*.xml)") + QStringLiteral("|*.xml|") +
        //: a choice of the Open dialog: files of any name
        QCoreApplication::translate("mAppCommon", "All files") + QStringLiteral("|*");
}

bool OpenResultFile(const QString& path, bool newWindow, DocumentView& view,
                    const std::function<void(bool)>& setDocumentCommands) {
    QString file = path;
    if (file.isEmpty())
        //: the title of the dialog that opens a result file
        file = mFileDialog::ShowOpenDialog(ResultFileFilter(), QCoreApplication::translate("mAppCommon", "Open"));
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
