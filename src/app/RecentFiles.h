// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The result files the user opened last, newest first, kept per user in the program's settings;
// each is also told to the desktop's list of recently used files.
namespace RecentFiles {

constexpr int Most = 8;

QStringList List();
// Puts a file first (once), dropping the oldest beyond Most.
void Add(const QString& path);
void Clear();

}  // namespace RecentFiles
