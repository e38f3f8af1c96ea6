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

// The kind the archive's content shows: a run record (Arielle.xml) or a Result.xml of the export
// layout (root "benchmark") is a current 3DMark file, a Result.xml of root "benchmark_run" a
// 3DMark 11 file; the older files are told apart by their results (PCMark's name their suite).
// Unknown when the file is no ZIP archive or holds none of these.
Kind KindOfContent(const QString& path);

// What a file whose name is of a result kind is read as: its content's kind, except that .3dr
// and .pcr, whose content is alike, stay with their name's choice between themselves; the
// name's kind when the content says nothing. A name of no kind stays of no kind.
Kind KindToRead(const QString& path);

// "3DMark", "PCMark", "current 3DMark", "3DMark 11", "exported": how the status bar names a kind.
QString Description(Kind kind);
// The extension of a kind, as in KindOfName.
QString Extension(Kind kind);

}  // namespace ResultKinds
