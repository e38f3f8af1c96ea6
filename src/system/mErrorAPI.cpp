// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/mErrorAPI.h"

#include <QCoreApplication>

#include <cstring>

namespace mErrorAPI {

QString GetSystemErrorText(int code) {
    char buffer[256] = {};
    // GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    if (!text || !*text || std::strncmp(text, "Unknown error", 13) == 0)
        return QCoreApplication::translate("mErrorAPI", "Unknown error.");
    return QString::fromLocal8Bit(text) + u'\n';
}

}  // namespace mErrorAPI
