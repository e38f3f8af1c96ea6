// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/DocumentView.h"
#include "reading/XmlDom.h"

#include <vector>

// How a run was made, from its run record: the settings of the whole run and of each test (a
// test's own setting wins), the passes that failed, and what the file cannot say. Only settings
// users choose are shown; paths, keys, identifiers and account names never are.
namespace RunSettings {

// The value of a run record's application_info entry ("benchmark_start_time"); empty for none.
QString InfoValue(const XmlDocument& runRecord, const char* key);

// The lines of the details' Run section, in the order people look for them: preset, resolution
// (per test where the tests differ), graphics API, v-sync, window, loops, graphics cards,
// threads per test, the display's card, failed passes, validity.
std::vector<DetailLine> Lines(const XmlDocument& runRecord);

}  // namespace RunSettings
