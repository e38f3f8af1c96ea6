#pragma once

#include "DocumentView.h"
#include "XmlDom.h"

namespace mAppReadMark {

enum class Benchmark { ThreeDMark, PCMark };

// The header text of a group key: "Main Test Results" for "-1", else the part after the first
// blank (the whole key when it has none).
QString GroupHeaderText(const QString& key);

// Appends the result line of a Result element: three blanks and the test name, then the value
// with one decimal, the unit and "OK" or "N/A", each written the moment it is known. Throws
// ReadError when a child node or attribute is missing or the value is not a real number.
void AppendResultLine(const XmlNode& result, DocumentView& view);

// Appends the group header rows and result lines of a results document, grouped by the rules
// of the benchmark that wrote it.
void BuildResultRows(const XmlDocument& document, Benchmark benchmark, DocumentView& view);

}  // namespace mAppReadMark
