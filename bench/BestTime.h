// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

// The fastest of several runs of a piece of work, in milliseconds: the one least disturbed by
// the rest of a shared machine.
inline double BestTime(int repeats, const std::function<void()>& work) {
    double best = 1e12;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
