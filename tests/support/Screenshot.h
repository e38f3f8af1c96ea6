// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>

class QWidget;

namespace testing_support {

// Renders a widget to <build>/screenshots/<name>.png (<name>@2x.png at twice the scale) and
// answers the file's path (empty when it could not be written).
QString SaveScreenshot(QWidget* widget, const QString& name);

// A dark palette as a dark desktop theme gives one: light text on dark window, base and buttons.
QPalette DarkPalette();

}  // namespace testing_support
