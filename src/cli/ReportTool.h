// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdio>

// tallyview-report RESULT_FILE [OUTPUT_FILE]: reads a result file the way the viewer does and
// writes its text report to OUTPUT_FILE or standard output. Messages the viewer would show in
// boxes go to `err`, one per line. Answers the exit status: 0 written, 1 failed, 2 bad usage.
int RunReportTool(const QStringList& arguments, std::FILE* out, std::FILE* err);
