// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The four kinds of result files, each with its reader.
namespace ResultKinds {

// The four kinds of result archives, and the plain XML the benchmark's command line exports.
enum class Kind { Unknown, ThreeDMark, PCMark, Current3DMark, ThreeDMark11, Exported };

// The kind its lower-cased extension names: "3dr", "pcr", "3dmark-result", "3dmark-11-result",
// "xml".
Kind KindOfName(const QString& path);

// What an archive's members say of its kind, from one look at their names and the head of
// Result.xml.
struct Signs {
    bool archive = false;       // a ZIP archive holding a Result.xml or a run record
    bool runRecord = false;     // an Arielle.xml: only current 3DMark files have one
    bool packageParts = false;  // a Handle.xml or [Content_Types].xml, as 3DMark 11 files have
    QString root;               // the name of Result.xml's root element
    bool olderResults = false;  // <Result> elements, as only the older files have
    bool namesPCMark = false;   // the head names PCMark's suite
};
Signs SignsOf(const QString& path);

// The kind signs show that cannot belong to another kind: a run record (current 3DMark), the
// package parts beside a root "benchmark" (3DMark 11), older result elements (3DMark or PCMark,
// as the head says); Unknown when none. A root's name alone is no such sign: older files may
// name theirs anything.
Kind SureKind(const Signs& signs);

// The kind of a file that has no name to go by (standard input): its sure kind, else what its
// root suggests ("benchmark" current 3DMark, "benchmark_run" 3DMark 11, anything else an older
// file); Unknown when the file is no ZIP archive or holds none of these.
Kind KindOfContent(const QString& path);

// What a file whose name is of a result kind is read as: the name's kind, unless the content
// shows a sure sign of another (.3dr and .pcr, alike inside, stay with their name's choice
// between themselves). A name of no kind stays of no kind.
Kind KindToRead(Kind named, const Signs& signs);
Kind KindToRead(const QString& path);

// Whether this program names the rows of a kind (the newer kinds, from their metrics' names), not
// the file (the older kinds): only its own names are shown in the window's language.
bool RowsNamedHere(Kind kind);

// "3DMark", "PCMark", "current 3DMark", "3DMark 11", "exported": how the status bar names a kind.
QString Description(Kind kind);
// The extension of a kind, as in KindOfName.
QString Extension(Kind kind);

}  // namespace ResultKinds
