// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/CompareTable.h"

#include <QStringList>

#include <vector>

// Reading the files a comparison shows: each as the window would show it, with the run's date,
// the graphics driver and, for current files, the statistics of each test from the monitoring.
namespace CompareRuns {

// One file; a file that cannot be read gives its reason, never an exception.
Compare::Run Read(const QString& path);

// The files on `jobs` threads at a time (0: one a processor core), in the order given.
std::vector<Compare::Run> ReadAll(const QStringList& paths, int jobs = 0);

}  // namespace CompareRuns
