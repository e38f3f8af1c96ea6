// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ResultKinds.h"

#include <QString>

// Which document is being read, or was read last, and as what. Never cleared: after a read it
// keeps naming the last document until the next one.
struct DocumentState {
    QString DocumentPath;                                         // the result file, exactly as given to the load
    ResultKinds::Kind DocumentKind = ResultKinds::Kind::Unknown;  // what it was read as
};
