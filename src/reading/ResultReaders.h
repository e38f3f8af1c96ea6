// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentState.h"
#include "reading/DocumentView.h"

namespace ResultReaders {

// Reads the result file state.DocumentPath into view: reads its SI.xml and Result.xml into
// memory, fills the summary from the one and the rows from the other. An error shows its
// description in a warning box and answers false; what was written before it stays in the view.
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
