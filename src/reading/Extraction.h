#pragma once

#include "DocumentState.h"

namespace mAppReadMark {

// Unpacks state.DocumentPath into a folder of its own inside the temporary folder, named
// after the document's base name ("result" when that name is empty or only dots), and sets
// ExtractFolder; on success also ResultXmlPath and SystemInfoXmlPath. Answers true when the
// archive was unpacked and holds Result.xml. An unusable temporary folder answers false and
// clears ExtractFolder. Throws ReadError when the ZIP library cannot be used.
bool ExtractResultFile(DocumentState& state);

// Removes the extraction folder with everything in it; reports nothing.
void RemoveExtractFolder(const DocumentState& state);

}  // namespace mAppReadMark
