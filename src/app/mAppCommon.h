#pragma once

#include "DocumentView.h"

namespace mAppCommon {

// Empties the view: caption the program's title, empty summary, no rows, status "Ready".
// Leaves the document state and the command state alone.
void CloseResultFile(DocumentView& view);

}  // namespace mAppCommon
