// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mFileDialog.h"

#include "system/Prompts.h"

namespace mFileDialog {

QString ConvertFilterText(const QString& filter) {
    // The extra NUL closes the last part, so "Results|*.3dr" becomes "Results", NUL, "*.3dr", NUL.
    QString converted = filter + QChar(0);
    converted.replace(u'|', QChar(0));
    return converted;
}

QString GetDefaultExtension(const QString& convertedFilter) {
    // The first dot anywhere counts, the description's included, e.g. "(*.3dmark-result)" gives
    // "3dmark-result" because ")" ends the scan.
    const qsizetype dot = convertedFilter.indexOf(u'.');
    if (dot < 0) return convertedFilter.left(3);
    // The whole extension: a three-letter cut would give newer files a name of another kind
    // ("copy.3dm" for a .3dmark-result).
    qsizetype end = dot + 1;
    // A dot followed at once by any other character, such as a blank or NUL, gives the empty text.
    while (end < convertedFilter.size() && (convertedFilter.at(end).isLetterOrNumber() ||
                                            convertedFilter.at(end) == u'-' || convertedFilter.at(end) == u'_'))
        ++end;
    return convertedFilter.mid(dot + 1, end - dot - 1);
}

QString MakeValidFileName(const QString& name) {
    QString valid = name;
    // Only these eight characters change, so "a/b:c" becomes "a_b_c" and everything else is kept.
    for (const char16_t c : {u'/', u'\\', u':', u'?', u'<', u'>', u'|', u'"'}) valid.replace(c, u'_');
    return valid;
}

QString ShowOpenDialog(const QString& filter, const QString& title) {
    Prompts::FileDialogRequest request;
    request.kind = Prompts::FileDialogRequest::Kind::Open;
    request.title = title;
    request.filter = filter;
    request.defaultSuffix = GetDefaultExtension(ConvertFilterText(filter));
    return Prompts::Current().fileDialog(request);
}

QStringList ShowOpenFilesDialog(const QString& filter, const QString& title) {
    Prompts::FileDialogRequest request;
    request.kind = Prompts::FileDialogRequest::Kind::OpenMany;
    request.title = title;
    request.filter = filter;
    // The paths come back separated by NULs; skipping empty parts makes a cancel (the empty text)
    // and a trailing NUL yield no entries.
    return Prompts::Current().fileDialog(request).split(QChar(0), Qt::SkipEmptyParts);
}

QString ShowFolderDialog(const QString& title) {
    Prompts::FileDialogRequest request;
    request.kind = Prompts::FileDialogRequest::Kind::Folder;
    request.title = title;
    return Prompts::Current().fileDialog(request);
}

QString ShowSaveDialog(const QString& filter, const QString& defaultName, const QString& title, const QString& folder) {
    Prompts::FileDialogRequest request;
    request.kind = Prompts::FileDialogRequest::Kind::Save;
    request.title = title;
    request.filter = filter;
    // The suggested name is cleaned before the dialog shows it.
    request.defaultName = MakeValidFileName(defaultName);
    request.defaultSuffix = GetDefaultExtension(ConvertFilterText(filter));
    request.folder = folder;
    return Prompts::Current().fileDialog(request);
}

}  // namespace mFileDialog
