// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reading/ResultKinds.h"

#include <QString>

// Where the document being read, or last read, lies and where it was unpacked. Never cleared:
// after a read the texts keep naming the last document until the next one.
struct DocumentState {
    QString DocumentPath;       // the result file, exactly as given to the load
    ResultKinds::Kind DocumentKind = ResultKinds::Kind::Unknown;  // what it was read as
    QString ExtractFolder;      // the folder it is unpacked into, inside the temporary folder
    QString ResultXmlPath;      // ExtractFolder + "/Result.xml", set after a good extraction
    QString SystemInfoXmlPath;  // ExtractFolder + "/SI.xml", set after a good extraction
};
