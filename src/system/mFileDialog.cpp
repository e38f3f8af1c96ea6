#include "mFileDialog.h"

#include "Prompts.h"

namespace mFileDialog {

QString ConvertFilterText(const QString& filter) {
    QString converted = filter + QChar(0);
    converted.replace(u'|', QChar(0));
    return converted;
}

QString GetDefaultExtension(const QString& convertedFilter) {
    const qsizetype dot = convertedFilter.indexOf(u'.');
    return dot < 0 ? convertedFilter.left(3) : convertedFilter.mid(dot + 1, 3);
}

QString MakeValidFileName(const QString& name) {
    QString valid = name;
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

QString ShowSaveDialog(const QString& filter, const QString& defaultName, const QString& title) {
    Prompts::FileDialogRequest request;
    request.kind = Prompts::FileDialogRequest::Kind::Save;
    request.title = title;
    request.filter = filter;
    request.defaultName = MakeValidFileName(defaultName);
    request.defaultSuffix = GetDefaultExtension(ConvertFilterText(filter));
    return Prompts::Current().fileDialog(request);
}

}  // namespace mFileDialog
