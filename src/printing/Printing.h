// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

class QPrinter;

namespace Printing {

// Prints the text report of the document shown on the default printer, after asking to confirm
// the printer by name: "Courier New" 8 points, an empty line first, every report line from the
// fifth character column, new pages as they fill up. The report goes through a temporary file
// of its own, removed afterwards. Without a printer, one warning and nothing written.
void PrintResult(const ShownDocument& document);

// The report lines of a report file printed on printer, as PrintResult does; false with the
// reason when printing could not start.
bool PrintReportFile(const QString& reportPath, QPrinter& printer, QString* error);

}  // namespace Printing
