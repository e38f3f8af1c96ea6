// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdio>

// tallyview-report --library [--db PATH] add DIR... | list [--filter QUERY] [--format=text|csv|json]
// | trend BENCHMARK [--metric NAME] [--format=...] | forget PATH...
// Exit status: 0 done, 1 when files could not be read (listed with their reasons), 2 for wrong
// arguments or a database that cannot be used.
int RunLibraryCommand(const QStringList& arguments, std::FILE* out, std::FILE* err);
