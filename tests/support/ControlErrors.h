// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ControlError.h"

#include <functional>

// The number of the control error a call raises, or 0 when it raises none.
inline qint64 ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ControlError& error) {
        return error.number();
    }
    return 0;
}
