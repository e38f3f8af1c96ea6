// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The size a window of its own had when it was last closed, kept per user under a key of the
// program's settings ("monitoring/size").
namespace KeptSize {

// Gives the window its kept size, or the designed one the first time; either within the screen.
void Restore(QWidget& window, const QString& key, QSize designed);
// Keeps the window's size; called when it closes.
void Keep(const QWidget& window, const QString& key);

}  // namespace KeptSize
