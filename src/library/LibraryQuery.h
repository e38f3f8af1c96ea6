// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryRun.h"

#include <QByteArrayMatcher>
#include <QString>
#include <QVariantList>

#include <vector>

// The library's search box and the command line's --filter: words that must each be found in
// some column, and fields with what they must hold:
//   time spy 4070            both words, each in any column (benchmark, card, file name, ...)
//   gpu:4070  driver:561     the field holds the text (any case)
//   benchmark:"time spy"     quotes keep words together
//   score:>12000  score:<=9000  score:16622
//   after:2025-01-01  before:2025-06-30   the run's date
// Fields: benchmark, preset, gpu, driver, cpu, memory, os, resolution, file, folder, score,
// after, before. A word with a colon that names no field is a plain word.
// A query is read once into conditions, which become SQL for the database and a test of runs
// already in memory (the window's search as the user types): the two select the same runs.
namespace LibraryQuery {

struct Condition {
    enum class Kind { Anywhere, Column, Score, After, Before };
    Kind kind = Kind::Anywhere;
    QString column;  // the run table's column, for Column
    QString text;    // in lower case, for Anywhere and Column; the ISO date for After and Before
    QString op;      // < > <= >= =, for Score
    double number = 0;
};

struct Where {
    std::vector<Condition> conditions;  // all must hold
    QString sql;                        // "" when everything matches; else a condition over the run table
    QVariantList values;                // bound to its "?" in order
    QString error;                      // what is wrong with the query; empty when it is right
};

Where Parse(const QString& text);

// What a plain word is looked for in: the texts of a run's columns in lower case, apart by a
// character no word holds.
QByteArray SearchText(const Library::Run& run);

// The test of a query for runs in memory; a run's SearchText is made once and kept by the caller.
class Matcher {
public:
    explicit Matcher(const Where& where);
    bool Matches(const Library::Run& run, const QByteArray& searchText) const;
    bool MatchesAll() const { return m_where.conditions.empty(); }

private:
    Where m_where;
    std::vector<QByteArrayMatcher> m_words;  // one per condition (used by Anywhere)
};

}  // namespace LibraryQuery
