#include "mAppCommon.h"

#include "AppInfo.h"

namespace mAppCommon {

void CloseResultFile(DocumentView& view) {
    view.setCaption(AppInfo::Title());
    for (int line = 0; line < SummaryLineCount; ++line)
        view.setSummaryText(static_cast<SummaryLine>(line), QString());
    view.clearRows();
    view.setStatusText(QStringLiteral("Ready"));
}

}  // namespace mAppCommon
