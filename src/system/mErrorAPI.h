// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace mErrorAPI {

// The system's text for an errno code, followed by a line break (as the system's own message
// texts end); "Unknown error." for a code the system has no text for. Never fails.
QString GetSystemErrorText(int code);

}  // namespace mErrorAPI
