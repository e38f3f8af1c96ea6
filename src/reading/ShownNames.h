// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"

#include <QString>

// The names and values this program makes up for what it reads ("Graphics score", "Card 2:
// Driver", "Core 3 clock", "Windowed") in the language of the translators installed, for the
// windows, the PDF and the printed report. Files and scripts keep them in English, which is how
// they are made and kept; a text that is none of them (a name a file gives, a benchmark's or a
// test's name) comes back as it stands.
namespace ShownNames {

// A name of a result, a monitoring series, a test's window or a line of the system details.
QString Name(const QString& english);
// A value the program wrote itself: "Passed", "On", "until stopped", "Failed (code 3)".
QString Value(const QString& english);
// A text of a results row as the windows show it: of a row this program named (namedHere: the
// newer kinds), the name and the value in the window's language; else as it stands.
QString Cell(bool namedHere, RowText which, const QString& english);
// What reading a file told, a line at a time ("The archive is damaged: Result.xml: CRC error."):
// each line whose form is known, with the names and numbers in it kept; other lines as they are.
QString Message(const QString& english);

}  // namespace ShownNames
