// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace mAlphaIcon {

// Gives window its icon from an icon resource ("name" is looked up as the Qt resource
// ":/icons/name.ico", else taken as a file path), at the style's large and small icon sizes,
// each picked from the resource's best fitting image. With setOwner, the top-most window of
// the window's owner chain gets the icon too. An icon that cannot be loaded changes nothing.
void SetWindowIcon(QWidget* window, const QString& name, bool setOwner);

}  // namespace mAlphaIcon
