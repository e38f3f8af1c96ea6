// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentState.h"
#include "reading/mUnZip.h"

#include <QStringList>

namespace ResultExtraction {

// Reads the members a reader reads (`members`, bare names in any letter case) of
// state.DocumentPath into memory, chosen as mUnZip::ReadMembers chooses them; nothing is written
// anywhere. Throws ReadError with the reason when it cannot: the file is not a ZIP archive or is
// damaged, the archive is over the limits (a member over its cap, too many entries or bytes),
// Result.xml is missing (unless resultsOptional), or none of the members is there; also when
// the ZIP library cannot be used. With checkOthers, every other member is read through too and a
// damaged one fails the read, as unpacking the whole archive does for the old kinds. The members
// named in `streamed` are chosen and held to the limits but, from a megabyte on, left to be read
// a piece at a time (mUnZip::MemberDevice).
mUnZip::Members ReadResultMembers(const DocumentState& state, const QStringList& members, bool resultsOptional = false,
                                  bool checkOthers = false, const QStringList& streamed = {});

// Removes what interrupted runs (a crash, a signal) left in the temporary folder: the copies of
// standard input whose reader is gone, and outputs written in place. Answers nothing.
void RemoveStaleFiles();

}  // namespace ResultExtraction
