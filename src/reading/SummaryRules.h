// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/XmlDom.h"

namespace SummaryRules {

// Fills the seven summary lines from a system-information document, each the moment it is
// found. benchmarkWord ("3DMark" or "PCMark") picks the application name. Throws ReadError
// when a required element, child node or attribute is missing, or a size does not fit;
// lines written before that keep their texts.
void ApplySummaryRules(const XmlDocument& document, const QString& benchmarkWord, DocumentView& view);

// The Operating System line from Operating_System_Info: its first child's text, then " ("
// and the first child of Version and ")" for each Version child, and a blank and the second
// child (or the text) of each Windows_Environment child. Throws ReadError when a node is missing.
QString OperatingSystemText(const XmlNode& info);

// The size text of a DoubleValue element: text × base ^ exp bytes, as FormatByteSize gives it.
QString SizeText(const XmlNode& doubleValue);

}  // namespace SummaryRules
