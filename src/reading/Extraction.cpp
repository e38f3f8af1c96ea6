/*
 * Unpacks a result archive into a folder of its own inside the temporary folder, and later deletes
 * that folder. ExtractResultFile records the folder and the paths of the two XML files in the
 * DocumentState it is given. RemoveExtractFolder reads ExtractFolder back from that state, so
 * cleanup needs the same state the extraction filled.
 */
#include "Extraction.h"

#include "mFileObj.h"
#include "mShellObj.h"
#include "mSystemFolder.h"
#include "mUnZip.h"

namespace mAppReadMark {
namespace {

// A folder name that cannot turn into the temporary folder itself or one above it.
QString FolderNameFor(const QString& documentPath) {
    const QString base = mFileObj::GetFileBaseName(documentPath);
    // A base name made only of dots ("." or "..") would make the folder the temporary folder
    // itself or the one above it, so "result" is used instead.
    if (base.isEmpty() || base.count(u'.') == base.size()) return QStringLiteral("result");
    return base;
}

}  // namespace

bool ExtractResultFile(DocumentState& state) {
    const QString temp = mSystemFolder::GetTempFolder();
    // A root temporary folder is refused and ExtractFolder is cleared, so a later
    // RemoveExtractFolder deletes nothing.
    if (temp == QLatin1String("/")) {
        state.ExtractFolder.clear();
        return false;
    }
    state.ExtractFolder = temp + FolderNameFor(state.DocumentPath);
    // A positive answer from Unzip counts as failure. ExtractFolder stays set, so
    // RemoveExtractFolder still removes whatever was partly unpacked.
    if (mUnZip::Unzip(state.DocumentPath, QString(), state.ExtractFolder) > 0) return false;
    state.ResultXmlPath = state.ExtractFolder + QStringLiteral("/Result.xml");
    state.SystemInfoXmlPath = state.ExtractFolder + QStringLiteral("/SI.xml");
    return mFileObj::FileExists(state.ResultXmlPath, false);
}

void RemoveExtractFolder(const DocumentState& state) {
    // An empty ExtractFolder means nothing was unpacked, so no delete is attempted.
    if (state.ExtractFolder.isEmpty()) return;
    mShellObj::ShellFileOperation(mShellObj::FO_DELETE, state.ExtractFolder, QString(),
                                  mShellObj::FOF_SILENT | mShellObj::FOF_NOCONFIRMATION);
}

}  // namespace mAppReadMark
