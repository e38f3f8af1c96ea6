// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryRun.h"
#include "library/Regressions.h"

#include <QByteArray>
#include <QHash>

#include <vector>

// The library's runs for spreadsheets and scripts, from the command line and from the window.
namespace LibraryOutput {

// RFC 4180, UTF-8: "file,state,date,benchmark,preset,score_name,score,gpu,driver,cpu,memory,os,
// resolution,flags,reason,regression", a row a run; the score a plain number.
QByteArray Csv(const std::vector<Library::Run>& runs, const QHash<qint64, Regressions::Verdict>& verdicts);
// A JSON array (UTF-8) of objects with those keys; what a run has not is left out.
QByteArray Json(const std::vector<Library::Run>& runs, const QHash<qint64, Regressions::Verdict>& verdicts);

QString StateName(Library::State state);

}  // namespace LibraryOutput
