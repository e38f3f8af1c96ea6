// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentState.h"
#include "reading/DocumentView.h"

namespace ResultReaders {

// Reads the result file state.DocumentPath into view: unpacks it, fills the summary from
// SI.xml and the rows from Result.xml, and removes the unpacked files again. A failed
// extraction answers false at once, shows nothing and leaves the folder. Any other error shows
// its description in a warning box, removes the folder and answers false; what was written
// before it stays in the view.
bool Read3DMarkResult(DocumentState& state, DocumentView& view);
bool ReadPCMarkResult(DocumentState& state, DocumentView& view);

// The newer files: current 3DMark (.3dmark-result) and 3DMark 11 (.3dmark-11-result). They open
// without system information or results: the lines and rows that would come from them stay
// empty.
bool ReadModern3DMarkResult(DocumentState& state, DocumentView& view);
bool Read3DMark11Result(DocumentState& state, DocumentView& view);

// An exported result (a plain .xml file with root "benchmark", as the benchmark's command line
// writes it): no archive, no system information, the results named as in a current file.
bool ReadExportedResult(DocumentState& state, DocumentView& view);

// Reads the file with the reader of its kind (ResultKinds::KindToRead): what it holds decides,
// and the view is told when that differs from what its name says. False for a file of no kind,
// with nothing shown.
bool ReadByKind(DocumentState& state, DocumentView& view);

}  // namespace ResultReaders
