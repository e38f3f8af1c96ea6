// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/XmlDom.h"

#include <QString>

#include <string_view>
#include <vector>

// The summary of the newer result files (current 3DMark, 3DMark 11), whose system information
// comes from SystemInfo 5.x. Every line takes the first of its sources that gives a text; a
// missing element leaves its line empty and is never an error.
namespace ModernSummaryRules {

// The elements of SystemInfo 5.x the rules read, each with everything in it: the rest of a
// document of megabytes need not be kept.
const std::vector<std::string_view>& ModernSummarySources();

// Fills System Model, Processor, Physical Memory, Graphic, Video Memory and Operating System
// from a SystemInfo 5.x document (empty, or only <SystemInfo/>, leaves them empty).
void ApplyModernSummaryRules(const XmlDocument& systemInfo, DocumentView& view);

// The Application line: "application_name" and the first word of "application_version" from
// the application_info/info (name, value) pairs of a run record; empty when either is missing.
QString ApplicationText(const XmlDocument& runRecord);

// A size in megabytes ("16384") as the byte-size text ("16 GB").
QString MegabytesText(const QString& text);

// "Windows 10" written "Windows 11" when the build (the third number of the version in
// parentheses) is 22000 or more: the system reports itself as Windows 10 there.
QString CorrectedWindowsName(const QString& operatingSystem);

}  // namespace ModernSummaryRules
