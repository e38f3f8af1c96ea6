// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

// The library's search box and the command line's --filter: words that must each be found in
// some column, and fields with what they must hold:
//   time spy 4070            both words, each in any column (benchmark, card, file name, ...)
//   gpu:4070  driver:561     the field holds the text (any case)
//   benchmark:"time spy"     quotes keep words together
//   score:>12000  score:<=9000  score:16622
//   after:2025-01-01  before:2025-06-30   the run's date
// Fields: benchmark, preset, gpu, driver, cpu, memory, os, resolution, file, folder, score,
// after, before. A word with a colon that names no field is a plain word.
namespace LibraryQuery {

struct Where {
    QString sql;          // "" when everything matches; else a condition over the run table
    QVariantList values;  // bound to its "?" in order
    QString error;        // what is wrong with the query; empty when it is right
};

Where Parse(const QString& text);

// What a plain word is looked for in: the texts of a run's columns in lower case, apart by a
// character no word holds. Kept with the run, so that a word costs one comparison a run.
QString SearchText(const QStringList& texts);

}  // namespace LibraryQuery
